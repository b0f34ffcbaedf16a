#include <gtest/gtest.h>

#include <cstdlib>

#include "MenusTestSupport.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "shell/HardLevelsSelectionViewController.hpp"
#include "raceflow/screens/PauseViewController.hpp"
#include "shell/PlayMenuBViewController.hpp"
#include "shell/WorldViewController.hpp"
#include "support/OffscreenGL.hpp"

using namespace velkor;

namespace {

/// Writes the picture when VELKOR_UI_SNAPSHOT names a folder, to look at by eye.
void keep(const platform::Bitmap& img, const char* name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

struct MenusRender {
  test::OffscreenGL gl{1136, 640};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(0, 10);
  platform::ui::Application app{platform::ui::Screen::fourInchPhone(), clock};
  Records records;
  test::TestMenus services;

  MenusRender() { services.shownRecords = &records; }
  platform::Bitmap frame(double seconds = 1.0 / 60) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock->advance(1.0 / 60);
      app.frame();
    }
    app.draw(0, 0, 1136, 640);
    return gl.read();
  }
};

// Red well above green and blue.
bool reddish(const platform::Bitmap& img, int x, int y) {
  auto p = img.pixel(x, y);
  return p[0] > p[1] + 25 && p[0] > p[2] + 25;
}
// A dark red: the hard-levels card's night landscape, not a sunny desert.
bool nightRed(const platform::Bitmap& img, int x, int y) { return reddish(img, x, y) && img.pixel(x, y)[0] < 170; }

}  // namespace

TEST(MenusRender, HardLevelsCardOnTheBMenuAndTheSixWorldsScreen) {
  MenusRender r;
  auto list = std::make_shared<WorldViewController>();
  auto menu = std::make_shared<PlayMenuBViewController>(list, nullptr, nullptr);
  menu->setMenus(&r.services.set);
  r.app.keyWindow().setRootViewController(menu);
  r.frame();
  menu->scrollView->setContentOffset({menu->btnHardLevels->frame().midX() - 284, 0});  // the card in the middle
  auto img = r.frame();
  keep(img, "menu_b.png");
  // The card's lower sky, below its six tiles (points 284, 196).
  EXPECT_TRUE(nightRed(img, 568, 392));

  menu->goHardLevels();
  img = r.frame(0.8);
  keep(img, "hard_levels.png");
  auto hard = menu->presentedHardLevels();
  ASSERT_NE(hard, nullptr);
  EXPECT_FALSE(nightRed(img, 2 * 105, 2 * 150)) << "world 7's own card (desert) in its first place";
  EXPECT_FALSE(hard->lock[7]->isHidden());
}

TEST(MenusRender, PauseScreenWithTheGameOverPanel) {
  MenusRender r;
  auto race = std::make_shared<platform::ui::ViewController>();
  r.app.keyWindow().setRootViewController(race);
  r.frame();
  PauseViewController::RaceCalls calls;
  calls.currentLevelDescription = [] { return std::string("Desert - Lv. 2"); };
  auto pause = std::make_shared<PauseViewController>(calls);
  r.services.multiplayerInUse = true;
  pause->setMenus(&r.services.set);
  race->presentViewController(pause, false);
  r.frame(0.2);
  pause->gameOver();
  auto img = r.frame();
  keep(img, "pause_game_over.png");
  // The red game-over band over the title (points 284, 62).
  EXPECT_TRUE(reddish(img, 568, 124));
}

// The pause panel ends below its last row: with multiplayer not in use its row is hidden, and the
// panel closes up under the menu and shop row instead of leaving an empty band at its foot.
TEST(MenusRender, PausePanelEndsBelowItsLastShownRow) {
  for (const bool multiplayer : {true, false}) {
    SCOPED_TRACE(multiplayer ? "multiplayer in use" : "no multiplayer");
    MenusRender r;
    auto race = std::make_shared<platform::ui::ViewController>();
    r.app.keyWindow().setRootViewController(race);
    r.frame();
    auto pause = std::make_shared<PauseViewController>(PauseViewController::RaceCalls{});
    r.services.multiplayerInUse = multiplayer;
    pause->setMenus(&r.services.set);
    race->presentViewController(pause, false);
    auto img = r.frame(0.2);
    keep(img, multiplayer ? "pause_multiplayer.png" : "pause.png");
    auto bottom = [&](platform::ui::View& v) { return v.convertRectToView(v.bounds(), &pause->view()).maxY(); };
    const double lastRow = bottom(multiplayer ? *pause->btnMultiplayer : *pause->shopButton);
    const double panel = bottom(*pause->panelBackground);
    EXPECT_GT(panel, lastRow);
    EXPECT_LT(panel, lastRow + 16) << "no empty band under the last row";
    // Below the panel the dimmed race shows again (points 284, panel + 4).
    const auto below = img.pixel(568, static_cast<int>(2 * (panel + 4)));
    EXPECT_LT(below[0] + below[1] + below[2], 3 * 90);
  }
}
