#include "support/LocalHttpServer.hpp"

#include <chrono>
#include <stdexcept>

namespace velkor::test {

LocalHttpServer::LocalHttpServer() {
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LocalHttpServer: could not bind a loopback port");
}

LocalHttpServer::~LocalHttpServer() { stop(); }

void LocalHttpServer::start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // The socket already listens since bind; wait only until the accept loop runs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

void LocalHttpServer::stop() {
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
}

}  // namespace velkor::test
