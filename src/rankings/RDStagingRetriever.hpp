// The read path of a staging table: answers from the local store when that is enough and
// refreshes it from the cloud table, the metadata of a key set when fewer than two local rows are
// known or the set's last refresh is older than 120 s of network time, and one record's data when
// the local row has none or the caller forces it. A cloud record replaces a local row only when
// the owner's replace rule allows. Immediate answers come on the caller's thread, answers after a
// cloud call on the result queue of the remote store (the main queue).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rankings/RDStagingCache.hpp"
#include "rankings/RDStagingDataStructure.hpp"
#include "rankings/RDStagingLocalStorage.hpp"
#include "rankings/RDStagingRemoteStorage.hpp"

namespace velkor {

class NetworkClock;

class RDStagingRetriever {
 public:
  static constexpr double kRefreshSeconds = 120;
  /// The code of a download that answered without a record.
  static constexpr int kNoRecord = -1;

  using Success = std::function<void(const RDStagingDataStructure& record)>;
  using Failure = std::function<void(int code)>;
  using EntriesSuccess = std::function<void(const std::vector<RDStagingDataStructure>& records)>;
  using EntriesFailure = std::function<void()>;

  /// `clock` unset: the application's network clock.
  RDStagingRetriever(std::shared_ptr<RDStagingLocalStorage> localStorage,
                     std::shared_ptr<RDStagingRemoteStorage> remoteStorage, RDStagingCriteria criteria,
                     std::shared_ptr<RDStagingCache> cache, const NetworkClock* clock = nullptr);

  /// Exactly one of the two blocks runs.
  void getData(const RDStagingKeys& keys, bool forcedRemote, Success success, Failure failure);
  /// At most one of the two blocks runs; the records come in the order of `keys`, then the cloud's.
  void retrieveEntries(const std::vector<RDStagingKeys>& keys, EntriesSuccess success, EntriesFailure failure,
                       const std::optional<std::string>& cacheKey);
  bool cached(const std::optional<std::string>& cacheKey);
  void updateLocalEntries(const std::vector<RDStagingKeys>& keys, EntriesSuccess success, EntriesFailure failure,
                          const std::optional<std::string>& cacheKey);
  /// Saves, as not pending, every cloud record that has no local row or that the replace rule
  /// prefers; the local records that stay, then the accepted cloud records.
  std::vector<RDStagingDataStructure> updateLocalEntries(const std::vector<RDStagingDataStructure>& local,
                                                         const std::vector<RDStagingDataStructure>& remote);

  bool dirty() const { return dirty_; }
  RDStagingLocalStorage& localStorage() const { return *localStorage_; }
  RDStagingRemoteStorage& remoteStorage() const { return *remoteStorage_; }

 private:
  std::vector<RDStagingDataStructure> localRecords(const std::vector<RDStagingKeys>& keys);
  double now() const;

  bool dirty_ = false;
  std::shared_ptr<RDStagingLocalStorage> localStorage_;
  std::shared_ptr<RDStagingRemoteStorage> remoteStorage_;
  RDStagingCriteria criteria_;
  std::shared_ptr<RDStagingCache> cache_;
  const NetworkClock* clock_;
};

}  // namespace velkor
