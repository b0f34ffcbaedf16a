// Which country's bike the World Tour machines promote when: slots of `slotSizeInHours` counted
// back from the end of the event (the last promotes the United States, the one before the United
// Kingdom, then Brazil, then Australia, earlier ones the remote order from its fifth entry on,
// wrapping round), the United States all day on any 4 July, nothing after the end. Slot positions
// are in single precision.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

class WorldCupAvailabilityManager;

class MachinesPromotionManager {
 public:
  struct Collaborators {
    /// Network-corrected now.
    std::function<double()> now;
    float defaultChanceMultiplier = 2;
    float fourthOfJulyChanceMultiplier = 4;
  };
  /// The multipliers of the remote settings ("wcdefmult", "wc4julymult").
  static Collaborators fromRemoteSettings(std::function<double()> now);

  MachinesPromotionManager(double finalDate, float slotSizeInHours, std::vector<std::string> orderOfPromotionPerCountry,
                           Collaborators collaborators);

  std::optional<std::string> getCurrentCountryPromotionForDate(double date) const;
  std::optional<std::string> getCurrentCountryPromotion() const { return getCurrentCountryPromotionForDate(now()); }
  float getPromotionSlotForDate(double date) const;
  float getPromotionDateBackwardsForDate(double date) const { return getPromotionSlotForDate(date); }
  /// Month 7, day 4 in the device's calendar, any year.
  static bool isFourthOfJulyByDate(double date);
  float getChanceMultiplier() const;
  /// The promoted bike still lacks a part of rarity 3 or more: the gem machine carries the promotion.
  bool isOnRareMachine() const;
  double timeLeftOnPromotion() const;
  /// To 4 July 2014, 23:59 in the device's time zone; negative once past.
  double timeTo4thOfJuly() const;
  double getSlotSizeInSeconds() const { return static_cast<double>(slotSizeInHours_) * 3600; }

  double finalPromotionDate() const { return finalPromotionDate_; }
  float slotSizeInHours() const { return slotSizeInHours_; }
  const std::vector<std::string>& orderOfPromotionPerCountry() const { return order_; }

 private:
  double now() const { return c_.now ? c_.now() : 0; }
  double finalPromotionDate_;
  float slotSizeInHours_;
  std::vector<std::string> order_;
  Collaborators c_;
};

class WorldCupMachinesPromotionFactory {
 public:
  /// `manager` none: no promotion manager.
  WorldCupMachinesPromotionFactory(WorldCupAvailabilityManager* manager, std::function<double()> now)
      : manager_(manager), now_(std::move(now)) {}
  /// Ends at now + the event's time left, with the remote slot size and order; none without a manager.
  std::unique_ptr<MachinesPromotionManager> createMachinesPromotionManager() const;

 private:
  WorldCupAvailabilityManager* manager_;
  std::function<double()> now_;
};

}  // namespace velkor
