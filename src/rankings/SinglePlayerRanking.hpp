// A single-player ranking (all bikes, or the same bike group). So far what the race tells it:
// that a race starts, runs, is interrupted or finishes, the player's own best on the current level that the
// best-race choice reads, and the friends' best races on that level that the ranking panels list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/data/User.hpp"
#include "rankings/RDStagingDataStructure.hpp"
#include "rankings/SinglePlayerRankingEntry.hpp"

namespace velkor {

class DadosCorrida;

/// One friend's best on the current level, as the ranking panels list it.
struct SPRankingEntry {
  std::string name;
  std::string facebookId;
  float time = 0;
  int bikeType = 0;
  /// The friend's recorded race; none when its replay cannot be watched.
  std::shared_ptr<DadosCorrida> race;
};

class SinglePlayerRanking {
 public:
  virtual ~SinglePlayerRanking() = default;
  virtual void raceStarted() {}
  virtual void raceInterrupted() {}
  /// A built-in or special-pack level race begins with this bike type.
  virtual void startSinglePlayerRace(int world, int level, int bikeType) {}
  /// A user-made level race begins.
  virtual void startUserCreatedRace(const std::string& levelId, int bikeType) {}
  /// The race just finished, with its time.
  virtual void finishSinglePlayerRace(const DadosCorrida& race, float time) {}
  /// The player's name as the ranking shows it.
  virtual std::string currentUserName() { return std::string(); }
  /// The player's best race on the current level in the category of `bikeType`, or none.
  virtual std::shared_ptr<DadosCorrida> myBestRaceForCurrentLevelWithBike(int bikeType) { return nullptr; }
  /// The time of that race; 0 when there is none.
  virtual float myBestTimeForCurrentLevelWithBike(int bikeType) { return 0; }
  /// The player's Facebook id; empty without a Facebook login.
  virtual std::string currentUserFacebookId() { return std::string(); }
  /// The friends' bests on the current level, fastest first; empty while nothing is known.
  virtual std::vector<SPRankingEntry> friendsRankingForCurrentLevel() { return {}; }

  using RankingSuccess = std::function<void(const std::vector<SinglePlayerRankingEntry>& entries)>;
  using RankingFailure = std::function<void()>;
  /// The ranking of the current level among the friends and the player, fastest first; exactly
  /// one block runs, on the main thread. Nothing known: the failure.
  virtual void retrieveFriendRanking(RankingSuccess success, RankingFailure failure) {
    if (failure) failure();
  }
  /// The bike type of the current or last race.
  virtual int currentBike() { return 0; }

  /// The entries by time, fastest first; equal times keep their order.
  static std::vector<SinglePlayerRankingEntry> sortedRanking(std::vector<SinglePlayerRankingEntry> entries);

  // Rows of the best-times table and what they read as.
  /// The time a row without one reads as.
  static constexpr float kMissingTime = 120.0f;
  /// The ranking group of a bike type (0 to 29), and the same as "%03d".
  static int categoryFromBike(int bikeType);
  static std::string categoryStringFromBike(int bikeType);
  /// The row of a result: "player_id" and "best_time_id", the time, the race's frames gzipped
  /// as one Latin-1 character per byte when `race` is given (the same-group rows; none for the
  /// all-bikes rows), "bike" "%d" and "hacker" "0".
  static RDStagingDataStructure entryWithRace(const DadosCorrida* race, float time, int bikeType,
                                              const std::string& hashKey, const std::string& rangeKey);
  /// None for no row. Frames that do not unpack, or unpack beyond 1 MiB, give a race without
  /// frames; no time reads as 120 s, no bike as 0.
  static std::shared_ptr<DadosCorrida> dadosCorridaFromEntry(const std::optional<RDStagingDataStructure>& row);
  /// The row with the strictly lower time; the second on equal times; the one there is.
  static std::optional<RDStagingDataStructure> bestBetween(const std::optional<RDStagingDataStructure>& first,
                                                           const std::optional<RDStagingDataStructure>& second);
  /// A row with keys, a "player_id" and a "bike", both non-empty.
  static bool validEntry(const RDStagingDataStructure& row);
  /// The row as a ranking line, named after the first user with its "player_id" (none: no name).
  static SinglePlayerRankingEntry rankingEntryFromDataStructure(const RDStagingDataStructure& row,
                                                                const std::vector<User>& users);
};

}  // namespace velkor
