// The write path of a staging table: a record is staged as pending in the local store when the
// owner's replace rule lets it replace the stored one, then every pending row goes up. A row stops
// being pending when its upload succeeds or the cloud table already holds a better value; any other
// failure keeps it for the next write. Nothing is reported to the caller.
#pragma once

#include <memory>
#include <vector>

#include "rankings/RDStagingDataStructure.hpp"
#include "rankings/RDStagingLocalStorage.hpp"
#include "rankings/RDStagingRemoteStorage.hpp"

namespace velkor {

class RDStagingWriter {
 public:
  RDStagingWriter(std::shared_ptr<RDStagingLocalStorage> localStorage,
                  std::shared_ptr<RDStagingRemoteStorage> remoteStorage, RDStagingCriteria criteria);

  /// Stages the record, then uploads every pending row. Runs on the caller's thread.
  void write(const RDStagingDataStructure& record);
  /// Stages each record in order, then one upload of every pending row.
  void writeEntries(const std::vector<RDStagingDataStructure>& records);
  void stage(const RDStagingDataStructure& record);
  void tryUpload();

  RDStagingLocalStorage& localStorage() const { return *localStorage_; }
  RDStagingRemoteStorage& remoteStorage() const { return *remoteStorage_; }

 private:
  std::shared_ptr<RDStagingLocalStorage> localStorage_;
  std::shared_ptr<RDStagingRemoteStorage> remoteStorage_;
  RDStagingCriteria criteria_;
};

}  // namespace velkor
