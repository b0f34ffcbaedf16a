/*
 * Holds one table's names and collaborators and passes them on to each part it makes. Local and
 * remote stores get the same column names, so a record fits both. Retrievers and writers are
 * handed stores the caller made earlier, together with the caller's replace rule. The factory
 * keeps no reference to the parts, only the refresh cache it shares with its retrievers.
 */
#include "rankings/RDStagingFactory.hpp"

#include "platform/net/ServiceSettings.hpp"

namespace velkor {

std::shared_ptr<RDStagingFactory> RDStagingFactory::factoryWithTableName(std::string tableName,
                                                                         std::vector<std::string> keyNames,
                                                                         std::string conditionKeyName,
                                                                         std::string dataName,
                                                                         std::vector<std::string> additionalColumns,
                                                                         Collaborators collaborators) {
  // The constructor is private, so make_shared could not call it; this static member can.
  std::shared_ptr<RDStagingFactory> factory(new RDStagingFactory());
  factory->tableName_ = std::move(tableName);
  factory->keyNames_ = std::move(keyNames);
  factory->conditionKey_ = std::move(conditionKeyName);
  factory->dataKey_ = std::move(dataName);
  factory->additionalColumns_ = std::move(additionalColumns);
  factory->collaborators_ = std::move(collaborators);
  // Made once per factory: a second factory for the same table has refresh times of its own.
  factory->cache_ = std::make_shared<RDStagingCache>();
  return factory;
}

std::shared_ptr<RDStagingFactory> RDStagingFactory::bestTimes(const platform::ServiceSettings* settings,
                                                              Collaborators collaborators) {
  // Both branches are lvalues, so the reference binds to the settings themselves and no copy is
  // made.
  const platform::ServiceSettings& s = settings ? *settings : platform::ServiceSettings::shared();
  return factoryWithTableName(s.value("best_times_table"), {"player_id", "best_time_id"}, "time", "frames",
                              {"bike", "hacker"}, std::move(collaborators));
}

std::shared_ptr<RDStagingLocalStorage> RDStagingFactory::localStorageWithTableNameSuffix(const std::string& suffix) const {
  // Table "t" with suffix "_x" gives a local table "t_x", while remote stores keep the plain "t".
  // Several local stores can thus stand beside one cloud table.
  return localStorageWithTableName(tableName_ + suffix);
}

std::shared_ptr<RDStagingLocalStorage> RDStagingFactory::localStorageWithTableName(const std::string& tableName) const {
  return std::make_shared<RDStagingLocalStorage>(tableName, keyNames_, conditionKey_, dataKey_, additionalColumns_,
                                                 collaborators_.local);
}

std::shared_ptr<RDStagingRemoteStorage> RDStagingFactory::remoteStorageWithLongTaskQueue(
    std::shared_ptr<platform::SerialQueue> queue) const {
  return std::make_shared<RDStagingRemoteStorage>(tableName_, keyNames_, conditionKey_, dataKey_, additionalColumns_,
                                                  std::move(queue), collaborators_.remote);
}

std::shared_ptr<RDStagingRetriever> RDStagingFactory::createRetrieverWithCriteria(
    RDStagingCriteria criteria, std::shared_ptr<RDStagingLocalStorage> localStorage,
    std::shared_ptr<RDStagingRemoteStorage> remoteStorage) const {
  // Passing the same cache_ each time lets one retriever's refresh count for the others. The clock
  // is the one given to the remote stores too.
  return std::make_shared<RDStagingRetriever>(std::move(localStorage), std::move(remoteStorage), std::move(criteria),
                                              cache_, collaborators_.remote.clock);
}

std::shared_ptr<RDStagingWriter> RDStagingFactory::createWriterWithCriteria(
    RDStagingCriteria criteria, std::shared_ptr<RDStagingLocalStorage> localStorage,
    std::shared_ptr<RDStagingRemoteStorage> remoteStorage) const {
  return std::make_shared<RDStagingWriter>(std::move(localStorage), std::move(remoteStorage), std::move(criteria));
}

}  // namespace velkor
