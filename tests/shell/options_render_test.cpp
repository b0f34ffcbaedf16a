// The options screen drawn offscreen on a phone and a tablet, each with its own interface file:
// its labels, which the screen draws in black, keep a light rim (a dark one smudged them into
// blots), and "BEST TIME" and "GHOST" read as one line beside their switch.
#include <gtest/gtest.h>

#include <cstdlib>

#include "OptionsFixture.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor {
namespace {

void keep(const platform::Bitmap& img, const std::string& name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

using test::OptionsTest;

TEST_F(OptionsTest, BlackLabelsWithALightRimAndTheGhostRowOnOneLineOnPhoneAndTablet) {
  const platform::ui::Screen previous = platform::ui::Screen::main();
  struct Case {
    const char* name;
    platform::ui::Screen screen;
  };
  for (const Case& c : {Case{"options_phone.png", platform::ui::Screen::fourInchPhone()},
                        Case{"options_tablet.png", platform::ui::Screen::tablet()}}) {
    SCOPED_TRACE(c.name);
    // The interface file is chosen for the main screen when the view loads.
    platform::ui::Screen::setMain(c.screen);
    start(false);
    const double s = c.screen.scale();
    const int width = static_cast<int>(c.screen.bounds().size.width * s);
    const int height = static_cast<int>(c.screen.bounds().size.height * s);
    test::OffscreenGL gl(width, height);
    platform::ui::Application ui(c.screen, clock);
    ui.keyWindow().setRootViewController(options);
    for (int i = 0; i < 10; ++i) {
      clock->advance(1.0 / 60);
      ui.frame();
    }
    ui.draw(0, 0, width, height);
    const platform::Bitmap img = gl.read();
    keep(img, c.name);

    auto rect = [](platform::ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
    // Light pixels inside the title's box, over the dark sky: the rim of its black letters.
    const platform::ui::Rect title = rect(*options->lblSettings);
    int light = 0, dark = 0;
    for (int y = static_cast<int>(title.minY() * s); y < static_cast<int>(title.maxY() * s); ++y)
      for (int x = static_cast<int>(title.minX() * s); x < static_cast<int>(title.maxX() * s); ++x) {
        const auto p = img.pixel(x, y);
        const int sum = p[0] + p[1] + p[2];
        light += sum > 3 * 215;
        dark += sum < 3 * 40;
      }
    EXPECT_GT(dark, 0) << "the title's letters are black";
    EXPECT_GT(light, dark / 4) << "a light rim around them";

    const platform::ui::Rect best = rect(*options->lblBestTime), ghost = rect(*options->lblGhost);
    const platform::ui::Rect toggle = rect(*options->showBestTimeGhostSwitch);
    EXPECT_DOUBLE_EQ(best.minY(), ghost.minY()) << "one line";
    EXPECT_LE(best.maxX(), ghost.minX());
    EXPECT_LE(ghost.minX() + options->lblGhost->sizeThatFits(ghost.size).width, toggle.minX()) << "clear of the switch";
    EXPECT_LE(options->lblBestTime->sizeThatFits(best.size).width, best.width()) << "\"BEST TIME\" fits its box";
    EXPECT_NEAR(best.midY(), toggle.midY(), 4.0) << "beside its switch";
    ui.keyWindow().setRootViewController(nullptr);
  }
  platform::ui::Screen::setMain(previous);
}

}  // namespace
}  // namespace velkor
