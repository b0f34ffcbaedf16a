// Runs the token-vending stand-in by hand: prints its credential_host line, then each device it
// registers and each set of credentials it issues (never a key), until interrupted.
//   velkor-token-server [--fail | --garbage | --short-expiry]
#include <csignal>
#include <cstring>
#include <iostream>

#include "servers/TokenVendingServer.hpp"

int main(int argc, char** argv) {
  using velkor::test::TokenVendingServer;
  TokenVendingServer::Mode mode = TokenVendingServer::Mode::Normal;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fail") == 0) {
      mode = TokenVendingServer::Mode::Fail;
    } else if (std::strcmp(argv[i], "--garbage") == 0) {
      mode = TokenVendingServer::Mode::Garbage;
    } else if (std::strcmp(argv[i], "--short-expiry") == 0) {
      mode = TokenVendingServer::Mode::ShortExpiry;
    } else {
      std::cerr << "velkor-token-server: unknown option " << argv[i] << "\n";
      return 2;
    }
  }
  // Blocked before the server's threads start, so that only sigwait takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  TokenVendingServer server(&std::cout);
  server.setMode(mode);
  server.start();
  std::cout << "credential_host = " << server.host() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
