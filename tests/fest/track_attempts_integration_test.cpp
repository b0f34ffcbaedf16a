// Track attempts against the local tournaments server and the local cloud table: the start, the
// finish with its ghost, the retry of a lost send, the count of attempts left and an extra attempt.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "FestServerTest.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/GhostsDynamoCache.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TrackAttempt.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "progress/DadosCorrida.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/CloudTablesTestbed.hpp"

namespace velkor {
namespace {

using test::recordedRace;
using test::TournamentsServer;
using Answer = TournamentsServer::Answer;

// Drives track attempts from start to finish with a signed-in player who has joined one
// tournament. Attempts made by the fixture share one client, one TournamentDetails and one player,
// so a count changed through one is visible to the others. Results are checked in three places:
// the requests the tournaments server received, the ghost item in the local cloud table and the
// analytics events recorded in memory. Server answers and ghost uploads arrive through the run
// loop, so a test must run it before looking at them.
class TrackAttemptTest : public test::FestServerTest {
 protected:
  TrackAttemptTest() {
    // The cloud's token server signs on the real clock.
    clock->setNow(platform::RealClock().now());
    // The ghost cache belongs to a process-wide instance, so it is emptied here and again in the
    // destructor to keep ghosts from passing between tests.
    GhostsDynamoCache::sharedInstance().ghostCache().clear();
    ghostServices.clients = cloud.manager.get();
    ghostServices.settings = &cloud.settings;
    ghostServices.mainQueue = &loop.queue();
    signIn(platform::Json(TournamentsServer::loadFixture(TournamentsServer::fixtureFolder(), nullptr)->items), {},
           vocabulary.get());
    // The details are fetched after joining so that they describe a tournament the player is
    // already in. This is the one tournament download that the purchase test later counts.
    joinTournament(kTournament);
    details = downloadDetails(kTournament);
  }
  ~TrackAttemptTest() override {
    // The catalogue reports to the analytics, which go before the fixture's own members.
    factory.reset();
    client.reset();
    GhostsDynamoCache::sharedInstance().ghostCache().clear();
  }

  // Builds any attempt type on the first track of the shared details. The ghost services are set
  // before the attempt is handed out, so a finish uploads to the local table.
  template <class Attempt>
  std::shared_ptr<Attempt> make() {
    auto attempt = std::make_shared<Attempt>(client.get(), details, factory->player(), details->tracks().at(0),
                                             vocabulary, factory.get());
    attempt->setGhostServices(ghostServices);
    return attempt;
  }
  // Gives the failure message, or nothing when the start succeeded. Both callbacks end the wait,
  // and a timeout is reported by the expectation rather than by the result.
  std::optional<std::string> start(TrackAttempt& attempt) {
    std::optional<std::string> failure;
    bool done = false;
    attempt.startRaceWithSuccess([&] { done = true; },
                                 [&](const std::string& message, long) { failure = message, done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return done; }, 30));
    return failure;
  }
  // Reads the table directly, past the ghost cache. The key joins tournament and track, here
  // t-sprint_track-3, with the player's id; an item without attributes counts as not stored.
  bool ghostStored() {
    const auto item = cloud.manager->ddb()->getItem({test::CloudProvisioning::kLapRecordsTable,
                                                     GhostsDynamoClient::dynamoDBKeyWithHash(
                                                         std::string(kTournament) + "_" + kTrack, playerId),
                                                     true,
                                                     {}});
    return item.has_value() && !item->empty();
  }
  // Gives one entry per recorded event with that name, so the size is the number of times it was
  // reported and an empty result means never.
  std::vector<std::string> events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : recorded.events()) {
      if (e.text == name) out.push_back(e.text);
    }
    return out;
  }

  static constexpr const char* kTournament = "t-sprint";
  static constexpr const char* kTrack = "track-3";
  // The order of these members matters: analytics writes to the recorder and the vocabulary refers
  // to analytics, so each is declared after what it uses and destroyed before it.
  test::CloudTablesTestbed cloud;
  GhostsDynamoServices ghostServices;
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics{&defaults, GameAnalytics::BackEnds{&recorded}};
  std::shared_ptr<VelkorAnalytics> vocabulary = std::make_shared<VelkorAnalytics>(analytics, defaults);
  std::shared_ptr<TournamentDetails> details;
};

TEST_F(TrackAttemptTest, AQualifyingRaceIsAnnouncedThenPublishedWithItsGhostUploadedOnce) {
  ASSERT_TRUE(details);
  auto attempt = make<RaceTrackAttempt>();
  ASSERT_TRUE(attempt->raceId());
  // The pattern is a lower-case UUID whose third group starts with 4, the mark of a random one.
  EXPECT_TRUE(std::regex_match(*attempt->raceId(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}")));
  EXPECT_NE(*attempt->raceId(), *make<RaceTrackAttempt>()->raceId());
  EXPECT_EQ(attempt->attemptsLeft(), 2);

  EXPECT_EQ(start(*attempt), std::nullopt);
  EXPECT_FALSE(attempt->used()) << "the mediator marks it used when the race loads";
  const auto started = server->requests("started_attempt");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0].target.find(*attempt->raceId()), std::string::npos);
  EXPECT_EQ(events("StartTournamentRace").size(), 1u);

  // Two finishes in quick succession: the second finds the upload under way.
  auto race = recordedRace(-3.5f);  // a crash counts with its negative time
  std::vector<bool> sent;
  finishRaceWithTime(attempt.get(), race, [&](bool ok) { sent.push_back(ok); }, -3.5);
  // Checked before the loop runs: the finish call itself must raise this flag, or the second
  // finish could not tell that an upload has begun.
  EXPECT_TRUE(attempt->sendingGhost());
  finishRaceWithTime(attempt.get(), race, [&](bool ok) { sent.push_back(ok); }, -3.5);
  // The completions and the end of the upload are separate events, so the wait covers both;
  // looking at the ghost after the completions alone could be too early.
  ASSERT_TRUE(loop.runUntil([&] { return sent.size() == 2 && !attempt->sendingGhost(); }, 30));
  EXPECT_EQ(sent, (std::vector<bool>{true, true}));
  const auto finished = server->requests("finished_attempt");
  // Only the ghost upload is shared between the two finishes; each one still publishes its own
  // result and reports its own event.
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_NE(finished[0].body.find("-3.5"), std::string::npos) << finished[0].body;
  // A successful publish clears the race id, whereas a failed one keeps it for the retry, as the
  // next test shows.
  EXPECT_FALSE(attempt->raceId());
  EXPECT_FALSE(attempt->ghost()) << "uploaded";
  EXPECT_TRUE(ghostStored());
  EXPECT_EQ(events("FinishedTournamentRace").size(), 2u);

  // A finish with the time 0 publishes nothing and answers nothing.
  auto zero = make<RaceTrackAttempt>();
  bool told = false;
  finishRaceWithTime(zero.get(), nullptr, [&](bool) { told = true; }, 0);
  // Gives any queued work a chance to run, so that a late answer or request would show up in the
  // checks below.
  loop.pump();
  EXPECT_FALSE(told);
  EXPECT_EQ(server->count("finished_attempt"), 2);
}

TEST_F(TrackAttemptTest, ALostSendKeepsWhatTheRetryNeedsAndARefusedStartLeavesTheAttemptUnused) {
  ASSERT_TRUE(details);
  auto attempt = make<RaceTrackAttempt>();
  // The server's message must reach the failure callback word for word, and the start event is
  // reported only once a start has been accepted.
  server->answerNext("started_attempt", {{Answer::Body, 422, "{\"message\": \"Tournament closed.\"}"}});
  EXPECT_EQ(start(*attempt), std::optional<std::string>("Tournament closed."));
  EXPECT_FALSE(attempt->used());
  EXPECT_TRUE(events("StartTournamentRace").empty());

  // The scripted refusal covered one request, so the same attempt object can now start normally.
  ASSERT_EQ(start(*attempt), std::nullopt);
  // Copied now because a successful publish clears the attempt's own id.
  const std::string id = *attempt->raceId();
  server->answerNext("finished_attempt", {{Answer::Status, 500, ""}});
  std::optional<bool> sent;
  finishRaceWithTime(attempt.get(), recordedRace(12.25f), [&](bool ok) { sent = ok; }, 12.25);
  ASSERT_TRUE(loop.runUntil([&] { return sent.has_value() && !attempt->sendingGhost(); }, 30));
  EXPECT_FALSE(*sent);
  EXPECT_EQ(attempt->raceId(), id);
  EXPECT_EQ(attempt->time(), 12.25);

  sent.reset();
  // The retry is given only a completion: the race id and the time of 12.25 have to come from what
  // the attempt kept after the failed send.
  attempt->retryFinishWithCompletion([&](bool ok) { sent = ok; });
  ASSERT_TRUE(loop.runUntil([&] { return sent.has_value(); }, 30));
  EXPECT_TRUE(*sent);
  const auto finished = server->requests("finished_attempt");
  ASSERT_EQ(finished.size(), 2u);
  // Equal targets mean that both sends name the same attempt, so the retry does not open a new one
  // on the server.
  EXPECT_EQ(finished[0].target, finished[1].target) << "the same attempt id";
  EXPECT_NE(finished[1].body.find("12.25"), std::string::npos);
}

TEST_F(TrackAttemptTest, AttemptsLeftAndAnExtraAttemptBoughtWithRubies) {
  ASSERT_TRUE(details);
  auto counter = make<TrackAttempt>();
  // The track allows 2 attempts, so two published ones leave 0 and a third leaves -1. The count
  // must stay signed, or the third would wrap to a huge number.
  details->incrementPublishedAttemptsForPlayerId(playerId, kTrack);
  details->incrementPublishedAttemptsForPlayerId(playerId, kTrack);
  EXPECT_EQ(counter->attemptsLeft(), 0);
  details->incrementPublishedAttemptsForPlayerId(playerId, kTrack);
  EXPECT_EQ(counter->attemptsLeft(), -1) << "signed";
  // A track that the tournament details do not contain has no attempts to offer, so the answer is
  // 0.
  auto other = std::make_shared<TrackAttempt>(client.get(), details, factory->player(),
                                              std::make_shared<FestTrack>(1, 1, "no-such-track", "qualifying"),
                                              vocabulary, factory.get());
  EXPECT_EQ(other->attemptsLeft(), 0);

  const std::uint64_t gems = factory->player()->gemsCount();
  const std::uint64_t price = factory->player()->extraTurnPrice;
  // A price above 0 also keeps the price - 1 further down from wrapping, as these are unsigned.
  ASSERT_GT(price, 0u);
  std::optional<bool> bought;
  counter->purchaseExtraTurnWithPrice(price, [&](bool ok) { bought = ok; });
  ASSERT_TRUE(loop.runUntil([&] { return bought.has_value(); }, 30));
  EXPECT_TRUE(*bought);
  // The extra attempt is added to the overdrawn count: -1 + 1 = 0.
  EXPECT_EQ(counter->attemptsLeft(), 0);
  EXPECT_EQ(factory->player()->gemsCount(), gems - price);
  EXPECT_EQ(server->count("tournament"), 1) << "no download";
  EXPECT_EQ(events("RubyEconomyVar").size(), 1u);

  // Rubies the device thought it had below the price stop at 0.
  factory->player()->setGemsCount(price - 1);
  bought.reset();
  counter->purchaseExtraTurnWithPrice(price, [&](bool ok) { bought = ok; });
  ASSERT_TRUE(loop.runUntil([&] { return bought.has_value(); }, 30));
  EXPECT_TRUE(*bought);
  EXPECT_EQ(counter->attemptsLeft(), 1);
  EXPECT_EQ(factory->player()->gemsCount(), 0u);

  // A refused purchase must leave the count at the 1 reached above, so the attempt is added only
  // after the server has agreed.
  server->answerNext("extra_turn", {{Answer::Status, 500, ""}});
  bought.reset();
  counter->purchaseExtraTurnWithPrice(price, [&](bool ok) { bought = ok; });
  ASSERT_TRUE(loop.runUntil([&] { return bought.has_value(); }, 30));
  EXPECT_FALSE(*bought);
  EXPECT_EQ(counter->attemptsLeft(), 1) << "no local change";
}

TEST_F(TrackAttemptTest, PracticeSendsNothingToTheServer) {
  ASSERT_TRUE(details);
  auto practice = make<PracticeTrackAttempt>();
  bool failed = false;
  bool started = false;
  practice->startRaceWithSuccess([&] { started = true; }, [&](const std::string&, long) { failed = true; });
  // No loop run is needed: a practice start answers inside the call and marks itself used, unlike
  // a race attempt, whose start leaves that to the mediator.
  EXPECT_TRUE(started && practice->used() && !failed);
  std::optional<bool> done;
  finishRaceWithTimePractice(practice.get(), recordedRace(9), [&](bool ok) { done = ok; }, 9);
  EXPECT_EQ(done, std::optional<bool>(true));
  // With no attempt the completion must not be called. It would empty the optional, so the value
  // left by the previous finish proves that it stayed silent.
  finishRaceWithTimePractice(nullptr, nullptr, [&](bool) { done.reset(); }, 9);
  EXPECT_TRUE(done.has_value());
  EXPECT_EQ(server->count("started_attempt") + server->count("finished_attempt"), 0);
  // Practice still reports its start and finish to the analytics, once each, although the server
  // hears of neither.
  EXPECT_EQ(events("StartTournamentRace").size(), 1u);
  EXPECT_EQ(events("FinishedTournamentRace").size(), 1u);
}

}  // namespace
}  // namespace velkor
