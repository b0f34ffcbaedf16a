/*
 * Runs AES-CBC through one function for both directions, which checks the lengths, drives
 * OpenSSL's init, update and final steps in that order, and reports failures as a CryptoResult
 * with a message.
 */
#include "platform/crypto/AesCbc.hpp"

#include <memory>
#include <string>

#include <openssl/evp.h>

namespace velkor::platform {
namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

CryptoResult run(bool encrypting, ByteView key, ByteView iv, ByteView input) {
  const char* what = encrypting ? "AesCbc::encrypt" : "AesCbc::decrypt";
  const EVP_CIPHER* cipher = nullptr;
  // OpenSSL takes the key and vector as bare pointers and reads as many bytes as the cipher needs,
  // so both lengths must be checked first.
  if (key.size() == 16) cipher = EVP_aes_128_cbc();
  else if (key.size() == 32) cipher = EVP_aes_256_cbc();
  else return CryptoResult::failure(std::string(what) + ": key must be 16 or 32 bytes, got " + std::to_string(key.size()));
  if (iv.size() != AesCbc::kBlockSize) {
    return CryptoResult::failure(std::string(what) + ": initialisation vector must be 16 bytes, got " +
                                 std::to_string(iv.size()));
  }
  // Padding adds 1 to 16 bytes, so even an empty plaintext encrypts to one block and an empty
  // ciphertext cannot be valid.
  if (!encrypting && (input.empty() || input.size() % AesCbc::kBlockSize != 0)) {
    return CryptoResult::failure(std::string(what) + ": ciphertext of " + std::to_string(input.size()) +
                                 " bytes is not a whole number of blocks");
  }
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypting ? 1 : 0) != 1) {
    return CryptoResult::failure(std::string(what) + ": cipher set-up failed");
  }
  // Leaves room for the padding: 20 bytes of plaintext get 36 here and use 32, 16 from the update
  // and 16 from the final step.
  Bytes out(input.size() + AesCbc::kBlockSize);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return CryptoResult::failure(std::string(what) + ": cipher update failed");
  }
  // When decrypting, OpenSSL holds the last block back until this step, which checks and strips
  // its padding. On failure the partial output is dropped.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    return CryptoResult::failure(std::string(what) + (encrypting ? ": final block failed" : ": bad padding (wrong key or damaged data)"));
  }
  out.resize(static_cast<std::size_t>(written + last));
  return CryptoResult::success(std::move(out));
}

}  // namespace

CryptoResult AesCbc::encrypt(ByteView key, ByteView iv, ByteView plaintext) { return run(true, key, iv, plaintext); }
CryptoResult AesCbc::decrypt(ByteView key, ByteView iv, ByteView ciphertext) { return run(false, key, iv, ciphertext); }

}  // namespace velkor::platform
