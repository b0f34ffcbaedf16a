// One client of the local cloud for the multiplayer tests: its keychain, cache and outbox, session
// logic and synchroniser in a folder of its own, with the pushes it sends kept instead of queued.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "support/CloudTablesTestbed.hpp"

namespace velkor::test {

/// One client of the local cloud: its cache and outbox, session logic and synchroniser. `offline`
/// points the tables at a port nobody answers.
struct MultiplayerClient {
  MultiplayerClient(CloudTablesTestbed& cloud, platform::DispatchQueue& main, bool offline) {
    settings = cloud.settings;
    if (offline) settings.set("cloud_table_host", "http://127.0.0.1:" + std::to_string(LocalServer::freePort()));
    AmazonClientManager::Collaborators c;
    c.keychain = &keychain;
    c.settings = &settings;
    c.performance = &cloud.performance;
    manager = std::make_unique<AmazonClientManager>(c);
    manager->setCredentialValidationProblemHandler([] {});
    MultiplayerDBManager::Environment e;
    e.database = &database;
    e.configuration = &configuration;
    e.performance = &cloud.performance;
    e.queues = &queues;
    e.mainQueue = &main;
    store = std::make_unique<MultiplayerDBManager>(e);
    GameSessionLogic::Environment l;
    l.cloud = collaborators();
    l.store = store.get();
    l.configuration = &configuration;
    l.log = [](const std::string&) {};
    logic = std::make_unique<GameSessionLogic>(l);
    GameSyncronizer::Environment s;
    s.queues = &queues;
    s.logic = logic.get();
    s.store = store.get();
    s.cloud = collaborators();
    s.mainQueue = &main;
    s.sendMessage = [this](const std::string& m) {
      std::lock_guard lock(pushLock);
      pushes.push_back(m);
    };
    s.newTurnLevel.achievementWins = [] { return 0; };
    sync = std::make_unique<GameSyncronizer>(s);
  }
  /// No file; every achievement an invitation counts for is still to be completed.
  static MultiplayerConfiguration::Environment configurationEnvironment() {
    MultiplayerConfiguration::Environment e;
    e.achievementPending = [](const std::string&) { return true; };
    return e;
  }
  ~MultiplayerClient() { sync->waitUntilIdle(); }
  CloudTablesCollaborators collaborators() {
    return {manager.get(), &settings, nullptr, {}, store.get(), &configuration};
  }

  TempDir dir;
  platform::Keychain keychain{dir / "Keychain"};
  platform::ServiceSettings settings;
  std::unique_ptr<AmazonClientManager> manager;
  MultiplayerLocalDB database{MultiplayerLocalDB::Folders{dir / "Documents", dir / "Caches"}};
  MultiplayerConfiguration configuration{configurationEnvironment()};
  GameThreadManager queues;
  std::unique_ptr<MultiplayerDBManager> store;
  std::unique_ptr<GameSessionLogic> logic;
  std::unique_ptr<GameSyncronizer> sync;
  std::mutex pushLock;
  std::vector<std::string> pushes;

  std::vector<std::string> pushesSent() {
    std::lock_guard lock(pushLock);
    return pushes;
  }
};

}  // namespace velkor::test
