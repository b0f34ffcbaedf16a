// The save file of progress and settings: a ten-entry property-list array written whole to a
// main copy (rididudo.plist) and then a backup copy (rididudoBAK.plist) in the documents folder.
// Writes run on one serial queue in call order and each copy is replaced atomically, so a later
// save is never overwritten by an earlier one and a crash leaves whole files. A copy that cannot
// be written is reported on stderr (path and reason) and the other copy is still written; every
// save writes the whole array, so the next one tries the failed copy again. Reading falls back
// on the backup and accepts every shorter array of older releases, filling defaults.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/SaveSettings.hpp"

namespace velkor {

/// What the save file reads from and restores into besides the settings: the progress records,
/// the once-per-level events' saved-progress flag and the two sound volumes. The application
/// implements it over its subsystems.
class SaveFileServices {
 public:
  virtual ~SaveFileServices() = default;

  /// `Records.serialize`
  virtual platform::PlistValue::Array serializeRecords() = 0;
  /// `Records.inicia:`
  virtual void initRecords(const platform::PlistValue::Array& progress) = 0;
  /// `Records.reset`
  virtual void resetRecords() = 0;
  /// `OneTimeStartFinishLevelEventManager.hasRecordsInformation:`
  virtual void hasRecordsInformation(bool hasRecords) = 0;
  virtual float soundMusicVolume() = 0;
  virtual float soundFXVolume() = 0;
  virtual void setSoundMusicVolumeController(float volume) = 0;
  virtual void setSoundFXVolumeController(float volume) = 0;
};

class SaveFile {
 public:
  static constexpr int kEntries = 10;
  static constexpr const char* kTimeInstalledAppKey = "timeInstalledApp";
  static constexpr const char* kRetentionTimeInstalledAppKey = "RetentionManager_timeInstalledApp";

  explicit SaveFile(std::filesystem::path documents);
  /// Waits for the writes still queued.
  ~SaveFile();

  std::filesystem::path filePath() const { return documents_ / "rididudo.plist"; }
  std::filesystem::path filePathBackup() const { return documents_ / "rididudoBAK.plist"; }

  /// YES while neither copy exists.
  bool isFirstSession() const;

  /// The ten entries in file order: progress, flags and the two volumes.
  static platform::PlistValue::Array buildArray(const platform::PlistValue::Array& progress,
                                                const SaveSettings& settings, float musicVolume, float fxVolume);
  /// Queues the array for writing, main copy then backup. Returns at once; `done`, when given,
  /// runs on the writing queue with the outcome of `writeNow`.
  void write(platform::PlistValue::Array array, std::function<void(const platform::Result<void>&)> done = {});
  /// Writes the array now, main copy then backup; a copy that fails is reported on stderr and
  /// does not stop the other. Answers the first failure (its path and reason).
  platform::Result<void> writeNow(const platform::PlistValue& value);
  /// The failure of the last write that finished, or none when it wrote both copies.
  std::optional<platform::Error> lastWriteError() const;
  /// Waits until every queued write has finished.
  void flush();

  /// The array of the main copy, else of the backup copy: empty when both are missing (or the
  /// main copy is empty and there is no backup), none when the main copy is unreadable and there
  /// is no backup. A copy counts as unreadable when it is not an array or its progress entry is
  /// not an array.
  std::optional<platform::PlistValue::Array> getDataFromFile() const;

  /// Renames each copy that exists but cannot be read to a free "NAME.damaged" name beside it
  /// (reported on stderr), so a fresh start that follows never overwrites what may still be
  /// recovered by hand. Answers the new names.
  std::vector<std::filesystem::path> moveDamagedCopiesAside() const;

  /// Restores the progress and the settings from an array read from the file, as many entries
  /// as it has; a missing array counts as none. Entries of the wrong type take the value a
  /// missing entry would. The volumes go to the audio controller through services.
  static void restore(const std::optional<platform::PlistValue::Array>& data, SaveSettings& settings,
                      SaveFileServices& services, bool paidEdition);

  /// The install date (seconds since the reference date) from the user defaults, or the
  /// retention manager's, or none.
  static std::optional<double> timeInstalledApp(const platform::UserDefaults& defaults);
  /// Stores the device date as the install date when none is known.
  static void updateTimeInstalledApp(platform::UserDefaults& defaults, const platform::Clock& device);

 private:
  std::filesystem::path documents_;
  mutable std::mutex errorMutex_;
  std::optional<platform::Error> lastError_;
  platform::SerialQueue queue_{"velkor.savefile"};
};

}  // namespace velkor
