// The world menu's variant for the hard-levels A/B group: worlds 1 to 6 keep their own buttons and
// the six hard worlds (7 to 12) are reached through one hard-levels button, which opens the
// hard-worlds screen. An unlock animation armed for world 7 scrolls to that button and goes on in
// the hard-worlds screen.
#pragma once

#include <memory>

#include "config/VelkorAnalytics.hpp"
#include "platform/ui/Label.hpp"
#include "shell/PlayMenuViewController.hpp"

namespace velkor {

class HardLevelsSelectionViewController;

class PlayMenuBViewController : public PlayMenuViewController {
 public:
  static constexpr int kFirstHardWorld = 7;
  static constexpr int kLastHardWorld = 12;

  /// Takes over the level list, the more-games screen and the analytics of the menu it replaces.
  PlayMenuBViewController(std::shared_ptr<WorldViewController> worldViewController,
                          std::shared_ptr<platform::ui::ViewController> moreGamesViewController,
                          std::shared_ptr<VelkorAnalytics> analytics);

  std::string className() const override { return "PlayMenuBViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void updateLocks() override;
  void getViewToMoveToAnimating(platform::ui::View*& button, platform::ui::View*& lock) override;

  /// Opens the hard-worlds screen, whatever the locks of its worlds.
  void goHardLevels();
  /// The hard-worlds screen now presented, if any.
  std::shared_ptr<HardLevelsSelectionViewController> presentedHardLevels() const;

  std::shared_ptr<platform::ui::View> btnHardLevels;
  std::shared_ptr<platform::ui::Label> starsHardLevels;
  std::shared_ptr<VelkorAnalytics> analytics;

 private:
  /// Presents a new hard-worlds screen that animates `world` when it is shown (-1: none).
  void presentHardLevels(int world);
};

}  // namespace velkor
