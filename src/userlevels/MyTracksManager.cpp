/*
 * Puts the level form and the daily quota on top of the store: levels pass through LevelExporter
 * on the way in and LevelImporter on the way out. Free levels are counted under a key for the
 * local day, so nothing is reset at midnight: a new day simply has no row yet. The clock and the
 * quota come in as functions, asked again on each use.
 */
#include "userlevels/MyTracksManager.hpp"

#include <cmath>

#include "common/ApplicationInstance.hpp"
#include "common/NetworkClock.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Paths.hpp"
#include "userlevels/LevelExporter.hpp"
#include "userlevels/LevelImporter.hpp"

namespace velkor {

MyTracksManager::MyTracksManager(MyTracksDatabase::Folders folders, Collaborators collaborators)
    : database_(std::move(folders)), collaborators_(std::move(collaborators)) {}

std::unique_ptr<MyTracksManager> MyTracksManager::makeDefault() {
  const platform::Paths& paths = platform::Paths::shared();
  return std::make_unique<MyTracksManager>(
      MyTracksDatabase::Folders{paths.documents(), paths.caches()},
      Collaborators{[] { return NetworkClock::shared().currentTime(); },
                    [] { return MultiplayerConfiguration::sharedMultiplayerConfiguration().freeDailyTracks(); }});
}

MyTracksManager& MyTracksManager::sharedInstance() { return ApplicationInstance<MyTracksManager>::get(); }

bool MyTracksManager::addLevelIWithId(const std::string& levelId, const LevelData& level) {
  return database_.writeLevelIWithId(levelId, LevelExporter::dataFromLevel(level), level.authorBestTime(), std::nullopt);
}

std::vector<MyTracksManager::LevelEntry> MyTracksManager::getLevelList() { return database_.getLevelList(); }

std::shared_ptr<LevelData> MyTracksManager::getLevelDataWithLevelId(const std::string& levelId) {
  const auto data = database_.loadLevelDataIWithId(levelId);
  if (!data) return nullptr;
  auto level = LevelImporter::levelFromData(*data);
  // Bytes that the importer refuses look like a missing level to the caller; the reason is dropped
  // here.
  if (!level) return nullptr;
  std::shared_ptr<LevelData> result = std::move(level).value();
  // The byte form carries no id, so it is set from the key the level was stored under.
  result->setLevelId(levelId);
  return result;
}

bool MyTracksManager::deleteLevelDataWithLevelId(const std::string& levelId) { return database_.deleteLevelWithId(levelId); }

MyTracksManager::Stats MyTracksManager::getPlayerStatsWithLevelId(const std::string& levelId) {
  Stats stats;
  database_.loadPlayerStatsForLevel(levelId, stats.stars, stats.bestTime);
  return stats;
}

bool MyTracksManager::savePlayerStatsWithLevelId(const std::string& levelId, int stars, float bestTime) {
  // -1 is also what a level without stats reports, so "no time yet" has a single form.
  return database_.writePlayerStatsForLevel(levelId, stars, bestTime > 0 ? bestTime : -1.0f);
}

int MyTracksManager::getPlayersTotalStars() { return database_.loadTotalStars(); }

bool MyTracksManager::addTrackVouchers(int count) { return database_.updatePurchasedVouchers(count); }

std::int64_t MyTracksManager::todayKey() const {
  // startOfDay works in seconds since the reference date; the offset moves the result to 1970, and
  // floor makes it a whole number usable as a row key.
  const double midnight = platform::Calendar::local().startOfDay(collaborators_.now());
  return static_cast<std::int64_t>(std::floor(midnight + platform::kReferenceDateUnixOffset));
}

bool MyTracksManager::useTrackVoucher() {
  // Taken once, so the count read and the count written belong to the same day even if midnight
  // passes in between.
  const std::int64_t day = todayKey();
  const int used = database_.getFreeTracksDownloadedOn(day);
  // With a quota of 3 and 2 used, 3 - 2 = 1 and a free level is spent. With 3 used the difference
  // is 0 and a bought voucher goes instead.
  if (collaborators_.freeDailyTracks() - used >= 1) return database_.useFreeTracksVoucherOn(day);
  if (database_.getRemainingPurchasedVouchers() >= 1) return database_.updatePurchasedVouchers(-1);
  return false;
}

// With a quota of 3, 1 used and 4 bought, this gives 3 - 1 + 4 = 6.
int MyTracksManager::getRemainingTrackVouchers() {
  return collaborators_.freeDailyTracks() - database_.getFreeTracksDownloadedOn(todayKey()) +
         database_.getRemainingPurchasedVouchers();
}

}  // namespace velkor
