/*
 * Makes the device's random hex strings and opens the server's encrypted answers. Decryption
 * strips line breaks, decodes Base64, splits off the leading IV and turns the hex key into raw
 * bytes; a failure at any stage gives none.
 */
#include "multiplayer/data/TokenVending/Crypto.hpp"

#include <cstdlib>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/SecureRandom.hpp"

namespace velkor {

std::string Crypto::generateRandomString() { return platform::Hex::encode(platform::SecureRandom::bytes(16)); }

std::string Crypto::hexEncode(const std::string& text) { return platform::Hex::encode(platform::viewOf(text)); }

platform::Bytes Crypto::hexDecode(const std::string& text) {
  platform::Bytes out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const char pair[3] = {text[i], text[i + 1], 0};
    // A pair that is not hexadecimal, such as "zz", becomes 0 instead of an error.
    out.push_back(static_cast<std::uint8_t>(std::strtoul(pair, nullptr, 16)));
  }
  return out;
}

std::optional<platform::Bytes> Crypto::aes128Decrypt(platform::ByteView cipher, platform::ByteView key,
                                                     platform::ByteView iv) {
  // A device key must decode to exactly 16 bytes: 32 digits pass, 30 give 15 bytes and stop here.
  if (key.size() != 16) return std::nullopt;
  auto plain = platform::AesCbc::decrypt(key, iv, cipher);
  if (!plain) return std::nullopt;
  return std::move(plain).bytes();
}

std::optional<platform::Bytes> Crypto::decrypt(const std::string& base64, const std::string& deviceKey) {
  std::string text;
  for (char c : base64) {
    if (c != '\r' && c != '\n') text += c;
  }
  const auto bytes = platform::Base64::decode(text);
  // Fewer than 16 bytes cannot hold the IV, and the split below needs that many.
  if (!bytes || bytes.bytes().size() < platform::AesCbc::kBlockSize) return std::nullopt;
  const platform::ByteView all(bytes.bytes());
  return aes128Decrypt(all.subspan(platform::AesCbc::kBlockSize), hexDecode(deviceKey),
                       all.first(platform::AesCbc::kBlockSize));
}

}  // namespace velkor
