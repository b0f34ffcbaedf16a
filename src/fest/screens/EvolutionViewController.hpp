// The evolution of one garage bike: a menu of up to three recipes, the chosen recipe's two base and
// three additional ingredient slots dressed by their states, the bike it makes, and BEGIN
// EVOLUTION, which checks the ingredients and the keep-two rule, asks about bikes entered in
// tournaments, sends the blend and plays the merge animation (EvolutionAnimation.cpp).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/EvolutionRecipe.hpp"
#include "fest/FestBike.hpp"
#include "fest/hub/FestEvolutionRequirement.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestBikeCardViewController;
class FestClient;
class FestControllerStack;
class FestPopupFactory;
class FestResourcesFactory;
class VelkorAnalytics;

class EvolutionViewController : public BaseViewController, public FestStackedControllerProtocol {
 public:
  using States = std::vector<std::shared_ptr<FestEvolutionRequirement>>;
  using Recipes = std::vector<std::shared_ptr<EvolutionRecipe>>;

  /// The catalogue, client, popups, stack and analytics are the hub's and are not retained.
  struct Values {
    std::shared_ptr<FestBike> baseBike;
    FestResourcesFactory* resourceFactory = nullptr;
    FestClient* festClient = nullptr;
    Recipes recipes;
    std::function<void(const std::shared_ptr<FestBike>&)> evoDone;
    std::function<void()> evoAnimationFinished;
    FestPopupFactory* popupFactory = nullptr;
    FestControllerStack* stack = nullptr;
    VelkorAnalytics* analytics = nullptr;
    std::function<void()> buttonSound;
  };

  EvolutionViewController() = default;
  explicit EvolutionViewController(Values values);
  ~EvolutionViewController() override;
  std::string className() const override { return "EvolutionViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string description() const override { return "EVOLUTION"; }
  void removeFromStack() override;

  void pressedChangeRecipe();
  void pressedRecipe(int index);
  void pressedBeginEvo();
  void pressedBeginEvoWithoutRequirements();
  void evoDone(const std::shared_ptr<FestBike>& bike);

  std::shared_ptr<FestEvolutionRequirement> evolutionStateForBike(const std::shared_ptr<FestBike>& bike) const;
  /// The state of the first candidate of `type` not in `taken` (item ids); the missing state
  /// when none is left.
  std::shared_ptr<FestEvolutionRequirement> selectBikeOfType(const std::string& type,
                                                             const std::vector<std::string>& taken) const;
  std::vector<std::shared_ptr<FestBike>> ownedBikesSortedForEvolution(const std::string& type) const;
  void sendBlendRequest();

  // The merge animation, in the order its steps call each other.
  void beginEvoAnimation();
  void evoAnimationDone();

  long long selectedRecipe() const { return selectedRecipe_; }
  const States& primarySelectedBikes() const { return primarySelectedBikes_; }
  const States& secondarySelectedBikes() const { return secondarySelectedBikes_; }
  bool isEvolutionEnable() const { return isEvolutionEnable_; }
  /// The revealed card of the produced bike, once shown.
  const std::shared_ptr<FestBikeCardViewController>& resultCard() const { return resultCard_; }

  std::shared_ptr<platform::ui::View> menuRecipes;
  std::array<std::shared_ptr<platform::ui::View>, 3> viewRecipe;
  std::array<std::shared_ptr<platform::ui::ImageView>, 3> imageRecipe;
  std::array<std::shared_ptr<platform::ui::View>, 2> viewPrimary;
  std::array<std::shared_ptr<platform::ui::Button>, 2> buttonPrimary;
  std::array<std::shared_ptr<platform::ui::ImageView>, 2> imagePrimary;
  std::array<std::shared_ptr<platform::ui::Label>, 2> labelPrimary;
  std::array<std::shared_ptr<platform::ui::View>, 3> viewSecondary;
  std::array<std::shared_ptr<platform::ui::Button>, 3> buttonSecondary;
  std::array<std::shared_ptr<platform::ui::ImageView>, 3> imageSecondary;
  std::array<std::shared_ptr<platform::ui::Label>, 3> labelSecondary;
  std::shared_ptr<platform::ui::View> resultingBikeView, viewWithPowers;
  std::shared_ptr<platform::ui::ImageView> imageResultingBike;
  std::shared_ptr<platform::ui::Label> resultingBikeRarity, resultingBikeName;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> star;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> imageViewPower;
  std::shared_ptr<platform::ui::Button> buttonBeginEvolution, buttonOverallBack;
  std::shared_ptr<platform::ui::ImageView> bgAlpha, arrow, flare, flare2, flare3;
  std::vector<std::shared_ptr<platform::ui::View>> fadingOutViews;

 private:
  void setupRecipeMenu();
  void update();
  void setupBikes(const States& states, platform::ui::View* const* views, platform::ui::Button* const* buttons,
                  platform::ui::ImageView* const* images, platform::ui::Label* const* labels, std::size_t slots);
  void setupBeginButton();
  void setupResultingBike();
  void setSlotButtonsEnabled(bool enabled);
  void sendSucessOnEvolution(const std::shared_ptr<FestBike>& bike);
  void sendBlendEvents(const std::shared_ptr<FestBike>& bike);
  void blendFailed();
  void playSound() const;
  platform::ui::ViewController& alertPresenter();
  /// Whether the screen is still shown: answers and animation steps arriving later do nothing.
  bool onScreen() const;
  /// Runs `step` on this screen after `seconds`, unless it left the window by then.
  void after(double seconds, std::function<void(EvolutionViewController&)> step);
  /// Animates on this screen; `then` runs only while it is still shown.
  void animate(double seconds, std::function<void()> changes, std::function<void(EvolutionViewController&)> then = {});

  void animateSecondaryIngredients();
  std::vector<platform::ui::View*> participatingSecondaryIngredients() const;
  void animatePrimaryIngredients();
  void animateMerge();
  void mergeIngredient(platform::ui::View* slot);
  void bumpPrimary();
  void mergePrimary();
  void animateFlares();
  void animateResultingBike();

  Values v_;
  long long selectedRecipe_ = 0;
  States primarySelectedBikes_, secondarySelectedBikes_;
  bool isEvolutionEnable_ = false;
  std::shared_ptr<FestBikeCardViewController> resultCard_;
  std::vector<std::shared_ptr<platform::Timer>> delayed_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
