// One garage bike on the hub's stack: picture, name, level and experience, stars, rarity and
// abilities, filled at every appearance (so a power-up or an evolution above it shows), and the
// ways on: its place in the catalogue, its evolution and its power-up. The evolution recipes are
// downloaded once per screen; until they arrive the catalogue and evolution buttons wait.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "fest/EvolutionRecipeFactory.hpp"
#include "fest/FestBike.hpp"
#include "fest/hub/FestBikeDetailsAbilityView.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestClient;
class FestControllerStack;
class FestPopupFactory;
class FestResourcesFactory;
class VelkorAnalytics;

class FestBikeDetailsViewController : public BaseViewController, public FestStackedControllerProtocol {
 public:
  /// None of these is retained: the hub owns them.
  struct Services {
    FestClient* client = nullptr;
    FestResourcesFactory* resourcesFactory = nullptr;
    FestControllerStack* controllerStack = nullptr;
    FestPopupFactory* popupFactory = nullptr;
    VelkorAnalytics* analytics = nullptr;
    std::function<void()> buttonSound;
  };

  FestBikeDetailsViewController() = default;
  FestBikeDetailsViewController(std::shared_ptr<FestBike> bike, Services services);
  ~FestBikeDetailsViewController() override;
  std::string className() const override { return "FestBikeDetailsViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string description() const override;
  void removeFromStack() override {}

  void pressedCatalog();
  void pressedEvolution();
  void pressedPowerUp();
  void goToLevelUp(const std::shared_ptr<FestBike>& bike) override;

  const std::shared_ptr<FestBike>& festBike() const { return festBike_; }
  const std::shared_ptr<EvolutionRecipeFactory>& recipeFactory() const { return recipeFactory_; }

  std::shared_ptr<platform::ui::ImageView> imageBike;
  std::shared_ptr<platform::ui::Label> labelBikeName, labelLevel, labelXPToNextLevel, labelMaxLevel, labelRariy,
      labelAbility, labelNoAbilities;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> stars;
  std::array<std::shared_ptr<FestBikeDetailsAbilityView>, 4> abilities;
  std::shared_ptr<platform::ui::View> viewWithOutline;
  std::shared_ptr<platform::ui::Button> buttonEvolution, buttonCatalog, buttonPowerUp;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityEvolution, activityCatalog;

 private:
  void fill();
  void setRecipeButtonsWaiting(bool waiting);
  void pushLevelUp(const std::shared_ptr<FestBike>& bike);
  void playSound() const;

  std::shared_ptr<FestBike> festBike_;
  Services s_;
  std::shared_ptr<EvolutionRecipeFactory> recipeFactory_;
  double abilityGap_ = 0;
  bool downloading_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
