// Which country's bike the event's machines promote when. The promotion calendar is not built yet:
// until it is, a manager answers what it was told (no slots, no country, no 4th of July day).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velkor {

class WorldCupAvailabilityManager;

class MachinesPromotionManager {
 public:
  virtual ~MachinesPromotionManager() = default;
  /// The country whose bike has the doubled chance at `date` (seconds since the reference date); none after the event.
  virtual std::optional<std::string> getCurrentCountryPromotionForDate(double date) const {
    return countryForDate_ ? countryForDate_(date) : std::nullopt;
  }
  virtual double getSlotSizeInSeconds() const { return slotSize_; }
  virtual double timeTo4thOfJuly() const { return timeTo4thOfJuly_; }

  void setCalendar(double slotSize, std::function<std::optional<std::string>(double date)> countryForDate) {
    slotSize_ = slotSize;
    countryForDate_ = std::move(countryForDate);
  }
  void setTimeTo4thOfJuly(double seconds) { timeTo4thOfJuly_ = seconds; }

 private:
  double slotSize_ = 0;
  std::function<std::optional<std::string>(double)> countryForDate_;
  double timeTo4thOfJuly_ = 0;
};

class WorldCupMachinesPromotionFactory {
 public:
  explicit WorldCupMachinesPromotionFactory(const WorldCupAvailabilityManager& manager) : manager_(manager) {}
  /// Installs what `createMachinesPromotionManager` hands out (tests, and the event once built); none: an empty calendar.
  static void setMaker(std::function<MachinesPromotionManager(const WorldCupAvailabilityManager&)> maker);
  MachinesPromotionManager createMachinesPromotionManager() const;

 private:
  const WorldCupAvailabilityManager& manager_;
};

}  // namespace velkor
