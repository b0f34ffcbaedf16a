// The two machine canvases of the World Tour screen: each holds its machine and its slot wheel,
// takes the price of a spin from its wallet (or opens its currency's help popup), draws the part
// with the promoted bike of its machine, stores a new part or refunds a duplicate, and shows the
// part popup once the wheel stops.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/ViewController.hpp"
#include "worldcup/CurrencyWallet.hpp"
#include "worldcup/EggMachine.hpp"
#include "worldcup/screens/SlotMachineViewController.hpp"
#include "worldcup/screens/WorldCupCanvas.hpp"
#include "worldcup/screens/WorldCupHelpViewControllers.hpp"

namespace velkor {

class MachinesPromotionManager;
class WorldCupBike;

// Holds the spin logic common to both machines and leaves what differs to the protected virtual
// methods. Setup has a fixed order: promotion manager first, then the slot controller, whose
// setter loads the view and creates the machine, and the parent last.
class WorldCupCanvasMachineViewController : public platform::ui::ViewController,
                                            public WorldCupCanvasProtocol,
                                            public SlotMachineProtocol {
 public:
  explicit WorldCupCanvasMachineViewController(WorldCupScreenContext context) : context_(std::move(context)) {}
  void loadView() override;
  void viewDidLoad() override;

  platform::ui::ViewController& canvasController() override { return *this; }
  // The parent is not owned and must outlive its use here. The main screen sets it after the
  // canvas view has loaded, so viewDidLoad cannot rely on it.
  void setParent(WorldCupCanvasDelegate* parent) override { parent_ = parent; }
  void updateCounter() override;

  void setControllerMachine(std::shared_ptr<SlotMachineViewController> machine);
  void setPromotionManager(std::shared_ptr<MachinesPromotionManager> manager) { promotionManager_ = std::move(manager); }
  SlotMachineViewController* controllerMachine() const { return controllerMachine_.get(); }
  // Null until the view has loaded; the canvas keeps ownership.
  EggMachine* machine() const { return machine_.get(); }

  void spinPressed() override;
  void animationStarted() override;
  void animationFinished() override;
  int minRarity() override;
  int maxRarity() override;

  // Reads the cost again and treats a negative one as 0, since it can be called without the check
  // in spinPressed. A failed payment ends the spin silently.
  void spinSlotWithWallet(std::shared_ptr<CurrencyWallet> wallet);
  void showHelpPopup();
  /// The promoted country's bike when this machine carries the promotion.
  WorldCupBike* bikePromotion() const;
  virtual std::string slotMachineName() const = 0;

 protected:
  // The values that tell one machine from the other. The implementations fill them by position, so
  // a change in field order must be made there too.
  struct Rules {
    // Decides both which promotions apply to this machine and which wallet receives the refund for
    // a duplicate.
    bool rare;
    const char* costSetting;
    std::uint64_t refund;
    // Handed to the part popup; the spin itself does not use it.
    unsigned sellPrice;
    const char* spinEvent;
    const char* newPartEvent;
    const char* duplicateEvent;
  };
  virtual const Rules& rules() const = 0;
  virtual std::unique_ptr<EggMachine> createMachine() const = 0;
  // Supplies the wallet a spin is paid from; the same object is passed on to the part popup.
  virtual std::shared_ptr<CurrencyWallet> newWallet() const = 0;
  virtual void presentHelpPopup(platform::ui::ViewController& over) = 0;
  float chanceMultiplier() const;
  platform::ui::ViewController* parentController() const;

  WorldCupScreenContext context_;
  WorldCupCanvasDelegate* parent_ = nullptr;
  std::shared_ptr<SlotMachineViewController> controllerMachine_;
  // Created once per view load, so its multiplier stays as it was then, while the promoted bike is
  // looked up again for each spin.
  std::unique_ptr<EggMachine> machine_;
  std::shared_ptr<MachinesPromotionManager> promotionManager_;
};

// Also acts as the delegate of its own help popup, whose video button leads back through this
// canvas to the parent.
class WorldCupCEMCanvasViewController final : public WorldCupCanvasMachineViewController, public WorldCupSoftHelpProtocol {
 public:
  using WorldCupCanvasMachineViewController::WorldCupCanvasMachineViewController;
  std::string className() const override { return "WorldCupCEMCanvasViewController"; }
  std::string slotMachineName() const override { return SlotMachineViewController::kCommon; }
  void watchAnAdPressed() override;

 protected:
  const Rules& rules() const override;
  std::unique_ptr<EggMachine> createMachine() const override;
  std::shared_ptr<CurrencyWallet> newWallet() const override;
  void presentHelpPopup(platform::ui::ViewController& over) override;
};

class WorldCupREMCanvasViewController final : public WorldCupCanvasMachineViewController {
 public:
  using WorldCupCanvasMachineViewController::WorldCupCanvasMachineViewController;
  std::string className() const override { return "WorldCupREMCanvasViewController"; }
  std::string slotMachineName() const override { return SlotMachineViewController::kRare; }

 protected:
  const Rules& rules() const override;
  std::unique_ptr<EggMachine> createMachine() const override;
  std::shared_ptr<CurrencyWallet> newWallet() const override;
  void presentHelpPopup(platform::ui::ViewController& over) override;
};

}  // namespace velkor
