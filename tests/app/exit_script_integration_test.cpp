// The game started and quit by a script: it quits cleanly while its requests are still under way
// (with a file host whose certificate is refused, every start and quit ends with status 0; the
// network thread used to be inside the TLS library while the process ran the libraries'
// destructors), it leaves every file it writes whole when it quits right after a change (the
// process ends without its static destructors, so nothing may wait for them), and it says at
// start which service settings it could not use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/foundation/Json.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/sqlite/Database.hpp"
#include "progress/SaveFile.hpp"

#include "support/LocalHttpServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

TEST(ExitScript, AStartAndQuitWithAnUntrustedFileHostEndsWithStatusZeroEveryTime) {
  test::LocalHttpServer server(test::LocalHttpServer::Tls::SelfSigned);
  server.server().Get(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{}", "application/json");
  });
  server.start();
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/wait_one.script";
  for (int run = 0; run < 20; ++run) {
    test::TempDir dir;
    const auto quit = test::runProgram("VELKOR_FILE_HOST='" + server.endpoint() + "' '" + binary +
                                       "' --headless --data-dir '" + dir.path().string() + "' --script '" + script +
                                       "' 2>&1");
    ASSERT_EQ(quit.status, 0) << "run " << run << ":\n" << quit.output;
  }
}

TEST(ExitScript, AQuitRightAfterAChangeLeavesTheSavesTheDefaultsTheAnalyticsAndTheDatabasesWhole) {
  test::TempDir dir;
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script =
      std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/quit_after_flips.script";
  const std::filesystem::path home = dir / "home";
  const auto run = test::runProgram("'" + binary + "' --headless --data-dir '" + home.string() + "' --script '" +
                                    script + "' 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;

  // Music and multiplayer messages are the second and fourth entries of the progress file.
  const SaveFile save(home / "Documents");
  for (const auto& file : {save.filePath(), save.filePathBackup()}) {
    const auto progress = platform::PropertyList::readFile(file);
    ASSERT_TRUE(progress.ok()) << file;
    const auto& entries = progress->arrayValue();
    ASSERT_GE(entries.size(), 4u) << file;
    EXPECT_FALSE(entries[1].boolValue()) << file << ": the music flip is lost";
    EXPECT_FALSE(entries[3].boolValue()) << file << ": the messages flip is lost";
  }

  const auto defaults = platform::PropertyList::readFile(home / "Preferences" / "velkor.plist");
  ASSERT_TRUE(defaults.ok());
  EXPECT_TRUE(defaults->dictionaryValue().count("timeInstalledApp")) << "the launch's defaults are not on disk";

  std::ifstream lines(home / "Library" / "Analytics" / "service-client.jsonl");
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_TRUE(platform::Json::parse(line).ok()) << "a torn analytics line: " << line;
  }
  EXPECT_GT(count, 0);

  int databases = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find("-journal"), std::string::npos) << entry.path() << ": a transaction was left open";
    if (entry.path().extension() != ".sqlite") continue;
    ++databases;
    platform::Database db(entry.path());
    EXPECT_TRUE(db.exec("SELECT count(*) FROM sqlite_master")) << entry.path() << ": " << db.lastError();
  }
  EXPECT_GT(databases, 0);
}

TEST(ExitScript, EveryServiceSettingLeftOffIsOneLineOnStderrAtStart) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "home");
  std::ofstream(dir / "home" / "services.conf") << "# the player's own settings\n"
                                                   "file_host = http://files.example.org\n"
                                                   "geoip_host = not an address\n"
                                                   "no_such_setting = 1\n"
                                                   "analytics_key_free s3cr3t\n";
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/wait_one.script";
  const auto run = test::runProgram("bash -c \"exec '" + binary + "' --headless --data-dir '" + (dir / "home").string() +
                                    "' --script '" + script + "' 2>&1 >/dev/null\"");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string file = (dir / "home" / "services.conf").string();
  for (const std::string& line : {file + ":2: file_host = http://files.example.org: ", file + ":3: geoip_host = not an address: not an absolute",
                                  file + ":4: unknown setting \"no_such_setting\"", file + ":5: expected `name = value`"}) {
    EXPECT_NE(run.output.find("velkor: " + line), std::string::npos) << line << "\n" << run.output;
  }
  EXPECT_EQ(run.output.find("s3cr3t"), std::string::npos) << "a secret is never printed";
}

}  // namespace
}  // namespace velkor
