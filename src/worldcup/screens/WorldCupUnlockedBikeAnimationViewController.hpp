// The full-screen celebration of a country bike whose last part was just collected: glow, flare
// and the bike growing in. Presenting it reports the bike to the shop once; touches do nothing
// until the bike has grown in, then any touch that ends dismisses it.
#pragma once

#include <memory>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "worldcup/screens/WorldCupBaseViewController.hpp"

namespace velkor {

class WorldCupBike;

class WorldCupUnlockedBikeAnimationViewController : public WorldCupBaseViewController {
 public:
  static constexpr double kGlowSeconds = 0.8;
  static constexpr double kFlareSeconds = 0.64;
  static constexpr double kBikeDelaySeconds = 0.3;
  static constexpr double kBikeSeconds = 0.5;

  /// Presents a new celebration of `bike` over `controller`, reports the bike and starts it.
  static std::shared_ptr<WorldCupUnlockedBikeAnimationViewController> addOnTopOfController(
      platform::ui::ViewController& controller, WorldCupBike& bike, WorldCupScreenContext context);

  explicit WorldCupUnlockedBikeAnimationViewController(WorldCupBike* bike = nullptr) : bike_(bike) {}
  std::string className() const override { return "WorldCupUnlockedBikeAnimationViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void startAnimation();
  void touchesEnded(const platform::ui::Touch& touch) override;
  bool acceptsTouches() const { return acceptsTouches_; }

  std::shared_ptr<platform::ui::ImageView> imageBike, imageFlare, imageGlow;
  std::shared_ptr<platform::ui::Label> lblBikeName;

 private:
  WorldCupBike* bike_;
  bool acceptsTouches_ = true;
  bool dismissing_ = false;
};

}  // namespace velkor
