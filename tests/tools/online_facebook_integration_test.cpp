// velkor-online's facebook commands against the local Graph server: a login, the player, the
// friends by name and a picture as PNG; then, with the server stopped, the same from the cache;
// and with the host off the failure path at once. No token is ever printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "servers/GraphServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// The data folder is quoted here but the command is not, so that the shell splits it into
// arguments; a caller passing a path must add its own single quotes.
std::string facebook(const test::TempDir& home, const std::string& command) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' facebook " + command + " 2>&1";
}

TEST(OnlineTool, FacebookAnswersFromTheGraphHostThenFromTheCache) {
  test::GraphServer server(*test::GraphServer::loadFixture(test::GraphServer::fixtureFolder("few")));
  server.start();
  test::TempDir home;
  std::ofstream(home / "services.conf") << "facebook_graph_host = " << server.host() << "\n";
  // Sorted by name, not by id: Alba, Egon, Jonas gives 200003, 200004, 200002.
  const std::string friendsByName = "friends: 3\n200003 Alba Costa\n200004 Egon Lind\n200002 Jonas Weber\n";

  const auto login = test::runProgram(facebook(home, "login"));
  EXPECT_EQ(login.status, 0) << login.output;
  EXPECT_EQ(login.output, "logged in: 200001 Mina Park\n");
  const auto friends = test::runProgram(facebook(home, "friends"));
  EXPECT_EQ(friends.status, 0) << friends.output;
  EXPECT_EQ(friends.output, friendsByName);
  const auto picture = test::runProgram(facebook(home, "picture 200002 '" + (home / "p.png").string() + "'"));
  EXPECT_EQ(picture.status, 0) << picture.output;
  // Opened as binary and compared over eight bytes, the length of the PNG signature; a short or
  // absent file leaves zeros in the buffer and fails the comparison.
  std::ifstream png(home / "p.png", std::ios::binary);
  std::string magic(8, '\0');
  png.read(magic.data(), 8);
  EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
  for (const auto* run : {&login, &friends, &picture}) {
    EXPECT_EQ(run->output.find(test::GraphServer::tokenFor("200001")), std::string::npos);
  }

  // Each command is a process of its own, so with the server gone the answers below can only come
  // from what the earlier runs left in the data folder.
  server.stop();
  const auto me = test::runProgram(facebook(home, "me"));
  EXPECT_EQ(me.status, 0) << me.output;
  EXPECT_EQ(me.output, "me: 200001 Mina Park\nemail: mina@example.org\n");
  const auto cachedFriends = test::runProgram(facebook(home, "friends"));
  EXPECT_EQ(cachedFriends.output, friendsByName);
  const auto cachedPicture = test::runProgram(facebook(home, "picture 200002 '" + (home / "q.png").string() + "'"));
  EXPECT_EQ(cachedPicture.status, 0) << cachedPicture.output;
  // 200003 is a known friend, but only the picture of 200002 was fetched while the server ran, so
  // there is nothing cached to fall back on.
  const auto missing = test::runProgram(facebook(home, "picture 200003 '" + (home / "r.png").string() + "'"));
  EXPECT_EQ(missing.status, 1) << missing.output;
}

TEST(OnlineTool, FacebookWithTheHostOffFailsAtOnce) {
  test::TempDir home;
  const auto login = test::runProgram(facebook(home, "login"));
  EXPECT_EQ(login.status, 1) << login.output;
  EXPECT_NE(login.output.find("facebook_graph_host is off"), std::string::npos) << login.output;
  const auto me = test::runProgram(facebook(home, "me"));
  EXPECT_EQ(me.status, 1) << me.output;
  EXPECT_NE(me.output.find("Session is not opened."), std::string::npos) << me.output;
  // The output path is left out: a malformed command exits with 2, which sets it apart from the 1
  // of a call that failed.
  const auto bad = test::runProgram(facebook(home, "picture 1"));
  EXPECT_EQ(bad.status, 2) << bad.output;
}

}  // namespace
}  // namespace velkor
