// The one way progress reaches the disk: it snapshots the records, the settings and the sound
// volumes into the save file's array and hands it to the save file, and restores them from it.
// The application owns it over its settings and its subsystems; the menus and the race end are
// handed its save. Nothing is saved before the records exist (the deferred start makes them),
// so an early save never replaces stored progress with an empty one.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "progress/SaveFile.hpp"
#include "progress/SaveSettings.hpp"

namespace velkor {

class ProgressStore {
 public:
  /// `documents`: the save file's folder; empty means the data root's, found on first use.
  ProgressStore(std::filesystem::path documents, SaveFileServices& services, SaveSettings& settings);
  /// Waits for the writes still queued, whose outcome this store still hears.
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  /// Made on first use, so an owner that never starts (the race runner) touches no files.
  SaveFile& saveFile();
  /// Waits for the writes still queued (nothing when the file was never made).
  void flush();

  bool hasRecords() const { return hasRecords_; }
  void setHasRecords(bool hasRecords) { hasRecords_ = hasRecords; }

  /// Queues the records, the settings and the two volumes for writing; nothing before the
  /// records exist. A write that fails is reported and the next save writes everything again.
  void saveRecords();
  /// The same, then `written` runs on the main queue with whether both copies reached the disk;
  /// with no records nothing is written and it hears false.
  void saveRecords(std::function<void(bool written)> written);
  /// Told, on the writing queue, of the first save of the run that could not write a copy: the
  /// save file's folder and the failure. Later failures are logged only, so the player is told
  /// once rather than after every race.
  using CannotSave = std::function<void(const std::filesystem::path& folder, const platform::Error& error)>;
  void setCannotSave(CannotSave cannotSave) { cannotSave_ = std::move(cannotSave); }
  /// Restores the records, the settings and the volumes from the file; nothing before the
  /// records exist.
  void load(bool paidEdition);

 private:
  std::filesystem::path documents_;
  SaveFileServices& services_;
  SaveSettings& settings_;
  std::unique_ptr<SaveFile> saveFile_;
  bool hasRecords_ = false;
  CannotSave cannotSave_;
  std::atomic<bool> toldCannotSave_{false};
};

}  // namespace velkor
