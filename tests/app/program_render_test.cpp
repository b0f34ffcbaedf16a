// The program itself, started as a player or a test script would start it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gl/PngCodec.hpp"
#include "support/OffscreenGL.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using Outcome = test::ProgramRun;

// The environment text goes in front of the quoted binary, so it can be a plain assignment, an env
// call that unsets variables, or a wrapper such as xvfb-run that starts the program itself. Both
// strings reach the shell as they are, so callers quote their own paths.
Outcome velkor(const std::string& arguments, const std::string& environment = "") {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  return test::runProgram(environment + " '" + binary + "' " + arguments);
}

TEST(Program, WithoutADisplayOrHeadlessSaysSoAndFails) {
  // Both variables are unset, since either one left over from the developer's session could offer
  // the program a display.
  const Outcome outcome = velkor("", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("no display"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("--headless"), std::string::npos) << outcome.output;
}

// A display that cannot be opened must not turn into a window run with no window.
TEST(Program, ADisplayThatCannotBeOpenedFailsTheRun) {
  test::TempDir dir;
  // Display :0.97 means screen 97 of X server 0, so opening it fails whether no server runs there
  // or one runs without that many screens. SDL_VIDEODRIVER is cleared as well, because a driver
  // forced by the caller's environment could bypass the display.
  const Outcome outcome = velkor("--unpaced --race 1 1 --data-dir '" + (dir / "home").string() + "'",
                                 "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:0.97");
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("cannot use the display :0.97"), std::string::npos) << outcome.output;
  // The frame rate line belongs to a window run that drew frames, so its absence shows that the
  // program stopped before that.
  EXPECT_EQ(outcome.output.find("frames per second"), std::string::npos) << outcome.output;
}

// The title screen's sky at the top, and a band across its play button, in pixels of the picture.
bool showsTitleScreen(const platform::Bitmap& picture) {
  // The coordinates fit only a 1136 × 640 picture. The play button covers 368 to 768 across and
  // 280 to 388 down in pixels, so the second band, 400 to 730 by 370 to 376, lies near its lower
  // edge. The two tolerances differ: 3 for the sky, 8 for the button.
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
  // The screen is 568 × 320 points, and two pixels per point give 1136 × 640.
  EXPECT_EQ(picture.width, 1136);
  EXPECT_EQ(picture.height, 640);
  EXPECT_TRUE(showsTitleScreen(picture));
}

TEST(Program, ScriptDrivesTheScreenAndStopsAtTheFailingLine) {
  test::TempDir dir;
  const auto script = dir / "run.script";
  {
    // The stream is a temporary that is destroyed at the end of the statement, so the script is
    // flushed and closed before the program reads it. Opening it again later in the test truncates
    // it, and each part starts from a fresh script.
    std::ofstream(script) << "# the options screen, opened and closed\nwait 0.5\nkey Right 0.2\ntap goOptions\nwait 0.5\n"
                          << "expect Settings\ndump\nscreenshot " << (dir / "alert.png").string()
                          << "\ntap goBack\nwait 0.5\nscreenshot " << (dir / "after.png").string() << "\n";
  }
  Outcome outcome = velkor("--headless --script '" + script.string() + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find(R"({"controllers":["MainMenuViewController","OptionsViewController"])"), std::string::npos)
      << outcome.output;
  const platform::Bitmap alert = platform::PngCodec::read(dir / "alert.png");
  EXPECT_FALSE(showsTitleScreen(alert)) << "the options cover the title screen";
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

  // A script that cannot be read ends with status 1, like a failing script line; status 2 is kept
  // for errors in the command line.
  outcome = velkor("--headless --script '" + (dir / "missing").string() + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("cannot read script"), std::string::npos) << outcome.output;
}

/// The one picture F12 saved under the data root's Screenshots/.
platform::Bitmap savedByF12(const std::filesystem::path& home) {
  std::vector<std::filesystem::path> files;
  // The iterator throws when the Screenshots folder does not exist, which fails the calling test
  // before the count is checked.
  for (const auto& entry : std::filesystem::directory_iterator(home / "Screenshots")) files.push_back(entry.path());
  // An ASSERT needs a function that returns void, so the count is only expected here, and the
  // empty case is handled on the next line to avoid calling front() on an empty vector.
  EXPECT_EQ(files.size(), 1u);
  return files.empty() ? platform::Bitmap{} : platform::PngCodec::read(files.front());
}

// In a window the back buffer is gone after the swap: F12 reads its frame before it is shown.
TEST(Program, WindowUnderXvfbShowsTheSamePictureAsHeadless) {
  // The shell's own lookup decides whether the tool is installed; without it the test is skipped
  // instead of failing on machines that lack a virtual display.
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  test::TempDir dir;
  const auto script = dir / "window.script";
  { std::ofstream(script) << "wait 0.2\nscreenshot " << (dir / "window.png").string() << "\nkey F12\n"; }
  // X11, D-Bus and the unloaded GL driver keep allocations past exit that leak checks cannot name.
  const Outcome outcome = velkor("--script '" + script.string() + "' --data-dir '" + (dir / "home").string() + "'",
                                 "env -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 "
                                 "xvfb-run -a -s '-screen 0 1280x720x24'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const platform::Bitmap picture = platform::PngCodec::read(dir / "window.png");
  // The virtual screen of 1280 × 720 has room for the whole 1136 × 640 picture. The size is
  // asserted before the colours because the regions are fixed pixel positions.
  ASSERT_EQ(picture.width, 1136);
  ASSERT_EQ(picture.height, 640);
  EXPECT_TRUE(showsTitleScreen(picture));
  EXPECT_TRUE(showsTitleScreen(savedByF12(dir / "home")));
}

// A screenshot is the frame already drawn; asked for before the first frame, it is the first frame's
// (a race's picture, not the black of a race not drawn yet).
TEST(Program, ScreenshotsShowTheFramesAlreadyDrawn) {
  test::TempDir dir;
  const auto script = dir / "race.script";
  // No wait comes before either request, so both are made before a frame has been drawn, and each
  // must still yield the race's first picture.
  std::ofstream(script) << "screenshot " << (dir / "first.png").string() << "\nkey F12\n";
  const Outcome outcome = velkor("--headless --race 1 1 --script '" + script.string() + "' --data-dir '" +
                                 (dir / "home").string() + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  for (const platform::Bitmap& picture : {platform::PngCodec::read(dir / "first.png"), savedByF12(dir / "home")}) {
    // The race's sky across the top left, clear of the pause button and the clouds.
    EXPECT_TRUE(test::regionIs(picture, 200, 2, 700, 8, {120, 190, 235}, 30));
  }
}

// Counts the pixels of a region within `tolerance` of a colour.
int pixelsNear(const platform::Bitmap& picture, int x0, int y0, int x1, int y1, std::array<int, 3> rgb, int tolerance) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const auto p = picture.pixel(x, y);
      // The comparison adds 1 or 0. All three channels must be within the tolerance, limits
      // included, and x1 and y1 themselves lie outside the region.
      n += std::abs(p[0] - rgb[0]) <= tolerance && std::abs(p[1] - rgb[1]) <= tolerance && std::abs(p[2] - rgb[2]) <= tolerance;
    }
  }
  return n;
}

TEST(Program, DamagedMenuPicturesAreReportedOnceAndTheMenusStillWork) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "assets");
  // The files exist and can be opened but hold no PNG data, so the program meets a decoding
  // failure and not a missing file.
  for (const char* name : {"tela_inicial@2x.png", "ui_button@2x.png"}) std::ofstream(dir / "assets" / name) << "damaged";
  const auto script = dir / "menus.script";
  std::ofstream(script) << "wait 0.5\nexpect PLAY\nscreenshot " << (dir / "title.png").string()
                        << "\ntap goPlayMenu\nwait 1\nexpect CHOOSE A WORLD\nkey Escape\nwait 1\nexpect PLAY\n";
  const Outcome outcome = velkor("--headless --script '" + script.string() + "' --data-dir '" + (dir / "home").string() + "'",
                                 "env VELKOR_ASSETS='" + (dir / "assets").string() + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  for (const char* name : {"tela_inicial@2x.png", "ui_button@2x.png"}) {
    std::istringstream lines(outcome.output);
    int mentions = 0;
    // Counts lines that name the picture, not occurrences within a line. The script leaves the
    // title screen and returns to it, so a report repeated on each showing would make the count 2.
    for (std::string line; std::getline(lines, line);) mentions += line.find(name) != std::string::npos;
    EXPECT_EQ(mentions, 1) << name << " is reported once:\n" << outcome.output;
  }
  // The play button (184, 140, 200 × 54 points) is a plain shape around its title.
  const platform::Bitmap title = platform::PngCodec::read(dir / "title.png");
  // The button's region is 400 × 108 = 43,200 pixels, so the plain colour must fill a little under
  // half of it. The rest is left for the title's letters and the edges.
  EXPECT_GT(pixelsNear(title, 368, 280, 768, 388, {92, 99, 115}, 12), 20000);
}

TEST(Program, EscapeGoesBackOneScreenAndNeverQuits) {
  test::TempDir dir;
  const auto script = dir / "back.script";
  // The script goes two menus deep and comes back one Escape at a time, checking a text of the
  // screen it lands on, then opens the options and leaves them the same way.
  std::ofstream(script) << "wait 0.5\nkey Escape\nwait 0.3\nexpect VELKOR\n"  // the title screen stays
                        << "tap goPlayMenu\nwait 1\ntap goWorld1\nwait 1\nexpect Desert\n"
                        << "key Escape\nwait 1\nexpect CHOOSE A WORLD\nkey Escape\nwait 1\n"
                        << "tap goOptions\nwait 0.5\nkey Escape\nwait 0.5\ndump\n";
  const Outcome outcome = velkor("--headless --script '" + script.string() + "' --data-dir '" + (dir / "home").string() + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  // The bracket straight after the first name means that the title screen is alone on the stack; a
  // screen left open above it would break the match.
  EXPECT_NE(outcome.output.find(R"({"controllers":["MainMenuViewController"],)"), std::string::npos) << outcome.output;
}

TEST(Program, WithoutASoundDeviceSaysOnceThatSoundIsOff) {
  test::TempDir dir;
  // An ALSA without its configuration can open no device, on any machine.
  const Outcome outcome = velkor("--headless --screenshot '" + (dir / "a.png").string() + "' --after 0.5 --data-dir '" +
                                     (dir / "home").string() + "'",
                                 "env ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/nonexistent/alsa.conf");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  // The whole output is compared, so a repeated message or any other line printed during the run
  // fails the test.
  EXPECT_EQ(outcome.output, "audio: no sound device could be opened; sound is off\n");
}

// Times past a day or not finite once wrapped around to a single frame and a status of 0.
TEST(Program, TimesBeyondADayAndUnreadableScriptsAreRefused) {
  test::TempDir dir;
  const auto script = dir / "run.script";
  // A case either writes scriptText to the shared script file and runs that, or passes its options
  // as they stand. Status 2 marks a bad option value; status 1 marks a script or a file that
  // cannot be used.
  struct Case {
    std::string scriptText;  // empty: the options alone
    std::string options;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"wait 4e7\n", "", 1, "run.script:1: wait: seconds must be at most 86400"},
      {"wait 0.1\nwait 1e300\n", "", 1, "run.script:2: wait: seconds must be at most 86400"},
      {"wait nan\n", "", 1, "run.script:1: wait: seconds is not a number: nan"},
      {"key Up 1e9\n", "", 1, "run.script:1: key: seconds must be at most 86400"},
      {"drag 1 1 2 2 inf\n", "", 1, "run.script:1: drag: seconds is not a number: inf"},
      {"", "--screenshot '" + (dir / "a.png").string() + "' --after 4e7", 2, "--after: seconds must be at most"},
      {"", "--screenshot '" + (dir / "a.png").string() + "' --after inf", 2, "--after: seconds is not a number"},
      {"", "--script '" + dir.path().string() + "'", 1, "cannot read script " + dir.path().string() + ": it is a folder"},
      {"screenshot " + (dir / "missing" / "a.png").string() + "\n", "", 1, "run.script:1: " + (dir / "missing" / "a.png").string() + ": the folder"},
      {"", "--screenshot '" + (dir / "missing" / "a.png").string() + "'", 1, "missing does not exist"},
  };
  for (const Case& c : cases) {
    std::string options = c.options;
    // A case with script text replaces the options, so its own options field stays empty.
    if (!c.scriptText.empty()) {
      std::ofstream(script) << c.scriptText;
      options = "--script '" + script.string() + "'";
    }
    const Outcome outcome = velkor("--headless " + options + " --data-dir '" + (dir / "home").string() + "'");
    EXPECT_EQ(outcome.status, c.status) << options << "\n" << outcome.output;
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
  }
  // A refused screenshot must not create the folder it was asked to write into.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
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
  // At 60 refreshes a second the wait gives 0.5 × 60 = 30 frames, and the other two fall outside
  // it. The count is exact, so a lost or an extra frame fails here, while the time and rate that
  // follow depend on the machine and are not checked.
  EXPECT_NE(outcome.output.find("velkor: 32 frames in "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find(" frames per second"), std::string::npos) << outcome.output;
  // Each step is looked for on its own; their order in the trace is not checked.
  for (const char* step : {"window open", "application launched", "first frame presented"}) {
    EXPECT_NE(outcome.output.find(step), std::string::npos) << step << "\n" << outcome.output;
  }
}

TEST(Program, BadCommandLineIsAUsageError) {
  const Outcome outcome = velkor("--headless --fly");
  // Status 2 sets a usage error apart from the status 1 of a run that started and failed.
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("unknown option --fly"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("usage:"), std::string::npos);
}

}  // namespace
}  // namespace velkor
