// The cloud behind the multiplayer tables, for tests: our token server, the local cloud table and
// queue servers with the game's tables and queues, and a client manager over them that keeps its
// keychain in a folder of its own. The problem notice is silenced.
#pragma once

#include <memory>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

struct CloudTablesTestbed {
  CloudTablesTestbed() {
    tokens.start();
    queues = CloudProvisioning::provision(table->endpoint(), queue->endpoint());
    settings.set("credential_host", tokens.host());
    settings.set("cloud_table_host", table->endpoint());
    settings.set("queue_host", queue->endpoint());
    settings.set("push_queue_url", queues.pushQueueUrl);
    AmazonClientManager::Collaborators c;
    c.keychain = &keychain;
    c.settings = &settings;
    c.performance = &performance;
    manager = std::make_unique<AmazonClientManager>(c);
    manager->setCredentialValidationProblemHandler([] {});
  }

  TokenVendingServer tokens;
  std::unique_ptr<LocalServer> table = LocalServer::cloudTable();
  std::unique_ptr<LocalServer> queue = LocalServer::queue();
  CloudProvisioning::Queues queues;
  TempDir dir;
  platform::Keychain keychain{dir / "Keychain"};
  platform::ServiceSettings settings;
  PerformanceManager performance;
  std::unique_ptr<AmazonClientManager> manager;
};

}  // namespace velkor::test
