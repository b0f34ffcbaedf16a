/*
 * Saves objects and plain values into a defaults file, with or without encryption, and recovers
 * them. Objects are archived to bytes first; encryption then uses a key derived from the
 * installation's identifier, so recovery needs the same store, the same identifier and the same
 * crypto flag. The tests check the stored bytes themselves as well as the round trip, and that any
 * mismatch gives an empty result.
 */
#include <gtest/gtest.h>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "common/NSDataConversion.hpp"
#include "common/NSStringConversion.hpp"
#include "common/OrbFileSaver.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// The smallest archivable object: one number, written and read under the same name. The class name
// it reports must match the name in the allowed list below, or recovery finds no type to build.
struct Wallet : platform::Archivable {
  std::int64_t rubies = 0;
  std::string archiveClassName() const override { return "Wallet"; }
  void encode(platform::KeyedArchiver& a) const override { a.encode("rubies", rubies); }
  bool decode(platform::KeyedUnarchiver& u) override {
    rubies = u.decodeInt("rubies");
    return true;
  }
};

// Recovery builds just the classes listed here; with an empty list even an intact wallet comes
// back as none.
const platform::KeyedUnarchiver::AllowedClasses kWallet = {platform::KeyedUnarchiver::allow<Wallet>("Wallet")};
const std::string kIdentifier = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";

// The members build on one another in declaration order: defaults on the folder, the identifier on
// defaults, and the backing on both.
class OrbFileSaverTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults, [] { return std::optional<std::string>(kIdentifier); }};
  OrbFileSaver::Backing backing{defaults, udid};

  std::shared_ptr<Wallet> wallet(std::int64_t rubies) {
    auto w = std::make_shared<Wallet>();
    w->rubies = rubies;
    return w;
  }
};

TEST_F(OrbFileSaverTest, ObjectsAndValuesRoundTripPlainAndEncrypted) {
  // Both passes use the same entry names, so the encrypted pass overwrites the plain one. What
  // remains for the restart check is the encrypted wallet, which is why it is read with true.
  for (bool crypto : {false, true}) {
    SCOPED_TRACE(crypto);
    ASSERT_TRUE(OrbFileSaver::saveObject(wallet(250), "fest_wallet", crypto, backing));
    const auto back = OrbFileSaver::recoverObjectWithKey<Wallet>("fest_wallet", crypto, kWallet, backing);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rubies, 250);
    const PlistValue value(PlistValue::Dictionary{{"coins", 12}, {"until", PlistValue::Date{99}}});
    ASSERT_TRUE(OrbFileSaver::saveValue(value, "wc_state", crypto, backing));
    EXPECT_EQ(OrbFileSaver::recoverValueWithKey("wc_state", crypto, backing), value);
  }
  // A fresh store over the same defaults file (a restart) reads the entry back.
  platform::UserDefaults again(dir / "defaults.plist");
  // No identifier supplier is given here. The entry still decrypts, so the identifier must have
  // been kept in the defaults file by the first store.
  OrbSecureUDID sameInstall(again);
  EXPECT_EQ(OrbFileSaver::recoverObjectWithKey<Wallet>("fest_wallet", true, kWallet, {again, sameInstall})->rubies, 250);
}

TEST_F(OrbFileSaverTest, EncryptedEntriesAreAes256CbcUnderTheIdentifierDigestWithAZeroVector) {
  ASSERT_TRUE(OrbFileSaver::saveObject(wallet(7), "entry", true, backing));
  // Goes around the saver and decrypts the raw entry by hand. This pins the stored format: a
  // change to the key derivation, mode or vector would leave entries already on disk unreadable.
  const platform::Bytes stored = defaults.data("entry");
  // SHA-256 of the identifier's text gives 32 bytes, exactly the key length AES-256 takes.
  const platform::Bytes key = platform::Digest::sha256(std::string_view(kIdentifier));
  const auto plain = platform::AesCbc::decrypt(key, platform::Bytes(16, 0), stored);
  ASSERT_TRUE(plain) << plain.error();
  // Holds because archiving is repeatable: a second wallet with the same 7 rubies gives identical
  // bytes.
  EXPECT_EQ(plain.bytes(), *platform::KeyedArchiver::archivedData(wallet(7)));
  EXPECT_EQ(OrbFileSaver::getEncryptDecryptKey(udid), key);
}

TEST_F(OrbFileSaverTest, EveryMismatchOrDamageAnswersNone) {
  ASSERT_TRUE(OrbFileSaver::saveObject(wallet(1), "secret", true, backing));
  ASSERT_TRUE(OrbFileSaver::saveObject(wallet(2), "open", false, backing));
  // One entry is text instead of data, the next is data that is no archive, so the type check and
  // the archive check are reached separately.
  defaults.set("not_data", PlistValue("text"));
  defaults.set("garbage", PlistValue(platform::bytesOf("not an archive at all")));
  OrbSecureUDID otherInstall(defaults, [] { return std::optional<std::string>("other"); });
  // The other installation needs its own defaults file, since an identifier is kept in the
  // defaults it is built over. The last case then pairs the original entries with this foreign
  // identifier.
  platform::UserDefaults otherDefaults(dir / "other.plist");
  OrbSecureUDID other(otherDefaults, [] { return std::optional<std::string>("9B2C0000-0000-4000-8000-000000000000"); });
  // The recoveries run while the table is being filled; the loop below merely checks the results
  // and names the case that failed.
  struct Case {
    const char* name;
    std::shared_ptr<Wallet> result;
  } cases[] = {
      {"encrypted read as plain", OrbFileSaver::recoverObjectWithKey<Wallet>("secret", false, kWallet, backing)},
      {"plain read as encrypted", OrbFileSaver::recoverObjectWithKey<Wallet>("open", true, kWallet, backing)},
      {"missing key", OrbFileSaver::recoverObjectWithKey<Wallet>("nothing", false, kWallet, backing)},
      {"not data", OrbFileSaver::recoverObjectWithKey<Wallet>("not_data", false, kWallet, backing)},
      {"not an archive", OrbFileSaver::recoverObjectWithKey<Wallet>("garbage", false, kWallet, backing)},
      {"class not allowed", OrbFileSaver::recoverObjectWithKey<Wallet>("open", false, {}, backing)},
      {"another installation's key", OrbFileSaver::recoverObjectWithKey<Wallet>("secret", true, kWallet, {defaults, other})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.result);
  }
  // A null object is refused at saving, so it cannot leave an entry behind that reads back as
  // nothing.
  EXPECT_FALSE(OrbFileSaver::saveObject(nullptr, "none", false, backing));
}

TEST_F(OrbFileSaverTest, WithoutAnIdentifierOnlyPlainEntriesWork) {
  platform::UserDefaults fresh(dir / "fresh.plist");
  auto none = [] { return std::optional<std::string>(); };
  // Both suppliers answer nothing, so there is no identifier to derive a key from.
  OrbSecureUDID missing(fresh, none, none);
  EXPECT_FALSE(OrbFileSaver::initializeFileSaver(missing));
  // An encrypted save without a key fails outright; it does not fall back to writing the wallet
  // unencrypted.
  EXPECT_FALSE(OrbFileSaver::saveObject(wallet(3), "k", true, {fresh, missing}));
  EXPECT_FALSE(fresh.contains("k")) << "nothing is written";
  EXPECT_TRUE(OrbFileSaver::saveObject(wallet(3), "k", false, {fresh, missing}));
}

TEST_F(OrbFileSaverTest, NeitherTheKeyNorTheIdentifierReachesTheConsole) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  OrbFileSaver::saveObject(wallet(5), "a", true, backing);
  OrbFileSaver::recoverObjectWithKey<Wallet>("a", true, kWallet, backing);
  OrbFileSaver::recoverObjectWithKey<Wallet>("a", false, kWallet, backing);
  // 31 bytes is not a multiple of the 16-byte AES block, so the next recovery fails in decryption
  // and any message from that path is captured too.
  defaults.set("a", PlistValue(platform::Bytes(31, 1)));
  OrbFileSaver::recoverObjectWithKey<Wallet>("a", true, kWallet, backing);
  const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  // The key is raw bytes, so a printed key would most likely appear as hexadecimal text; that form
  // is searched for.
  const std::string keyHex = platform::Hex::encode(platform::Digest::sha256(std::string_view(kIdentifier)));
  EXPECT_EQ(out.find(kIdentifier), std::string::npos) << out;
  EXPECT_EQ(out.find(keyHex), std::string::npos) << out;
}

TEST(HexadecimalText, EncodesAndDecodesAsTheStoreAndLevelsExpect) {
  EXPECT_EQ(NSDataConversion::hexadecimalString(platform::Bytes{}), "");
  EXPECT_EQ(NSDataConversion::hexadecimalString(platform::Bytes{0x0a, 0xff, 0x00}), "0aff00");
  // The pair "0a" gives 10 and the unpaired last digit is dropped.
  EXPECT_EQ(NSStringConversion::decodeFromHexadecimal("0a1"), (std::vector<std::uint8_t>{10}));
  // Byte 1 has to be written as "01": without the leading zero the pairs would shift and 254 would
  // not come back.
  EXPECT_EQ(NSStringConversion::decodeFromHexadecimal(NSDataConversion::hexadecimalString(platform::Bytes{1, 254})),
            (std::vector<std::uint8_t>{1, 254}));
}

}  // namespace
}  // namespace velkor
