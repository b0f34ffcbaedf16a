/*
 * Checks that AtomicFile::write replaces a file as a whole: the bytes go to a temporary file in
 * the same folder, which is then renamed over the target. The tests cover round trips, a write cut
 * off before the rename, the file mode and the path in error messages.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/foundation/AtomicFile.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {
namespace fs = std::filesystem;

TEST(AtomicFile, WritesReadsAndCreatesMissingFolders) {
  test::TempDir dir;
  const auto file = dir / "a" / "b" / "save.plist";
  // The length is given because the text holds a zero byte: 6 + 1 + 4 + 1 = 12. Without it the
  // string would end after "binary".
  const std::string bytes("binary\0data\xff", 12);
  ASSERT_TRUE(AtomicFile::write(file, bytes).ok());
  auto read = AtomicFile::read(file);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, bytes);
  ASSERT_TRUE(AtomicFile::write(file, "").ok());
  EXPECT_EQ(AtomicFile::read(file).value(), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

TEST(AtomicFile, ACrashBeforeTheRenameLeavesTheOldFileIntact) {
  test::TempDir dir;
  const auto file = dir / "rididudo.plist";
  ASSERT_TRUE(AtomicFile::write(file, "old contents").ok());
  fs::path temporary;
  // The hook receives the temporary's path before the rename; returning false abandons the write
  // there, as a crash would.
  auto crashed = AtomicFile::write(file, "new contents, half way", 0644, [&](const fs::path& t) {
    temporary = t;
    return false;
  });
  ASSERT_FALSE(crashed.ok());
  EXPECT_EQ(temporary.parent_path(), dir.path()) << "the temporary lives beside the target";
  EXPECT_EQ(AtomicFile::read(file).value(), "old contents");
  ASSERT_TRUE(AtomicFile::write(file, "next contents").ok());
  EXPECT_EQ(AtomicFile::read(file).value(), "next contents");
}

TEST(AtomicFile, ModeAndErrorsNameThePath) {
  test::TempDir dir;
  const auto secret = dir / "secret";
  ASSERT_TRUE(AtomicFile::write(secret, "k", 0600).ok());
  struct stat st {};
  ASSERT_EQ(::stat(secret.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  auto missing = AtomicFile::read(dir / "missing");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().describe().find("missing"), std::string::npos);
  // secret is a regular file, so no folder can be made at its path and the write must fail.
  auto underFile = AtomicFile::write(secret / "child", "x");
  ASSERT_FALSE(underFile.ok());
  EXPECT_NE(underFile.error().where.find("child"), std::string::npos);
}

}  // namespace
}  // namespace velkor::platform
