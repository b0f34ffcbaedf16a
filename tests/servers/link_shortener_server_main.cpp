// Runs the link shortener by hand: prints its link_shortener_host line, then every link it
// shortens, until interrupted.
#include <csignal>
#include <iostream>

#include "servers/LinkShortenerServer.hpp"

int main() {
  // Blocked before the server's threads start, so that only sigwait takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  velkor::test::LinkShortenerServer server(&std::cout);
  server.start();
  std::cout << "link_shortener_host = " << server.host() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
