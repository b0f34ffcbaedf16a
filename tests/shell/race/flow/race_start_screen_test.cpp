// The race screen between a level start and the first seconds of the race: the start texts, the
// comment bubbles of a versus race and their fade, and the brake hint.
#include <gtest/gtest.h>

#include <vector>

#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/foundation/Clock.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "shell/AppRaceSession.hpp"
#include "shell/AppDelegate.hpp"
#include "common/Utils.hpp"
#include "support/ReplaceableRaceServices.hpp"

namespace velkor {
namespace {

// Members are built in declaration order: raceSession takes its services from raceServices, which
// must therefore stay first. The app delegate and the session outlive each test, so the
// constructor puts back what an earlier test may have changed.
class RaceStartScreenTest : public ::testing::Test {
 protected:
  test::ReplaceableRaceServices raceServices{AppDelegate::sharedInstance()};
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance(), raceServices.services()};

  RaceStartScreenTest() {
    GameLogic::session().startAfresh();
    raceServices.calls.records = [] { return nullptr; };
    raceServices.calls.percentile = [] { return 99; };
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    AppDelegate::sharedInstance().setFestOpen(false);
    AppDelegate::sharedInstance().setShouldShowMessageOnMultiplayer(true);
    AppDelegate::sharedInstance().setControladorJogo(&screen);
    Utils::setScreenSize(568, 320);
  }
  ~RaceStartScreenTest() override {
    // screen is destroyed right after this body, so the delegate has to let go of its pointer
    // first.
    AppDelegate::sharedInstance().setControladorJogo(nullptr);
    GameLogic::session().startAfresh();
  }

  void turn(const std::string& mine, const std::string& theirs, bool comFantasma = true) {
    GameLogic::carregaMultiplayerFase(1, 1, comFantasma, frames.data(), 9.0f, "Eu Mesmo", "Ela", 0, "eu.png", "",
                                      0, 0, mine, theirs);
  }

  GameViewController screen;
  // Loads receive only data(), without a length, so the buffer gets the full kMaxGhostFrames.
  std::vector<MotoFantasma> frames = std::vector<MotoFantasma>(kMaxGhostFrames);
};

// While racing, the opponent's comment takes the first bubble and the player's own the second;
// while watching, the order is turned round. A lone comment takes the first bubble whoever wrote
// it: with "vai" and no reply, "vai" moves up and the second bubble stays hidden.
TEST_F(RaceStartScreenTest, CommentsGoInTheirBubblesByModeAndWho) {
  struct Case {
    bool watching;
    const char* mine;
    const char* theirs;
    const char* first;  // nullptr: bubble hidden
    const char* second;
  };
  const Case cases[] = {
      {false, "vai", "oi", "oi", "vai"}, {false, "", "oi", "oi", nullptr}, {false, "vai", "", "vai", nullptr},
      {true, "vai", "oi", "vai", "oi"},  {true, "", "oi", "oi", nullptr},  {false, "", "", nullptr, nullptr},
  };
  // The rows share one screen, so a load must also undo the one before: row three hides the second
  // bubble and row four needs it back.
  for (const Case& c : cases) {
    if (c.watching) {
      GameLogic::carregaWatchMultiplayerFase(1, 1, frames.data(), frames.data(), 9.0f, 8.0f, "Eu Mesmo", "Ela", 0,
                                             0, "eu.png", "", 0, 0, c.mine, c.theirs);
    } else {
      turn(c.mine, c.theirs);
    }
    const std::string testCase = std::string(c.mine) + "/" + c.theirs + (c.watching ? " watched" : "");
    EXPECT_EQ(screen.firstCommentView.hidden, c.first == nullptr) << testCase;
    if (c.first) {
      EXPECT_EQ(screen.firstCommentView.text, c.first) << testCase;
    }
    EXPECT_EQ(screen.secondCommentView.hidden, c.second == nullptr) << testCase;
    if (c.second) {
      EXPECT_EQ(screen.secondCommentView.text, c.second) << testCase;
    }
    EXPECT_EQ(screen.waitingText.hidden, c.first != nullptr) << testCase;
  }
  turn("vai", "oi");
  EXPECT_EQ(screen.firstCommentView.nickname, "Ela");
  EXPECT_EQ(screen.firstCommentView.image, "VKMulti_barra-avatar.png");  // the opponent has no picture
  EXPECT_EQ(screen.secondCommentView.image, "eu.png");
}

// Both comments are given, so the setting alone hides the bubbles. The start text then depends on
// the ghost: with one the turn is a race, without one a recording.
TEST_F(RaceStartScreenTest, WithMessagesOffNoBubbleShowsAndTheStartTextStays) {
  AppDelegate::sharedInstance().setShouldShowMessageOnMultiplayer(false);
  turn("vai", "oi");
  EXPECT_TRUE(screen.firstCommentView.hidden);
  EXPECT_TRUE(screen.secondCommentView.hidden);
  EXPECT_FALSE(screen.waitingText.hidden);
  EXPECT_EQ(screen.waitingText.text, "Racing against Ela");
  turn("", "", false);
  EXPECT_EQ(screen.waitingText.text, "Recording race for Ela");
}

TEST_F(RaceStartScreenTest, BubblesFadeOverTheFirstHalfSecondOfTheRace) {
  turn("vai", "oi");
  // Halfway through the 0.5 s fade the alpha is 1 - 0.25 / 0.5 = 0.5. Past the end the bubbles
  // must be hidden as views, not just transparent.
  GameLogic::updateCommentsViewByTime(0.25);
  EXPECT_FLOAT_EQ(screen.firstCommentView.alpha, 0.5f);
  EXPECT_FLOAT_EQ(screen.secondCommentView.alpha, 0.5f);
  GameLogic::updateCommentsViewByTime(0.6);
  EXPECT_TRUE(screen.firstCommentView.hidden);
  EXPECT_TRUE(screen.secondCommentView.hidden);

  // The frame step fades them by race time: they are gone once the race has run half a second.
  HeadlessRaceFlow headless;
  // Loading again must bring back the bubbles hidden above. The touch at frame 40 starts the race;
  // at 1/60 s a frame, frame 60 is about 0.33 s into it, with the bubbles part faded, and 30
  // frames more make about 0.83 s, past the fade.
  turn("vai", "oi");
  std::vector<ScriptedInput> touch;
  std::string error;
  ASSERT_TRUE(readInputScript("40 touch 500 100\n", &touch, &error)) << error;
  headless.run(touch, 60);
  EXPECT_FALSE(screen.firstCommentView.hidden);
  EXPECT_LT(screen.firstCommentView.alpha, 1.0f);
  headless.run({}, 30);
  EXPECT_TRUE(screen.firstCommentView.hidden);
  EXPECT_TRUE(screen.secondCommentView.hidden);
}

TEST_F(RaceStartScreenTest, StartTextsOfEachMode) {
  GameLogic::carregaFase(1, 1);
  EXPECT_EQ(screen.waitingText.text, "Touch to start");
  EXPECT_EQ(screen.lblSecondLineInitialText.text, "");  // no best time yet
  EXPECT_FALSE(screen.waitingText.hidden);
  GameLogic::carregaWatchSingleplayerFase(1, 1, frames.data(), 12.0f, "  Maria  da Silva ", 0, "");
  EXPECT_EQ(screen.waitingText.text, "Watching Maria  da Silva replay");
  EXPECT_EQ(screen.lblSecondLineInitialText.text, "Touch to start");
  // The doubled space inside the previous name kept it whole, with only its ends trimmed. With
  // single spaces the same name is shortened.
  GameLogic::carregaWatchSingleplayerFase(1, 1, frames.data(), 12.0f, "Maria da Silva", 0, "");
  EXPECT_EQ(screen.waitingText.text, "Watching Maria S. replay");
}

// The result is the first word and the initial of the last, with words between dropped: Ana B.
// Lima gives Ana L. A doubled inner space leaves the name unshortened. É takes two bytes in UTF-8,
// so the initial must be a whole character, not the first byte.
TEST_F(RaceStartScreenTest, AdjustNameShortensNamesOfSeveralWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ana", "Ana"}, {"  Ana  ", "Ana"}, {"Ana Lima", "Ana L."}, {"Ana B. Lima", "Ana L."},
      {"Ana  Lima", "Ana  Lima"}, {"", ""}, {"João Élcio", "João É."}};
  for (const auto& [nome, shortName] : cases) EXPECT_EQ(MultiplayerUtils::adjustName(nome), shortName) << nome;
}

// Row one meets every condition, three failures being the least that will do. Each later row
// breaks one of them: two failures, a race under way, level 7, world 2.
TEST_F(RaceStartScreenTest, BrakeHintIsDueOnlyWhenReadyOnTheFirstWorldsLastLevelAfterThreeFailures) {
  struct Case {
    int state, level, world, attempts;
    bool due;
  };
  const Case cases[] = {{kGameStateReady, 8, 1, 3, true},   {kGameStateReady, 8, 1, 2, false},
                        {kGameStatePlaying, 8, 1, 5, false}, {kGameStateReady, 7, 1, 3, false},
                        {kGameStateReady, 8, 2, 3, false}};
  RaceState& s = GameLogic::race();
  for (const Case& c : cases) {
    s.gameState = c.state;
    s.level = c.level;
    s.world = c.world;
    s.attemptsOnLevel = c.attempts;
    EXPECT_EQ(GameLogic::shouldDoAnimationOfHintBreaks(), c.due) << c.state << " " << c.level << " " << c.attempts;
  }
}

TEST_F(RaceStartScreenTest, BrakeHintAlternatesAFingerUpAndAPressWithAFadingGlow) {
  auto clock = std::make_shared<platform::ManualClock>(1000.0);
  platform::Clock::setShared(clock);
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_FALSE(screen.hintUseBreaksView.hidden);
  EXPECT_FALSE(screen.hintUseBreaksFingerUp.hidden);
  EXPECT_TRUE(screen.hintUseBreaksFingerDown.hidden);
  EXPECT_TRUE(screen.hintUseBreaksStopSign.hidden);
  clock->advance(0.56);  // step 1 lasts 0.55 s
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_TRUE(screen.hintUseBreaksFingerUp.hidden);
  EXPECT_FALSE(screen.hintUseBreaksFingerDown.hidden);
  EXPECT_FALSE(screen.hintUseBreaksStopSign.hidden);
  EXPECT_FALSE(screen.hintUseBreaksGlowingBackground.hidden);
  EXPECT_FLOAT_EQ(screen.hintUseBreaksGlowingBackground.alpha, 1.0f);
  // Step 2 counts from the call that entered it, so 0.4 s of its 0.8 s leaves a glow of 1 - 0.4 /
  // 0.8 = 0.5.
  clock->advance(0.4);
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_NEAR(screen.hintUseBreaksGlowingBackground.alpha, 0.5f, 1e-4);
  clock->advance(0.41);  // step 2 lasts 0.8 s
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_FALSE(screen.hintUseBreaksFingerUp.hidden);
  // This is only 0.3 s into step 1, and the coming 6 s gap runs past its 0.55 s end. The finger
  // still being up therefore shows a restart, not the next step.
  clock->advance(0.3);
  GameLogic::doAnimationHintUseBreaks();
  clock->advance(6.0);  // a break in the calls starts over with the finger up
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_FALSE(screen.hintUseBreaksFingerUp.hidden);
  EXPECT_TRUE(screen.hintUseBreaksFingerDown.hidden);

  // The frame step runs the hint while it is due and hides it otherwise.
  RaceState& s = GameLogic::race();
  GameLogic::carregaFase(8, 1);
  s.attemptsOnLevel = 3;
  // Hidden by hand first, so that only the frame step can be what shows it.
  screen.hintUseBreaksView.hidden = true;
  GameLogic::runPhysics(1.0 / 60);
  EXPECT_FALSE(screen.hintUseBreaksView.hidden);
  s.attemptsOnLevel = 0;
  GameLogic::runPhysics(1.0 / 60);
  EXPECT_TRUE(screen.hintUseBreaksView.hidden);
  // The clock is shared by the whole program and the fixture does not restore it, so the test
  // must.
  platform::Clock::setShared(nullptr);
}

}  // namespace
}  // namespace velkor
