/*
 * Checks that gzip, zlib and raw deflate data all come back through the one Compression::inflate,
 * which works out the format from the bytes. Compressed samples are made on the spot, apart from
 * one fixed zlib stream. Failures are expected as a false CryptoResult with an error text, not as
 * exceptions.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/crypto/Compression.hpp"
#include "platform/crypto/SecureRandom.hpp"

namespace velkor::platform {
namespace {

// Builds 7360 bytes that repeat every 37 pieces, so they shrink well below the quarter, 1840
// bytes, that the raw test demands.
Bytes sample() {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "ghost frame " + std::to_string(i % 37) + ";";
  return bytesOf(text);
}

TEST(Compression, EveryFormRoundTripsThroughAutoDetectingInflate) {
  const Bytes plain = sample();
  const CryptoResult gz = Compression::gzip(plain);
  const CryptoResult raw = Compression::deflateRaw(plain);
  ASSERT_TRUE(gz && raw);
  // These two bytes are the gzip signature. Raw deflate has no signature, so inflate must cope
  // with its absence.
  EXPECT_EQ(gz.bytes()[0], 0x1f);
  EXPECT_EQ(gz.bytes()[1], 0x8b);
  EXPECT_LT(raw.bytes().size(), plain.size() / 4);

  EXPECT_EQ(Compression::inflate(gz.bytes()).bytes(), plain);
  EXPECT_EQ(Compression::inflate(raw.bytes()).bytes(), plain);
  EXPECT_EQ(Compression::inflateRaw(raw.bytes()).bytes(), plain);
  // Empty and incompressible inputs survive as well.
  for (const Bytes& data : {Bytes{}, SecureRandom::bytes(5000)}) {
    EXPECT_EQ(Compression::inflate(Compression::gzip(data).bytes()).bytes(), data);
    EXPECT_EQ(Compression::inflate(Compression::deflateRaw(data).bytes()).bytes(), data);
  }
}

TEST(Compression, ZlibStreamsAreRecognised) {
  // zlib-wrapped "hello" as produced by compress() at the default level.
  const Bytes zlib{0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
  const CryptoResult out = Compression::inflate(zlib);
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(textOf(out.bytes()), "hello");
}

TEST(Compression, RefusesDamagedTruncatedAndOversizedInput) {
  const Bytes gz = Compression::gzip(sample()).bytes();
  Bytes corrupt = gz;
  // Damages the middle and leaves the gzip header whole, so the input is still recognised as gzip
  // and the fault must be found while unpacking or by the checksum.
  corrupt[gz.size() / 2] ^= 0xff;
  corrupt[gz.size() / 2 + 1] ^= 0xff;
  struct Case {
    const char* name;
    CryptoResult result;
  } cases[] = {
      {"garbage", Compression::inflate(bytesOf("definitely not deflate data!"))},
      {"truncated gzip", Compression::inflate(ByteView(gz).first(gz.size() / 2))},
      {"corrupt gzip", Compression::inflate(corrupt)},
      {"empty", Compression::inflate(Bytes{})},
      {"over the output limit", Compression::inflate(gz, 100)},
      {"bad level", Compression::gzip(sample(), 42)},
  };
  // The calls already ran while the table was built. This loop only checks that each failed and
  // that its error names the class.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.result);
    EXPECT_NE(c.result.error().find("Compression::"), std::string::npos) << c.result.error();
  }
}

}  // namespace
}  // namespace velkor::platform
