#include "rankings/RDStagingWriter.hpp"

namespace velkor {

namespace {
constexpr const char* kBetterValueStored = "ConditionalCheckFailedException";
}

RDStagingWriter::RDStagingWriter(std::shared_ptr<RDStagingLocalStorage> localStorage,
                                 std::shared_ptr<RDStagingRemoteStorage> remoteStorage, RDStagingCriteria criteria)
    : localStorage_(std::move(localStorage)), remoteStorage_(std::move(remoteStorage)), criteria_(std::move(criteria)) {}

void RDStagingWriter::write(const RDStagingDataStructure& record) {
  stage(record);
  tryUpload();
}

void RDStagingWriter::writeEntries(const std::vector<RDStagingDataStructure>& records) {
  for (const auto& record : records) stage(record);
  tryUpload();
}

void RDStagingWriter::stage(const RDStagingDataStructure& record) {
  const auto stored = localStorage_->getMetadata(record.keys);
  if (stored && criteria_ && !criteria_(*stored, record)) return;
  localStorage_->saveAsPending(record);
}

void RDStagingWriter::tryUpload() {
  const auto pending = localStorage_->getPending();
  if (pending.empty()) return;
  // The flag is cleared only while the row still holds what went up: a record staged again
  // meanwhile stays pending for the next upload. A store that is gone by then has nothing to clear.
  std::weak_ptr<RDStagingLocalStorage> local = localStorage_;
  remoteStorage_->uploadData(
      pending,
      [local](const RDStagingDataStructure& record) {
        if (auto store = local.lock()) store->markAsNotPendingIfUnchanged(record);
      },
      [local](const RDStagingDataStructure& record, const std::string& reason) {
        if (reason.find(kBetterValueStored) == std::string::npos) return;
        if (auto store = local.lock()) store->markAsNotPendingIfUnchanged(record);
      });
}

}  // namespace velkor
