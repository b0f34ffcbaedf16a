// Runs the user-level server stand-in by hand: publishes the levels of a levels file (default:
// the sample levels of tests/data/userlevels), all featured today, prints its level_server_host
// and level_thumbnail_host lines, then each request it answers, until interrupted.
//   velkor-level-server [--levels FILE] [--not-found | --server-error | --empty | --not-json | --slow]
// A levels file is a JSON array of {"code": six letters, "title": text, "data": the level's bytes
// as hexadecimal text}.
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/crypto/Hex.hpp"
#include "servers/LevelServer.hpp"

int main(int argc, char** argv) {
  using velkor::test::LevelServer;
  LevelServer::Mode mode = LevelServer::Mode::Normal;
  std::string levelsFile = VELKOR_USER_LEVELS_FILE;
  const std::pair<const char*, LevelServer::Mode> switches[] = {
      {"--not-found", LevelServer::Mode::NotFound}, {"--server-error", LevelServer::Mode::ServerError},
      {"--empty", LevelServer::Mode::EmptyBody},    {"--not-json", LevelServer::Mode::NotJson},
      {"--slow", LevelServer::Mode::Slow}};
  for (int i = 1; i < argc; ++i) {
    bool known = false;
    for (const auto& [name, value] : switches) {
      if (std::strcmp(argv[i], name) == 0) {
        mode = value;
        known = true;
      }
    }
    if (known) continue;
    if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
      levelsFile = argv[++i];
    } else {
      std::cerr << "velkor-level-server: unknown option " << argv[i] << "\n";
      return 2;
    }
  }
  std::ifstream in(levelsFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json levels = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || !levels.is_array()) {
    std::cerr << "velkor-level-server: " << levelsFile << " is not a JSON array of levels\n";
    return 2;
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  LevelServer server(&std::cout);
  for (const auto& level : levels) {
    const auto bytes = velkor::platform::Hex::decode(level.value("data", ""));
    if (!bytes) {
      std::cerr << "velkor-level-server: level " << level.value("code", "?") << " has no hexadecimal data\n";
      return 2;
    }
    const std::string code = level.value("code", "");
    const std::string id = server.publish(code, bytes.bytes(), level.value("title", code));
    std::cout << "# code " << code << " = id " << id << std::endl;
  }
  server.setMode(mode);
  server.start();
  std::cout << "level_server_host = " << server.host() << "\n"
            << "level_thumbnail_host = " << server.thumbnailHost() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
