// Runs the Graph host by hand: `velkor-graph-server [FIXTURE]` (a fixture name under
// tests/servers/graph, or a folder) prints its `facebook_graph_host` line, then every request's
// route, until interrupted.
#include <csignal>
#include <iostream>

#include "servers/GraphServer.hpp"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: velkor-graph-server [FIXTURE]" << std::endl;
    return 2;
  }
  const std::string name = argc == 2 ? argv[1] : "default";
  const std::filesystem::path folder =
      std::filesystem::is_directory(name) ? std::filesystem::path(name) : velkor::test::GraphServer::fixtureFolder(name);
  std::string error;
  auto fixture = velkor::test::GraphServer::loadFixture(folder, &error);
  if (!fixture) {
    std::cerr << "velkor-graph-server: " << error << std::endl;
    return 2;
  }
  // Blocked before the server's threads start, so that only sigwait takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  velkor::test::GraphServer server(std::move(*fixture), &std::cout);
  server.start();
  std::cout << "facebook_graph_host = " << server.host() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
