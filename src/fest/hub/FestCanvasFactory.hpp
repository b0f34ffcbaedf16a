// Makes the hub's canvas of a canvas type with what that canvas needs, and the screens other
// screens push without holding every ingredient themselves. Until a canvas's own screen exists it
// is a titled, empty canvas that keeps what it was made with.
#pragma once

#include <memory>
#include <string>

#include "fest/hub/FestCanvasTournamentViewController.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestCanvasShopViewController;
struct FestRubyShopIngredients;

class FestBike;
class FestClient;
class FestControllerStack;
class FestPopupFactory;
class FestResourcesFactory;
class FestScreens;
class RubyStore;
class VelkorAnalytics;

/// What a canvas is made with; each canvas type takes only its own ingredients.
struct FestCanvasIngredients {
  FestControllerStack* stack = nullptr;
  FestClient* client = nullptr;
  FestResourcesFactory* resourcesFactory = nullptr;
  RubyStore* rubyStore = nullptr;
  platform::ui::Label* extraInfoLabel = nullptr;
  FestPopupFactory* popupFactory = nullptr;
  VelkorAnalytics* analytics = nullptr;
};

class FestEmptyCanvasViewController : public BaseViewController, public FestStackedControllerProtocol {
 public:
  FestEmptyCanvasViewController(int type, FestCanvasIngredients ingredients)
      : type_(type), ingredients_(ingredients) {}
  std::string className() const override { return "FestEmptyCanvasViewController"; }
  void loadView() override;
  std::string description() const override;
  void removeFromStack() override { ++removals_; }

  int type() const { return type_; }
  const FestCanvasIngredients& ingredients() const { return ingredients_; }
  int removals() const { return removals_; }

 private:
  int type_;
  FestCanvasIngredients ingredients_;
  int removals_ = 0;
};

class FestCanvasFactory {
 public:
  /// The analytics every canvas gets; the hub sets it when it is made.
  static void setAnalytics(std::shared_ptr<VelkorAnalytics> analytics);
  static const std::shared_ptr<VelkorAnalytics>& analytics();
  /// The canvas of `type` (0 to 3), or none for another number. The extra-information label and
  /// the XP view are for the garage; the XP view is taken and not used.
  static std::shared_ptr<platform::ui::ViewController> createCanvasForType(
      int type, FestControllerStack* stack, FestClient* client, FestResourcesFactory* resourcesFactory,
      RubyStore* rubyStore, platform::ui::Label* extraInfoLabel, platform::ui::View* xpView,
      FestPopupFactory* popupFactory);
  /// The tournaments canvas (type 0) with the tournament list, the tournament screens and the
  /// hub's popups; its analytics are the ones every canvas gets unless given.
  static std::shared_ptr<FestCanvasTournamentViewController> createTournamentsCanvas(
      FestTournamentsCanvasIngredients ingredients);
  /// The ruby shop (canvas 3), with the store and shop the hub hands it.
  static std::shared_ptr<FestCanvasShopViewController> createRubyShopCanvas(FestRubyShopIngredients ingredients);
  /// The canvas's title.
  static std::string titleForType(int type);
};

class FestControllerFactory {
 public:
  FestControllerFactory(FestClient* client, FestControllerStack* stack, FestResourcesFactory* resourcesFactory,
                        std::shared_ptr<VelkorAnalytics> analytics)
      : client_(client), stack_(stack), resourcesFactory_(resourcesFactory), analytics_(std::move(analytics)) {}
  /// The screens of the room above that make the level-up screen (not retained).
  void setScreens(FestScreens* screens) { screens_ = screens; }
  /// The level-up screen of `bike`; none without a bike or without the screens.
  std::shared_ptr<platform::ui::ViewController> levelUpControllerForBike(const std::shared_ptr<FestBike>& bike);

 private:
  FestClient* client_;
  FestControllerStack* stack_;
  FestResourcesFactory* resourcesFactory_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  FestScreens* screens_ = nullptr;
};

}  // namespace velkor
