/*
 * Keeps three counters per level in memory, loaded from the user defaults at construction and
 * written back whole after each change. A failure or a finish updates them; the question whether
 * to show an offer reads them, once a bike the player lacks has been found. The shared instance is
 * either one installed from outside or a built-in one made on first need.
 */
#include "shop/OfferBikeManager.hpp"

#include <cstdio>
#include <vector>

#include "platform/foundation/UserDefaults.hpp"
#include "progress/BikeCatalogue.hpp"

namespace velkor {
namespace {

constexpr const char* kTotalKey = "offerBike_totalTimesFailedLevel";
constexpr const char* kConsecutiveKey = "offerBike_consecutiveTimesFailedLevel";
constexpr const char* kFinishedKey = "offerBike_timesFinishedLevel";

// The premium bikes offered, in order of preference.
constexpr const char* kOfferedBikes[] = {"ultraBike", "superBike", "ghostBike"};

// A key not counted yet starts from 0, so the dictionaries need no entries prepared for levels.
void add(platform::PlistValue::Dictionary& counters, const std::string& key, std::int64_t n) {
  const auto it = counters.find(key);
  const std::int64_t old = it == counters.end() ? 0 : it->second.intValue();
  counters[key] = platform::PlistValue(old + n);
}

}  // namespace

OfferBikeManager::OfferBikeManager(platform::UserDefaults& defaults, bool paidEdition, Owns owns, Settings settings)
    : defaults_(defaults),
      paidEdition_(paidEdition),
      owns_(std::move(owns)),
      settings_([settings] { return settings; }),
      totalFailed_(defaults.dictionary(kTotalKey)),
      consecutiveFailed_(defaults.dictionary(kConsecutiveKey)),
      finished_(defaults.dictionary(kFinishedKey)) {}

namespace {
// Holds a plain pointer and owns nothing: whoever installs a manager must replace it or install
// null before destroying it.
OfferBikeManager*& installedManager() {
  static OfferBikeManager* manager = nullptr;
  return manager;
}
}  // namespace

OfferBikeManager& OfferBikeManager::getInstance() {
  if (OfferBikeManager* manager = installedManager()) return *manager;
  // The shop keeps no owned flags of the premium bikes yet: none is owned.
  static OfferBikeManager freeEdition(platform::UserDefaults::standard(), false,
                                      [](const std::string&) { return false; }, Settings{});
  return freeEdition;
}

void OfferBikeManager::setInstance(OfferBikeManager* manager) { installedManager() = manager; }

// The level comes first: level 3 of world 1 gives "03_01". Saved counters use these keys, so
// another format would lose touch with them.
std::string OfferBikeManager::levelKey(int level, int world) {
  char key[32];
  std::snprintf(key, sizeof key, "%02d_%02d", level, world);
  return key;
}

int OfferBikeManager::count(const platform::PlistValue::Dictionary& counters, int level, int world) {
  const auto it = counters.find(levelKey(level, world));
  return it == counters.end() ? 0 : static_cast<int>(it->second.intValue());
}

void OfferBikeManager::failedLevel(int level, int world) {
  const std::string key = levelKey(level, world);
  add(totalFailed_, key, 1);
  add(consecutiveFailed_, key, 1);
  save();
}

void OfferBikeManager::finishedLevel(int level, int world) {
  const std::string key = levelKey(level, world);
  add(finished_, key, 1);
  // Finishing ends the run of failures, while the total keeps its value.
  consecutiveFailed_[key] = platform::PlistValue(std::int64_t{0});
  save();
}

void OfferBikeManager::save() {
  defaults_.set(kTotalKey, platform::PlistValue(totalFailed_));
  defaults_.set(kConsecutiveKey, platform::PlistValue(consecutiveFailed_));
  defaults_.set(kFinishedKey, platform::PlistValue(finished_));
}

std::optional<std::string> OfferBikeManager::bikeToOfferForLevel(int level, int) const {
  std::vector<std::string> candidates;
  for (const char* bike : kOfferedBikes) {
    if (!owns_ || !owns_(bike)) candidates.emplace_back(bike);
  }
  if (candidates.empty()) return std::nullopt;
  const auto n = static_cast<int>(candidates.size());
  // Picks by level, so a level keeps its bike while ownership is unchanged: with all three on
  // offer, level 7 gives 7 % 3 = 1, "superBike". Adding n keeps a negative level in range: -1
  // gives 2.
  const int index = ((level % n) + n) % n;
  return std::string(BikeCatalogue::editionPrefix(paidEdition_)) + candidates[static_cast<std::size_t>(index)];
}

bool OfferBikeManager::shouldShowBikeOfferForLevel(int level, int world) const {
  const auto bike = bikeToOfferForLevel(level, world);
  if (!bike || bike->empty()) return false;
  const Settings s = settings_ ? settings_() : Settings{};
  // Refuses only when both are within their limits: with 7 and 0, level 7 of world 0 is refused,
  // but level 8 of world 0 and level 1 of world 1 go on.
  if (level <= s.minLevelToShowOffer && world <= s.minWorldToShowOffer) return false;
  // Both comparisons are strict: limits of 4 and 2 ask for a fifth failure in total and a third in
  // a row.
  if (totalTimesFailed(level, world) <= s.minTimesToDieBeforeShowOffer) return false;
  return consecutiveTimesFailed(level, world) > s.minTimesToDieConsecutivelyBeforeShowOffer;
}

}  // namespace velkor
