// An in-process HTTP server on a free 127.0.0.1 port for tests: add routes to server(), then
// start(); it stops and joins its thread when the object goes away.
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace velkor::test {

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  /// Register handlers here before start().
  httplib::Server& server() { return server_; }
  /// Begins serving; returns once requests are accepted.
  void start();
  void stop();

  int port() const { return port_; }
  /// "http://127.0.0.1:PORT"
  std::string endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace velkor::test
