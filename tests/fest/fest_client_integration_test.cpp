// The tournaments client against the local tournaments server over loopback: the token chain and
// its failures, the reply signature, the race hold-back, the cache, player creation and look-up,
// and the calls whose replies need unwrapping rules.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/NetworkClock.hpp"
#include "common/OrbFileSaver.hpp"
#include "common/OrbSecureUDID.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "servers/TournamentsServer.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using test::TournamentsServer;
using Answer = TournamentsServer::Answer;

// Seconds counted from the platform's reference date, not from the Unix epoch; the fixture adds
// kReferenceDateUnixOffset where the server needs Unix time.
constexpr double kNow = 800000000.0;

// Measures nothing, so no test depends on a real time source and the network clock runs on the
// manual clock alone.
class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

// What one call reported. The callbacks overwrite the whole struct through a reference, so an
// Outcome has to stay in place until its call has answered.
struct Outcome {
  bool done = false;
  bool ok = false;
  // Zero is ambiguous: succeed() and complete() write it, and a failure without any reply can
  // carry it too. Check ok before reading a meaning into it.
  long status = 0;
  platform::Json value;
  std::string message;
  std::vector<std::string> confirmations;
};

// Runs a real server and a client in one process on one manual clock. The tests start calls, then
// turn the run loop until the callbacks have filled their Outcome.
class FestClientTest : public ::testing::Test {
 protected:
  FestClientTest() {
    platform::Clock::setShared(clock);
    NetworkClock::setShared(&network);
    platform::ServiceSettings::setShared(std::make_shared<platform::ServiceSettings>());
    auto fixture = TournamentsServer::loadFixture(TournamentsServer::fixtureFolder(), nullptr);
    server = std::make_unique<TournamentsServer>(std::move(*fixture));
    // The server reads the client's manual clock, so both sides agree on when a token or a
    // tournament expires. The lambda holds its own shared_ptr, which keeps the clock alive for as
    // long as the server keeps the function.
    server->setClock([c = clock] { return c->now() + platform::kReferenceDateUnixOffset; });
    server->start();
  }
  ~FestClientTest() override {
    // The client goes first, while the server and the shared clocks it was set up with still
    // exist.
    client.reset();
    server->stop();
    platform::ServiceSettings::setShared(nullptr);
    // The shared pointer refers to a member of this fixture, so it must be cleared here, before
    // the members are destroyed and the next test installs its own.
    NetworkClock::setShared(nullptr);
    platform::Clock::setShared(nullptr);
  }

  // Every call builds a new client object, but they share the fixture's session and the loop's
  // queue, so work queued there runs on the test's own thread when the loop turns.
  std::shared_ptr<DVXSecureClient> httpClient() {
    return std::make_shared<DVXSecureClient>(server->host(), server->options().consumerKey,
                                             server->options().consumerSecret, &session, &loop.queue());
  }
  // Each client gets the same store, thread manager and clock. That is what lets a second client
  // find the first one's tokens, and lets a test start a race from outside through threads.
  FestTokenizedExecutor::Collaborators collaborators() {
    FestTokenizedExecutor::Collaborators c;
    c.threads = &threads;
    c.mainQueue = &loop.queue();
    c.store = &store;
    c.clock = &network;
    // Keeps the address and the code of each error event in order of arrival, so back() is the
    // latest failure. The keys "url" and "erro" must match the event's spelling exactly.
    c.errorEvent = [this](const platform::PlistValue::Dictionary& d) {
      errorEvents.emplace_back(d.at("url").stringValue(), d.at("erro").intValue());
    };
    return c;
  }
  /// A player made on the server, and a client for it.
  std::string makePlayer(const std::string& name = "Rider") {
    // Creation is a static call that needs no player, so it comes before the client; the id in its
    // reply is what the client is then built with.
    Outcome o;
    FestClient::createPlayerWithName(name, std::nullopt, httpClient().get(), succeed(o), fail(o));
    wait(o);
    EXPECT_TRUE(o.ok) << o.status;
    playerId = o.value["id"].stringValue();
    client = std::make_unique<FestClient>(httpClient(), playerId, collaborators());
    return playerId;
  }

  // Replaces every field, not just done, so an Outcome used twice keeps nothing from its first
  // call.
  FestClient::Success succeed(Outcome& o) {
    return [&o](const platform::Json& v) { o = {true, true, 0, v, "", {}}; };
  }
  FestClient::Failure fail(Outcome& o) {
    return [&o](long status) { o = {true, false, status, {}, "", {}}; };
  }
  FestClient::Completion complete(Outcome& o) {
    return [&o](bool ok) { o = {true, ok, 0, {}, "", {}}; };
  }
  // The assertion returns from this helper only. After a timeout the test body carries on with
  // done still false, so expect follow-on failures below the first one.
  void wait(const Outcome& o) { ASSERT_TRUE(loop.runUntil([&] { return o.done; }, 30)); }
  void waitAll(const std::vector<Outcome>& all) {
    ASSERT_TRUE(loop.runUntil([&] {
      for (const auto& o : all) {
        if (!o.done) return false;
      }
      return true;
    }, 30));
  }

  // Declaration order matters: the defaults file lives in dir, udid and store refer to defaults,
  // and network and loop take the clock. Destruction runs in reverse, so server and client,
  // declared later, go before the things they use.
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  OrbFileSaver::Backing store{defaults, udid};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock network{clock, std::make_unique<NoNetwork>()};
  platform::RunLoop loop{clock};
  platform::HttpSession session;
  GameThreadManager threads;
  std::unique_ptr<TournamentsServer> server;
  std::unique_ptr<FestClient> client;
  std::string playerId;
  std::vector<std::pair<std::string, long>> errorEvents;
};

TEST_F(FestClientTest, OperationsWaitForOneTokenChainAndALaterRunReusesTheTokens) {
  makePlayer();
  // Sized once and never grown: the callbacks hold references to the elements, which a
  // reallocation would leave dangling.
  std::vector<Outcome> all(3);
  client->playerWithSuccess(succeed(all[0]), fail(all[0]));
  client->itemCatalogWithSuccess(succeed(all[1]), fail(all[1]));
  client->tournamentsAvailableWithSuccess(succeed(all[2]), fail(all[2]));
  waitAll(all);
  for (const auto& o : all) EXPECT_TRUE(o.ok) << o.status;
  EXPECT_EQ(all[0].value["id"].stringValue(), playerId);
  EXPECT_EQ(all[1].value["items"].size(), 185u) << "the shipped catalogue";
  EXPECT_EQ(all[2].value.size(), 5u);
  // All three calls were started before the loop turned, with no tokens saved. One request each
  // for the request token and the access token shows that they queued behind a single chain
  // instead of each starting one.
  EXPECT_EQ(server->count("request_token"), 1);
  EXPECT_EQ(server->count("access_token"), 1);
  EXPECT_EQ(server->count("player"), 1);
  EXPECT_EQ(server->requests("player")[0].accept, "application/vnd.velkor; version=1.2");

  // A new client (a restart) finds the saved tokens; the player is not cached across clients.
  client = std::make_unique<FestClient>(httpClient(), playerId, collaborators());
  Outcome again;
  client->playerWithSuccess(succeed(again), fail(again));
  wait(again);
  EXPECT_TRUE(again.ok);
  // The token counts stay at 1 while the player count rises to 2: tokens live in the shared store,
  // the response cache belongs to the client that was replaced.
  EXPECT_EQ(server->count("request_token"), 1);
  EXPECT_EQ(server->count("access_token"), 1);
  EXPECT_EQ(server->count("player"), 2);
}

// Each case breaks one link of the chain while three calls wait on it, then checks that all three
// fail and whether the saved tokens survive. Only a refused access token deletes them; a lost
// reply says nothing about whether they are valid.
TEST_F(FestClientTest, TokenFailuresFailEveryWaitingOperation) {
  struct Case {
    const char* name;
    const char* route;
    Answer answer;
    long status;
    bool tokensKept;
  };
  // Saved tokens whose request token expired: the chain starts over at the request token.
  const std::vector<Case> cases = {
      {"access token refused: the tokens go", "access_token", {Answer::Status, 401, ""}, 401, false},
      {"request token refused: nothing is deleted", "request_token", {Answer::Status, 401, ""}, 401, true},
      {"no reply to the request token", "request_token", {Answer::NoReply, 0, ""}, 501, true},
      {"no reply to the access token", "access_token", {Answer::NoReply, 0, ""}, 501, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makePlayer();
    // The clock stands at kNow, so an expiry of kNow - 10 is already past. Both tokens are stale,
    // yet present in the store, so the test can tell deleted tokens from ones that were never
    // saved.
    platform::PlistValue::Dictionary stale{{"key", "old"}, {"secret", "old"}, {"expires_at", kNow - 10}};
    ASSERT_TRUE(OrbFileSaver::saveValue(platform::PlistValue::Dictionary{{"request_token", stale}, {"access_token", stale}},
                                        FestTokenizedExecutor::kTokensKey, true, store));
    client = std::make_unique<FestClient>(httpClient(), playerId, collaborators());
    server->answerNext(c.route, {c.answer});
    std::vector<Outcome> all(3);
    client->playerWithSuccess(succeed(all[0]), fail(all[0]));
    client->rewardsWithSuccess(succeed(all[1]), fail(all[1]));
    // This completion reports no status, so -7 is only a filler and is not checked; ok alone tells
    // the result.
    client->restoreStaminaWithCompletion([&all](bool ok) { all[2] = {true, ok, -7, {}, "", {}}; });
    waitAll(all);
    // A token request without a reply reaches the waiting calls as 501, not as the 0 that the
    // player look-up gives for the same event.
    EXPECT_EQ(all[0].status, c.status);
    EXPECT_EQ(all[1].status, c.status);
    EXPECT_FALSE(all[2].ok);
    EXPECT_EQ(defaults.contains(FestTokenizedExecutor::kTokensKey), c.tokensKept);
    ASSERT_FALSE(errorEvents.empty());
    // For a failed token request the event names the bare route, such as "/access_token", without
    // the host.
    EXPECT_EQ(errorEvents.back().first, std::string("/") + c.route);
    // Leftover events would satisfy the next case's assertion on their own, and three of the four
    // cases leave tokens in the store, so both are emptied before the next round.
    errorEvents.clear();
    FestTokenizedExecutor::clearSavedTokens(store);
  }
}

// A 401 on a signed call is treated as the end of the tokens, and the cache goes with them. The
// warmed catalogue is the probe: if it were still cached, the later call would succeed without
// touching the server.
TEST_F(FestClientTest, AnAccessTokenRefusedWith401DeletesTheSavedTokensAndEmptiesTheCache) {
  makePlayer();
  Outcome warm;
  client->itemCatalogWithSuccess(succeed(warm), fail(warm));
  wait(warm);
  ASSERT_TRUE(defaults.contains(FestTokenizedExecutor::kTokensKey));
  // The next signed call is refused: the tokens go, and the cached catalogue with them.
  server->answerNext("player", {{Answer::Status, 401, ""}});
  Outcome refused;
  client->playerWithSuccess(succeed(refused), fail(refused));
  wait(refused);
  EXPECT_EQ(refused.status, 401);
  EXPECT_FALSE(defaults.contains(FestTokenizedExecutor::kTokensKey));
  // A new chain: its access token refused too, and every waiting call fails with 401.
  server->answerNext("access_token", {{Answer::Status, 401, ""}});
  std::vector<Outcome> all(2);
  client->itemCatalogWithSuccess(succeed(all[0]), fail(all[0]));
  client->playerWithSuccess(succeed(all[1]), fail(all[1]));
  waitAll(all);
  for (const auto& o : all) EXPECT_EQ(o.status, 401);
  EXPECT_FALSE(defaults.contains(FestTokenizedExecutor::kTokensKey));
  // Only the warming call ever reached this route. The second catalogue call missed the cache and
  // then failed in the token chain before it could be sent.
  EXPECT_EQ(server->count("config"), 1);
  // One chain for the warm-up and one for the last two calls. The refused player call did not
  // retry with a chain of its own.
  EXPECT_EQ(server->count("request_token"), 2);
}

TEST_F(FestClientTest, EveryReplyIsCheckedForTheServersSignature) {
  makePlayer();
  Outcome warm;
  // Fetches the tokens while the server still signs properly, so the broken signatures below hit
  // the rewards reply and not the token chain.
  client->playerWithSuccess(succeed(warm), fail(warm));
  wait(warm);
  // The failure carries the reply's own status; the error event names the check.
  for (auto signature : {TournamentsServer::ReplySignature::None, TournamentsServer::ReplySignature::WrongHash,
                         TournamentsServer::ReplySignature::WrongMac}) {
    server->setReplySignature(signature);
    Outcome o;
    client->rewardsWithSuccess(succeed(o), fail(o));
    wait(o);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.status, 200);
    ASSERT_FALSE(errorEvents.empty());
    // Code 1 stands for a missing signature and code 2 for one that is present but does not match,
    // whether the body hash or the MAC is wrong.
    EXPECT_EQ(errorEvents.back().second, signature == TournamentsServer::ReplySignature::None ? 1 : 2);
  }
  // Nothing unchecked was cached: the server signs again, and the next call goes out.
  server->setReplySignature(TournamentsServer::ReplySignature::Right);
  Outcome o;
  client->rewardsWithSuccess(succeed(o), fail(o));
  wait(o);
  EXPECT_TRUE(o.ok);
  // Three rejected replies and one good one. A count below 4 would mean that a rejected body had
  // been served from the cache.
  EXPECT_EQ(server->count("rewards"), 4);
}

TEST_F(FestClientTest, RepliesArrivingDuringARaceWaitForItsEndInArrivalOrderCachedOnesDoNot) {
  makePlayer();
  Outcome warm;
  client->itemCatalogWithSuccess(succeed(warm), fail(warm));
  wait(warm);
  // The cast is needed to read heldReplyCount(), and holds only while the client's token retriever
  // really is a FestTokenizedExecutor.
  auto& executor = static_cast<FestTokenizedExecutor&>(client->tokenRetriever());

  threads.isGoingToGame();
  std::vector<std::string> order;
  Outcome cached;
  client->itemCatalogWithSuccess([&](const platform::Json&) { order.push_back("cached"); cached.done = true; }, fail(cached));
  EXPECT_TRUE(cached.done);  // inside the call
  client->playerWithSuccess([&](const platform::Json&) { order.push_back("player"); }, nullptr);
  // Waiting until the first reply is held before sending the second request fixes the arrival
  // order; sent together, the two could arrive either way round and the order check would be
  // unreliable.
  ASSERT_TRUE(loop.runUntil([&] { return executor.heldReplyCount() == 1; }, 30));
  client->rewardsWithSuccess([&](const platform::Json&) { order.push_back("rewards"); }, nullptr);
  ASSERT_TRUE(loop.runUntil([&] { return executor.heldReplyCount() == 2; }, 30));
  // One more turn of the loop gives a held reply the chance to slip out, so the check that only
  // "cached" was delivered means something.
  loop.pump();
  EXPECT_EQ(order, std::vector<std::string>{"cached"});

  threads.isGoingBackToMenu();
  ASSERT_TRUE(loop.runUntil([&] { return order.size() == 3; }, 30));
  EXPECT_EQ(order, (std::vector<std::string>{"cached", "player", "rewards"}));
}

TEST_F(FestClientTest, PlayerCreationAndLookUp) {
  Outcome made;
  FestClient::createPlayerWithName("No Facebook", std::nullopt, httpClient().get(), succeed(made), fail(made));
  wait(made);
  ASSERT_TRUE(made.ok);
  // Without a Facebook id the key is left out of the body altogether, not sent as null.
  EXPECT_EQ(server->requests("create_player")[0].body, "{\"player\":{\"name\":\"No Facebook\"}}");
  EXPECT_EQ(made.value["slots"].size(), 2u);

  Outcome linked;
  FestClient::createPlayerWithName("Linked", std::string("fb 1/2"), httpClient().get(), succeed(linked), fail(linked));
  wait(linked);
  ASSERT_TRUE(linked.ok);
  Outcome found;
  FestClient::retrievePlayerWithFacebookID("fb 1/2", httpClient().get(), succeed(found), fail(found));
  wait(found);
  EXPECT_EQ(found.value["id"].stringValue(), linked.value["id"].stringValue());
  // The id is percent-encoded as a query value: the space becomes %20 and the slash %2F, so "fb
  // 1/2" cannot be read as part of the path.
  EXPECT_EQ(server->requests("find_player")[0].target, "/players?facebook_id=fb%201%2F2");

  struct Case {
    Answer answer;
    long status;
  };
  // Negative statuses mark replies that arrived but could not be used: -1 for text that is not
  // JSON, -2 for JSON that is not an object, here an array, and -3 for an object whose player is
  // null. An HTTP error keeps its own number, and no reply at all gives 0.
  const std::vector<Case> cases = {
      {{Answer::Body, 200, "{\"player\": null}"}, -3},
      {{Answer::Body, 200, "[1, 2]"}, -2},
      {{Answer::NotJson, 200, ""}, -1},
      {{Answer::Status, 404, ""}, 404},
      {{Answer::NoReply, 0, ""}, 0},
  };
  for (const auto& c : cases) {
    server->answerNext("find_player", {c.answer});
    Outcome o;
    FestClient::retrievePlayerWithFacebookID("fb 1/2", httpClient().get(), succeed(o), fail(o));
    wait(o);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.status, c.status);
  }
}

// The answer about ads is remembered after the first question. Only a 404 from the ad call
// withdraws it; any other failure, here a 500, counts as passing trouble and leaves it standing.
TEST_F(FestClientTest, AdAvailabilityIsAskedOnceUntilAnAdCallAnswers404) {
  makePlayer();
  Outcome o1, o2;
  client->isAdsAvailableWithCompletion(complete(o1));
  wait(o1);
  EXPECT_TRUE(o1.ok);
  client->isAdsAvailableWithCompletion(complete(o2));
  // There is no wait before this line, so the remembered answer must have been delivered inside
  // the call itself.
  EXPECT_TRUE(o2.done && o2.ok);  // at once
  EXPECT_EQ(server->count("ad_options"), 1);

  server->answerNext("ad", {{Answer::Status, 500, ""}});
  Outcome failed;
  client->incrementStaminaWithCompletion([&](bool ok, long status) { failed = {true, ok, status, {}, "", {}}; });
  wait(failed);
  EXPECT_EQ(failed.status, 500);
  EXPECT_TRUE(client->isAdsAvailable());

  server->answerNext("ad", {{Answer::Status, 404, ""}});
  Outcome gone;
  client->incrementStaminaWithCompletion([&](bool ok, long status) { gone = {true, ok, status, {}, "", {}}; });
  wait(gone);
  EXPECT_FALSE(client->isAdsAvailable());
  Outcome asked;
  client->isAdsAvailableWithCompletion(complete(asked));
  wait(asked);
  // The 404 also cleared the remembered answer, so asking again goes to the server a second time.
  EXPECT_EQ(server->count("ad_options"), 2);
}

TEST_F(FestClientTest, RepliesThatNeedTheirOwnUnwrapping) {
  makePlayer();
  // A membership whose reply has no string id fails with the reply's 2xx status.
  server->answerNext("membership", {{Answer::Body, 201, "{\"tournament_membership\": {\"tournament_id\": 5}}"}});
  Outcome membership;
  client->subscribeToTournamentWithId("t-weekend", "1_I", "x", succeed(membership), fail(membership));
  wait(membership);
  EXPECT_FALSE(membership.ok);
  EXPECT_EQ(membership.status, 201);

  // A blend answered 422 goes to the confirmation only.
  server->answerNext("blend", {{Answer::Body, 422, "{\"errors\": [{\"resource\": {\"bike_id\": \"x\"}}]}"}});
  Outcome blend;
  // Three callbacks compete for one Outcome. If the failure ran after the confirmation and before
  // the wait ended, it would overwrite the ids with an empty list and the check below would fail.
  client->blendWithRecipeId("r1", {"a", "b"}, {}, false, succeed(blend),
                            [&](const std::vector<std::string>& ids) { blend = {true, false, 0, {}, "", ids}; }, fail(blend));
  wait(blend);
  EXPECT_EQ(blend.confirmations, std::vector<std::string>{"x"});

  // A started attempt's failure carries the server's message.
  Outcome started;
  // No answer is scripted here. The membership reply above was made up, so the server never
  // enrolled this player, and its own rule refuses the attempt with 422.
  client->publishStartedQualifyingAttemptForTournamentWithId(
      "t-weekend", "a1", "track-1", [&] { started = {true, true, 0, {}, "", {}}; },
      [&](const std::string& message, long status) { started = {true, false, status, {}, message, {}}; });
  wait(started);
  EXPECT_EQ(started.status, 422);
  EXPECT_EQ(started.message, "Not a member.");
}

// Plays the whole path with no scripted replies: join, start, finish, end, claim. The order is
// binding, since the server accepts an attempt only from a member.
TEST_F(FestClientTest, ATournamentRunThroughTheServersRules) {
  makePlayer();
  Outcome player;
  client->playerWithSuccess(succeed(player), fail(player));
  wait(player);
  auto festPlayer = FestPlayer::festPlayerFromDictionary(player.value);
  ASSERT_EQ(festPlayer->bikes.size(), 2u);
  // The bikes are keyed by id, so the first key is a bike this player owns and can enter with.
  const std::string bike = festPlayer->bikes.begin()->first;

  Outcome joined;
  client->subscribeToTournamentWithId("t-sprint", "1_I", bike, succeed(joined), fail(joined));
  wait(joined);
  ASSERT_TRUE(joined.ok) << joined.status;
  // On success the caller gets the membership's id as a plain string, already taken out of its
  // wrapper.
  EXPECT_EQ(joined.value.stringValue(), "t-sprint");

  Outcome started, finished;
  client->publishStartedQualifyingAttemptForTournamentWithId(
      "t-sprint", "attempt-1", "track-3", [&] { started = {true, true, 0, {}, "", {}}; },
      [&](const std::string& m, long s) { started = {true, false, s, {}, m, {}}; });
  wait(started);
  ASSERT_TRUE(started.ok) << started.message;
  publishQualifyAttemptForTournamentWithId(*client, "t-sprint", "attempt-1", "track-3", complete(finished), 41.5);
  wait(finished);
  EXPECT_TRUE(finished.ok);

  // The tournament is ended by hand on the server, because the manual clock never reaches its end
  // date during the test.
  server->endTournament("t-sprint");
  Outcome rewards;
  client->rewardsWithSuccess(succeed(rewards), fail(rewards));
  wait(rewards);
  // An assertion and not an expectation, because the next line reads element 0.
  ASSERT_EQ(rewards.value.size(), 1u);
  const std::string reward = rewards.value.at(0)["id"].stringValue();
  Outcome claimed;
  client->claimRewardWithId(reward, true, succeed(claimed), fail(claimed));
  wait(claimed);
  EXPECT_TRUE(claimed.ok);
  EXPECT_EQ(claimed.value["player"]["gems_count"].intValue(), 200 + 40);
  const auto claims = server->requests("claim_reward");
  EXPECT_NE(claims[0].target.find("?pay_on_ads=true"), std::string::npos);

  // A normal claim carries no parameter at all; the reward is gone, so the server says 404.
  Outcome again;
  client->claimRewardWithId(reward, false, succeed(again), fail(again));
  wait(again);
  EXPECT_EQ(again.status, 404);
  EXPECT_EQ(server->requests("claim_reward")[1].target.find('?'), std::string::npos);
  ASSERT_FALSE(errorEvents.empty());
  // The event's address has the player id masked as {uuid}, while the reward id stays readable
  // because it does not have that form.
  EXPECT_EQ(errorEvents.back().first, server->host() + "/players/{uuid}/member_rewards/" + reward);
}

// Default settings yield no HTTP client, and a null one is a legal argument everywhere here.
// Nothing is waited for: each callback has to run before its call returns, with status 0 where a
// status is passed.
TEST_F(FestClientTest, WithTheHostOffEveryCallFailsAtOnceWithStatus0) {
  auto off = FestClient::makeHttpClient(platform::ServiceSettings());
  EXPECT_EQ(off, nullptr);
  FestClient offline(nullptr, "someone");
  Outcome o, c;
  offline.playerWithSuccess(succeed(o), fail(o));
  EXPECT_TRUE(o.done);
  EXPECT_EQ(o.status, 0);
  offline.restoreStaminaWithCompletion(complete(c));
  EXPECT_TRUE(c.done && !c.ok);
  Outcome made;
  // The static call takes the client as an argument, so it has to handle null itself and cannot
  // lean on the object's check.
  FestClient::createPlayerWithName("x", std::nullopt, nullptr, succeed(made), fail(made));
  EXPECT_TRUE(made.done && made.status == 0);
}

}  // namespace
}  // namespace velkor
