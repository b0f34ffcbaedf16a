// The session's side of an upload: staging the records into a numbered batch with its header,
// handing the batches to the uploader, and the install attribution.
#include "config/OrbAnalyticsSession.hpp"
#include "config/OrbAnalyticsUploader.hpp"

namespace velkor {

// The work hops through `uploadQueue_` before it reaches the operations queue, and `stopping_` is
// tested again there because the session may have begun to stop in between. Staging is queued
// ahead of attribution.
void OrbAnalyticsSession::upload() {
  if (stopping_) return;
  uploadQueue_->async([this] {
    if (stopping_) return;
    enqueueCritical([this] { stageTask(); });
    enqueueCritical([this] { attributionTask(); });
  });
}

void OrbAnalyticsSession::stageTask() {
  OrbAnalyticsUploader& up = uploader();
  // The answer to the upload under way calls `deleteUploadedData`, which names no batch, so
  // nothing new is staged until that answer has been applied.
  if (up.isUploading()) return;
  OrbAnalyticsDatabase* store = db();
  // `staged` carries the outcome from step to step: one failure skips the remaining steps and
  // leads to the rollback. The flow lists in memory are untouched until the release succeeds, so
  // the next upload can build the same record again.
  bool staged = store->beginTransaction("stage_upload");
  if (staged && !unstagedFlowEvents_.empty()) {
    const std::string record = OrbAnalyticsRecords::flowRecord(
        OrbAnalyticsDatabase::randomUUID(), static_cast<std::int64_t>(lastSessionStartTimestamp_), unstagedFlowEvents_,
        stagedFlowEvents_);
    staged = store->addFlowEventWithBlobString(record);
  }
  // Without unstaged events no sequence number is used up, yet the uploader still runs below and
  // sends batches left by earlier attempts.
  if (staged && store->unstagedEventCount() > 0) {
    std::int32_t sequence = 0;
    staged = store->incrementLastUploadNumber(&sequence);
    // Sequence number 1 marks the first upload of a fresh installation only.
    if (staged && sequence == 1 && !isInstallUser_) staged = store->incrementLastUploadNumber(&sequence);
    std::int64_t rowId = 0;
    staged = staged &&
             store->addHeaderWithSequenceNumber(
                 sequence,
                 OrbAnalyticsRecords::headerRecord(sequence, static_cast<std::int64_t>(store->createdTimestamp()),
                                                   OrbAnalyticsDatabase::randomUUID(), deviceAttributes(),
                                                   store->identifiers()),
                 &rowId) &&
             store->stageEventsForUpload(rowId);
  }
  if (staged) staged = store->releaseTransaction("stage_upload");
  if (staged) {
    // The entries move over only after the release. With "a" staged and "b" unstaged, the staged
    // list becomes "a,b" and the unstaged one is empty.
    if (!unstagedFlowEvents_.empty()) {
      if (!stagedFlowEvents_.empty()) stagedFlowEvents_ += ",";
      stagedFlowEvents_ += unstagedFlowEvents_;
      unstagedFlowEvents_.clear();
    }
    up.uploaderWithApplicationKey(applicationKey_, env_.upload.useHTTPS, installationId(), libraryVersion(),
                                  [](const platform::PlistValue::Dictionary&) {});
  } else {
    store->rollbackTransaction("stage_upload");
  }
  persistIdentifiersInKeychain();
}

void OrbAnalyticsSession::attributionTask() {
  // The attribution stays set until a post is accepted, so a later upload tries again.
  if (!facebookAttribution_) return;
  uploader().uploaderAttributionWithApplicationKey(applicationKey_, *facebookAttribution_, installationId(),
                                                   std::nullopt);
}

}  // namespace velkor
