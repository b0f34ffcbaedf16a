/*
 * Checks how the program reads its command line and how it fits the phone's 568 by 320 point
 * screen into a window. The option tests call AppOptions::parse and compare either the parsed
 * fields or the exact error text. The Letterbox test compares scale and margins for several window
 * sizes, then maps pixels back to points.
 */
#include "AppOptions.hpp"

#include <gtest/gtest.h>

#include "Letterbox.hpp"

namespace velkor {
namespace {

TEST(AppOptions, ParsesEveryOption) {
  std::string error;
  auto options = AppOptions::parse({"--headless", "--screenshot", "out.png", "--after", "2.5", "--script", "s.txt",
                                    "--data-dir", "/tmp/v"},
                                   error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->screenshot, "out.png");
  EXPECT_DOUBLE_EQ(options->after, 2.5);
  EXPECT_EQ(options->script, "s.txt");
  EXPECT_EQ(options->dataDir, "/tmp/v");
  EXPECT_FALSE(options->version);
  // An empty command line is valid.
  ASSERT_TRUE(AppOptions::parse({}, error));
  EXPECT_TRUE(AppOptions::parse({"--version"}, error)->version);
}

TEST(AppOptions, RejectsWhatItCannotUse) {
  // The message quotes the offending value where there is one, so 99 is blamed on the world and 9
  // on the level. The text nan is refused as not a number, since it would slip past comparisons
  // with the limits.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"--screenshot"}, "--screenshot needs a file name"},
      {{"--screenshot", "a.png", "--after", "soon"}, "--after: seconds is not a number: soon"},
      {{"--screenshot", "a.png", "--after", "-1"}, "--after: seconds must not be negative"},
      {{"--screenshot", "a.png", "--after", "nan"}, "--after: seconds is not a number: nan"},
      {{"--screenshot", "a.png", "--after", "86400.5"},
       "--after: seconds must be at most 86400 (a day of game time), not 86400.5"},
      {{"--after", "1"}, "--after needs --screenshot"},
      {{"--script", ""}, "--script needs a file name"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--race", "1"}, "--race needs a world and a level"},
      {{"--race", "99", "1"}, "--race needs a world 1 to 22 and a level 1 to 8, not 99"},
      {{"--race", "1", "9"}, "--race needs a world 1 to 22 and a level 1 to 8, not 9"},
      {{"--race", "0", "1"}, "--race needs a world 1 to 22 and a level 1 to 8, not 0"},
  };
  for (const auto& [args, message] : cases) {
    // A fresh string per row, so a message left by an earlier row cannot make this one pass.
    std::string error;
    EXPECT_FALSE(AppOptions::parse(args, error)) << args[0];
    EXPECT_EQ(error, message);
  }
}

TEST(Letterbox, FitsThePhoneScreenAndMapsPixelsToPoints) {
  struct Case {
    int w, h;
    double scale, left, top;
  };
  // The scale is the smaller of w / 568 and h / 320, and the space left over is split evenly. For
  // 1280x720 that is min(2.2535, 2.25) = 2.25, the picture is 1278 pixels wide, and left is (1280
  // - 1278) / 2 = 1.
  const Case cases[] = {{1136, 640, 2, 0, 0}, {1280, 720, 2.25, 1, 0},
                        {1136, 800, 2, 0, 80}, {1400, 640, 2, 132, 0}, {568, 320, 1, 0, 0}};
  for (const Case& c : cases) {
    Letterbox box(c.w, c.h);
    EXPECT_DOUBLE_EQ(box.scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(box.left(), c.left);
    EXPECT_NEAR(box.top(), c.top, 1e-9);
    double x, y;
    // The picture's bottom right corner must map to the last point, whatever the margins.
    box.toPoints(box.left() + box.width(), box.top() + box.height(), x, y);
    EXPECT_NEAR(x, 568, 1e-9);
    EXPECT_NEAR(y, 320, 1e-9);
  }
  // The side bars are 132 pixels wide here. Pixel 10 gives x = (10 - 132) / 2 = -61, off the
  // screen, and pixel 700 gives (700 - 132) / 2 = 284, the middle.
  Letterbox bars(1400, 640);
  double x, y;
  bars.toPoints(10, 10, x, y);
  EXPECT_FALSE(Letterbox::onScreen(x, y));
  bars.toPoints(700, 320, x, y);
  EXPECT_DOUBLE_EQ(x, 284);
  EXPECT_DOUBLE_EQ(y, 160);
}

}  // namespace
}  // namespace velkor
