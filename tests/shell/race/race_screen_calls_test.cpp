// The race rules drive whatever screen the host hands them: here one that only remembers what it
// was told, with no race screen, views or GL behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/Records.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/StandaloneRaceHost.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/race/AppRaceProgress.hpp"
#include "shell/AppRaceSession.hpp"
#include "common/ProcessClock.hpp"
#include "common/Utils.hpp"
#include "support/ReplaceableRaceServices.hpp"
#include "support/TempDir.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor {
namespace {

// What a screen shows as the rules leave it, and the one-off calls in the order they came.
class RecordingScreen final : public RaceScreen {
 public:
  bool startTextsShown = false;
  std::string startText;
  std::string secondStartText;
  bool zoomOffShown = false;
  bool shopShown = false;
  bool retryShown = false;
  bool zoomOffEnabled = false;
  bool pauseHidden = false;
  bool brakeHintShown = false;
  // Tests may also set this directly, to stage a panel left over from an earlier race. The rules
  // read it back through endPanelShown().
  bool endPanelIsShown = false;
  bool customLevelButtonsShown = false;
  bool multiplayerButtonShown = false;
  bool multiplayerEndPanelShown = false;
  // Gets an entry from showComment, showEndPanel, setupSinglePlayerRanking, failedLevel and
  // finishedLevel. The other overrides change a flag or text or do nothing, so comparing the whole
  // vector also proves that no comment or end panel came.
  std::vector<std::string> calls;

  void showStartTexts() override { startTextsShown = true; }
  void hideStartTexts() override { startTextsShown = false; }
  void setStartText(const std::string& text) override { startText = text; }
  void setSecondStartText(const std::string& text) override { secondStartText = text; }
  void setZoomAndShopButtons(bool zoomOff, bool shop) override {
    zoomOffShown = zoomOff;
    shopShown = shop;
  }
  void setRetryButtonShown(bool shown) override { retryShown = shown; }
  // Kept apart from zoomOffShown because visibility and the enabled state arrive through different
  // calls and can disagree.
  void enableZoomOff() override { zoomOffEnabled = true; }
  void disableZoomOff() override { zoomOffEnabled = false; }
  void setBotaoPauseHidden(bool hidden) override { pauseHidden = hidden; }
  void showBrakeHint() override { brakeHintShown = true; }
  void hideBrakeHint() override { brakeHintShown = false; }
  void setBrakeHintPressing(bool) override {}
  void setBrakeHintGlow(float) override {}
  void showComment(CommentSlot, const RaceComment& comment) override { calls.push_back("comment " + comment.text); }
  void hideComments() override {}
  // Stays false even after showComment, so rules that ask are told that no comment is up.
  bool commentsShown() const override { return false; }
  void setCommentsAlpha(float) override {}
  // Changes state and log together: the flag lets endPanelShown() answer in step with the rules,
  // while the entry keeps which content was asked for. Anything but RaceResult is logged as the
  // replay panel.
  void showEndPanel(EndPanelContent content) override {
    endPanelIsShown = true;
    calls.push_back(content == EndPanelContent::RaceResult ? "race result panel" : "replay result panel");
  }
  void hideEndPanel() override { endPanelIsShown = false; }
  bool endPanelShown() const override { return endPanelIsShown; }
  void setCustomLevelButtonsShown(bool shown) override { customLevelButtonsShown = shown; }
  void setMultiplayerButtonShown(bool shown) override { multiplayerButtonShown = shown; }
  void setMultiplayerEndPanelShown(bool shown) override { multiplayerEndPanelShown = shown; }
  void updateShareButton(bool) override {}
  void setCommentButtonShown(bool) override {}
  void setupSinglePlayerRanking() override { calls.push_back("ranking"); }
  void failedLevel() override { calls.push_back("failed"); }
  void finishedLevel() override { calls.push_back("finished"); }
};

// A script that does not parse fails the test with the parser's message, but does not stop it: the
// caller still gets whatever inputs were read.
std::vector<ScriptedInput> script(const std::string& text) {
  std::vector<ScriptedInput> inputs;
  std::string error;
  EXPECT_TRUE(readInputScript(text, &inputs, &error)) << error;
  return inputs;
}

// Throttle with a slight lean forward finishes world 1 level 1 in about 8 s; without the lean the
// bike goes over.
const char* const kFinish = "0 touch 500 100\n0 tilt -0.1\n";
// Differs from kFinish in the tilt alone, 0 in place of -0.1, so the lean decides between a finish
// and a crash.
const char* const kCrash = "0 touch 500 100\n0 tilt 0\n";

// Member order matters here. The session is built from the host, services, drawing choices and
// clock, so they stand before it, and UseSession follows the session so that it is destroyed
// first. From then on the static GameLogic calls in the tests act on this session.
class RaceScreenCallsTest : public ::testing::Test, protected test::AppRaceProgress {
 protected:
  RaceScreenCallsTest() {
    host.screen = &screen;
    auto& s = services.calls;
    answerFrom(s);
    // These answers come after answerFrom(s), so they win over anything it sets for the same
    // calls. Saving records does nothing here, and the percentile is a fixed 99.
    s.shouldUseMultiplayer = [] { return true; };
    s.saveRecords = [] {};
    s.percentile = [] { return 99; };
  }
  // The destructor body runs before the members are destroyed, so the session, screen and services
  // still exist while the queue empties.
  ~RaceScreenCallsTest() override {
    // End popups still waiting on the main queue run against this test's services.
    race.waitOnMainQueue(1.0);
  }

  RecordingScreen screen;
  StandaloneRaceHost host;
  ProcessClock clock;
  test::ReplaceableRaceServices services{AppDelegate::sharedInstance()};
  AppRaceDrawingChoices drawing{AppDelegate::sharedInstance()};
  RaceSession session{host, services.services(), drawing, clock};
  GameLogic::UseSession use{session};
  HeadlessRaceFlow race;
};

TEST_F(RaceScreenCallsTest, AStartWaitsWithItsTextsTheFirstTouchClearsThemAndAFinishTellsTheResult) {
  // Staged so that the check below means something: with the flag's default of false it would pass
  // even if loading a level left an old panel up.
  screen.endPanelIsShown = true;
  GameLogic::carregaFase(1, 1);
  EXPECT_TRUE(screen.startTextsShown);
  EXPECT_EQ(screen.startText, "Touch to start");
  EXPECT_EQ(screen.secondStartText, "");
  EXPECT_FALSE(screen.endPanelIsShown);
  EXPECT_FALSE(screen.retryShown);
  EXPECT_TRUE(screen.zoomOffShown);
  EXPECT_TRUE(screen.zoomOffEnabled);
  EXPECT_FALSE(screen.pauseHidden);

  // The first touch swaps the buttons: zoom-off and shop go away and retry appears, the reverse of
  // the waiting state for zoom-off and retry.
  GameLogic::touchesBeganAt(500, 100);
  EXPECT_FALSE(screen.startTextsShown);
  EXPECT_FALSE(screen.zoomOffShown);
  EXPECT_FALSE(screen.shopShown);
  EXPECT_TRUE(screen.retryShown);
  EXPECT_FALSE(screen.zoomOffEnabled);
  // Lifts the finger so that the script starts with its own touch at time 0, not with one already
  // held.
  GameLogic::touchesEnded();

  const auto ends = race.run(script(kFinish), 3000);
  // An ASSERT, because ends[0] on an empty vector would be undefined behaviour.
  ASSERT_EQ(ends.size(), 1u);
  ASSERT_EQ(ends[0].end, "single-player");
  // Pins the order, finish before ranking, and shows that the rules asked for no race result panel
  // on this path.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"finished", "ranking"}));
  EXPECT_FALSE(screen.customLevelButtonsShown);
  EXPECT_TRUE(screen.multiplayerButtonShown);

  // The next start of the level shows the time to beat under the start text.
  GameLogic::carregaFase(1, 1);
  // The expected text is built from the stored record, so the check does not depend on the exact
  // time of the run: a record of 8.04 gives "Best time: 8.0s". The fixed text and the terminator
  // leave 19 of the 32 bytes for the number.
  char best[32];
  std::snprintf(best, sizeof best, "Best time: %.1fs", static_cast<double>(records->melhorTempoFase(1, 1)));
  EXPECT_EQ(screen.secondStartText, best);
  EXPECT_TRUE(screen.startTextsShown);
}

TEST_F(RaceScreenCallsTest, ACrashCountsAsFailedAndTheLevelWaitsAgainAtItsStart) {
  GameLogic::carregaFase(1, 1);
  const auto ends = race.run(script(kCrash), 3000, 1.0 / 60.0, 1);
  ASSERT_EQ(ends.size(), 1u);
  ASSERT_EQ(ends[0].end, "single-player failed");
  // A crash logs neither a finish nor a ranking. Nothing reloads the level in this test, so the
  // waiting state checked below comes from the crash handling itself.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"failed"}));
  EXPECT_EQ(session.race().gameState, kGameStateReady);
  EXPECT_TRUE(screen.startTextsShown);
  EXPECT_FALSE(screen.retryShown);
  EXPECT_FALSE(screen.endPanelIsShown);
}

TEST_F(RaceScreenCallsTest, AWatchedReplayNamesItsRacerHidesTheRaceButtonsAndEndsOnItsOwnPanel) {
  GameLogic::carregaWatchSingleplayerFase(1, 1, nullptr, 0, "Ana", 0, "");
  // The racer's name takes the first line and moves "Touch to start" to the second, where a normal
  // start shows the best time.
  EXPECT_EQ(screen.startText, "Watching Ana replay");
  EXPECT_EQ(screen.secondStartText, "Touch to start");
  EXPECT_TRUE(screen.startTextsShown);
  EXPECT_FALSE(screen.zoomOffShown);
  EXPECT_FALSE(screen.shopShown);
  EXPECT_FALSE(screen.retryShown);
  EXPECT_TRUE(screen.pauseHidden);

  GameLogic::skipWatch();
  EXPECT_EQ(session.endReport().end, "replay watched");
  // Guards back(), which is undefined on an empty vector. Just the last entry is compared, so
  // earlier calls, such as comments, do not matter.
  ASSERT_FALSE(screen.calls.empty());
  EXPECT_EQ(screen.calls.back(), "replay result panel");
  EXPECT_TRUE(screen.endPanelShown());
}

}  // namespace
}  // namespace velkor
