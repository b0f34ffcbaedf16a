// The hub's ruby shop canvas: a row of the six ruby-pack cards with their prices in the store's
// currency; a card's buy button buys the pack through the ruby store while a loading view covers
// the canvas, and a failure is explained in one alert at a time over the hub.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/RubyStoreDelegate.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/ui/ScrollView.hpp"
#include "screenbase/BaseViewController.hpp"
#include "worldcup/screens/CareerGemShopViewController.hpp"

namespace velkor {

class FestClient;
class FestControllerStack;
class FestResourcesFactory;
class RubyStore;
class ShopViewController;

/// What the ruby shop is made with; none of it is retained.
struct FestRubyShopIngredients {
  FestControllerStack* stack = nullptr;
  FestClient* client = nullptr;
  FestResourcesFactory* resourcesFactory = nullptr;
  RubyStore* store = nullptr;
  /// The game's shop, whose store answers the local prices; none: the cards read "Buy it".
  ShopViewController* shop = nullptr;
  bool paidEdition = false;
  std::function<void()> buySound;
};

class FestCanvasShopViewController : public BaseViewController,
                                     public FestStackedControllerProtocol,
                                     public RubyStoreDelegate,
                                     public CareerShopCardParentProtocol {
 public:
  static constexpr const char* kPurchaseSource = "FestShop";
  static constexpr const char* kCardInterface = "CareerShopCardViewControllerForFest";
  struct Pack {
    const char* title;
    const char* suffix;
    const char* background;
  };
  static const std::vector<Pack>& packs();

  explicit FestCanvasShopViewController(FestRubyShopIngredients ingredients);
  ~FestCanvasShopViewController() override;
  std::string className() const override { return "FestCanvasShopViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  std::string description() const override { return "RUBY SHOP"; }
  void removeFromStack() override;

  void buyWithProductIdentifierReward(const std::string& productId, int reward) override;
  void buyWithProductIdentifier(const std::string&) override {}
  void buyCoinsWithProductIdentifier(const std::string&) override {}
  void showVideoOnController() override {}

  bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string& productID) override;
  void purchaseFinishedWithError(const RubyStoreError& error) override;

  const std::vector<std::shared_ptr<CareerShopCardViewController>>& controllers() const { return controllers_; }
  bool showingError() const { return showingError_; }

  std::shared_ptr<platform::ui::ScrollView> scrollViewWithItens;
  std::shared_ptr<platform::ui::View> viewLoading;

 private:
  void buildCards();
  platform::ui::ViewController* hub() const;

  FestRubyShopIngredients c_;
  std::vector<std::shared_ptr<CareerShopCardViewController>> controllers_;
  bool showingError_ = false;
  bool delegate_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
