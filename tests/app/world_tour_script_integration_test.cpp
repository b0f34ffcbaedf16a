// The game run as a player starts it, its file host a local server: the title screen's World Tour
// button shows the time left while the remote final date lies ahead for a player with multiplayer,
// and a new player of the install-date group leaves the first-unlock reminder when minimising.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "platform/crypto/Hex.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

constexpr const char* kKey = "0123456789ab";

std::string binary() { return std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor"; }

test::ProgramRun runScript(const std::filesystem::path& home, const std::string& fileHost, const std::string& script) {
  const std::string file = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/" + script;
  return test::runProgram(std::string(test::kChildSanitizerEnvironment) + " VELKOR_FILE_HOST='" + fileHost +
                          "' VELKOR_HOLIDAY_DATE_KEY=" + kKey + " '" + binary() + "' --headless --data-dir '" +
                          home.string() + "' --script '" + file + "' 2>&1");
}

void writeSaveWithNineStars(const std::filesystem::path& documents) {
  std::filesystem::create_directories(documents);
  PlistValue::Array stars(Records::kEntries, PlistValue(std::int64_t{0}));
  for (int i = 0; i < 3; ++i) stars[i] = PlistValue(std::int64_t{3});
  const PlistValue::Array progress{PlistValue(stars), PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{1}),
                                   PlistValue(std::int64_t{Records::kFileVersion}), PlistValue(false), PlistValue(false),
                                   PlistValue(false), PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{0})};
  SaveFile save(documents);
  ASSERT_TRUE(save.writeNow(PlistValue(SaveFile::buildArray(progress, SaveSettings{}, 1.0f, 1.0f))).ok());
}

// The file host's settings and A/B files: the event's final date and the group of its test.
void serve(test::LocalHttpServer& server, const std::string& finalDate, int group) {
  const auto key = platform::Hex::decode(kKey);
  ASSERT_TRUE(key);
  const std::string settings =
      R"({"defaults": {"fwcd": ")" + DateForSpecialHolidaysDecrypter::encipherDate(finalDate, key.bytes()) + "\"}}";
  server.server().Get("/velkor/remote-config.json", [settings](const httplib::Request&, httplib::Response& res) {
    res.set_content(settings, "application/json");
  });
  const std::string ab = R"({"kABTest_custom_world_tour": {"version": 1, "reset": false, "percentage": {")" +
                         std::to_string(group) + R"(": 100}}})";
  server.server().Get("/velkor/ab.json", [ab](const httplib::Request&, httplib::Response& res) {
    res.set_content(ab, "application/json");
  });
  server.start();
}

bool buttonShown(const std::string& dump) {
  return dump.find("\"hidden\":false,\"outlet\":\"viewWithWorldCupButton\"") != std::string::npos;
}

TEST(WorldTourScript, TheTitleButtonShowsTheTimeLeftWhileTheRemoteFinalDateIsAhead) {
  struct Case {
    const char* name;
    const char* finalDate;  // none: no file host
    bool shown;
  };
  const Case cases[] = {{"final date past", "2015/01/01 00:00:00", false},
                        {"no file host", nullptr, false},
                        {"final date ahead", "2099/12/31 23:59:59", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LocalHttpServer server;
    if (c.finalDate) serve(server, c.finalDate, 0);
    test::TempDir dir;
    writeSaveWithNineStars(dir / "home" / "Documents");
    const auto run = runScript(dir / "home", c.finalDate ? server.endpoint() : "", "world_tour_title.script");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(buttonShown(run.output), c.shown) << run.output;
    // The days left, then the hours and minutes: "27761d 3h 4m 5s".
    static const std::regex timeLeft(R"re("outlet":"labelWorldCupAvailability","text":"\d+d( \d+[hms])*")re");
    if (c.shown) {
      EXPECT_TRUE(std::regex_search(run.output, timeLeft)) << run.output;
    }
  }
}

TEST(WorldTourScript, ANewPlayerOfTheInstallDateGroupIsRemindedAWeekAfterInstall) {
  test::LocalHttpServer server;
  serve(server, "2015/01/01 00:00:00", 2);
  test::TempDir dir;
  const auto run = runScript(dir / "home", server.endpoint(), "world_tour_minimise.script");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed =
      test::runProgram("'" + binary() + "' --data-dir '" + (dir / "home").string() + "' --print-notifications 2>&1");
  ASSERT_EQ(printed.status, 0) << printed.output;
  EXPECT_NE(printed.output.find("World Tour is AVAILABLE with awesome NEW BIKES! Collect them all!"), std::string::npos)
      << printed.output;
  EXPECT_NE(printed.output.find("[Collect]"), std::string::npos) << printed.output;
}

}  // namespace
}  // namespace velkor
