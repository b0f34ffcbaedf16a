// The new-bike screen drawn into an offscreen surface: the glow covers the whole screen just
// before the panel is revealed, then the panel with the bike stands on the dark veil.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/foundation/RunLoop.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "progress/AchievementsManager.hpp"
#include "raceflow/screens/NewBikeAnimationViewController.hpp"
#include "support/OffscreenGL.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

/// Writes the picture when VELKOR_UI_SNAPSHOT names a folder, to look at by eye.
void keep(const platform::Bitmap& img, const char* name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

int brightness(const platform::Bitmap& img, int x, int y) {
  const auto p = img.pixel(x, y);
  return std::min({p[0], p[1], p[2]});
}

/// The warm white of the glow: red and green high, blue lower.
bool glowing(const platform::Bitmap& img, int x, int y) {
  const auto p = img.pixel(x, y);
  return p[0] > 230 && p[1] > 190;
}

TEST(NewBikeScreenRender, TheGlowCoversTheScreenThenThePanelShowsTheBike) {
  OffscreenGL gl(1136, 640);
  auto clock = std::make_shared<platform::ManualClock>(0, 10);
  platform::Clock::setShared(clock);
  TempDir dir;
  AchievementsManager achievements(dir.path() / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {});
  achievements.initialize();
  {
    platform::ui::Application app(platform::ui::Screen::fourInchPhone(), clock);
    auto screen = std::make_shared<NewBikeAnimationViewController>();
    screen->setWindow(&app.keyWindow());
    screen->setAchievementsManager(&achievements);
    screen->showNewBike(platform::ui::Image::named("shop_retro.png"), "Retro Bike", "kAchivGroupRetroBike", nullptr);
    double t = 0;
    auto until = [&](double seconds) {
      for (; t < seconds; t += 1.0 / 60) {
        clock->advance(1.0 / 60);
        platform::RunLoop::main().pump();
        app.frame();
      }
      app.draw(0, 0, 1136, 640);
      return gl.read();
    };
    keep(until(1.0), "newbike_rays.png");
    auto covered = until(2.45);
    keep(covered, "newbike_glow.png");
    for (auto [x, y] : {std::pair{4, 4}, {1131, 4}, {4, 635}, {1131, 635}}) {
      EXPECT_TRUE(glowing(covered, x, y)) << x << "," << y << ": the glow reaches every corner";
    }
    auto panel = until(3.3);
    keep(panel, "newbike_panel.png");
    EXPECT_LT(brightness(panel, 20, 20), 60) << "the veil around the panel";
    const auto sand = panel.pixel(128, 500);
    EXPECT_GT(sand[0], 180) << "inside the panel";
    EXPECT_GT(sand[0], sand[2] + 40) << "the panel's warm sand";
    int bikePixels = 0;  // the prize picture, left of the achievement rows
    for (int y = 150; y < 370; y += 4) {
      for (int x = 80; x < 400; x += 4) {
        const auto p = panel.pixel(x, y);
        bikePixels += p[0] < 120 && p[1] < 120;
      }
    }
    EXPECT_GT(bikePixels, 100) << "the bike's dark tyres and frame";
    screen->dismiss();
  }
  platform::Clock::setShared(nullptr);
}

}  // namespace
}  // namespace velkor::test
