// Two per-player counters of the users table as the device knows them: the poor-player count
// ("bad": opening races of a turn left unfinished, each lowering the player's effective wins by
// half a win when a new level is drawn) and the erased wins ("werased": the wins of deleted games,
// so deleting never lowers a total). Cached values are answered at once; the server is asked in
// the background (the erased wins only on about 40 % of the reads). poorPlayerIndicator.plist in
// Documents keeps both tables; it is written atomically, only when this device raises a count.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"

namespace velkor {

class GameSyncronizer;

namespace platform {
class RandomSource;
}

class PoorPlayerIndicatorManager final : public WinsErasedRecorder,
                                         public GameSyncronizerBadIndicatorDelegate,
                                         public GameSyncronizerIndicatorDelegate {
 public:
  static constexpr const char* kWinsErasedCounter = "werased";
  static constexpr const char* kFileName = "poorPlayerIndicator.plist";
  /// Out of 100 reads of a cached erased-wins count, how many ask the server again.
  static constexpr int kRefreshPercent = 40;

  struct Environment {
    /// Unset: the application's synchroniser.
    GameSyncronizer* syncronizer = nullptr;
    /// Unset: Documents of the shared data root.
    std::filesystem::path documents;
    /// Unset: the shared random source.
    platform::RandomSource* random = nullptr;
  };

  static PoorPlayerIndicatorManager& sharedPoorPlayerIndicatorManager();
  /// Loads the file.
  PoorPlayerIndicatorManager();
  explicit PoorPlayerIndicatorManager(Environment environment);

  /// The cached count (0 when none); a fresh one is asked for the next call.
  int returnLevelOfPoorPlayerForUser(const std::string& userId);
  int getCachedPoorPlayerIndicator(const std::string& userId) const;
  /// The local player left an opening race unfinished: one more, saved and sent.
  void increasePoorPlayerCountFor(const std::string& userId);
  void requestNewPoorPlayerForUser(const std::string& userId);
  void requestIncreasePoorPlayerCount(const std::string& userId);
  /// Counts below 1 are ignored.
  void handleGotBadIndicator(int value, const std::string& userId) override;

  /// The cached erased wins (0, and asked, when none).
  int getWinsErasedForUser(const std::string& userId);
  void requestWinsErasedForUser(const std::string& userId);
  /// Only "werased" of 0 or more is kept.
  void handleIndicatorKey(const std::string& name, int value, const std::string& userId) override;
  void addWinsErased(int count, const std::string& userId) override;

  bool shouldUpdateValue();
  std::filesystem::path filePath() const { return file_; }
  void save();
  void load();

 private:
  GameSyncronizer& syncronizer() const;

  Environment env_;
  std::filesystem::path file_;
  mutable std::mutex poorLock_;
  std::map<std::string, int> poorPlayer_;
  mutable std::mutex erasedLock_;
  std::map<std::string, int> winsErased_;
};

}  // namespace velkor
