/*
 * Stores strings through the wrapper into a file-backed keychain in a temporary folder, then
 * checks both what reads back and what lies on disk. An item is found by key and service together,
 * and the outcome arrives twice: as the return value and as a status written through a pointer.
 * Some tests go beneath the wrapper, adding raw items or overwriting the item files, to reach the
 * failure answers.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/system/Keychain.hpp"
#include "common/DVXKeyChainWrapper.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

namespace fs = std::filesystem;
using platform::Keychain;

// The folder is declared before the keychain because the keychain's initialiser uses its path;
// members are also destroyed in reverse, so the folder goes last.
class KeychainTest : public ::testing::Test {
 protected:
  test::TempDir root;
  Keychain keychain{root / "Keychain"};
};

TEST_F(KeychainTest, StringsRoundTripPerKeyAndServiceInOwnerOnlyFiles) {
  int status = 1;
  EXPECT_FALSE(DVXKeyChainWrapper::stringDataFromKeyChainKey("playerId", "fest", &status, keychain));
  EXPECT_EQ(status, Keychain::kItemNotFound);

  // The two escaped bytes are one non-ASCII character in UTF-8, so this also checks that text
  // comes back byte for byte.
  EXPECT_TRUE(DVXKeyChainWrapper::setKeyChainString("P-1 \xc3\xa9", "playerId", "fest", &status, keychain));
  EXPECT_EQ(status, 0);
  // The same key under another service is a separate item; the reads below show that neither write
  // disturbs the other.
  EXPECT_TRUE(DVXKeyChainWrapper::setKeyChainString("other", "playerId", "worldcup", &status, keychain));
  EXPECT_EQ(DVXKeyChainWrapper::stringDataFromKeyChainKey("playerId", "fest", &status, keychain), "P-1 \xc3\xa9");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(DVXKeyChainWrapper::stringDataFromKeyChainKey("playerId", "worldcup", &status, keychain), "other");

  // Writing an existing pair replaces its item, which is why the file count at the end is 2 after
  // three writes.
  EXPECT_TRUE(DVXKeyChainWrapper::setKeyChainString("P-2", "playerId", "fest", &status, keychain));
  EXPECT_EQ(DVXKeyChainWrapper::stringDataFromKeyChainKey("playerId", "fest", &status, keychain), "P-2");

  // A fresh keychain over the same folder (a restart) reads the same item.
  Keychain again(root / "Keychain");
  EXPECT_EQ(DVXKeyChainWrapper::stringDataFromKeyChainKey("playerId", "fest", &status, again), "P-2");

  EXPECT_EQ(fs::status(keychain.folder()).permissions(), fs::perms::owner_all);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(keychain.folder())) {
    ++files;
    // Owner read and write is mode 0600 for an item, while the folder needs 0700 because entering
    // a directory takes the execute bit.
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    EXPECT_EQ(entry.path().filename().string().find("playerId"), std::string::npos) << "keys stay out of file names";
  }
  EXPECT_EQ(files, 2);
}

TEST_F(KeychainTest, WritingNoneDeletesAnExistingItemAndAnswersYes) {
  int status = 1;
  ASSERT_TRUE(DVXKeyChainWrapper::setKeyChainString("secret", "credentials", "cloud", &status, keychain));
  // No value is a request to delete, and success is reported with status 0, just as for a write.
  EXPECT_TRUE(DVXKeyChainWrapper::setKeyChainString(std::nullopt, "credentials", "cloud", &status, keychain));
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(DVXKeyChainWrapper::stringDataFromKeyChainKey("credentials", "cloud", &status, keychain));
  EXPECT_EQ(status, Keychain::kItemNotFound);
  // Nothing to delete: nothing is added, and the keychain holds no string as asked.
  EXPECT_TRUE(DVXKeyChainWrapper::setKeyChainString(std::nullopt, "credentials", "cloud", &status, keychain));
  // An empty folder proves that deletion removed the file itself and that the repeated delete left
  // no placeholder.
  EXPECT_TRUE(fs::is_empty(keychain.folder()));

  ASSERT_TRUE(DVXKeyChainWrapper::setKeyChainString("x", "k", "s", &status, keychain));
  DVXKeyChainWrapper::removeKeyChainStringForKey("k", "s", keychain);
  EXPECT_FALSE(DVXKeyChainWrapper::stringDataFromKeyChainKey("k", "s", &status, keychain));
}

TEST_F(KeychainTest, HostileKeysStayInsideTheFolderAndDamagedItemsReadAsNone) {
  int status = 0;
  // Key and service both contain parent steps and separators. They must not act as a path, yet the
  // item must still be found under exactly the same pair.
  ASSERT_TRUE(DVXKeyChainWrapper::setKeyChainString("v", "../../escape", "../svc", &status, keychain));
  EXPECT_FALSE(fs::exists(root / "escape"));
  EXPECT_EQ(DVXKeyChainWrapper::stringDataFromKeyChainKey("../../escape", "../svc", &status, keychain), "v");

  // Empty data and non-UTF-8 data are no string.
  Keychain::Item binary{"svc", "bin", "bin", Keychain::kAccessibleAlways, {0xff, 0xfe}};
  ASSERT_EQ(keychain.add(binary), 0);
  // Adding directly to the keychain refuses an existing item, unlike the wrapper's setter, which
  // replaces it.
  EXPECT_EQ(keychain.add(binary), Keychain::kDuplicateItem);
  EXPECT_FALSE(DVXKeyChainWrapper::stringDataFromKeyChainKey("bin", "svc", &status, keychain));
  // Status 0 with no string: the item was found but its bytes are not text. A caller must
  // therefore test the returned value and not rely on the status alone.
  EXPECT_EQ(status, 0);

  // The temporary stream truncates the file and closes at the end of the statement, so the damage
  // is on disk before the next read.
  for (const auto& entry : fs::directory_iterator(keychain.folder())) std::ofstream(entry.path()) << "torn";
  EXPECT_FALSE(DVXKeyChainWrapper::stringDataFromKeyChainKey("../../escape", "../svc", &status, keychain));
  // Damage has its own status, distinct from a missing item, and the write below is refused
  // instead of replacing the damaged item.
  EXPECT_EQ(status, Keychain::kDecode);
  EXPECT_FALSE(DVXKeyChainWrapper::setKeyChainString("w", "../../escape", "../svc", &status, keychain));
}

TEST_F(KeychainTest, NeitherValuesNorKeysReachTheConsole) {
  const std::string secretValue = "SECRET-VALUE-5f3a", secretKey = "SECRET-KEY-91c2";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = 0;
  DVXKeyChainWrapper::setKeyChainString(secretValue, secretKey, "svc", &status, keychain);
  DVXKeyChainWrapper::stringDataFromKeyChainKey(secretKey, "svc", &status, keychain);
  // Damaging the items sends the next read and write down their failure paths, where a message is
  // most likely to be printed.
  for (const auto& entry : fs::directory_iterator(keychain.folder())) std::ofstream(entry.path()) << "torn";
  DVXKeyChainWrapper::stringDataFromKeyChainKey(secretKey, "svc", &status, keychain);
  DVXKeyChainWrapper::setKeyChainString(secretValue, secretKey, "svc", &status, keychain);
  Keychain unwritable("/proc/velkor-no-such-keychain");
  DVXKeyChainWrapper::setKeyChainString(secretValue, secretKey, "svc", &status, unwritable);
  // Fetching the text also ends the capture, so both streams are collected before any expectation
  // prints its own output.
  const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find(secretValue), std::string::npos) << out;
  EXPECT_EQ(out.find(secretKey), std::string::npos) << out;
  EXPECT_NE(status, 0) << "an unwritable keychain reports a failure status";
}

}  // namespace
}  // namespace velkor
