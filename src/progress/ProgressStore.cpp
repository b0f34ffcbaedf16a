/*
 * Moves the player's records between the save services and a save file that is created on first
 * use. Saving gathers records, settings and volumes into one array for the file; loading hands
 * what was read back to the settings and services. Neither touches the file while hasRecords_ is
 * false.
 */
#include "progress/ProgressStore.hpp"

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Paths.hpp"

namespace velkor {

ProgressStore::ProgressStore(std::filesystem::path documents, SaveFileServices& services, SaveSettings& settings)
    : documents_(std::move(documents)), services_(services), settings_(settings) {}

ProgressStore::~ProgressStore() { flush(); }

SaveFile& ProgressStore::saveFile() {
  if (!saveFile_) {
    saveFile_ = std::make_unique<SaveFile>(documents_.empty() ? platform::Paths::shared().documents() : documents_);
  }
  return *saveFile_;
}

void ProgressStore::flush() {
  if (saveFile_) saveFile_->flush();
}

void ProgressStore::saveRecords() { saveRecords({}); }

void ProgressStore::saveRecords(std::function<void(bool written)> written) {
  if (!hasRecords_) {
    // Answered through the main queue, as after a real write, so the callback does not run inside
    // this call.
    if (written) platform::DispatchQueue::main().async([written = std::move(written)] { written(false); });
    return;
  }
  SaveFile& file = saveFile();
  file.write(SaveFile::buildArray(services_.serializeRecords(), settings_, services_.soundMusicVolume(),
                                  services_.soundFXVolume()),
             [this, folder = file.filePath().parent_path(), written = std::move(written)](const platform::Result<void>& result) {
               if (written) platform::DispatchQueue::main().async([written, ok = result.ok()] { written(ok); });
               // A successful write leaves the flag alone; the first failure sets it, and later
               // failures are not reported through cannotSave_ while it stays set.
               if (result || toldCannotSave_.exchange(true)) return;
               if (cannotSave_) cannotSave_(folder, result.error());
             });
}

void ProgressStore::load(bool paidEdition) {
  if (!hasRecords_) return;
  SaveFile& file = saveFile();
  const auto data = file.getDataFromFile();
  // No copy could be read: the fresh start below is saved over them, so keep them first.
  if (!data) file.moveDamagedCopiesAside();
  // Runs even when nothing was read, since restore also handles missing data.
  SaveFile::restore(data, settings_, services_, paidEdition);
}

}  // namespace velkor
