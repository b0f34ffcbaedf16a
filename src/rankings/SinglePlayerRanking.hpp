// A single-player ranking (all bikes, or the same bike group). So far what the race tells it:
// that a race starts, runs, is interrupted or finishes, the player's own best on the current level that the
// best-race choice reads, and the friends' best races on that level that the ranking panels list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
};

}  // namespace velkor
