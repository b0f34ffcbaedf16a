// The see-through overlay that walks a new player through the mode: two chests with the starting
// bikes, the special chest's explanation, and (after the first spin) the tournaments'. The hub
// shows it at the first two steps, the chest machine at the fourth.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"
#include "platform/ui/Button.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestBike;
class FestResourcesFactory;
class FestTutorialManager;

class FestTutorialViewController final : public BaseViewController {
 public:
  FestTutorialViewController(FestTutorialManager* tutorial, FestResourcesFactory* catalog);
  FestTutorialViewController() : FestTutorialViewController(nullptr, nullptr) {}
  std::string className() const override { return "FestTutorialViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewWillAppear(bool animated) override;

  void setButtonSound(std::function<void()> sound) { buttonSound_ = std::move(sound); }
  /// What the prize scenes it opens reach of the hub.
  void setPrizeSceneServices(FestPrizeSceneServices services) { sceneServices_ = std::move(services); }

  void updateState();
  void pressedGetBike(int chest);
  void pressedGoToChest();
  void pressedDismiss();

  /// Starting bike `chest` (0 or 1): the player's bikes in their map's order, the first when there
  /// are not enough.
  std::shared_ptr<FestBike> startingBike(int chest) const;
  int prizesCollected() const { return prizesCollected_; }
  /// The prize scene last opened, while it is shown.
  std::shared_ptr<FestCollectPrizeAnimationViewController> prizeScene() const { return scene_.lock(); }

  std::shared_ptr<platform::ui::View> viewWithWelcome, viewWithChestExplanation, viewWithTournamentsExplanation;
  std::shared_ptr<platform::ui::Button> btnChestGetPrize1, btnChestGetPrize2, btnGetPrize1, btnGetPrize2;
  std::vector<platform::ui::Button*> buttonsToGetPrize(int chest) const;

 private:
  void collected(int chest, const std::shared_ptr<FestBike>& bike);
  void sound() const;

  FestTutorialManager* tutorial_;
  FestResourcesFactory* catalog_;
  int prizesCollected_ = 0;
  std::function<void()> buttonSound_;
  FestPrizeSceneServices sceneServices_;
  std::weak_ptr<FestCollectPrizeAnimationViewController> scene_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
