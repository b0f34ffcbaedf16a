/*
 * Hashes a whole buffer in one OpenSSL call. The public methods differ in the algorithm and in the
 * name that a thrown error carries.
 */
#include "platform/crypto/Digest.hpp"

#include <stdexcept>
#include <string>

#include <openssl/evp.h>

namespace velkor::platform {
namespace {

Bytes digest(const EVP_MD* md, ByteView data, const char* name) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  // EVP_Digest only fails on allocation failure or a broken OpenSSL install.
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) {
    throw std::runtime_error(std::string("Digest: ") + name + " failed inside OpenSSL");
  }
  // The buffer starts at OpenSSL's largest digest size, 64 bytes, and is cut to the length written
  // to size, such as 32 for SHA-256.
  out.resize(size);
  return out;
}

}  // namespace

Bytes Digest::md5(ByteView data) { return digest(EVP_md5(), data, "MD5"); }
Bytes Digest::sha1(ByteView data) { return digest(EVP_sha1(), data, "SHA-1"); }
Bytes Digest::sha256(ByteView data) { return digest(EVP_sha256(), data, "SHA-256"); }

}  // namespace velkor::platform
