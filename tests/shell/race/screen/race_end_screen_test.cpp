// The race ends as the race screen shows them: the failed-level counts of the bike offers, the
// multiplayer panel and the end panel's button row.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RaceScreenPopupSupport.hpp"
#include "platform/gl/DisplayLink.hpp"
#include "platform/ui/Button.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "shell/AppRaceSession.hpp"
#include "shell/AppDelegate.hpp"
#include "support/ReplaceableRaceServices.hpp"

namespace velkor::test {
namespace {

// The order of the members matters: the race services are built before the session that borrows
// them, and go away after it. Both bodies run while t is whole, so the delegate gets a live screen
// and has let go of it before the screen is destroyed.
struct EndOnScreen {
  test::ReplaceableRaceServices raceServices{AppDelegate::sharedInstance()};
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance(), raceServices.services()};
  PopupTest t;
  EndOnScreen() {
    // An empty callable, so a request to save the records at a race's end does nothing here.
    raceServices.calls.saveRecords = [] {};
    AppDelegate::sharedInstance().setControladorJogo(t.screen.get());
  }
  ~EndOnScreen() {
    AppDelegate::sharedInstance().setControladorJogo(nullptr);
  }
  // Sets the state and time by hand and ends the race at once, with no simulation. The state picks
  // the outcome: kGameStateFailed is a crash, kGameStatePlaying a finish.
  void end(int state, float time) {
    GameLogic::race().gameState = state;
    GameLogic::race().raceTime = time;
    GameLogic::fimDaFase();
  }
};

TEST(RaceEndOnTheScreen, SinglePlayerFailuresAndFinishesReachTheBikeOffers) {
  EndOnScreen e;
  GameLogic::carregaFase(3, 1);
  e.end(kGameStateFailed, 2.0f);
  e.end(kGameStateFailed, 2.0f);
  EXPECT_EQ(e.t.offers->totalTimesFailed(3, 1), 2);
  EXPECT_EQ(e.t.offers->consecutiveTimesFailed(3, 1), 2);
  // A finish clears only the streak: after two crashes the total stays 2 while the consecutive
  // count drops from 2 to 0.
  e.end(kGameStatePlaying, 30.0f);
  EXPECT_EQ(e.t.offers->totalTimesFailed(3, 1), 2);
  EXPECT_EQ(e.t.offers->consecutiveTimesFailed(3, 1), 0);
  // A multiplayer crash is no single-player failure.
  std::vector<MotoFantasma> frames(kMaxGhostFrames);
  // The ghost goes in as a bare pointer without a length, so the buffer has the full
  // kMaxGhostFrames entries.
  GameLogic::carregaMultiplayerFase(3, 1, true, frames.data(), 20.0f, "eu", "ela", 0, "", "", 0, 0, "", "");
  e.end(kGameStateFailed, 2.0f);
  EXPECT_EQ(e.t.offers->totalTimesFailed(3, 1), 2);
}

TEST(RaceEndOnTheScreen, TheMultiplayerPanelShowsAtTheTurnsEndUntilTheNextLevelStart) {
  EndOnScreen e;
  AppDelegate::sharedInstance().setShouldShowMessageOnMultiplayer(true);
  std::vector<MotoFantasma> frames(kMaxGhostFrames);
  GameLogic::carregaMultiplayerFase(1, 1, true, frames.data(), 20.0f, "eu", "ela", 0, "", "", 0, 0, "", "");
  GameViewController& screen = *e.t.screen;
  // Loading the level already builds the panel, but hidden; the end of the turn only reveals it.
  ASSERT_TRUE(screen.fimDaFaseMultiplayerView);
  EXPECT_TRUE(screen.fimDaFaseMultiplayerView->isHidden());
  // With one attempt allowed, the single end below closes the turn.
  GameLogic::race().maxAttempts = 1;
  e.end(kGameStatePlaying, 10.0f);
  ASSERT_EQ(GameLogic::endReport().resultCode, 1);
  EXPECT_FALSE(screen.fimDaFaseMultiplayerView->isHidden());
  EXPECT_FALSE(screen.tfdEnterComments->isHidden());
  EXPECT_TRUE(screen.shareButton->isHidden()) << "the opponent is no friend with the game";

  // Loading a single-player level must hide the panel again, or it would cover the next race.
  GameLogic::carregaFase(1, 1);
  EXPECT_TRUE(screen.fimDaFaseMultiplayerView->isHidden());
}

TEST(RaceEndOnTheScreen, TheEndPanelsButtonRowClosesUpOverTheHiddenMultiplayerButton) {
  EndOnScreen e;
  e.t.base.show();
  GameLogic::carregaFase(3, 1);
  GameViewController& screen = *e.t.screen;
  ASSERT_TRUE(screen.fimDaFaseRaceView && screen.botaoNext && screen.btnMultiplayerFimDaFase);
  screen.btnMultiplayerFimDaFase->setHidden(true);  // as a single-player end does
  screen.fillResult(30.0f, 2, 25.0f, 0.0f);
  // drawFrame needs a link as its argument; the callback stays empty because the test draws the
  // frame itself.
  auto link = platform::DisplayLink::displayLinkWithTarget([](platform::DisplayLink&) {});
  screen.drawFrame(*link);  // the frame lays the panel's outlets out
  ASSERT_FALSE(screen.fimDaFaseRaceView->isHidden());
  std::vector<double> shown;
  // The next button's top edge identifies the row, so buttons elsewhere on the panel are left out.
  const double rowY = screen.botaoNext->frame().minY();
  for (const auto& v : screen.fimDaFaseRaceView->subviews())
    if (dynamic_cast<platform::ui::Button*>(v.get()) && !v->isHidden() && v->frame().minY() == rowY)
      shown.push_back(v->center().x);
  // Subviews need not be stored from left to right, and the gaps below need neighbours.
  std::sort(shown.begin(), shown.end());
  // Stops here on another count, since the next check reads three entries.
  ASSERT_EQ(shown.size(), 3u) << "menu, retry and next";
  // With centres at 100, 160 and 220 both gaps are 60; a slot left empty would put the last at 280
  // and make the second gap 120.
  EXPECT_DOUBLE_EQ(shown[1] - shown[0], shown[2] - shown[1]) << "no empty slot between retry and next";
  EXPECT_NEAR((shown.front() + shown.back()) / 2, screen.fimDaFaseRaceView->bounds().width() / 2, 1.0)
      << "the row stays centred on the panel";
}

}  // namespace
}  // namespace velkor::test
