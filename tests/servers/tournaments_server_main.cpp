// Runs the tournaments server by hand: `velkor-tournaments-server [FIXTURES]` (a fixture folder,
// by default tests/servers/tournaments; tests/servers/tournaments-details joins every new player
// to running, spent and ended tournaments) prints its services.conf lines, then every request's
// route and status, until interrupted. The switches answer under "/_control/" (clock?advance=S,
// end_tournament?id=ID, garage?name=NAME (the garages.json garage of players made next),
// answer?route=R&kind=status|no_reply|hang|not_json|body&status=N&body=JSON,
// signature?mode=right|none|wrong_hash|wrong_mac, requests).
#include <csignal>
#include <iostream>

#include "servers/TournamentsServer.hpp"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]) == "--help")) {
    std::cerr << "usage: velkor-tournaments-server [FIXTURES]" << std::endl;
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : velkor::test::TournamentsServer::fixtureFolder();
  std::string error;
  auto fixture = velkor::test::TournamentsServer::loadFixture(folder, &error);
  if (!fixture) {
    std::cerr << "velkor-tournaments-server: " << error << std::endl;
    return 2;
  }
  // Blocked before the server's threads start, so that only sigwait takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  velkor::test::TournamentsServer::Options options;
  options.controlRoutes = true;
  velkor::test::TournamentsServer server(std::move(*fixture), options, &std::cout);
  server.start();
  std::cout << server.servicesConf() << std::flush;
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
