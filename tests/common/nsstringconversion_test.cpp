#include "common/NSStringConversion.hpp"

#include <gtest/gtest.h>

namespace velkor {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(NSStringConversion, DecodesPairsInEitherCase) {
  EXPECT_EQ(NSStringConversion::decodeFromHexadecimal("42100000"), (Bytes{0x42, 0x10, 0x00, 0x00}));
  EXPECT_EQ(NSStringConversion::decodeFromHexadecimal("fFaB09"), (Bytes{0xff, 0xab, 0x09}));
  EXPECT_TRUE(NSStringConversion::decodeFromHexadecimal("").empty());
}

TEST(NSStringConversion, IgnoresAnOddLastDigit) {
  EXPECT_EQ(NSStringConversion::decodeFromHexadecimal("abc"), (Bytes{0xab}));
  EXPECT_TRUE(NSStringConversion::decodeFromHexadecimal("7").empty());
}

TEST(NSStringConversion, NonHexPairsGiveTheirLeadingDigitOrZero) {
  // "1g" keeps its valid leading digit, "g1" and "zz" have none; the length still halves.
  EXPECT_EQ(NSStringConversion::decodeFromHexadecimal("1gg1zz0a"), (Bytes{0x01, 0x00, 0x00, 0x0a}));
}

}  // namespace
}  // namespace velkor
