// The popups shown when a currency is short: the coins help sends the player to multiplayer races
// or to the gem shop's video card, the gems help to the gem shop.
#pragma once

#include <memory>

#include "platform/ui/Button.hpp"
#include "worldcup/screens/WorldCupBaseViewController.hpp"
#include "worldcup/screens/WorldCupCanvas.hpp"

namespace velkor {

class WorldCupSoftHelpProtocol {
 public:
  virtual ~WorldCupSoftHelpProtocol() = default;
  virtual void watchAnAdPressed() = 0;
};

class WorldCupSoftHelpViewController : public WorldCupBaseViewController {
 public:
  static constexpr const char* kLockedTitle = "Multiplayer is locked";
  static constexpr const char* kLockedMessage = "Complete a few races on single player to unlock multiplayer";

  std::string className() const override { return "WorldCupSoftHelpViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// Puts a new popup over `covered`.
  static std::shared_ptr<WorldCupSoftHelpViewController> addControllerOnTopOfController(
      platform::ui::ViewController& covered, const WorldCupScreenContext& context, WorldCupSoftHelpProtocol* delegate);

  void playMultiplayer(platform::ui::View& sender);
  void watchAnAd(platform::ui::View& sender);
  void close(platform::ui::View& sender);

  WorldCupSoftHelpProtocol* delegate = nullptr;
  std::shared_ptr<platform::ui::Button> buttonWatchAnAd;
};

class WorldCupHardHelpViewController : public WorldCupBaseViewController {
 public:
  std::string className() const override { return "WorldCupHardHelpViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  static std::shared_ptr<WorldCupHardHelpViewController> addControllerOnTopOfController(
      platform::ui::ViewController& covered, const WorldCupScreenContext& context, WorldCupCanvasDelegate* parent);

  void goToGemShop(platform::ui::View& sender);

  WorldCupCanvasDelegate* canvasParent = nullptr;
};

}  // namespace velkor
