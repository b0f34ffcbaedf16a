// The options screen as a player reaches it, run by the program twice over one data folder: the
// title screen, the options with their switches and build number, help and back; the flips of
// the first run show on the second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Changes into dir before starting the program, so a relative file name used by the run resolves
// inside the temporary folder, while the script itself is named by its full path. The data root is
// dir/home, so two calls with the same dir share their saved state. Both environment variables
// have to be set.
test::ProgramRun runScript(const std::filesystem::path& dir, const std::string& script) {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string file = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/" + script;
  return test::runProgram("cd '" + dir.string() + "' && '" + binary + "' --headless --data-dir '" +
                          (dir / "home").string() + "' --script '" + file + "'");
}

// Matches outlet, text and value as one run of characters, so the value found belongs to the named
// outlet. This relies on the dump's field order, on its lack of spaces and on an empty text. The
// whole output is searched, so a match in one dump of the run is enough.
bool switchShows(const std::string& output, const std::string& outlet, bool on) {
  return output.find("\"outlet\":\"" + outlet + "\",\"text\":\"\",\"value\":" + (on ? "true" : "false")) !=
         std::string::npos;
}

TEST(OptionsScript, TitleToOptionsToHelpAndBackAndTheFlipsSurviveARestart) {
  test::TempDir dir;
  const auto first = runScript(dir.path(), "options_first_visit.script");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find(R"("controllers":["MainMenuViewController","OptionsViewController"])"), std::string::npos);
  EXPECT_NE(first.output.find(R"("outlet":"lblBuild","text":"Build: )"), std::string::npos) << first.output;
  EXPECT_TRUE(switchShows(first.output, "musicSwitch", true)) << first.output;
  EXPECT_TRUE(switchShows(first.output, "showMessageMultiplayerSwitch", true));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "options.png"));

  const auto again = runScript(dir.path(), "options_return.script");
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_TRUE(switchShows(again.output, "musicSwitch", false)) << again.output;
  EXPECT_TRUE(switchShows(again.output, "showMessageMultiplayerSwitch", false)) << again.output;
  // This switch still shows on, so a second run that simply showed every switch off would not
  // pass.
  EXPECT_TRUE(switchShows(again.output, "soundFXSwitch", true)) << again.output;
}

TEST(LinkScript, ATrackLinkAtLaunchIsCheckedThenOpened) {
  test::TempDir dir;
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/link_track.script";
  struct Case {
    const char* link;
    const char* shown;
  };
  // The third link writes the configured host in capitals and still gets past the validity check:
  // its message comes from the download. The second hides a slash in its code as %2F.
  for (const Case& c : {Case{"velkor://tracks.velkor.example/ABCDE", "The link you entered is invalid."},
                        Case{"velkor://tracks.velkor.example/AB%2F12", "The link you entered is invalid."},
                        // No level server is set: the user-levels screen tells its download failed.
                        Case{"velkor://TRACKS.velkor.example/AbC123", "Error fetching level."},
                        Case{"velkor://newgame?name=Ana", "Sorry but it was not possible to start the new game"}}) {
    // The link is in single quotes, so the shell passes its ? and % through untouched.
    const auto run = test::runProgram("cd '" + dir.path().string() + "' && VELKOR_WEB_LINK_HOST=tracks.velkor.example '" +
                                      binary + "' --headless --data-dir '" + (dir.path() / "home").string() +
                                      "' --script '" + script + "' '" + c.link + "'");
    // Status 0 is expected for refused links too: a bad link is told on screen and does not fail
    // the run.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("\"text\":\"") + c.shown + "\""), std::string::npos) << c.link << "\n" << run.output;
  }
}

}  // namespace
}  // namespace velkor
