/*
 * Turns bytes into hexadecimal text and back by table lookup and digit arithmetic, with decoding
 * refusing the whole text at the first bad pair.
 */
#include "platform/crypto/Hex.hpp"

namespace velkor::platform {
namespace {

// Gives 0 to 15 for a digit of either case and -1 for anything else, which decode relies on to
// spot bad input.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Hex::encode(ByteView data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(data.size() * 2);
  for (std::uint8_t b : data) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0f]);
  }
  return out;
}

CryptoResult Hex::decode(std::string_view text) {
  if (text.size() % 2 != 0) return CryptoResult::failure("Hex::decode: odd number of digits (" + std::to_string(text.size()) + ")");
  Bytes out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = digitValue(text[i]);
    const int lo = digitValue(text[i + 1]);
    // The offset names the first bad character of the pair: "1g" reports 1, "g1" reports 0.
    if (hi < 0 || lo < 0) return CryptoResult::failure("Hex::decode: not a hexadecimal digit at offset " + std::to_string(hi < 0 ? i : i + 1));
    // For "7f" this is 7 * 16 + 15 = 127. Empty text skips the loop and succeeds with no bytes.
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return CryptoResult::success(std::move(out));
}

}  // namespace velkor::platform
