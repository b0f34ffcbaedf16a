// The program itself, started as a player or a test script would start it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/gl/PngCodec.hpp"
#include "support/OffscreenGL.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using Outcome = test::ProgramRun;

Outcome velkor(const std::string& arguments, const std::string& environment = "") {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  return test::runProgram(environment + " '" + binary + "' " + arguments);
}

TEST(Program, WithoutADisplayOrHeadlessSaysSoAndFails) {
  const Outcome outcome = velkor("", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("no display"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("--headless"), std::string::npos) << outcome.output;
}

// The title screen's sky at the top, and a band across its play button, in pixels of the picture.
bool showsTitleScreen(const platform::Bitmap& picture) {
  return test::regionIs(picture, 500, 2, 660, 8, {250, 141, 52}, 3) &&
         test::regionIs(picture, 400, 370, 730, 376, {235, 119, 25}, 8);
}

TEST(Program, HeadlessScreenshotIsThePhoneScreenAtTwiceItsPoints) {
  test::TempDir dir;
  const auto file = dir / "shot.png";
  const Outcome outcome = velkor("--headless --screenshot '" + file.string() + "' --after 1 --data-dir '" +
                                 (dir / "home").string() + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const platform::Bitmap picture = platform::PngCodec::read(file);
  EXPECT_EQ(picture.width, 1136);
  EXPECT_EQ(picture.height, 640);
  EXPECT_TRUE(showsTitleScreen(picture));
}

TEST(Program, ScriptDrivesTheScreenAndStopsAtTheFailingLine) {
  test::TempDir dir;
  const auto script = dir / "run.script";
  {
    std::ofstream(script) << "# the options' alert, opened and closed\nwait 0.5\nkey Right 0.2\ntap goOptions\n"
                          << "expect The options are not available in this version.\ndump\nscreenshot " << (dir / "alert.png").string()
                          << "\ntap OK\nwait 0.5\nscreenshot " << (dir / "after.png").string() << "\n";
  }
  Outcome outcome = velkor("--headless --script '" + script.string() + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find(R"({"controllers":["MainMenuViewController","AlertController"])"), std::string::npos)
      << outcome.output;
  const platform::Bitmap alert = platform::PngCodec::read(dir / "alert.png");
  EXPECT_FALSE(showsTitleScreen(alert)) << "the alert dims the screen";
  EXPECT_TRUE(showsTitleScreen(platform::PngCodec::read(dir / "after.png")));

  { std::ofstream(script) << "wait 0.1\n\nkey Jump\nwait 1\n"; }
  outcome = velkor("--headless --script '" + script.string() + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("run.script:3: key: no control is mapped to Jump"), std::string::npos)
      << outcome.output;

  { std::ofstream(script) << "tap goOptions\nwait 0.5\nexpect No such text\n"; }
  outcome = velkor("--headless --script '" + script.string() + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("run.script:3: expect:"), std::string::npos) << outcome.output;

  outcome = velkor("--headless --script '" + (dir / "missing").string() + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("cannot read script"), std::string::npos) << outcome.output;
}

TEST(Program, WindowUnderXvfbShowsTheSamePictureAsHeadless) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  test::TempDir dir;
  const auto script = dir / "window.script";
  { std::ofstream(script) << "wait 0.2\nscreenshot " << (dir / "window.png").string() << "\n"; }
  // X11, D-Bus and the unloaded GL driver keep allocations past exit that leak checks cannot name.
  const Outcome outcome = velkor("--script '" + script.string() + "'",
                                 "env -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "
                                 "xvfb-run -a -s '-screen 0 1280x720x24'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const platform::Bitmap picture = platform::PngCodec::read(dir / "window.png");
  ASSERT_EQ(picture.width, 1136);
  ASSERT_EQ(picture.height, 640);
  EXPECT_TRUE(showsTitleScreen(picture));
}

// Unpaced frames each move game time by one refresh, so half a second of script is 30 frames
// however fast they are drawn; the start-up trace names the steps up to the first picture.
TEST(Program, UnpacedWindowCountsItsFramesAndTracesItsStart) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  test::TempDir dir;
  const auto script = dir / "race.script";
  { std::ofstream(script) << "key space\nkeydown up\nwait 0.5\n"; }
  const Outcome outcome = velkor("--unpaced --race 1 1 --script '" + script.string() + "' --data-dir '" +
                                     (dir / "home").string() + "'",
                                 "env -u WAYLAND_DISPLAY VELKOR_STARTUP_TRACE=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "
                                 "xvfb-run -a -s '-screen 0 1280x720x24'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("velkor: 32 frames in "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find(" frames per second"), std::string::npos) << outcome.output;
  for (const char* step : {"window open", "application launched", "first frame presented"}) {
    EXPECT_NE(outcome.output.find(step), std::string::npos) << step << "\n" << outcome.output;
  }
}

TEST(Program, BadCommandLineIsAUsageError) {
  const Outcome outcome = velkor("--headless --fly");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("unknown option --fly"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("usage:"), std::string::npos);
}

}  // namespace
}  // namespace velkor
