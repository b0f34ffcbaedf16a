// The player's best races on the device: one file in Documents per level for the overall best
// ("W_L" for a built-in level, "cl_<id>" for a user level) and one per level and bike type
// ("<level name>_B"). Each is a keyed archive of {"bike_type", "time", "points"}, the points
// being one {"bikeX", "bikeY", "angularVelocity"} sample per frame. Files are written atomically.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {

/// A user-made level as the store knows it: its id, which names its files.
struct CustomLevelKey {
  std::string levelId;
};

class BestRaceInformationManager {
 public:
  /// Files go in `documents`.
  explicit BestRaceInformationManager(std::filesystem::path documents);
  /// The application's store (in the data root's Documents folder), as its owner installed it.
  /// Calling it with none installed is a wiring fault and aborts.
  static BestRaceInformationManager& sharedBestRaceInformationManager();
  /// Installs the store `sharedBestRaceInformationManager` answers (none to uninstall); answers
  /// the one it replaces, so an owner that goes away can put it back.
  static BestRaceInformationManager* setSharedBestRaceInformationManager(BestRaceInformationManager* store);

  static std::string getFileNameForLevel(int level, int world);
  /// "cl_" and the level id, with every character outside A–Z, a–z, 0–9, '-' and '_' written as
  /// "%XX", so an id from outside can never name a path; very long ids are named by a digest.
  static std::string getFileNameForCustomLevel(const CustomLevelKey& level);
  static std::string getFileNameForCustomLevelId(const std::string& levelId);
  /// The path of a best-race file in Documents; nothing for a name that is not one plain file
  /// name (empty, ".", "..", or holding a '/').
  std::optional<std::filesystem::path> getFilePathByFileName(const std::string& name) const;

  /// Writes a race; coordinates beyond ±1,000,000 (or not finite) are written as 0.
  void saveRace(const MotoFantasma* frames, int count, float time, int bikeType,
                const std::string& filename);
  void saveRace(const MotoFantasma* frames, int count, float time, int bikeType, int level, int world);
  void saveRace(const MotoFantasma* frames, int count, float time, int bikeType, const CustomLevelKey& level);
  void saveCurrentBestRace(const MotoFantasma* frames, int count, float time, int bikeType, int level,
                           int world);
  void saveCurrentBestRace(const MotoFantasma* frames, int count, float time, int bikeType,
                           const CustomLevelKey& level);

  /// Reads a race; nothing, with `error` set, when the file is missing or empty ("No information
  /// found"), has fewer than 6 samples ("Incorrect number of points"), or is damaged
  /// ("Information from race is corrupted"). At most 1200 samples are read.
  std::shared_ptr<DadosCorrida> recoverRaceWithFilename(const std::string& name,
                                                        std::optional<platform::Error>* error);
  std::shared_ptr<DadosCorrida> recoverRace(int level, int world, std::optional<platform::Error>* error);
  std::shared_ptr<DadosCorrida> recoverRace(const CustomLevelKey& level, std::optional<platform::Error>* error);
  std::shared_ptr<DadosCorrida> recoverCurrentBest(int level, int world, int bikeType,
                                                   std::optional<platform::Error>* error);
  std::shared_ptr<DadosCorrida> recoverCurrentBest(const CustomLevelKey& level, int bikeType,
                                                   std::optional<platform::Error>* error);

  /// Archives `value` to the named file, replacing it; failures are reported on stderr only.
  void saveData(const platform::PlistValue& value, const std::string& name);
  /// The archived value, or none when the file is missing or empty; an error when it is damaged.
  platform::Result<platform::PlistValue> recoverInformationFromFile(const std::string& name);

  const std::filesystem::path& documents() const { return documents_; }

 private:
  std::filesystem::path documents_;
};

}  // namespace velkor
