/*
 * Renders the demo screen off screen through a whole Application and reads the pixels back, first
 * as it opens and then with its alert up. Each call of the frame lambda advances the manual clock,
 * runs the application's frame, draws and returns the picture, so changes show only in a picture
 * taken after them. The surface has two pixels per point: touches are given in points, pixel
 * checks in pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "UITestSupport.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/DemoViewController.hpp"
#include "support/OffscreenGL.hpp"

using namespace velkor::platform::ui;
using velkor::test::regionIs;

namespace {

/// Writes the picture when VELKOR_UI_SNAPSHOT names a folder, to look at by eye.
void keep(const velkor::platform::Bitmap& img, const char* name) {
  // Without the variable nothing is written, so an ordinary run leaves no files behind.
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    velkor::platform::PngCodec::write(std::filesystem::path(dir) / name, img, velkor::platform::PngCodec::Alpha::Opaque);
  }
}

}  // namespace

TEST(DemoScreenRender, ShowsItsPartsAndTheAlertOverThem) {
  velkor::test::OffscreenGL gl(1136, 640);
  auto clock = std::make_shared<velkor::platform::ManualClock>(0, 10);
  Application app(Screen::fourInchPhone(), clock);
  auto demo = std::make_shared<DemoViewController>();
  app.keyWindow().setRootViewController(demo);
  auto frame = [&] {
    clock->advance(1.0 / 60);
    app.frame();
    app.draw(0, 0, 1136, 640);
    return gl.read();
  };
  auto img = frame();
  keep(img, "demo.png");
  EXPECT_TRUE(regionIs(img, 600, 300, 660, 360, {0x1b, 0x2a, 0x3f}, 3)) << "the screen's background";
  // Pixel (220, 308) is the point (110, 154), the same spot the tap below uses. The background
  // there would have a red of 0x1b = 27, so a red above 180 shows that the button is drawn.
  auto button = img.pixel(40 + 180, 130 * 2 + 48);  // inside the button, left of its title
  EXPECT_GT(button[0], 180);
  EXPECT_LT(button[2], 120);
  ASSERT_FALSE(demo->tableList->visibleCells().empty());

  velkor::platform::TouchEvent e;
  // The first touch goes out with the event's default phase; the same event sent again as Ended
  // completes the tap at an unchanged place and time.
  e.x = 110, e.y = 154, e.timestamp = clock->monotonic();
  app.touch(e);
  e.phase = velkor::platform::TouchEvent::Phase::Ended;
  app.touch(e);
  frame();
  img = frame();
  keep(img, "demo_alert.png");
  EXPECT_EQ(app.keyWindow().topViewController()->className(), "AlertController");
  // The veil darkens the background around the panel.
  auto veiled = img.pixel(60, 600);
  // The bare background has a blue of 0x3f = 63, so the veil must bring it below 53.
  EXPECT_LT(veiled[2], 0x3f - 10);
}
