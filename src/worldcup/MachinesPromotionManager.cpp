/*
 * Measures the time left to a fixed end in slots: the whole part of that number picks the country,
 * the fraction gives the seconds left in the slot. The factory fixes the end once, when it makes
 * the manager, so a final date that changes later reaches only a manager made afterwards. The
 * multipliers are likewise read once, while the clock is asked again on each call that needs it.
 */
#include "worldcup/MachinesPromotionManager.hpp"

#include <cmath>

#include "platform/foundation/Calendar.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "config/RemoteConfig.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "worldcup/WorldCupBike.hpp"

namespace velkor {

MachinesPromotionManager::Collaborators MachinesPromotionManager::fromRemoteSettings(std::function<double()> now) {
  const RemoteConfig& remote = RemoteConfig::sharedInstance();
  Collaborators c;
  c.now = std::move(now);
  c.defaultChanceMultiplier = remote.value("wcDefaultChanceMultiplier").floatValue();
  c.fourthOfJulyChanceMultiplier = remote.value("wc4thOfJulyChanceMultiplier").floatValue();
  return c;
}

MachinesPromotionManager::MachinesPromotionManager(double finalDate, float slotSizeInHours,
                                                   std::vector<std::string> orderOfPromotionPerCountry,
                                                   Collaborators collaborators)
    : finalPromotionDate_(finalDate), slotSizeInHours_(slotSizeInHours), order_(std::move(orderOfPromotionPerCountry)),
      c_(std::move(collaborators)) {}

// The subtraction stays in double and only the hour count is narrowed. With 24-hour slots, 30
// hours before the end gives 1.25, which is slot 1, the United Kingdom.
float MachinesPromotionManager::getPromotionSlotForDate(double date) const {
  const float hours = static_cast<float>((finalPromotionDate_ - date) / 3600);
  return hours / slotSizeInHours_;
}

std::optional<std::string> MachinesPromotionManager::getCurrentCountryPromotionForDate(double date) const {
  if (date > finalPromotionDate_) return std::nullopt;
  // Tested before the slot, so the holiday wins over any slot and even over an unusable slot size.
  if (isFourthOfJulyByDate(date)) return "United States";
  const float slot = getPromotionSlotForDate(date);
  // A slot size of zero gives infinity, or NaN exactly at the end, and converting either to an
  // integer is undefined.
  if (!std::isfinite(slot)) return std::nullopt;
  const long long n = static_cast<long long>(slot);
  static const char* const kLastSlots[] = {"United States", "United Kingdom", "Brazil", "Australia"};
  if (n >= 0 && n < 4) return kLastSlots[n];
  // An empty remote order promotes nothing from the fifth slot back.
  if (n < 0 || order_.empty()) return std::nullopt;
  // The index is not shifted by the four fixed slots: with six entries, slot 4 takes entry 4 and
  // slot 6 wraps to entry 0.
  return order_[static_cast<std::size_t>(n) % order_.size()];
}

bool MachinesPromotionManager::isFourthOfJulyByDate(double date) {
  const platform::DateComponents c = platform::Calendar::local().components(date);
  return c.month == 7 && c.day == 4;
}

float MachinesPromotionManager::getChanceMultiplier() const {
  return isFourthOfJulyByDate(now()) ? c_.fourthOfJulyChanceMultiplier : c_.defaultChanceMultiplier;
}

// A complete bike reports rarity 1, so it is never on the rare machine; neither is a missing
// promotion or a country without a bike.
bool MachinesPromotionManager::isOnRareMachine() const {
  const auto country = getCurrentCountryPromotion();
  const WorldCupBike* bike = country ? WorldCupBike::bikeWithCountry(*country) : nullptr;
  return bike && bike->maxLockedRarity() > 2;
}

double MachinesPromotionManager::timeLeftOnPromotion() const {
  const float slot = getPromotionSlotForDate(now());
  // Slots count down towards the end, so the fraction is what remains of the current one: 2.25
  // with 24-hour slots leaves 0.25 · 24 · 3600 = 21600 seconds.
  const float fraction = slot - std::trunc(slot);
  return static_cast<double>(fraction * slotSizeInHours_ * 3600.0f);
}

double MachinesPromotionManager::timeTo4thOfJuly() const {
  return NSDateMissingFunctions::dateWithYear(2014, 7, 4, 23, 59) - now();
}

std::unique_ptr<MachinesPromotionManager> WorldCupMachinesPromotionFactory::createMachinesPromotionManager() const {
  if (!manager_) return nullptr;
  const RemoteConfig& remote = RemoteConfig::sharedInstance();
  std::vector<std::string> order;
  const platform::PlistValue setting = remote.value("wcPromotionOrderOfPromotion");
  // A setting that is not an array leaves the order empty; the four fixed slots still work.
  if (setting.is(platform::PlistValue::Type::Array)) {
    for (const platform::PlistValue& v : setting.arrayValue()) order.push_back(v.stringValue());
  }
  const double now = now_ ? now_() : 0;
  return std::make_unique<MachinesPromotionManager>(now + manager_->timeLeft(),
                                                    remote.value("wcPromotionSlotSize").floatValue(), std::move(order),
                                                    MachinesPromotionManager::fromRemoteSettings(now_));
}

}  // namespace velkor
