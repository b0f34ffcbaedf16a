// The staging store of the best-times table for tests: local stores in a temporary data root with
// their own keychain, a network clock set by hand, and, for the integration tests, remote stores
// on a long-task queue of the test's against the local cloud (CloudTablesTestbed).
#pragma once

#include <memory>
#include <string>

#include "common/NetworkClock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/system/Keychain.hpp"
#include "rankings/RDStagingFactory.hpp"
#include "rankings/SinglePlayerReplaceRule.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

inline constexpr const char* kBestTimes = "velkor_single_player_best_times_prod";

inline RDStagingDataStructure bestTime(const std::string& player, const std::string& level, float time,
                                       std::optional<std::string> frames = std::nullopt, const std::string& hacker = "0") {
  return RDStagingDataStructure::entryWithKeys({{"player_id", player}, {"best_time_id", level}}, time, std::move(frames),
                                               {{"bike", "4"}, {"hacker", hacker}});
}

inline RDStagingKeys keysOf(const std::string& player, const std::string& level) {
  return {{"player_id", player}, {"best_time_id", level}};
}

struct LocalStaging {
  TempDir dir;
  platform::Keychain keychain{dir / "Keychain"};

  RDStagingLocalStorage::Collaborators local(platform::Keychain* other = nullptr) {
    RDStagingLocalStorage::Collaborators c;
    c.documents = dir / "Documents";
    c.keychain = other ? other : &keychain;
    return c;
  }
  std::shared_ptr<RDStagingLocalStorage> open(const std::string& table = std::string(kBestTimes) + "AllBike",
                                              platform::Keychain* other = nullptr) {
    return std::make_shared<RDStagingLocalStorage>(table, std::vector<std::string>{"player_id", "best_time_id"},
                                                   "time", "frames", std::vector<std::string>{"bike", "hacker"},
                                                   local(other));
  }
};

/// Pumps the main run loop until `done` holds (real time, generous: the machine may be loaded).
inline bool pumpUntil(const std::function<bool()>& done) { return platform::RunLoop::main().runUntil(done, 60); }

}  // namespace velkor::test
