// The four tab canvases of the hub, and what every screen shown as a canvas or pushed on the hub's
// stack answers: its title while it is the uppermost screen, and the one call it gets when it
// leaves the navigation (popped, replaced, cleared, or a canvas replaced), after which it stops
// its timers and drops its observers. The canvas-only calls do nothing unless a canvas needs them.
#pragma once

#include <memory>
#include <string>

namespace velkor {

class FestBike;
class FestMachineOffer;
class FestTutorialManager;

enum FestCanvasType : int {
  FestCanvasTournaments = 0,
  FestCanvasGarage = 1,
  FestCanvasSpecialChest = 2,
  FestCanvasRubyShop = 3,
};

class FestStackedControllerProtocol {
 public:
  virtual ~FestStackedControllerProtocol() = default;
  virtual std::string description() const = 0;
  virtual void removeFromStack() {}
  // Canvases only.
  virtual void setTutorial(FestTutorialManager* tutorial) {}
  /// The chest machine's offer from the hub's banner, or none.
  virtual void setupOffer(const std::shared_ptr<FestMachineOffer>& offer) {}
  virtual void pressedJoin() {}
  virtual void goToLevelUp(const std::shared_ptr<FestBike>& bike) {}
};

}  // namespace velkor
