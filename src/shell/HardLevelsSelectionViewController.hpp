// The hard-worlds screen of the hard-levels menu: worlds 7 to 12 with their star counts and locks,
// the same locked-world prompt and purchase path as the world menu, and the unlock animation of a
// world the last race opened.
#pragma once

#include <array>
#include <memory>

#include "config/VelkorAnalytics.hpp"
#include "platform/ui/Label.hpp"
#include "shell/PickWorldViewController.hpp"

namespace velkor {

class HardLevelsSelectionViewController : public PickWorldViewController {
 public:
  HardLevelsSelectionViewController() : PickWorldViewController("HardLevelsSelectionViewController") {}

  std::string className() const override { return "HardLevelsSelectionViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void updateLocks() override;
  void getViewToMoveToAnimating(platform::ui::View*& button, platform::ui::View*& lock) override;

  /// A world button (7 to 12).
  void goWorldNumber(int world);
  void goBack();

  /// Indexed by world number; only 7 to 12 are used.
  std::array<std::shared_ptr<platform::ui::View>, 13> btnMundo{};
  std::array<std::shared_ptr<platform::ui::View>, 13> lock{};
  std::array<std::shared_ptr<platform::ui::Label>, 13> starsMundo{};
  std::shared_ptr<VelkorAnalytics> analytics;
};

}  // namespace velkor
