// An in-process HTTP server on a free 127.0.0.1 port for tests: add routes to server(), then
// start(); it stops and joins its thread when the object goes away. With Tls::SelfSigned it
// serves HTTPS under a certificate made for it on the spot, which no client trusts.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace velkor::test {

class LocalHttpServer {
 public:
  enum class Tls { Off, SelfSigned };
  explicit LocalHttpServer(Tls tls = Tls::Off);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  /// Register handlers here before start().
  httplib::Server& server() { return *server_; }
  /// Begins serving; returns once requests are accepted.
  void start();
  void stop();

  int port() const { return port_; }
  /// The PEM certificate the server presents (with TLS; empty without), for a client told to trust it.
  std::filesystem::path certificateFile() const { return tls_ ? certificateDir_ / "cert.pem" : std::filesystem::path(); }
  /// "http://127.0.0.1:PORT" (https with TLS)
  std::string endpoint() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
  }

 private:
  bool tls_ = false;
  std::filesystem::path certificateDir_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace velkor::test
