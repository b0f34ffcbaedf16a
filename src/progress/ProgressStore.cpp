#include "progress/ProgressStore.hpp"

#include "platform/foundation/Paths.hpp"

namespace velkor {

ProgressStore::ProgressStore(std::filesystem::path documents, SaveFileServices& services, SaveSettings& settings)
    : documents_(std::move(documents)), services_(services), settings_(settings) {}

SaveFile& ProgressStore::saveFile() {
  if (!saveFile_) {
    saveFile_ = std::make_unique<SaveFile>(documents_.empty() ? platform::Paths::shared().documents() : documents_);
  }
  return *saveFile_;
}

void ProgressStore::flush() {
  if (saveFile_) saveFile_->flush();
}

void ProgressStore::saveRecords() {
  if (!hasRecords_) return;
  saveFile().write(SaveFile::buildArray(services_.serializeRecords(), settings_, services_.soundMusicVolume(),
                                        services_.soundFXVolume()));
}

void ProgressStore::load(bool paidEdition) {
  if (hasRecords_) SaveFile::restore(saveFile().getDataFromFile(), settings_, services_, paidEdition);
}

}  // namespace velkor
