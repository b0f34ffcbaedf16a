/*
 * Computes keyed digests with OpenSSL's one-call HMAC. Both public methods pass through one
 * helper, which throws instead of returning an empty code when OpenSSL fails.
 */
#include "platform/crypto/Hmac.hpp"

#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace velkor::platform {
namespace {

Bytes hmac(const EVP_MD* md, ByteView key, ByteView data, const char* name) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  // HMAC wants a non-null key pointer even for an empty key.
  static const unsigned char kEmpty = 0;
  const unsigned char* keyData = key.empty() ? &kEmpty : key.data();
  if (!HMAC(md, keyData, static_cast<int>(key.size()), data.data(), data.size(), out.data(), &size)) {
    throw std::runtime_error(std::string("Hmac: ") + name + " failed inside OpenSSL");
  }
  // HMAC has stored the code's real length in size, so the unused tail of the maximum-size buffer
  // is dropped here: 20 bytes stay for SHA-1.
  out.resize(size);
  return out;
}

}  // namespace

Bytes Hmac::sha1(ByteView key, ByteView data) { return hmac(EVP_sha1(), key, data, "HMAC-SHA1"); }
Bytes Hmac::sha256(ByteView key, ByteView data) { return hmac(EVP_sha256(), key, data, "HMAC-SHA256"); }

}  // namespace velkor::platform
