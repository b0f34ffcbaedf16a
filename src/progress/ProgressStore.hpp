// The one way progress reaches the disk: it snapshots the records, the settings and the sound
// volumes into the save file's array and hands it to the save file, and restores them from it.
// The application owns it over its settings and its subsystems; the menus and the race end are
// handed its save. Nothing is saved before the records exist (the deferred start makes them),
// so an early save never replaces stored progress with an empty one.
#pragma once

#include <filesystem>
#include <memory>

#include "progress/SaveFile.hpp"
#include "progress/SaveSettings.hpp"

namespace velkor {

class ProgressStore {
 public:
  /// `documents`: the save file's folder; empty means the data root's, found on first use.
  ProgressStore(std::filesystem::path documents, SaveFileServices& services, SaveSettings& settings);

  /// Made on first use, so an owner that never starts (the race runner) touches no files.
  SaveFile& saveFile();
  /// Waits for the writes still queued (nothing when the file was never made).
  void flush();

  bool hasRecords() const { return hasRecords_; }
  void setHasRecords(bool hasRecords) { hasRecords_ = hasRecords; }

  /// Queues the records, the settings and the two volumes for writing; nothing before the
  /// records exist. A write that fails is reported and the next save writes everything again.
  void saveRecords();
  /// Restores the records, the settings and the volumes from the file; nothing before the
  /// records exist.
  void load(bool paidEdition);

 private:
  std::filesystem::path documents_;
  SaveFileServices& services_;
  SaveSettings& settings_;
  std::unique_ptr<SaveFile> saveFile_;
  bool hasRecords_ = false;
};

}  // namespace velkor
