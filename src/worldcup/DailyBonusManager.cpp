/*
 * Works out the day of a bonus run from two dates: the run's first day and the last collection.
 * The constructor loads both, or starts a run when no first day is stored. Asking for the day or
 * the value can itself reset and save the run, so these calls are not plain reads.
 */
#include "worldcup/DailyBonusManager.hpp"

#include <climits>
#include <string>

#include "platform/foundation/Calendar.hpp"
#include "config/GameAnalytics.hpp"
#include "worldcup/HardWallet.hpp"

namespace velkor {

namespace {
std::optional<double> storedDate(const char* key, OrbFileSaver::Backing store) {
  const auto v = OrbFileSaver::recoverValueWithKey(key, true, store);
  if (v && v->is(platform::PlistValue::Type::Date)) return v->dateValue().seconds;
  return std::nullopt;
}
}  // namespace

DailyBonusManager::DailyBonusManager(Collaborators collaborators) : c_(std::move(collaborators)) { load(); }

int DailyBonusManager::daysBetweenDate(std::optional<double> a, double b) {
  // Never collected counts as very long ago, so a bonus is due and the run starts at day 1.
  if (!a) return INT_MAX;
  return platform::Calendar::local().daysBetween(*a, b);
}

void DailyBonusManager::load() {
  const auto first = storedDate(kFirstDayKey, c_.store);
  lastCollectedDate_ = storedDate(kLastCollectedKey, c_.store);
  if (!first) {
    resetDailyRewards();
    return;
  }
  firstDate_ = *first;
}

void DailyBonusManager::save() {
  (void)OrbFileSaver::saveValue(platform::PlistValue(platform::PlistValue::Date{firstDate_}), kFirstDayKey, true, c_.store);
  if (lastCollectedDate_) {
    (void)OrbFileSaver::saveValue(platform::PlistValue(platform::PlistValue::Date{*lastCollectedDate_}),
                                  kLastCollectedKey, true, c_.store);
  } else {
    // Without the removal, the old date would come back at the next load after a reset.
    c_.store.defaults.remove(kLastCollectedKey);
    (void)c_.store.defaults.synchronize();
  }
}

void DailyBonusManager::resetDailyRewards() {
  firstDate_ = now();
  lastCollectedDate_.reset();
  save();
}

bool DailyBonusManager::hasToCollectTodaysBonus() {
  if (!c_.eventAvailable || !c_.eventAvailable()) return false;
  return daysBetweenDate(lastCollectedDate_, now()) > 0;
}

int DailyBonusManager::currentDayToCollect() {
  const double t = now();
  const int d = daysBetweenDate(lastCollectedDate_, t);
  const int e = daysBetweenDate(firstDate_, t);
  // Collected yesterday, so the run goes on: three days after the first day, e is 3 and this is
  // day 4. On the day after day 5, e is 5 and a new run starts.
  if (d == 1) {
    if (e < maxConsecutiveDayToCollect()) return e + 1;
    resetDailyRewards();
    return 1;
  }
  // Already collected today, or the clock is behind the last collection: the day is reported
  // without a reset.
  if (d <= 0) return e + 1;
  resetDailyRewards();
  return 1;
}

int DailyBonusManager::getCollectValue() { return currentDayToCollect() == maxConsecutiveDayToCollect() ? 3 : 1; }

void DailyBonusManager::collect() {
  HardWallet wallet(c_.store, c_.notifications);
  wallet.increaseValue(static_cast<std::uint64_t>(getCollectValue()));
  GameAnalytics::sendEvent("[WC] Daily Bonus - colletou " + std::to_string(currentDayToCollect()));
  // Set only after the value and day are worked out, since both depend on the previous collection
  // date.
  lastCollectedDate_ = now();
  save();
}

}  // namespace velkor
