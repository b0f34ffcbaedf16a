/*
 * Serves records from the local store and merges cloud answers into it. retrieveEntries hands out
 * two or more local rows at once, beside a silent refresh if one is due; with fewer, the caller
 * waits for the cloud. Both cases use the updateLocalEntries that takes keys, whose answer reloads
 * the local rows and passes them to the merging overload. The callbacks hold a copy of the
 * retriever, or just the store, so the original object may be gone when they run.
 */
#include "rankings/RDStagingRetriever.hpp"

#include "common/NSDateNtp.hpp"

namespace velkor {

RDStagingRetriever::RDStagingRetriever(std::shared_ptr<RDStagingLocalStorage> localStorage,
                                       std::shared_ptr<RDStagingRemoteStorage> remoteStorage,
                                       RDStagingCriteria criteria, std::shared_ptr<RDStagingCache> cache,
                                       const NetworkClock* clock)
    : localStorage_(std::move(localStorage)),
      remoteStorage_(std::move(remoteStorage)),
      criteria_(std::move(criteria)),
      cache_(cache ? std::move(cache) : std::make_shared<RDStagingCache>()),
      clock_(clock) {}

double RDStagingRetriever::now() const { return NSDateNtp::dateNTP(clock_ ? *clock_ : NetworkClock::shared()); }

void RDStagingRetriever::getData(const RDStagingKeys& keys, bool forcedRemote, Success success, Failure failure) {
  const auto local = localStorage_->getData(keys);
  // A row without data, or with empty data, counts as a miss and goes to the cloud like a missing
  // row.
  if (local && local->data && !local->data->empty() && !forcedRemote) {
    if (success) success(*local);
    return;
  }
  // Whatever the local row held, the downloaded record is the one to keep.
  remoteStorage_->downloadDataWithKey(
      keys,
      [store = localStorage_, success](const RDStagingDataStructure& record) {
        // The block runs before the save, so a store read inside it still finds the earlier row.
        if (success) success(record);
        store->saveAsNotPending(record);
      },
      [failure](int code) {
        if (failure) failure(code);
      });
}

std::vector<RDStagingDataStructure> RDStagingRetriever::localRecords(const std::vector<RDStagingKeys>& keys) {
  auto found = localStorage_->getMetadatas(keys);
  std::vector<RDStagingDataStructure> records;
  for (const auto& k : keys) {
    const auto it = found.find(k);
    if (it == found.end()) continue;
    records.push_back(std::move(it->second));
    // Erasing the entry makes a key listed twice give one record, not a second one from the
    // moved-out value.
    found.erase(it);
  }
  return records;
}

void RDStagingRetriever::retrieveEntries(const std::vector<RDStagingKeys>& keys, EntriesSuccess success,
                                         EntriesFailure failure, const std::optional<std::string>& cacheKey) {
  auto local = localRecords(keys);
  if (local.size() < 2) {
    updateLocalEntries(keys, std::move(success), std::move(failure), cacheKey);
    return;
  }
  // The refresh gets no blocks: its result only reaches the store, for a later call to find.
  // Without a cache key, each call refreshes.
  if (!cached(cacheKey)) updateLocalEntries(keys, nullptr, nullptr, cacheKey);
  if (success) success(local);
}

bool RDStagingRetriever::cached(const std::optional<std::string>& cacheKey) {
  if (!cacheKey) return false;
  return cache_->isGood(*cacheKey, now());
}

void RDStagingRetriever::updateLocalEntries(const std::vector<RDStagingKeys>& keys, EntriesSuccess success,
                                            EntriesFailure failure, const std::optional<std::string>& cacheKey) {
  // The copies carry clock_ as a bare pointer, so a clock passed in must outlive the download.
  remoteStorage_->downloadMetadataWithKeys(
      keys,
      [self = *this, keys, success, cacheKey](const std::vector<RDStagingDataStructure>& remote) mutable {
        if (cacheKey) self.cache_->set(*cacheKey, self.now() + kRefreshSeconds);
        // The rows are read again here, since they may have changed during the download.
        const auto merged = self.updateLocalEntries(self.localRecords(keys), remote);
        if (success) success(merged);
      },
      [self = *this, keys, success, failure, cacheKey](int) mutable {
        // Dropping the key lets the next call try the cloud again instead of waiting for the
        // expiry.
        if (cacheKey) self.cache_->remove(*cacheKey);
        const auto local = self.localRecords(keys);
        if (!local.empty()) {
          if (success) success(local);
        } else if (failure) {
          failure();
        }
      });
}

// With local A, B, C and cloud B, D, both accepted, the result is A, C, B, D.
std::vector<RDStagingDataStructure> RDStagingRetriever::updateLocalEntries(
    const std::vector<RDStagingDataStructure>& local, const std::vector<RDStagingDataStructure>& remote) {
  std::vector<std::optional<RDStagingDataStructure>> kept(local.begin(), local.end());
  std::vector<RDStagingDataStructure> accepted;
  for (const auto& cloud : remote) {
    auto match = kept.end();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
      if (*it && (*it)->keys == cloud.keys) match = it;
    }
    // Without a rule the cloud record wins. A rejected one is neither saved nor returned, and the
    // local row stays.
    if (match != kept.end() && criteria_ && !criteria_(**match, cloud)) continue;
    localStorage_->saveAsNotPending(cloud);
    if (match != kept.end()) match->reset();
    accepted.push_back(cloud);
  }
  std::vector<RDStagingDataStructure> merged;
  for (auto& record : kept) {
    if (record) merged.push_back(std::move(*record));
  }
  merged.insert(merged.end(), accepted.begin(), accepted.end());
  return merged;
}

}  // namespace velkor
