// My Tracks: the player's shelf of user-made levels, kept in MyTracksDatabase in the binary level
// form, with the player's stars and best time on each, and the daily free-level rule: each local
// day (by the network-corrected clock) allows the remote daily quota of free featured levels,
// spent before any bought track voucher.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "userlevels/LevelData.hpp"
#include "userlevels/MyTracksDatabase.hpp"

namespace velkor {

class MyTracksManager {
 public:
  struct Stats {
    int stars = 0;
    float bestTime = -1;
  };
  using LevelEntry = MyTracksDatabase::LevelEntry;

  struct Collaborators {
    /// The network-corrected now, seconds since the reference date.
    std::function<double()> now;
    /// The remote daily quota of free featured levels.
    std::function<int()> freeDailyTracks;
  };

  MyTracksManager(MyTracksDatabase::Folders folders, Collaborators collaborators);
  /// The store of the user's data root, on the shared network clock and multiplayer settings.
  static std::unique_ptr<MyTracksManager> makeDefault();
  static MyTracksManager& sharedInstance();

  MyTracksDatabase& database() { return database_; }

  /// Stores the level's bytes with its author best time, replacing a level of that id.
  bool addLevelIWithId(const std::string& levelId, const LevelData& level);
  std::vector<LevelEntry> getLevelList();
  /// The stored level with its id set; nullptr when it is not stored or its bytes are not a
  /// level the importer takes.
  std::shared_ptr<LevelData> getLevelDataWithLevelId(const std::string& levelId);
  /// Removes the level; its stats stay.
  bool deleteLevelDataWithLevelId(const std::string& levelId);

  /// 0 stars and best time -1 for a level without stats.
  Stats getPlayerStatsWithLevelId(const std::string& levelId);
  /// A best time of 0 or less is stored as -1.
  bool savePlayerStatsWithLevelId(const std::string& levelId, int stars, float bestTime);
  /// Over every stats row, deleted levels' too; -1 when the query fails.
  int getPlayersTotalStars();

  bool addTrackVouchers(int count);
  /// One free level of today, else one bought voucher; false (nothing spent) when none is left.
  bool useTrackVoucher();
  /// Free levels left today plus bought vouchers; not clamped (a lowered quota can make the free
  /// part negative).
  int getRemainingTrackVouchers();

  /// Today's local midnight in seconds since 1970.
  std::int64_t todayKey() const;

 private:
  MyTracksDatabase database_;
  Collaborators collaborators_;
};

}  // namespace velkor
