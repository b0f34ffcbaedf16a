// Runs the data API stand-in by hand: `velkor-data-api-server` prints its `data_api_host` and
// `data_api_secret` lines, then every exchange and item request, until interrupted.
#include <csignal>
#include <iostream>

#include "servers/DataApiServer.hpp"

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << "usage: velkor-data-api-server" << std::endl;
    return 2;
  }
  // Blocked before the server's threads start, so that only sigwait takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  velkor::test::DataApiServer server(velkor::test::DataApiServer::kConsumerSecret, &std::cout);
  server.start();
  std::cout << "data_api_host = " << server.host() << std::endl;
  std::cout << "data_api_secret = " << server.consumerSecret() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
