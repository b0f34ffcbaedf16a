// The staging store of the best-times table over the local cloud: a factory whose parts use the
// testbed's client manager, a network clock set by hand and the test's data root, and one
// long-task queue the test can suspend.
#pragma once

#include "StagingTestbed.hpp"
#include "support/CloudTablesTestbed.hpp"

namespace velkor::test {

struct CloudStaging {
  CloudTablesTestbed cloud;
  LocalStaging staging;
  std::shared_ptr<platform::ManualClock> device = std::make_shared<platform::ManualClock>(800000000.0);
  NetworkClock clock{device, nullptr};
  std::shared_ptr<platform::SerialQueue> queue = std::make_shared<platform::SerialQueue>("test.spr.longtask");
  std::shared_ptr<RDStagingFactory> factory = RDStagingFactory::bestTimes(&cloud.settings, collaborators());
  std::shared_ptr<RDStagingRemoteStorage> remote = factory->remoteStorageWithLongTaskQueue(queue);

  RDStagingFactory::Collaborators collaborators() {
    RDStagingFactory::Collaborators c;
    c.local = staging.local();
    c.remote.manager = cloud.manager.get();
    c.remote.clock = &clock;
    return c;
  }

  /// Waits until the long-task queue has run what it holds and the main queue has taken every
  /// result (the queue must not be suspended).
  void settle() {
    do {
      queue->sync([] {});
    } while (platform::RunLoop::main().pump() > 0 || queue->pendingCount() > 0);
  }

  /// Points the cloud table at a port where nothing answers (true) or back at the server (false);
  /// the clients are made again on the next call.
  void cutCloud(bool cut) {
    cloud.settings.set("cloud_table_host",
                       cut ? "http://127.0.0.1:" + std::to_string(LocalServer::freePort()) : cloud.table->endpoint());
    cloud.manager->clearCredentials();
  }

  /// Puts a record straight into the cloud table, as another player's upload would.
  void putInCloud(const RDStagingDataStructure& record) {
    bool done = false;
    remote->uploadData({record}, [&](const RDStagingDataStructure&) { done = true; },
                       [&](const RDStagingDataStructure&, const std::string& reason) {
                         ADD_FAILURE() << "seeding failed: " << reason;
                         done = true;
                       });
    settle();
    EXPECT_TRUE(done);
  }

  std::optional<platform::Item> cloudItem(const std::string& player, const std::string& level) {
    return cloud.manager->ddb()->getItem({kBestTimes,
                                          {{"player_id", platform::AttributeValue::string(player)},
                                           {"best_time_id", platform::AttributeValue::string(level)}},
                                          true,
                                          {}});
  }
  std::string cloudTime(const std::string& player, const std::string& level) {
    const auto item = cloudItem(player, level);
    if (!item || !item->count("time")) return "<none>";
    return item->at("time").value;
  }
};

}  // namespace velkor::test
