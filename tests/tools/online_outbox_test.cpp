// velkor-online's game and outbox commands: a new game queues its put and both opponent records
// in the user's outbox, which lists them in order after a restart; a damaged row is named
// unreadable and left in place while the rest is listed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::string online(const test::TempDir& home, const std::string& arguments) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' " + arguments + " 2>&1";
}

TEST(OnlineTool, ANewGameQueuesItsPutAndBothOpponentRecordsInOrder) {
  test::TempDir home;
  const test::ProgramRun created = test::runProgram(online(home, "game new B"));
  ASSERT_EQ(created.status, 0) << created.output;
  EXPECT_TRUE(std::regex_search(created.output, std::regex("game opponent_B on world 1 level [1-7]: created, 3 writes waiting")))
      << created.output;

  const test::ProgramRun listed = test::runProgram(online(home, "outbox"));
  ASSERT_EQ(listed.status, 0) << listed.output;
  EXPECT_TRUE(std::regex_search(listed.output,
                                std::regex("outbox of B:\n  1  put game  opponent_B / [0-9A-F]{32}  errors 0  \\d+ attributes\n"
                                           "(        .*\n)+"
                                           "  2  add opponent  B / opponent  errors 0\n"
                                           "  3  add opponent  opponent / B  errors 0\n")))
      << listed.output;
  EXPECT_NE(listed.output.find("        ltcid = B\n"), std::string::npos) << listed.output;

  // A damaged row: named, the rest listed, nothing removed.
  const std::string file = (home / "Library" / "Caches" / ".multiplayerDB" / "multiplayerDB.sqlite").string();
  const test::ProgramRun damage = test::runProgram(
      "python3 -c \"import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); "
      "c.execute('UPDATE pending_uploads SET blob_string = X\\'00FF\\' WHERE id = 2'); c.commit()\" '" + file + "' 2>&1");
  ASSERT_EQ(damage.status, 0) << damage.output;
  const test::ProgramRun damaged = test::runProgram(online(home, "outbox B"));
  EXPECT_EQ(damaged.status, 1) << damaged.output;
  EXPECT_NE(damaged.output.find("  2  unreadable: "), std::string::npos) << damaged.output;
  EXPECT_NE(damaged.output.find("  3  add opponent  opponent / B"), std::string::npos) << damaged.output;
  EXPECT_NE(damaged.output.find("1 unreadable row(s) left in place"), std::string::npos) << damaged.output;
  EXPECT_EQ(test::runProgram(online(home, "outbox B")).output, damaged.output) << "nothing changed by listing";

  EXPECT_EQ(test::runProgram(online(home, "game new B B")).status, 2);
  EXPECT_EQ(test::runProgram(online(home, "game old B")).status, 2);
}

}  // namespace
}  // namespace velkor
