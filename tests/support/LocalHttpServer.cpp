#include "support/LocalHttpServer.hpp"

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace velkor::test {

namespace {

// A throw-away key and a certificate for 127.0.0.1 signed by itself, as PEM files in `dir`.
void writeSelfSignedCertificate(const std::filesystem::path& dir) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("LocalHttpServer: could not make a test key");
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600 * 24);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  // The address matches, so only the missing trust can make a client refuse it.
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
  }
  X509_sign(cert, key, EVP_sha256());
  FILE* c = std::fopen((dir / "cert.pem").c_str(), "w");
  FILE* k = std::fopen((dir / "key.pem").c_str(), "w");
  if (c) PEM_write_X509(c, cert);
  if (k) PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
  if (c) std::fclose(c);
  if (k) std::fclose(k);
  X509_free(cert);
  EVP_PKEY_free(key);
}

}  // namespace

LocalHttpServer::LocalHttpServer(Tls tls) : tls_(tls == Tls::SelfSigned) {
  if (tls_) {
    std::random_device random;
    certificateDir_ = std::filesystem::temp_directory_path() / ("velkor-tls-" + std::to_string(random()));
    std::filesystem::create_directories(certificateDir_);
    writeSelfSignedCertificate(certificateDir_);
    server_ = std::make_unique<httplib::SSLServer>((certificateDir_ / "cert.pem").c_str(),
                                                   (certificateDir_ / "key.pem").c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LocalHttpServer: could not bind a loopback port");
}

LocalHttpServer::~LocalHttpServer() {
  stop();
  if (!certificateDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(certificateDir_, ec);
  }
}

void LocalHttpServer::start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // The socket already listens since bind; wait only until the accept loop runs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

void LocalHttpServer::stop() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

}  // namespace velkor::test
