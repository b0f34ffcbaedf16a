/*
 * Decides whether a bonus round is due and builds the events reported about it. The evaluator
 * reads the last day and the number of rounds shown once, at construction; that number picks the
 * threshold to reach, and the manager joins this with the day and bike checks. onPresented has to
 * follow each shown round, as it closes the day and moves on to the next threshold. The analytics
 * keep a separate counter in the same kind of store, raised by showFromLevelDesc, which comes
 * before the other steps of an offer.
 */
#include "userlevels/BonusRound.hpp"

#include <cstdio>

#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

using platform::PlistValue;

BonusRoundRequirementEvaluator::BonusRoundRequirementEvaluator(std::array<bool, 3> bikesBought, int currentLevel,
                                                               int currentWorld, Environment environment)
    : bikesBought_(bikesBought), currentLevel_(currentLevel), currentWorld_(currentWorld), env_(std::move(environment)) {
  const PlistValue last = env_.defaults->object(kLastTimeKey);
  // A missing or malformed record simply does not match today.
  if (last.is(PlistValue::Type::String)) lastTimeShowed_ = last.stringValue();
  const PlistValue times = env_.defaults->object(kTimesShownKey);
  // A missing or non-numeric count is 0, which selects the first threshold.
  timesShown_ = times.isNumber() ? static_cast<int>(times.intValue()) : 0;
}

const PlistValue* BonusRoundRequirementEvaluator::threshold() const {
  // Once each entry has been used there is no threshold left: with 3 entries and 3 rounds shown,
  // index 3 is out of range and no further round comes up.
  if (timesShown_ < 0 || static_cast<std::size_t>(timesShown_) >= env_.thresholds.size()) return nullptr;
  const PlistValue& entry = env_.thresholds[static_cast<std::size_t>(timesShown_)];
  // front and back are read from the entry by the callers, so it must not be empty.
  if (!entry.is(PlistValue::Type::Array) || entry.arrayValue().empty()) return nullptr;
  return &entry;
}

int BonusRoundRequirementEvaluator::getLevelToShowBonusRound() const {
  const PlistValue* entry = threshold();
  // The level is the first element and the world the last, whatever lies between; an entry holding
  // just 5 means level 5 of world 5. -1 says there is no threshold.
  return entry ? static_cast<int>(entry->arrayValue().front().intValue()) : -1;
}

int BonusRoundRequirementEvaluator::getWorldToShowBonusRound() const {
  const PlistValue* entry = threshold();
  return entry ? static_cast<int>(entry->arrayValue().back().intValue()) : -1;
}

bool BonusRoundRequirementEvaluator::isLevelFulfilled() const {
  const int level = getLevelToShowBonusRound();
  const int world = getWorldToShowBonusRound();
  if (level < 0 || world < 0) return false;
  // The level counts only within the threshold's own world. For level 5 of world 2, level 1 of
  // world 3 passes, level 4 of world 2 does not, and level 8 of world 1 does not.
  if (currentWorld_ > world) return true;
  if (currentWorld_ < world) return false;
  return currentLevel_ >= level;
}

std::string BonusRoundRequirementEvaluator::dateAsString() const {
  const platform::DateComponents c = env_.calendar.components(env_.deviceClock->now());
  char text[16];
  // Zero padding gives each day one fixed text, with 5 March ending in "0305", so comparing for
  // equality is enough to tell whether it is the same day.
  std::snprintf(text, sizeof text, "%04d%02d%02d", c.year, c.month, c.day);
  return text;
}

bool BonusRoundRequirementEvaluator::alreadyShowedBonusRoundToday() const { return lastTimeShowed_ == dateAsString(); }

bool BonusRoundRequirementEvaluator::hasAllBikes() const {
  for (bool bought : bikesBought_) {
    if (!bought) return false;
  }
  return true;
}

// Updates the members as well as the defaults, so this same evaluator answers "already shown" for
// the rest of the day without being built again.
void BonusRoundRequirementEvaluator::onPresented() {
  lastTimeShowed_ = dateAsString();
  ++timesShown_;
  env_.defaults->set(kLastTimeKey, PlistValue(lastTimeShowed_));
  env_.defaults->set(kTimesShownKey, PlistValue(timesShown_));
  (void)env_.defaults->synchronize();
}

BonusRoundAnalytics::BonusRoundAnalytics(platform::UserDefaults& defaults, Send send)
    : defaults_(defaults), send_(std::move(send)) {}

std::int64_t BonusRoundAnalytics::order() const {
  const PlistValue stored = defaults_.object(orderPersistenceKey());
  return stored.isNumber() ? stored.intValue() : 0;
}

void BonusRoundAnalytics::increaseOrder() { defaults_.set(orderPersistenceKey(), PlistValue(order() + 1)); }

// Order is read from the defaults, so the steps of one offer share a number until the next offer
// is shown.
PlistValue::Dictionary BonusRoundAnalytics::paramsWithStep(const std::string& step) const {
  return {{"Name", PlistValue(kName)},
          {"Step", PlistValue(step)},
          {"Order", PlistValue(order())},
          {"LevelDesc", PlistValue(currentInstance_->levelDesc())},
          {"Purchases", PlistValue(currentInstance_->purchases())},
          {"Type", PlistValue("OneTimeOffer")}};
}

void BonusRoundAnalytics::sendEventForStep(const std::string& step) {
  // Without a send function the event is dropped, while the order still advances.
  if (send_) send_("Offer", paramsWithStep(step));
}

void BonusRoundAnalytics::showFromLevelDesc(const std::string& levelDesc) {
  // The new instance and the raised order come before the event, so "Print" already carries this
  // offer's level, 0 purchases and its own number; the first offer ever shown has order 1.
  currentInstance_ = std::make_shared<BonusRoundInstance>(levelDesc);
  increaseOrder();
  sendEventForStep("Print");
}
void BonusRoundAnalytics::tryToPurchase() { sendEventForStep("TryPurchase"); }
void BonusRoundAnalytics::purchaseSuccessful() {
  // Counted before sending, so the event of the first purchase reports 1.
  currentInstance_->addPurchase();
  sendEventForStep("PurchaseSuccessful");
}
void BonusRoundAnalytics::tryToLeave() { sendEventForStep("TryLeave"); }
void BonusRoundAnalytics::confirmLeave() { sendEventForStep("ConfirmLeave"); }
void BonusRoundAnalytics::cancelLeaving() { sendEventForStep("CancelLeave"); }
void BonusRoundAnalytics::leaveAfterPurchase() { sendEventForStep("LeavePurchased"); }

bool BonusRoundManager::shouldPresent() const {
  // All three conditions must hold; the evaluator is used unchecked and must not be null.
  return evaluator_->isLevelFulfilled() && !evaluator_->alreadyShowedBonusRoundToday() && !evaluator_->hasAllBikes();
}

std::string BonusRoundManager::levelDesc(int world, int level) {
  // World 3, level 5 gives 2 × 8 + 4 = "20"; world 1, level 1 gives "0".
  return std::to_string((world < 1 ? 0 : world - 1) * 8 + (level < 1 ? 0 : level - 1));
}

}  // namespace velkor
