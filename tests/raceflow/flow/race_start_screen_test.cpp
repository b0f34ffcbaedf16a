// The race screen between a level start and the first seconds of the race: the start texts, the
// comment bubbles of a versus race and their fade, and the brake hint.
#include <gtest/gtest.h>

#include <vector>

#include "multiplayer/flow/MultiplayerUtils.hpp"
#include "platform/foundation/Clock.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/GameViewController.hpp"
#include "raceflow/HeadlessRaceFlow.hpp"
#include "shell/AppRaceSession.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/support/Utils.hpp"

namespace velkor {
namespace {

class RaceStartScreenTest : public ::testing::Test {
 protected:
  // Declared first, so the session is installed before the constructor body calls GameLogic, and
  // it is destroyed last, after tela and the ghost frames.
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance()};

  RaceStartScreenTest() {
    GameLogic::session().startAfresh();
    // The services are swapped on the installed session itself. A null records object and a fixed
    // percentile keep stored progress out of what the screen shows.
    raceSession.services().records = [] { return nullptr; };
    raceSession.services().percentil = [] { return 99; };
    // The delegate is shared by the whole process, so shop contents and flags set by an earlier
    // test are overwritten here rather than assumed to have their defaults.
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    AppDelegate::sharedInstance().setFestOpen(false);
    AppDelegate::sharedInstance().setShouldShowMessageOnMultiplayer(true);
    AppDelegate::sharedInstance().setControladorJogo(&tela);
    Utils::setScreenSize(568, 320);
  }
  // The delegate outlives the fixture and holds a bare pointer to tela. The pointer is cleared
  // here because this body runs before the members are destroyed.
  ~RaceStartScreenTest() override {
    AppDelegate::sharedInstance().setControladorJogo(nullptr);
    GameLogic::session().startAfresh();
  }

  // Loads level 1 of world 1 as a versus race against "Ela": meu is the player's own comment and
  // dela the opponent's. With comFantasma false the race has no ghost, and the screen speaks of
  // recording instead of racing.
  void turno(const std::string& meu, const std::string& dela, bool comFantasma = true) {
    GameLogic::carregaMultiplayerFase(1, 1, comFantasma, quadros.data(), 9.0f, "Eu Mesmo", "Ela", 0, "eu.png", "",
                                      0, 0, meu, dela);
  }

  GameViewController tela;
  // The loaders take a bare pointer without a length, so the buffer has room for the full
  // kMaxGhostFrames.
  std::vector<MotoFantasma> quadros = std::vector<MotoFantasma>(kMaxGhostFrames);
};

// In a race the opponent's comment goes in the first bubble; in a watched race the player's own
// does. An empty comment leaves no gap: watched with "" and "oi", "oi" moves up to the first
// bubble and the second is hidden.
TEST_F(RaceStartScreenTest, CommentsGoInTheirBubblesByModeAndWho) {
  struct Caso {
    bool watching;
    const char* meu;
    const char* dela;
    const char* primeiro;  // nullptr: bubble hidden
    const char* segundo;
  };
  const Caso casos[] = {
      {false, "vai", "oi", "oi", "vai"}, {false, "", "oi", "oi", nullptr}, {false, "vai", "", "vai", nullptr},
      {true, "vai", "oi", "vai", "oi"},  {true, "", "oi", "oi", nullptr},  {false, "", "", nullptr, nullptr},
  };
  // The same screen serves every row with no reset between them, so a load must also hide what the
  // row before it showed. Row one fills both bubbles, and row two must hide the second again.
  for (const Caso& c : casos) {
    if (c.watching) {
      GameLogic::carregaWatchMultiplayerFase(1, 1, quadros.data(), quadros.data(), 9.0f, 8.0f, "Eu Mesmo", "Ela", 0,
                                             0, "eu.png", "", 0, 0, c.meu, c.dela);
    } else {
      turno(c.meu, c.dela);
    }
    const std::string caso = std::string(c.meu) + "/" + c.dela + (c.watching ? " watched" : "");
    EXPECT_EQ(tela.firstCommentView.hidden, c.primeiro == nullptr) << caso;
    if (c.primeiro) {
      EXPECT_EQ(tela.firstCommentView.text, c.primeiro) << caso;
    }
    EXPECT_EQ(tela.secondCommentView.hidden, c.segundo == nullptr) << caso;
    if (c.segundo) {
      EXPECT_EQ(tela.secondCommentView.text, c.segundo) << caso;
    }
    // The start text gives way to the first bubble, so it stays visible only in the last row,
    // where both comments are empty.
    EXPECT_EQ(tela.waitingText.hidden, c.primeiro != nullptr) << caso;
  }
  turno("vai", "oi");
  EXPECT_EQ(tela.firstCommentView.nickname, "Ela");
  EXPECT_EQ(tela.firstCommentView.image, "VKMulti_barra-avatar.png");  // the opponent has no picture
  EXPECT_EQ(tela.secondCommentView.image, "eu.png");
}

TEST_F(RaceStartScreenTest, WithMessagesOffNoBubbleShowsAndTheStartTextStays) {
  AppDelegate::sharedInstance().setShouldShowMessageOnMultiplayer(false);
  turno("vai", "oi");
  EXPECT_TRUE(tela.firstCommentView.hidden);
  EXPECT_TRUE(tela.secondCommentView.hidden);
  EXPECT_FALSE(tela.waitingText.hidden);
  EXPECT_EQ(tela.waitingText.text, "Racing against Ela");
  turno("", "", false);
  EXPECT_EQ(tela.waitingText.text, "Recording race for Ela");
}

// At 0.25 s half of the 0.5 s fade has passed, so alpha is 1 - 0.25 / 0.5 = 0.5. At 0.6 s the fade
// is over and the bubbles are hidden outright.
TEST_F(RaceStartScreenTest, BubblesFadeOverTheFirstHalfSecondOfTheRace) {
  turno("vai", "oi");
  GameLogic::updateCommentsViewByTime(0.25);
  EXPECT_FLOAT_EQ(tela.firstCommentView.alpha, 0.5f);
  EXPECT_FLOAT_EQ(tela.secondCommentView.alpha, 0.5f);
  GameLogic::updateCommentsViewByTime(0.6);
  EXPECT_TRUE(tela.firstCommentView.hidden);
  EXPECT_TRUE(tela.secondCommentView.hidden);

  // The frame step fades them by race time: they are gone once the race has run half a second.
  HeadlessRaceFlow corrida;
  // Loading again brings back the bubbles that the direct calls above have hidden.
  turno("vai", "oi");
  std::vector<ScriptedInput> toque;
  std::string erro;
  // The touch at frame 40 starts the race, so the first 60 frames hold only about 20 of racing and
  // the bubbles are partly faded. The next 30 frames continue the same race past the half second.
  ASSERT_TRUE(readInputScript("40 touch 500 100\n", &toque, &erro)) << erro;
  corrida.run(toque, 60);
  EXPECT_FALSE(tela.firstCommentView.hidden);
  EXPECT_LT(tela.firstCommentView.alpha, 1.0f);
  corrida.run({}, 30);
  EXPECT_TRUE(tela.firstCommentView.hidden);
  EXPECT_TRUE(tela.secondCommentView.hidden);
}

TEST_F(RaceStartScreenTest, StartTextsOfEachMode) {
  GameLogic::carregaFase(1, 1);
  EXPECT_EQ(tela.waitingText.text, "Touch to start");
  EXPECT_EQ(tela.lblSecondLineInitialText.text, "");  // no best time yet
  EXPECT_FALSE(tela.waitingText.hidden);
  // A replay puts the name on the first line and moves "Touch to start" to the second. The double
  // space inside this name keeps it from being shortened, so it is only trimmed; the same name
  // with single spaces becomes "Maria S.".
  GameLogic::carregaWatchSingleplayerFase(1, 1, quadros.data(), 12.0f, "  Maria  da Silva ", 0, "");
  EXPECT_EQ(tela.waitingText.text, "Watching Maria  da Silva replay");
  EXPECT_EQ(tela.lblSecondLineInitialText.text, "Touch to start");
  GameLogic::carregaWatchSingleplayerFase(1, 1, quadros.data(), 12.0f, "Maria da Silva", 0, "");
  EXPECT_EQ(tela.waitingText.text, "Watching Maria S. replay");
}

// The name is trimmed, then cut to its first word and the initial of its last, dropping words
// between. The last pair needs a cut by character: "É" takes two bytes in UTF-8, and half of it
// would be invalid text.
TEST_F(RaceStartScreenTest, AdjustNameShortensNamesOfSeveralWords) {
  const std::pair<const char*, const char*> casos[] = {
      {"Ana", "Ana"}, {"  Ana  ", "Ana"}, {"Ana Lima", "Ana L."}, {"Ana B. Lima", "Ana L."},
      {"Ana  Lima", "Ana  Lima"}, {"", ""}, {"João Élcio", "João É."}};
  for (const auto& [nome, curto] : casos) EXPECT_EQ(MultiplayerUtils::adjustName(nome), curto) << nome;
}

TEST_F(RaceStartScreenTest, BrakeHintIsDueOnlyWhenReadyOnTheFirstWorldsLastLevelAfterThreeFailures) {
  struct Caso {
    int state, level, world, attempts;
    bool due;
  };
  // The first row meets every condition, and each other row breaks one: too few attempts, race
  // already running, wrong level, wrong world. The running race has 5 attempts, so its state alone
  // rules the hint out.
  const Caso casos[] = {{kGameStateReady, 8, 1, 3, true},   {kGameStateReady, 8, 1, 2, false},
                        {kGameStatePlaying, 8, 1, 5, false}, {kGameStateReady, 7, 1, 3, false},
                        {kGameStateReady, 8, 2, 3, false}};
  RaceState& s = GameLogic::race();
  for (const Caso& c : casos) {
    s.gameState = c.state;
    s.level = c.level;
    s.world = c.world;
    s.attemptsOnLevel = c.attempts;
    EXPECT_EQ(GameLogic::shouldDoAnimationOfHintBreaks(), c.due) << c.state << " " << c.level << " " << c.attempts;
  }
}

TEST_F(RaceStartScreenTest, BrakeHintAlternatesAFingerUpAndAPressWithAFadingGlow) {
  // The hint times its steps by the shared clock, so the manual one has to be in place before the
  // first call starts step 1.
  auto relogio = std::make_shared<platform::ManualClock>(1000.0);
  platform::Clock::setShared(relogio);
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_FALSE(tela.hintUseBreaksView.hidden);
  EXPECT_FALSE(tela.hintUseBreaksFingerUp.hidden);
  EXPECT_TRUE(tela.hintUseBreaksFingerDown.hidden);
  EXPECT_TRUE(tela.hintUseBreaksStopSign.hidden);
  relogio->advance(0.56);  // step 1 lasts 0.55 s
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_TRUE(tela.hintUseBreaksFingerUp.hidden);
  EXPECT_FALSE(tela.hintUseBreaksFingerDown.hidden);
  EXPECT_FALSE(tela.hintUseBreaksStopSign.hidden);
  EXPECT_FALSE(tela.hintUseBreaksGlowingBackground.hidden);
  EXPECT_FLOAT_EQ(tela.hintUseBreaksGlowingBackground.alpha, 1.0f);
  relogio->advance(0.4);
  GameLogic::doAnimationHintUseBreaks();
  // The glow starts at 1 with step 2 and is 0.4 s into its 0.8 s here: 1 - 0.4 / 0.8 = 0.5. The
  // next advance brings the step to 0.81 s, just past its end.
  EXPECT_NEAR(tela.hintUseBreaksGlowingBackground.alpha, 0.5f, 1e-4);
  relogio->advance(0.41);  // step 2 lasts 0.8 s
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_FALSE(tela.hintUseBreaksFingerUp.hidden);
  relogio->advance(0.3);
  GameLogic::doAnimationHintUseBreaks();
  // After 6.3 s step 1 would be long over and the press would be due. The finger being up shows
  // that the pause restarted the cycle instead of moving it on.
  relogio->advance(6.0);  // a break in the calls starts over with the finger up
  GameLogic::doAnimationHintUseBreaks();
  EXPECT_FALSE(tela.hintUseBreaksFingerUp.hidden);
  EXPECT_TRUE(tela.hintUseBreaksFingerDown.hidden);

  // The frame step runs the hint while it is due and hides it otherwise.
  RaceState& s = GameLogic::race();
  GameLogic::carregaFase(8, 1);
  s.attemptsOnLevel = 3;
  // Hidden by hand, so that only the next frame step can make the view visible. Setting the
  // attempts to 0 afterwards takes away the one condition that made the hint due.
  tela.hintUseBreaksView.hidden = true;
  GameLogic::runPhysics(1.0 / 60);
  EXPECT_FALSE(tela.hintUseBreaksView.hidden);
  s.attemptsOnLevel = 0;
  GameLogic::runPhysics(1.0 / 60);
  EXPECT_TRUE(tela.hintUseBreaksView.hidden);
  // The clock is shared by the whole process; left in place, the manual one would hold time still
  // for later tests.
  platform::Clock::setShared(nullptr);
}

}  // namespace
}  // namespace velkor
