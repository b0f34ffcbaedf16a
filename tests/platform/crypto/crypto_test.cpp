// Known-answer tests for digests, MACs and ciphers (RFC 1321, FIPS 180-2, RFC 2202, RFC 4231,
// NIST SP 800-38A), plus Base64 (RFC 4648), hex and random bytes.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/Hmac.hpp"
#include "platform/crypto/SecureRandom.hpp"

namespace velkor::platform {
namespace {

// The result isn't checked here, so pass only valid hex with an even number of digits.
Bytes hex(std::string_view text) { return Hex::decode(text).bytes(); }
Bytes repeat(std::uint8_t b, std::size_t n) { return Bytes(n, b); }

// Expected digests are lower-case hex, the form that Hex::encode gives.
struct DigestCase {
  const char* input;
  const char* md5;
  const char* sha1;
  const char* sha256;
};

TEST(Digest, KnownAnswers) {
  // The last input is 56 bytes long. With the padding byte and the 8-byte length it needs 65
  // bytes, one more than a 64-byte block, so it exercises padding that spills into a second block.
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Hex::encode(Digest::md5(std::string_view(c.input))), c.md5);
    EXPECT_EQ(Hex::encode(Digest::sha1(std::string_view(c.input))), c.sha1);
    EXPECT_EQ(Hex::encode(Digest::sha256(std::string_view(c.input))), c.sha256);
  }
}

// Key and data are Bytes rather than text because some cases use values that aren't characters.
struct HmacCase {
  const char* name;
  Bytes key;
  Bytes data;
  const char* sha1;    // RFC 2202, empty where that RFC has no such case
  const char* sha256;  // RFC 4231
};

TEST(Hmac, KnownAnswers) {
  // The keys of 131 and 80 bytes are longer than the 64-byte block of both hashes, so HMAC must
  // hash them first. Shorter keys are padded with zeros instead.
  const HmacCase cases[] = {
      {"short key", repeat(0x0b, 20), bytesOf("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00",
       "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"text key", bytesOf("Jefe"), bytesOf("what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79",
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {"binary data", repeat(0xaa, 20), repeat(0xdd, 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3",
       "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {"key longer than a block", repeat(0xaa, 131), bytesOf("Test Using Larger Than Block-Size Key - Hash Key First"),
       "", "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {"sha1 long key", repeat(0xaa, 80), bytesOf("Test Using Larger Than Block-Size Key - Hash Key First"),
       "aa4ae5e15272d00e95705637ce8a3b55ed402112", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty expected string starts with its terminator, so the test is false and that digest is
    // skipped for the case.
    if (*c.sha1) {
      EXPECT_EQ(Hex::encode(Hmac::sha1(c.key, c.data)), c.sha1);
    }
    if (*c.sha256) {
      EXPECT_EQ(Hex::encode(Hmac::sha256(c.key, c.data)), c.sha256);
    }
  }
}

// An empty key is padded to a full block of zeros like any short key, so it must give a normal
// digest and not an error.
TEST(Hmac, EmptyKeyIsAllowed) {
  EXPECT_EQ(Hex::encode(Hmac::sha256(std::string_view(""), std::string_view(""))),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

struct AesCase {
  const char* name;
  const char* key;
  const char* ciphertext;  // the four NIST blocks, before our padding block
};

const char* kNistIv = "000102030405060708090a0b0c0d0e0f";
// Four whole blocks, 64 bytes, used with the same vector for both key sizes.
const char* kNistPlaintext =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

TEST(AesCbc, NistVectorsThenPaddingBlock) {
  const AesCase cases[] = {
      {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
      {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CryptoResult enc = AesCbc::encrypt(hex(c.key), hex(kNistIv), hex(kNistPlaintext));
    ASSERT_TRUE(enc) << enc.error();
    ASSERT_EQ(enc.bytes().size(), 80u);  // 64 bytes of data + one whole block of PKCS#7 padding
    // In CBC each block depends only on those before it, so the padding block at the end leaves
    // the first 64 bytes equal to the published ones.
    EXPECT_EQ(Hex::encode(ByteView(enc.bytes()).first(64)), c.ciphertext);
    // Decrypting also removes the padding, so exactly the 64 plaintext bytes must return.
    const CryptoResult dec = AesCbc::decrypt(hex(c.key), hex(kNistIv), enc.bytes());
    ASSERT_TRUE(dec) << dec.error();
    EXPECT_EQ(Hex::encode(dec.bytes()), kNistPlaintext);
  }
}

TEST(AesCbc, PaddingRoundTripsEveryLengthAroundABlock) {
  const Bytes key(32, 0x11), iv(16, 0);
  // Lengths just below, at and just above one and two blocks, plus empty input.
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u}) {
    SCOPED_TRACE(n);
    const Bytes plain(n, 0x5a);
    const CryptoResult enc = AesCbc::encrypt(key, iv, plain);
    ASSERT_TRUE(enc);
    // At least one padding byte is always added: 15 bytes give 16, but 16 give 32, and empty input
    // gives 16.
    EXPECT_EQ(enc.bytes().size(), (n / 16 + 1) * 16);
    EXPECT_EQ(AesCbc::decrypt(key, iv, enc.bytes()).bytes(), plain);
  }
}

TEST(AesCbc, RefusesBadInputWithAReason) {
  const Bytes key(32, 1), iv(16, 0);
  // The text is 15 bytes, so this is a single block, and the partial case below passes 15 of its
  // 16 bytes.
  const Bytes good = AesCbc::encrypt(key, iv, bytesOf("secret progress")).bytes();
  Bytes wrongKey = key;
  // One flipped bit makes the block decrypt to other bytes, and the refusal comes from their
  // padding being invalid. Another key, vector or text could by chance give valid padding, so
  // recheck this case if you change them.
  wrongKey[0] ^= 1;
  // A 24-byte key is a valid AES size in the standard, but this wrapper refuses it.
  struct Case {
    const char* name;
    CryptoResult result;
  } cases[] = {
      {"key of 24 bytes", AesCbc::encrypt(Bytes(24, 1), iv, good)},
      {"vector of 8 bytes", AesCbc::decrypt(key, Bytes(8, 0), good)},
      {"partial block", AesCbc::decrypt(key, iv, ByteView(good).first(good.size() - 1))},
      {"empty ciphertext", AesCbc::decrypt(key, iv, Bytes{})},
      {"wrong key", AesCbc::decrypt(wrongKey, iv, good)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.result);
    EXPECT_NE(c.result.error().find("AesCbc"), std::string::npos) << c.result.error();
  }
}

TEST(Base64, Rfc4648Vectors) {
  // The lengths run through every remainder by three: one byte left over gives two padding signs,
  // two give one, and none gives none.
  const std::pair<const char*, const char*> cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Base64::encode(viewOf(plain)), encoded);
    const CryptoResult back = Base64::decode(encoded);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(textOf(back.bytes()), plain);
  }
  // All 256 byte values in one buffer, so bytes above the text range make the round trip too.
  const Bytes all = [] { Bytes b; for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i)); return b; }();
  EXPECT_EQ(Base64::decode(Base64::encode(all)).bytes(), all);
}

TEST(Base64, RejectsMalformedText) {
  // In turn: too little padding, a character outside the alphabet, a space inside, padding at the
  // front and a trailing newline. White space is refused, not skipped, so callers must trim their
  // text first.
  for (const char* bad : {"Zg=", "Zm9v!A==", "Zm 9", "=Zm9", "Zm9v\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Base64::decode(bad));
  }
}

// Output is lower case, while input may mix cases. An odd number of digits or a character that
// isn't hex fails the whole decode.
TEST(Hex, EncodesLowerCaseAndDecodesStrictly) {
  EXPECT_EQ(Hex::encode(Bytes{}), "");
  EXPECT_EQ(Hex::encode(Bytes{0x00, 0x0a, 0xff, 0x7f}), "000aff7f");
  EXPECT_EQ(Hex::decode("000AfF7f").bytes(), (Bytes{0x00, 0x0a, 0xff, 0x7f}));
  EXPECT_FALSE(Hex::decode("0a1"));
  EXPECT_FALSE(Hex::decode("0g"));
}

TEST(SecureRandom, GivesFreshBytesAndVersion4Uuids) {
  EXPECT_EQ(SecureRandom::bytes(0).size(), 0u);
  // Two draws of 32 bytes matching by chance is too unlikely to matter, so equality means the
  // generator repeats itself.
  EXPECT_NE(SecureRandom::bytes(32), SecureRandom::bytes(32));
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string id = SecureRandom::uuid();
    ASSERT_EQ(id.size(), 36u);
    // Character 14 is the version digit. Character 19 holds the variant, whose top bits are 10,
    // which leaves 8, 9, A or B. Matching only capitals also fixes the letter case of the output.
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89AB").find(id[19]), std::string::npos) << id;
    for (int dash : {8, 13, 18, 23}) EXPECT_EQ(id[dash], '-');
    seen.insert(id);
  }
  // A set drops duplicates, so a size of 100 means that no two ids were the same.
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace velkor::platform
