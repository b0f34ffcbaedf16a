/*
 * Encodes and strictly decodes padded Base64 with OpenSSL's block functions, checking the text
 * itself before handing it over.
 */
#include "platform/crypto/Base64.hpp"

#include <openssl/evp.h>

namespace velkor::platform {
namespace {

bool isAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::encode(ByteView data) {
  // Four characters for each three bytes, rounded up, plus one for the NUL that EVP_EncodeBlock
  // writes: 4 bytes need 9, and the resize leaves 8.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

CryptoResult Base64::decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return CryptoResult::failure("Base64::decode: length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
  // EVP_DecodeBlock tolerates white space at the ends, so it is refused here first. '=' is outside
  // the alphabet, so `A===` fails at offset 1.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!isAlphabet(text[i])) {
      return CryptoResult::failure("Base64::decode: invalid character at offset " + std::to_string(i));
    }
  }
  // Sized for whole groups: `QQ==` decodes to 3 bytes, and dropping 2 for the padding leaves 1.
  Bytes out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return CryptoResult::failure("Base64::decode: malformed input");
  // EVP_DecodeBlock counts padding as zero bytes; drop them.
  out.resize(static_cast<std::size_t>(n) - padding);
  return CryptoResult::success(std::move(out));
}

}  // namespace velkor::platform
