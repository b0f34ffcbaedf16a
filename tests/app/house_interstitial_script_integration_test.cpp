// The game run as a player starts it, with its settings host pointed at a local server that turns
// interstitials on: after more than two minutes a finished level brings the house interstitial over
// the end panel, its close button goes back there, and the analytics hold the shown event. With the
// built-in settings no ad ever shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

test::ProgramRun runScript(const std::filesystem::path& dir, const std::string& fileHost) {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string file = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/house_interstitial.script";
  return test::runProgram("cd '" + dir.string() + "' && VELKOR_FILE_HOST='" + fileHost + "' LC_ALL=en_US.UTF-8 '" +
                          binary + "' --headless --data-dir '" + (dir / "home").string() + "' --script '" + file +
                          "' 2>&1");
}

/// A save of a player who has answered the rating question (its ninth entry) and won nothing yet.
void writeSaveWithRatingAnswered(const std::filesystem::path& documents) {
  using platform::PlistValue;
  std::filesystem::create_directories(documents);
  const PlistValue::Array stars(Records::kEntries, PlistValue(std::int64_t{0}));
  const PlistValue::Array progress{PlistValue(stars), PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{1}),
                                   PlistValue(std::int64_t{Records::kFileVersion}), PlistValue(false), PlistValue(false),
                                   PlistValue(false), PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{0})};
  SaveFile save(documents);
  ASSERT_TRUE(save.writeNow(PlistValue(SaveFile::buildArray(progress, SaveSettings{}, 1.0f, 1.0f))).ok());
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HouseInterstitialScript, ShowsAtALevelsEndOnceTheSettingsTurnItOn) {
  test::LocalHttpServer server;
  server.server().Get("/velkor/remote-config.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"defaults": {"is_interstital_enabled": true, "show_interstital_on_first_session": true}})",
                    "application/json");
  });
  server.server().Get("/velkor/ab.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"kABTest_interstitialsOn": {"version": 1, "reset": false, "percentage": {"1": 100}}})",
                    "application/json");
  });
  server.start();
  test::TempDir dir;
  writeSaveWithRatingAnswered(dir / "home" / "Documents");
  // A returning player already in the group that sees interstitials, so the group is known
  // before the first settings arrive.
  using platform::PlistValue;
  std::filesystem::create_directories(dir / "home" / "Documents");
  ASSERT_TRUE(platform::PropertyList::writeFile(
      dir / "home" / "Documents" / "abtest.plist",
      PlistValue(PlistValue::Dictionary{
          {"dictionaryOfTestsGroup", PlistValue(PlistValue::Dictionary{{"kABTest_interstitialsOn", 1}})},
          {"currentTestVersion", PlistValue(PlistValue::Dictionary{{"kABTest_interstitialsOn", 1}})}}),
      platform::PropertyList::Format::Xml));
  const auto run = runScript(dir.path(), server.endpoint());
  ASSERT_EQ(run.status, 0) << run.output;
  // The first dump has the house ad in front, the second (after its close button) does not.
  const auto first = run.output.find("HouseAdViewController");
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(count(run.output, "HouseAdViewController"), count(run.output.substr(0, run.output.rfind("\n{")), "HouseAdViewController"))
      << "gone after the close button";
  const std::string events = readAll(dir / "home" / "Library" / "Analytics" / "service-client.jsonl");
  EXPECT_NE(events.find("ad:i:cb:i"), std::string::npos) << events;
}

TEST(HouseInterstitialScript, TheBuiltInSettingsShowNoAd) {
  test::TempDir dir;
  const auto run = runScript(dir.path(), "");
  // The script's close tap fails without an ad: the run stops there, never having shown one.
  EXPECT_EQ(run.output.find("HouseAdViewController"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("btnClose"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velkor
