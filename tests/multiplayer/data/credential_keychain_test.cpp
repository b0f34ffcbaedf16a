/*
 * Exercises the wrapper that keeps a device's registration and its temporary credentials in a
 * keychain on disk. A manual clock fixes the present, and expiry times are written relative to it,
 * so the margin can be tested to the second. A second wrapper over the same keychain shows what
 * was really stored, as opposed to what the first one remembers. The registration outlives a wipe
 * of the credentials, and the free and paid editions keep separate items.
 */
#include <gtest/gtest.h>

#include "multiplayer/data/AmazonKeyChainWrapper.hpp"
#include "support/TempDir.hpp"

using namespace velkor;

namespace {

// 2030-01-01 00:00:00 UTC as the clock's reference-date seconds.
constexpr double kUnixNow = 1893456000;
// The clock counts from the platform's reference date, while stored expiry times are Unix
// milliseconds, so the offset is taken off here and not in millisecondsIn().
constexpr double kNow = kUnixNow - platform::kReferenceDateUnixOffset;

std::string millisecondsIn(double seconds) { return std::to_string(static_cast<long long>((kUnixNow + seconds) * 1000)); }

struct Fixture {
  test::TempDir dir;
  platform::Keychain keychain{dir / "Keychain"};
  platform::ManualClock clock{kNow};
  // The wrapper reads this flag through its callback, so a test can switch edition on a living
  // wrapper. It is declared before the wrapper, which captures it.
  bool paid = false;
  AmazonKeyChainWrapper wrapper{keychain, [this] { return paid; }, clock};
};

}  // namespace

TEST(CredentialKeychain, EmptyKeychainHasNothingAndIsExpired) {
  Fixture f;
  EXPECT_TRUE(f.wrapper.areCredentialsExpired());
  EXPECT_EQ(f.wrapper.getUidForDevice(), std::nullopt);
  EXPECT_EQ(f.wrapper.getKeyForDevice(), std::nullopt);
  EXPECT_EQ(f.wrapper.getCredentialsFromKeyChain(), std::nullopt);
}

TEST(CredentialKeychain, ExpiresNineHundredSecondsEarly) {
  Fixture f;
  // With a margin of 900 seconds, 899 seconds left is already expired, and 900 and 901 are not.
  f.wrapper.storeCredentialsInKeyChain("A", "S", "T", millisecondsIn(899));
  EXPECT_TRUE(f.wrapper.areCredentialsExpired());
  EXPECT_EQ(f.wrapper.getCredentialsFromKeyChain(), std::nullopt);
  f.wrapper.storeCredentialsInKeyChain("A", "S", "T", millisecondsIn(901));
  EXPECT_FALSE(f.wrapper.areCredentialsExpired());
  const auto credentials = f.wrapper.getCredentialsFromKeyChain();
  ASSERT_TRUE(credentials.has_value());
  EXPECT_EQ(credentials->securityToken, "T");
  f.wrapper.storeCredentialsInKeyChain("A", "S", "T", millisecondsIn(900));
  EXPECT_FALSE(f.wrapper.areCredentialsExpired()) << "exactly the margin still counts";

  // Milliseconds are cut to whole seconds, not rounded. Leading digits are used, so "12000x" gives
  // 12, and text without any gives 0.
  EXPECT_EQ(AmazonKeyChainWrapper::convertStringToDate("1893456000999"), 1893456000);
  EXPECT_EQ(AmazonKeyChainWrapper::convertStringToDate("soon"), 0);
  EXPECT_EQ(AmazonKeyChainWrapper::convertStringToDate("12000x"), 12);
}

TEST(CredentialKeychain, StoresReplacesAndCachesAcrossWrappers) {
  Fixture f;
  f.wrapper.registerDeviceId("uid-1", "key-1");
  f.wrapper.registerDeviceId("uid-2", "key-2");
  // Built with an empty edition callback, this wrapper reads the free edition's items, the same
  // ones as with paid set to false.
  AmazonKeyChainWrapper later(f.keychain, {}, f.clock);
  EXPECT_EQ(later.getUidForDevice(), "uid-2") << "a second store replaces the item";
  platform::Keychain::Item item;
  const std::string key = AmazonKeyChainWrapper::keyFor("UID", false);
  ASSERT_EQ(f.keychain.find("", key, key, &item), platform::Keychain::kSuccess);
  EXPECT_EQ(item.accessible, AmazonKeyChainWrapper::kAccessibleWhenUnlockedThisDeviceOnly);
  // The item gone behind its back, the wrapper answers from its cache for the rest of the run.
  f.keychain.remove("", key, key);
  EXPECT_EQ(later.getUidForDevice(), "uid-2");
}

TEST(CredentialKeychain, WipesAndEditionsStayApart) {
  Fixture f;
  f.wrapper.registerDeviceId("uid", "key");
  f.wrapper.storeCredentialsInKeyChain("A", "S", "T", millisecondsIn(3600));
  f.paid = true;
  EXPECT_EQ(f.wrapper.getUidForDevice(), std::nullopt) << "the paid edition never reads the free one's items";
  f.wrapper.registerDeviceId("pro-uid", "pro-key");
  f.paid = false;
  f.wrapper.wipeCredentialsFromKeyChain();
  EXPECT_EQ(f.wrapper.getUidForDevice(), "uid");
  EXPECT_EQ(f.wrapper.getKeyForDevice(), "key");
  EXPECT_TRUE(f.wrapper.areCredentialsExpired());
  f.wrapper.wipeKeyChain();
  EXPECT_EQ(f.wrapper.getUidForDevice(), std::nullopt);
  AmazonKeyChainWrapper fresh(f.keychain, {}, f.clock);
  EXPECT_EQ(fresh.getKeyForDevice(), std::nullopt) << "the items are gone, not only the cache";
  f.paid = true;
  // wipeKeyChain() ran as the free edition, so the paid edition's registration is still there.
  EXPECT_EQ(f.wrapper.getUidForDevice(), "pro-uid");
}
