// The description of one cloud table of the staging store, and the maker of its parts: local
// stores (each its own file, named after the table and a suffix), remote stores on a queue of the
// owner's, writers, and retrievers that all share the factory's refresh times.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rankings/RDStagingCache.hpp"
#include "rankings/RDStagingLocalStorage.hpp"
#include "rankings/RDStagingRemoteStorage.hpp"
#include "rankings/RDStagingRetriever.hpp"
#include "rankings/RDStagingWriter.hpp"

namespace velkor {

namespace platform {
class ServiceSettings;
}

class RDStagingFactory {
 public:
  /// What the parts work with; each one left unset is the application's.
  struct Collaborators {
    RDStagingLocalStorage::Collaborators local;
    RDStagingRemoteStorage::Collaborators remote;
  };

  static std::shared_ptr<RDStagingFactory> factoryWithTableName(std::string tableName, std::vector<std::string> keyNames,
                                                                std::string conditionKeyName, std::string dataName,
                                                                std::vector<std::string> additionalColumns,
                                                                Collaborators collaborators);
  /// The single-player best times: the table of the `best_times_table` setting (unset: the shared
  /// settings), keys "player_id" and "best_time_id", condition "time", data "frames", metadata
  /// "bike" and "hacker".
  static std::shared_ptr<RDStagingFactory> bestTimes(const platform::ServiceSettings* settings,
                                                     Collaborators collaborators);

  std::shared_ptr<RDStagingLocalStorage> localStorageWithTableNameSuffix(const std::string& suffix) const;
  std::shared_ptr<RDStagingLocalStorage> localStorageWithTableName(const std::string& tableName) const;
  std::shared_ptr<RDStagingRemoteStorage> remoteStorageWithLongTaskQueue(
      std::shared_ptr<platform::SerialQueue> queue) const;
  std::shared_ptr<RDStagingRetriever> createRetrieverWithCriteria(RDStagingCriteria criteria,
                                                                  std::shared_ptr<RDStagingLocalStorage> localStorage,
                                                                  std::shared_ptr<RDStagingRemoteStorage> remoteStorage) const;
  std::shared_ptr<RDStagingWriter> createWriterWithCriteria(RDStagingCriteria criteria,
                                                            std::shared_ptr<RDStagingLocalStorage> localStorage,
                                                            std::shared_ptr<RDStagingRemoteStorage> remoteStorage) const;

  const std::string& tableName() const { return tableName_; }
  const std::string& conditionKey() const { return conditionKey_; }
  const std::string& dataKey() const { return dataKey_; }
  const std::vector<std::string>& additionalColumns() const { return additionalColumns_; }
  const std::vector<std::string>& keyNames() const { return keyNames_; }
  /// Shared by every retriever this factory makes, for the factory's whole life.
  const std::shared_ptr<RDStagingCache>& cache() const { return cache_; }

 private:
  RDStagingFactory() = default;

  std::string tableName_;
  std::string conditionKey_;
  std::string dataKey_;
  std::vector<std::string> additionalColumns_;
  std::vector<std::string> keyNames_;
  std::shared_ptr<RDStagingCache> cache_;
  Collaborators collaborators_;
};

}  // namespace velkor
