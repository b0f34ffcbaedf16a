// What the race drawing asks of the rest of the game: the shop's bike choice, the edition and the
// device. The defaults are a standard bike in the free edition on a desktop; the application
// answers from its shop and settings, and tools and tests set a `FixedRaceDrawingChoices`.
#pragma once

#include <string>

namespace velkor {

class RaceDrawingChoices {
 public:
  virtual ~RaceDrawingChoices() = default;
  /// The classic shop bike in use.
  virtual int bikeTypeFromStoreState() const { return 0; }
  virtual bool useUltraBike() const { return false; }
  virtual bool useHalloweenBike() const { return false; }
  /// The paid edition ("GameMode" is "Pro") and its solid-ground setting.
  virtual bool isPaidEdition() const { return false; }
  virtual bool useChaoSolido() const { return true; }
  /// The device, for the choice of the background size.
  virtual bool isTablet() const { return false; }
  virtual std::string deviceType() const { return "Desktop"; }
  virtual float mainScreenScale() const { return 2.0f; }
};

/// Drawing choices held as plain values, for races run without the application.
class FixedRaceDrawingChoices final : public RaceDrawingChoices {
 public:
  int bikeTypeFromStoreState() const override { return bikeType; }
  bool useUltraBike() const override { return ultraBike; }
  bool useHalloweenBike() const override { return halloweenBike; }
  bool isPaidEdition() const override { return paidEdition; }
  bool useChaoSolido() const override { return solidGround; }
  bool isTablet() const override { return tablet; }
  std::string deviceType() const override { return device; }
  float mainScreenScale() const override { return screenScale; }

  int bikeType = 0;
  bool ultraBike = false;
  bool halloweenBike = false;
  bool paidEdition = false;
  bool solidGround = true;
  bool tablet = false;
  std::string device = "Desktop";
  float screenScale = 2.0f;
};

}  // namespace velkor
