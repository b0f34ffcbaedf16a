// A tournament track raced against the local tournaments server and the local cloud table inside a
// stand-in hub: the tournaments canvas's RACE, the track popup, the start, the race end as the race
// façade reports it, the results popup, the sends, a retry paid with rubies, practice, the
// end-of-tournament warning and the replay of an ended tournament. The race itself is recorded by
// a runner that stands where the race façade is (the façade's hand-over of a tournament race is the
// race flow's own test).
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "../FestServerTest.hpp"
#include "../hub/StandInHub.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/GhostsDynamoCache.hpp"
#include "fest/TournamentDescription.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/TrackAttempt.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestRaceMediator.hpp"
#include "fest/hub/FestRaceRunner.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/TournamentTrackPopupViewController.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "progress/DadosCorrida.hpp"
#include "support/CloudTablesTestbed.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using Answer = TournamentsServer::Answer;

// What the mediator asked of the runner in one call. The opponents' ghosts are kept as a count,
// while the delegate is held by shared pointer, so a recorded load keeps its receiver alive.
struct Load {
  bool replay = false;
  int world = 0, level = 0;
  std::shared_ptr<DadosCorrida> playerGhost;
  std::size_t ghosts = 0;
  std::shared_ptr<RaceProtocol> delegate;
};

// Notes each request and runs nothing, so a race ends only when a test calls raceFinishedWithTime
// on the mediator. The plain screen takes the place of the race screen, and the results are
// presented on it.
struct RecordingRunner : FestRaceRunner {
  std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
  std::vector<Load> loads;
  int animations = 0;
  void loadGame(int level, int world, std::shared_ptr<BikeInfoFactory>, std::shared_ptr<BikeInfo>,
                std::shared_ptr<DadosCorrida> playerGhost, const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                std::shared_ptr<RaceProtocol> delegate) override {
    // The call passes level before world while Load stores world first. Both are ints, so the
    // compiler would accept a mix-up without a word.
    loads.push_back({false, world, level, playerGhost, ghosts.size(), delegate});
  }
  void watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory>, std::shared_ptr<BikeInfo>,
                           std::shared_ptr<DadosCorrida> playerGhost,
                           const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                           std::shared_ptr<RaceProtocol> delegate) override {
    loads.push_back({true, world, level, playerGhost, ghosts.size(), delegate});
  }
  ViewController::Ptr raceScreen() override { return screen; }
  void startAnimation() override { ++animations; }
};

// Counts the two calls the mediator makes to its owner, so that a test can tell one report from a
// repeated one.
struct Owner : FestRaceMediatorOwner {
  int enabled = 0, finished = 0;
  void enableButtons() override { ++enabled; }
  void onRaceMediatorFinished(FestRaceMediator&) override { ++finished; }
};

class TournamentRace : public FestServerTest {
 protected:
  static constexpr const char* kTournament = "t-sprint";

  TournamentRace() : FestServerTest(true) {
    // The cloud's token server signs on the real clock.
    clock->setNow(platform::RealClock().now());
    // Both clocks start at the same instant; otherwise the device clock would still stand at kNow,
    // far from the end dates the server gives out.
    deviceClock.setNow(clock->now());
    // The ghost cache is shared by the whole process, so it is emptied here and again in the
    // destructor to keep ghosts of one test out of the next.
    GhostsDynamoCache::sharedInstance().ghostCache().clear();
    registerFestScreens();
    registerFestHubScreens();
    signIn();
    // The player joins before the first download, so the details a mediator gets already list the
    // player as a member.
    joinTournament(kTournament);
    ui.window->setRootViewController(hub);
    services.race = runner;
    services.screens = &screens;
    services.defaults = &defaults;
    services.deviceClock = &deviceClock;
    services.presentRubyOffer = [this](ViewController&, std::int64_t missing, std::function<void(std::int64_t)> done) {
      offers.push_back(missing);
      offerDone = std::move(done);
    };
    services.ghostServices.clients = cloud.manager.get();
    services.ghostServices.settings = &cloud.settings;
    // Ghost work runs on its own queue and answers on the loop's queue, so replies reach the
    // mediator only while a test pumps the loop through frames or until.
    services.ghostServices.mainQueue = &loop.queue();
    services.ghostServices.background = &ghostQueue;
  }
  ~TournamentRace() override {
    // The pointer may be empty, since some tests keep their mediators in local variables and
    // remove them on their own.
    if (mediator) mediator->tournamentDetailsRemoved();
    mediator.reset();
    // The recorded loads keep their mediators, which keep the runner.
    runner->loads.clear();
    ui.window->setRootViewController(nullptr);
    // Ghost reads and writes still under way end before the cloud they use goes.
    ghostQueue.stopThreads();
    GhostsDynamoCache::sharedInstance().ghostCache().clear();
  }

  std::shared_ptr<TournamentDetails> download() { return downloadDetails(kTournament); }
  std::shared_ptr<FestRaceMediator> makeMediator(std::shared_ptr<TournamentDetails> details = nullptr) {
    if (!details) details = download();
    FestRaceMediator::Ingredients in;
    // The first track of the tournament is raced, and at() throws if the details hold none. For
    // t-sprint it is track-3, in world 2 at level 3.
    in.track = details->tracks().at(0);
    in.tournamentDetails = details;
    in.userHasBike = true;
    in.controllerStack = &stack;
    in.resourcesFactory = factory.get();
    in.client = client.get();
    in.controllerDetails = owner;
    // The services are copied in, so a change to the fixture's services reaches only mediators
    // made afterwards.
    in.services = services;
    return FestRaceMediator::make(std::move(in));
  }
  /// Presentations and dismissals without animation end at the next frame; replies come in.
  void frames(int n = 4) {
    // Each round first delivers waiting replies and then draws one frame with no time passing, so
    // what a reply presents is on screen in the same round.
    for (int i = 0; i < n; ++i) {
      loop.pump();
      ui.step(0);
    }
  }
  // Waits for at most 3000 rounds of up to 0.01 seconds, some 30 seconds. The condition is asked
  // many times, so it must change nothing, and it is asked once more after the extra frames, so it
  // has to hold once things have settled.
  bool until(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      loop.waitForWork(0.01);
      frames(1);
    }
    frames();
    return done();
  }
  AlertController* frontAlert() const { return dynamic_cast<AlertController*>(ui.window->topViewController()); }
  // Without an alert in front the title is empty, so comparing it as unequal to some title also
  // passes when nothing is shown.
  std::string alertTitle() const { return frontAlert() ? frontAlert()->title() : std::string(); }
  bool press(const std::string& title) {
    auto* a = frontAlert();
    if (!a) return false;
    for (const auto& b : a->buttons()) {
      if (b->currentTitle() != title) continue;
      // The press can dismiss the alert whose buttons the loop is walking, so the method returns
      // straight after the frames instead of going on to the next button.
      b->sendActionsForControlEvents(ControlEventTouchUpInside);
      frames();
      return true;
    }
    return false;
  }
  // The popup is presented by the hub and the results by the race screen, so these two lookups
  // also tell which stage the flow has reached. Each gives null when something else, or nothing,
  // is presented there.
  TournamentTrackPopupViewController* popup() const {
    return dynamic_cast<TournamentTrackPopupViewController*>(hub->presentedViewController());
  }
  FestRaceResultsViewController* results() const {
    return dynamic_cast<FestRaceResultsViewController*>(runner->screen->presentedViewController());
  }
  /// Starts a qualifying race from the popup and waits for the race to load.
  void raceFromPopup() {
    ASSERT_TRUE(popup());
    // The count is taken before the press, so the wait is for one more load and the helper also
    // works when earlier races are recorded.
    const std::size_t before = runner->loads.size();
    popup()->pressedRace();
    ASSERT_TRUE(until([&] { return runner->loads.size() > before; }));
  }

  UITest ui;
  test::CloudTablesTestbed cloud;
  platform::SerialQueue ghostQueue{"test.ghosts"};
  // The hub comes ahead of the stack because members are built in the order of declaration and the
  // stack is given the hub's pointer. In the same way the ghost queue follows the cloud and so is
  // destroyed before it.
  std::shared_ptr<StandInHub> hub = std::make_shared<StandInHub>();
  FestControllerStack stack{hub.get()};
  FestTournamentScreens screens;
  std::shared_ptr<RecordingRunner> runner = std::make_shared<RecordingRunner>();
  std::shared_ptr<Owner> owner = std::make_shared<Owner>();
  FestRaceServices services;
  platform::ManualClock deviceClock{kNow};
  std::vector<std::int64_t> offers;
  std::function<void(std::int64_t)> offerDone;
  std::shared_ptr<FestRaceMediator> mediator;
};

// Follows the two attempts the track allows and a third one bought. The first is used up by a
// crash, the second by a finish, and the third has to be paid for, so the server ends up with
// three started attempts.
TEST_F(TournamentRace, AQualifyingCrashIsCountedSentAndShownThenARetryIsPaidWithRubies) {
  mediator = makeMediator();
  mediator->pressedTrack(mediator->track());
  frames();
  ASSERT_TRUE(popup());
  EXPECT_EQ(popup()->labelRaceButton ? popup()->labelRaceButton->text() : "RACE", "RACE");

  raceFromPopup();
  const Load& first = runner->loads.back();
  EXPECT_FALSE(first.replay);
  EXPECT_EQ(first.world, 2);
  EXPECT_EQ(first.level, 3);
  EXPECT_EQ(first.delegate, mediator) << "the race ends through the mediator";
  EXPECT_TRUE(mediator->inRace());
  EXPECT_FALSE(mediator->isPracticeMode());
  EXPECT_FALSE(popup()) << "the popup went";
  EXPECT_EQ(hub->presentedViewController(), runner->screen.get()) << "the race screen shows over the stack";
  EXPECT_EQ(owner->enabled, 1);
  EXPECT_EQ(server->count("started_attempt"), 1);

  // A crash counts: published with its negative time, its ghost uploaded, the results shown.
  mediator->raceFinishedWithTime(recordedRace(-4.5f), -4.5f);
  frames();
  ASSERT_TRUE(results());
  EXPECT_FALSE(results()->isPractice());
  // The attempt is dropped only after the server has answered its finish, so an empty attempt
  // means that the send is complete.
  ASSERT_TRUE(until([&] { return server->count("finished_attempt") == 1 && !mediator->attempt(); }));
  EXPECT_NE(server->requests("finished_attempt")[0].body.find("-4.5"), std::string::npos);
  // The first download was made by makeMediator and the second comes from the mediator after the
  // send. The published count can be read only after that one.
  ASSERT_TRUE(until([&] { return server->count("tournament") >= 2; }));
  EXPECT_EQ(mediator->tournamentDetails()->progressInfoForPlayerId(playerId, "track-3")->publishedQualifyingAttempts, 1u);

  // One attempt left: a retry starts at once.
  auto* shown = results();
  ASSERT_TRUE(shown);
  shown->pressedRetry();
  ASSERT_TRUE(until([&] { return runner->loads.size() == 2; }));
  EXPECT_FALSE(results()) << "the results popup closes for the new race";
  EXPECT_EQ(runner->animations, 1) << "the race screen's frame timer restarts";

  mediator->raceFinishedWithTime(recordedRace(20.5f), 20.5f);
  ASSERT_TRUE(until([&] { return server->count("finished_attempt") == 2 && !mediator->attempt(); }));
  ASSERT_TRUE(results());
  // The popup opens before the answer to the finish, so its ranking arrives later and has to be
  // waited for.
  ASSERT_TRUE(until([&] { return results()->ranking().size() == 1; })) << "the new ranking reaches the popup";

  // None left: the retry asks for rubies; "No" gives the buttons back, "Yes" buys and races.
  results()->pressedRetry();
  frames();
  EXPECT_EQ(alertTitle(), "Retry");
  EXPECT_EQ(frontAlert()->message(), "Use 10 ruby to get another retry?");
  ASSERT_TRUE(press("No"));
  EXPECT_TRUE(results()->buttonRetry == nullptr || results()->buttonRetry->isEnabled());
  // Read after the refusal and before the purchase, so the difference below is the price of one
  // extra turn, the same 10 that the alert names.
  const std::uint64_t gems = factory->player()->gemsCount();
  results()->pressedRetry();
  frames();
  ASSERT_TRUE(press("Yes"));
  ASSERT_TRUE(until([&] { return runner->loads.size() == 3; }));
  EXPECT_EQ(server->count("extra_turn"), 1);
  EXPECT_EQ(factory->player()->gemsCount(), gems - 10);
  EXPECT_EQ(server->count("started_attempt"), 3);
}

TEST_F(TournamentRace, APracticeCrashReloadsAtOnceAndAFinishShowsThePracticeResults) {
  mediator = makeMediator();
  mediator->pressedTrack(mediator->track());
  frames();
  ASSERT_TRUE(popup());
  popup()->onPracticePressed();
  frames();
  ASSERT_EQ(runner->loads.size(), 1u);
  EXPECT_TRUE(mediator->isPracticeMode());
  EXPECT_EQ(runner->loads[0].ghosts, 0u);
  // A practice race brings no ghost, and the negative time is again a crash. It reloads without
  // results, unlike the qualifying crash, which counts and is shown.
  mediator->raceFinishedWithTime(nullptr, -2.0f);
  frames();
  EXPECT_EQ(runner->loads.size(), 2u) << "reloaded";
  EXPECT_FALSE(results());
  mediator->raceFinishedWithTime(nullptr, 31.254f);
  frames();
  ASSERT_TRUE(results());
  EXPECT_TRUE(results()->isPractice());
  ASSERT_TRUE(results()->labelPractiseTime);
  // The time is shown with two decimals, so 31.254 reads 31.25s.
  EXPECT_EQ(results()->labelPractiseTime->text(), "31.25s");
  results()->pressedRetry();  // asks nothing
  frames();
  EXPECT_EQ(runner->loads.size(), 3u);
  // Neither count can be negative, so a sum of 0 proves that practice sent neither a start nor a
  // finish.
  EXPECT_EQ(server->count("started_attempt") + server->count("finished_attempt"), 0);
}

TEST_F(TournamentRace, TheEndOfTournamentWarningShowsBetween30And120SecondsBeforeTheEnd) {
  auto details = download();
  ASSERT_TRUE(details && details->expiresAt());
  const double end = *details->expiresAt();
  struct Case {
    double before;
    bool warns;
  };
  // Both limits lie outside the range: 30 and 120 seconds start without a warning, 30.5 and 119.5
  // warn. The clock is moved and the tournament left alone, so one download serves all the cases.
  for (const Case c : {Case{30, false}, Case{120, false}, Case{30.5, true}, Case{119.5, true}}) {
    SCOPED_TRACE(c.before);
    clock->setNow(end - c.before);
    auto m = makeMediator(details);
    std::optional<bool> raced;
    m->goToRaceWithTrack(m->track(), [&](bool ok) { raced = ok; });
    frames();
    EXPECT_EQ(alertTitle() == "Warning", c.warns);
    if (c.warns) {
      // The optional stays empty as long as the callback has not been called, which is different
      // from an answer of false.
      EXPECT_FALSE(raced) << "a warned start does not answer";
      ASSERT_TRUE(press("Cancel"));
    } else {
      ASSERT_TRUE(until([&] { return raced.has_value(); }));
    }
    // Each mediator is removed before the next case makes its own on the same controller stack.
    m->tournamentDetailsRemoved();
  }

  clock->setNow(end - 60);
  auto m = makeMediator(details);
  m->goToRaceWithTrack(m->track(), nullptr);
  frames();
  ASSERT_TRUE(press("Race anyway"));
  // The choice is used up by the start it was made for, so the next start on the same mediator,
  // still 60 seconds from the end, warns again.
  EXPECT_FALSE(m->raceAnywayPressed()) << "only for that start";
  m->goToRaceWithTrack(m->track(), nullptr);
  frames();
  EXPECT_EQ(alertTitle(), "Warning");
  ASSERT_TRUE(press("Don't warn me again"));
  EXPECT_TRUE(defaults.boolean(FestRaceMediator::kDoNotWarnAgainKey));
  m->tournamentDetailsRemoved();
  // Also for a mediator of a later run, which reads the stored choice.
  auto later = makeMediator(details);
  EXPECT_TRUE(later->doNotWarnAgainPressed());
  later->goToRaceWithTrack(later->track(), nullptr);
  frames();
  EXPECT_NE(alertTitle(), "Warning");
  later->tournamentDetailsRemoved();
}

TEST_F(TournamentRace, AnEndedTournamentReplaysOnlyWithOtherPlayersGhosts) {
  // The tournament ends before the download, so the details arrive already finished and the race
  // button offers a replay.
  server->endTournament(kTournament);
  auto details = download();
  ASSERT_TRUE(details->finished());
  mediator = makeMediator(details);
  mediator->pressedTrack(mediator->track());
  frames();
  ASSERT_TRUE(popup());
  ASSERT_TRUE(popup()->labelRaceButton);
  EXPECT_EQ(popup()->labelRaceButton->text(), "REPLAY");
  EXPECT_FALSE(popup()->buttonPractice && popup()->buttonPractice->isEnabled());
  popup()->pressedRace();
  // Nobody else has raced here, so there is no other player's ghost to replay. The request ends in
  // an alert and nothing is loaded.
  ASSERT_TRUE(until([&] { return !alertTitle().empty(); }));
  EXPECT_EQ(alertTitle(), "Not available");
  EXPECT_EQ(frontAlert()->message(), "This replay is not available");
  EXPECT_TRUE(runner->loads.empty());
  EXPECT_TRUE(mediator->isReplay());
}

TEST_F(TournamentRace, TheTournamentEndingWhileTheStartIsAnsweredLoadsNothingAndARetryIsRefused) {
  auto details = download();
  mediator = makeMediator(details);
  std::optional<bool> raced;
  mediator->goToRaceWithTrack(mediator->track(), [&](bool ok) { raced = ok; });
  // The end passes on the network clock before the answer comes in.
  network.setClockOffsetInMs(static_cast<std::int64_t>((*details->expiresAt() - clock->now() + 5) * 1000));
  // The offset is in milliseconds and lands 5 seconds past the end: with 600 seconds left it is
  // 605000. The start still answers true, and the server has counted the attempt, but no race is
  // loaded.
  ASSERT_TRUE(until([&] { return raced.has_value(); }));
  EXPECT_TRUE(*raced);
  EXPECT_TRUE(runner->loads.empty());
  EXPECT_EQ(server->count("started_attempt"), 1);

  // The device clock has not moved so far, so it is brought past the end as well before the retry
  // is tried.
  deviceClock.setNow(*details->expiresAt() + 5);
  mediator->raceResultsViewEndedWithResultRetry(nullptr);
  frames();
  EXPECT_EQ(alertTitle(), "Tournament finished");
  EXPECT_EQ(frontAlert()->message(), "Unfortunately the tournament finished, you can't race anymore.");
  ASSERT_TRUE(press("OK"));
  // Closing the alert ends the whole flow, and the owner hears of it exactly once.
  EXPECT_TRUE(mediator->hasFinished());
  EXPECT_EQ(owner->finished, 1);
}

TEST_F(TournamentRace, ASendFailingAfterANewerAttemptExistsShowsNoAlert) {
  mediator = makeMediator();
  mediator->pressedTrack(mediator->track());
  frames();
  raceFromPopup();
  // The failure is queued for the next finish only, so the second attempt needs one of its own
  // further down.
  server->answerNext("finished_attempt", {{Answer::Status, 500, ""}});
  mediator->raceFinishedWithTime(recordedRace(15.0f), 15.0f);
  // A single frame without pumping the loop, where frames() would also let the failed answer in
  // before the retry is pressed.
  ui.step(0);  // shown: the finish goes out
  ASSERT_TRUE(results());
  auto* old = mediator->attempt().get();
  results()->pressedRetry();  // one attempt left: a new one starts before the answer
  EXPECT_NE(mediator->attempt().get(), old);
  // Waits until the old finish has reached the server and the new race is loaded. The failure then
  // belongs to an attempt that is no longer the current one, so it must not interrupt the player.
  ASSERT_TRUE(until([&] { return server->count("finished_attempt") == 1 && runner->loads.size() == 2; }));
  EXPECT_NE(alertTitle(), "Connection problem");

  // The current attempt's failed send asks; losing it downloads the ranking again.
  server->answerNext("finished_attempt", {{Answer::Status, 500, ""}});
  mediator->raceFinishedWithTime(recordedRace(14.0f), 14.0f);
  ASSERT_TRUE(until([&] { return alertTitle() == "Connection problem"; }));
  EXPECT_EQ(frontAlert()->message(), "Check your internet connection and try again.\n\nOr lose your attempt.");
  // Taken before the press, because earlier downloads already count and only a further one shows
  // that the ranking is fetched again.
  const int downloads = server->count("tournament");
  ASSERT_TRUE(press("Lose attempt"));
  ASSERT_TRUE(until([&] { return server->count("tournament") > downloads; }));
  EXPECT_FALSE(mediator->attempt());
}

// Builds a chain of the hub, the race screen, inner and innermost. A controller can be dismissed
// cleanly only once nothing is presented on top of it, so closing has to work from the far end
// back to the hub.
TEST_F(TournamentRace, ClosingDismissesWhatTheRaceScreenPresentsInnermostFirst) {
  mediator = makeMediator();
  mediator->pressedTrack(mediator->track());
  frames();
  raceFromPopup();
  ASSERT_EQ(hub->presentedViewController(), runner->screen.get());
  auto inner = std::make_shared<ViewController>();
  auto innermost = std::make_shared<ViewController>();
  runner->screen->presentViewController(inner, false);
  frames();
  inner->presentViewController(innermost, false);
  frames();
  ASSERT_EQ(ui.window->topViewController(), innermost.get());
  mediator->raceResultsViewEndedWithResultClose();
  // The nested dismissals follow one another over several frames, so this waits for more than the
  // usual four.
  frames(12);
  EXPECT_FALSE(inner->presentedViewController());
  EXPECT_FALSE(runner->screen->presentedViewController());
  EXPECT_FALSE(hub->presentedViewController()) << "the race screen went last";
  EXPECT_TRUE(mediator->hasFinished());
  EXPECT_EQ(owner->finished, 1);
}

}  // namespace
}  // namespace velkor::test
