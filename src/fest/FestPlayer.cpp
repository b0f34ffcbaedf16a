/*
 * Keeps the player's counts and garage in step with the server between downloads. State enters
 * whole through festPlayerFromDictionary or piecemeal through updateWithDictionary and updateXP,
 * while the spend, fill and earned methods apply an action's effect locally. After construction,
 * rubies and gas change through setGemsCount and setStamina, which notify the observers. The two
 * client calls apply their effect in the completion, guarded by alive_ against a player destroyed
 * in the meantime.
 */
#include "fest/FestPlayer.hpp"

#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestDates.hpp"

namespace velkor {

namespace {

constexpr int kRubyRefill = 0;
constexpr int kStaminaRefill = 1;
constexpr int kStaminaLevelUp = 2;
constexpr int kStaminaVideo = 3;
constexpr int kSlotChestBonus = 3;

std::optional<double> dateOf(const platform::Json& value) {
  if (!value.isString()) return std::nullopt;
  return FestDates::dateWithISOMessage(value.stringValue());
}

std::vector<FestPlayer::SlotPack> slotPacks(const platform::Json& list) {
  std::vector<FestPlayer::SlotPack> packs;
  for (const auto& p : list.elements()) packs.push_back({p["size"].intValue(), p["price"].intValue()});
  return packs;
}

// Narrows a 64-bit count to the int handed to analytics: 3,000,000,000 becomes 2,147,483,647. The
// result is never negative, so negating it or subtracting two of them cannot overflow.
int clamped(std::uint64_t v) { return v > 0x7fffffff ? 0x7fffffff : static_cast<int>(v); }

}  // namespace

// Writes gemsCount_ and stamina_ directly, since a player just made has no observers to tell.
// Items are keyed by uid: one without a uid is dropped, and of two with the same uid the later one
// stays.
std::shared_ptr<FestPlayer> FestPlayer::festPlayerFromDictionary(const platform::Json& d) {
  auto p = std::make_shared<FestPlayer>();
  p->uid = d["id"].isString() ? d["id"].stringValue() : "";
  p->gemsCount_ = d["gems_count"].unsignedIntegerValue();
  p->reservedSlotsCount = static_cast<std::int32_t>(d["reserved_slots_count"].unsignedIntegerValue());
  p->extraReservedSlotPrices = slotPacks(d["extra_reserved_slot_price_map"]);
  p->extraTurnPrice = d["extra_turn_price"].unsignedIntegerValue();
  p->stamina_ = d["stamina"].unsignedIntegerValue();
  p->fullStaminaPrice = d["full_stamina_price"].unsignedIntegerValue();
  p->staminaMaxCapacity = d["stamina_max_capacity"].unsignedIntegerValue();
  p->nextStaminaReleasesAt = dateOf(d["next_stamina_releases_at"]);
  p->staminaFullAt = dateOf(d["stamina_full_at"]);
  p->xp = static_cast<std::int32_t>(d["fame_points"].intValue());
  p->level = static_cast<std::int32_t>(d["fame_level"].intValue());
  for (const auto& item : d["slots"].elements()) {
    if (item["type"].stringValue() == "bike") {
      auto bike = FestBike::bikeWithDictionary(item);
      if (bike->uid()) p->bikes[*bike->uid()] = bike;
    } else {
      auto part = FestPart::partWithDictionary(item);
      if (part->uid()) p->parts[*part->uid()] = part;
    }
  }
  return p;
}

// Fields are copied by hand, so a new field must be added here too. The copy gets its own alive_
// token; with a shared one, callbacks of a destroyed original would still take it for living.
std::shared_ptr<FestPlayer> FestPlayer::copy() const {
  auto p = std::make_shared<FestPlayer>();
  p->reservedSlotsCount = reservedSlotsCount;
  p->level = level;
  p->xp = xp;
  p->uid = uid;
  p->gemsCount_ = gemsCount_;
  p->extraTurnPrice = extraTurnPrice;
  p->bikes = bikes;
  p->parts = parts;
  p->stamina_ = stamina_;
  p->fullStaminaPrice = fullStaminaPrice;
  p->staminaMaxCapacity = staminaMaxCapacity;
  p->nextStaminaReleasesAt = nextStaminaReleasesAt;
  p->staminaFullAt = staminaFullAt;
  p->extraReservedSlotPrices = extraReservedSlotPrices;
  return p;
}

void FestPlayer::setGemsCount(std::uint64_t gems) {
  gemsCount_ = gems;
  // Loops over a copy because an observer may add or remove observers while it runs. One removed
  // during the round is still called in it.
  const auto observers = gemsObservers_;
  for (const auto& [id, o] : observers) o(gems);
}

void FestPlayer::setStamina(std::uint64_t stamina) {
  const std::uint64_t previous = stamina_;
  stamina_ = stamina;
  const auto observers = staminaObservers_;
  for (const auto& [id, o] : observers) o(stamina, previous);
}

// Both kinds of observer draw ids from one counter, so an id is in one map at most and
// removeObserver can erase it from both.
int FestPlayer::addGemsObserver(GemsObserver observer) {
  gemsObservers_[nextObserver_] = std::move(observer);
  return nextObserver_++;
}

int FestPlayer::addStaminaObserver(StaminaObserver observer) {
  staminaObservers_[nextObserver_] = std::move(observer);
  return nextObserver_++;
}

void FestPlayer::removeObserver(int id) {
  gemsObservers_.erase(id);
  staminaObservers_.erase(id);
}

void FestPlayer::updateWithDictionary(const platform::Json& reply) {
  if (reply.contains("reserved_slots_count")) {
    reservedSlotsCount = static_cast<std::int32_t>(reply["reserved_slots_count"].unsignedIntegerValue());
  }
  if (reply.contains("gems_count")) setGemsCount(reply["gems_count"].unsignedIntegerValue());
  if (reply.contains("extra_reserved_slot_price_map")) {
    extraReservedSlotPrices = slotPacks(reply["extra_reserved_slot_price_map"]);
  }
}

// Values come as lists here and the last entry counts: gems_count [120, 150] sets 150. An absent
// or empty list changes nothing. Any non-empty fame_level list refills the gas, even if the level
// stays the same.
void FestPlayer::updateXP(const platform::Json& reply, VelkorAnalytics* analytics) {
  const auto points = reply["fame_points"];
  if (points.isArray() && points.size() > 0) xp = static_cast<std::int32_t>(points.at(points.size() - 1).intValue());
  const auto levels = reply["fame_level"];
  if (levels.isArray() && levels.size() > 0) {
    // Must run before fillStamina: with 3 of 10 gas it reports a gain of 7, which after filling
    // would be 0.
    if (analytics) {
      analytics->staminaChange(kStaminaLevelUp, clamped(staminaMaxCapacity) - clamped(stamina_),
                               clamped(staminaMaxCapacity));
    }
    level = static_cast<std::int32_t>(levels.at(levels.size() - 1).intValue());
    fillStamina();
  }
  const auto gems = reply["gems_count"];
  if (gems.isArray() && gems.size() > 0) setGemsCount(gems.at(gems.size() - 1).unsignedIntegerValue());
}

// Needs an exact pack size and takes the first match; 0 also stands for no such pack.
long long FestPlayer::priceForSlots(long long count) const {
  for (const auto& pack : extraReservedSlotPrices) {
    if (pack.size == count) return pack.price;
  }
  return 0;
}

float FestPlayer::staminaPercentage() const {
  if (staminaMaxCapacity == 0) return 0;
  return static_cast<float>(stamina_) / static_cast<float>(staminaMaxCapacity);
}

void FestPlayer::spendStaminaWithFee(std::uint64_t fee) { setStamina(stamina_ > fee ? stamina_ - fee : 0); }

// Takes the price before reporting, so analytics gets the balance left: 80 rubies at a price of 50
// report -50 and 30.
void FestPlayer::spendGemsForFillingStamina(VelkorAnalytics* analytics) {
  setGemsCount(gemsCount_ > fullStaminaPrice ? gemsCount_ - fullStaminaPrice : 0);
  if (analytics) analytics->rubyChange(kRubyRefill, -clamped(fullStaminaPrice), clamped(gemsCount_));
}

void FestPlayer::fillStamina() {
  setStamina(staminaMaxCapacity);
  nextStaminaReleasesAt.reset();
}

void FestPlayer::incrementStaminaWithClient(FestClient& client, std::function<void(bool)> completion,
                                            VelkorAnalytics* analytics) {
  // Expires with the player, so a late reply does not touch the raw this. completion runs either
  // way, and analytics must outlive the call.
  std::weak_ptr<bool> alive = alive_;
  client.incrementStaminaWithCompletion([this, alive, completion, analytics](bool ok, long) {
    if (ok && !alive.expired()) {
      setStamina(stamina_ + 1);
      if (analytics) analytics->staminaChange(kStaminaVideo, 1, clamped(stamina_));
    }
    if (completion) completion(ok);
  });
}

void FestPlayer::restoreStaminaWithClient(FestClient& client, std::function<void(bool)> completion,
                                          VelkorAnalytics* analytics) {
  std::weak_ptr<bool> alive = alive_;
  client.restoreStaminaWithCompletion([this, alive, completion, analytics](bool ok) {
    if (ok && !alive.expired()) {
      spendGemsForFillingStamina(analytics);
      if (analytics) {
        analytics->staminaChange(kStaminaRefill, clamped(staminaMaxCapacity) - clamped(stamina_),
                                 clamped(staminaMaxCapacity));
      }
      fillStamina();
    }
    if (completion) completion(ok);
  });
}

// A part merged into a bike is not stored itself: the merged bike goes in and the used parts
// leave. A null item changes nothing.
void FestPlayer::earnedItem(const std::shared_ptr<ItemProtocol>& item, const std::shared_ptr<FestBike>& mergedBike,
                            const std::vector<std::string>& removedPartIds) {
  if (auto bike = std::dynamic_pointer_cast<FestBike>(item)) {
    earnedBike(bike, {});
  } else if (auto part = std::dynamic_pointer_cast<FestPart>(item)) {
    if (mergedBike) {
      earnedBike(mergedBike, removedPartIds);
    } else {
      earnedPart(part);
    }
  }
}

void FestPlayer::earnedPart(const std::shared_ptr<FestPart>& part) {
  if (part && part->uid()) parts[*part->uid()] = part;
}

void FestPlayer::earnedBike(const std::shared_ptr<FestBike>& bike, const std::vector<std::string>& removedPartIds) {
  if (!bike || !bike->uid()) return;
  bikes[*bike->uid()] = bike;
  for (const auto& id : removedPartIds) parts.erase(id);
}

void FestPlayer::onSpinChestWithEarnedItem(const std::shared_ptr<ItemProtocol>& item,
                                           const std::shared_ptr<FestBike>& mergedBike,
                                           const std::vector<std::string>& removedPartIds, std::uint64_t spinPrice,
                                           VelkorAnalytics* analytics) {
  // Gems observers run inside this call, while the slot count and garage still hold their old
  // values.
  setGemsCount(gemsCount_ > spinPrice ? gemsCount_ - spinPrice : 0);
  reservedSlotsCount += 1;
  earnedItem(item, mergedBike, removedPartIds);
  if (analytics) {
    analytics->slotChange(kSlotChestBonus, 0, static_cast<int>(usedSlots()), reservedSlotsCount);
  }
}

// The strict comparison keeps the first bike on a tie, and the map runs in string order of ids: at
// equal xp, "10" wins over "9". Null when no bike has the type.
std::shared_ptr<FestBike> FestPlayer::minXpBikeOfType(const std::string& type) const {
  std::shared_ptr<FestBike> best;
  for (const auto& [id, bike] : bikes) {
    if (bike->type() == type && (!best || bike->xp() < best->xp())) best = bike;
  }
  return best;
}

// Types without a bike are skipped, so positions in the result need not match those in types. A
// type listed twice yields the same bike twice.
std::vector<std::shared_ptr<FestBike>> FestPlayer::minXpBikesOfTypes(const std::vector<std::string>& types) const {
  std::vector<std::shared_ptr<FestBike>> out;
  for (const auto& t : types) {
    if (auto b = minXpBikeOfType(t)) out.push_back(b);
  }
  return out;
}

bool FestPlayer::canConsumeBikes(const std::vector<std::string>& bikeIds) const {
  if (bikes.size() < 2) return true;
  return bikes.size() > bikeIds.size() + 1;
}

}  // namespace velkor
