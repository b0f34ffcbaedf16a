// Runs the analytics upload stand-in by hand: prints its host setting, then every upload's
// headers and records, until interrupted.
#include <csignal>
#include <iostream>
#include <thread>

#include "servers/AnalyticsUploadServer.hpp"

int main() {
  // Blocked before the server's threads start, so that only sigwait takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  velkor::test::AnalyticsUploadServer server(&std::cout);
  server.start();
  std::cout << "analytics_host = " << server.host() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
