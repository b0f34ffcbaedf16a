// The World Tour's gem shop canvas: a row of cards (six gem packs bought through the game's shop,
// a coins-for-gems trade and a coins-for-a-video card). The card classes are shared with other
// shops, which fill the plain card with their own texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "shop/ShopEventListener.hpp"
#include "worldcup/screens/WorldCupBaseViewController.hpp"
#include "worldcup/screens/WorldCupCanvas.hpp"

namespace velkor {

// The calls a card makes on the screen that hosts it. A card keeps its host as a plain pointer, so
// the host must outlive the card or clear the pointer with setParent(nullptr).
class CareerShopCardParentProtocol {
 public:
  virtual ~CareerShopCardParentProtocol() = default;
  virtual void buyWithProductIdentifier(const std::string& productId) = 0;
  virtual void buyCoinsWithProductIdentifier(const std::string& productId) = 0;
  virtual void showVideoOnController() = 0;
  // Has an empty body, unlike its pure virtual neighbours, so a host without rewarded purchases
  // need not override it. CareerGemShopViewController below does not.
  virtual void buyWithProductIdentifierReward(const std::string& /*productId*/, int /*reward*/) {}
};

// The plain card, which also serves as the base of the two special ones. A subclass changes where
// its texts come from by overriding the three-argument setitle, and what a press does by
// overriding buy.
class CareerShopCardViewController : public platform::ui::ViewController {
 public:
  CareerShopCardViewController();
  explicit CareerShopCardViewController(std::string nibName);
  std::string className() const override { return "CareerShopCardViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void setParent(CareerShopCardParentProtocol* parent) { parent_ = parent; }
  void setContext(WorldCupScreenContext context) { context_ = std::move(context); }
  /// Price and reward from the shop (gem packs); the subclasses take theirs elsewhere.
  virtual void setitle(const std::string& title, const std::string& itemId, const std::string& backImage);
  // For a caller that already has its price and reward as text. This overload is not virtual, so
  // it behaves the same on each kind of card.
  void setitle(const std::string& title, const std::string& itemId, const std::string& backImage, const std::string& price,
               const std::string& reward);
  void update();
  virtual void buy(platform::ui::View& sender);
  void showVideoOnCard();
  /// In the decimal style of the user's locale.
  static std::string formatNumberToShow(long long number);

  const std::string& cardTitle() const { return cardTitle_; }
  const std::string& price() const { return price_; }
  const std::string& reward() const { return reward_; }
  const std::string& productIdentifier() const { return productIdentifier_; }

  // These start as null pointers, so code that may run before the interface is bound has to check
  // them.
  std::shared_ptr<platform::ui::Label> lblTitle, lblPrice, lblReward;
  std::shared_ptr<platform::ui::ImageView> imageViewIconPrice, imageViewIconReward, imgBackCardImage;
  std::shared_ptr<platform::ui::Button> button;

 protected:
  void setupPositionForIcon(platform::ui::ImageView* icon, platform::ui::Label* label);
  // Not owned, and null until setParent is called.
  CareerShopCardParentProtocol* parent_ = nullptr;
  WorldCupScreenContext context_;
  std::string cardTitle_, price_, reward_, productIdentifier_, backImage_;
};

class CareerShopCardByGoldViewController : public CareerShopCardViewController {
 public:
  // The nib is looked up by this string, which equals className(); renaming the class means
  // keeping the string in step with the interface file.
  CareerShopCardByGoldViewController() : CareerShopCardViewController("CareerShopCardByGoldViewController") {}
  std::string className() const override { return "CareerShopCardByGoldViewController"; }
  using CareerShopCardViewController::setitle;
  // Overriding one setitle hides the base's other overloads from callers of this class. The using
  // line above brings the five-argument form back into view.
  void setitle(const std::string& title, const std::string& itemId, const std::string& backImage) override;
  void buy(platform::ui::View& sender) override;
};

class CareerShopCardVideoViewController : public CareerShopCardViewController {
 public:
  CareerShopCardVideoViewController() : CareerShopCardViewController("CareerShopCardVideoViewController") {}
  std::string className() const override { return "CareerShopCardVideoViewController"; }
  using CareerShopCardViewController::setitle;
  void setitle(const std::string& title, const std::string& itemId, const std::string& backImage) override;
  void viewWillAppear(bool animated) override;
  void buy(platform::ui::View& sender) override;
  /// Pays the video reward in coins (with the coin notification).
  void watchedFullVideo();
  /// Listens to the context's rewarded videos for the card's whole life.
  void listen();

 private:
  // A type-erased handle that keeps the subscription made by listen() alive. It goes with the
  // card, so dropping or resetting it earlier would end the card's listening early.
  std::shared_ptr<void> listening_;
};

// One object plays four parts: it is the screen, the host its cards report to, the canvas placed
// inside a larger World Tour screen, and the listener for shop results. The two shop handlers
// receive just a product identifier, so a result has to be matched to its purchase by that string.
class CareerGemShopViewController : public WorldCupBaseViewController,
                                    public CareerShopCardParentProtocol,
                                    public WorldCupCanvasProtocol,
                                    public ShopEventListener {
 public:
  static constexpr const char* kSource = "WTShop";

  std::string className() const override { return "CareerGemShopViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  // Empty, so this canvas does no resizing of its own for the four-inch display.
  void hasToResizeViewsToFourInchDisplay() override {}

  // The canvas is itself the view controller, so code holding just the canvas interface gets the
  // controller without a cast.
  platform::ui::ViewController& canvasController() override { return *this; }
  void setParent(WorldCupCanvasDelegate* parent) override { canvasParent_ = parent; }
  void setScrollToRight() override;

  void buyWithProductIdentifier(const std::string& productId) override;
  void buyCoinsWithProductIdentifier(const std::string& productId) override;
  void showVideoOnController() override;
  void handleOnShopTransactionCompleted(const std::string& productId) override;
  void handleOnShopTransactionFailed(const std::string& productId) override;
  void showSoftHelpPopup();
  void showLoading();
  void hideLoading();
  void goBack(platform::ui::View& sender);

  std::shared_ptr<platform::ui::ScrollView> scrollViewWithItens;
  std::shared_ptr<platform::ui::View> viewLoading;
  // Shares ownership of the cards, while each card points back through a plain pointer. Ownership
  // in both directions would form a cycle and keep the screen alive.
  std::vector<std::shared_ptr<CareerShopCardViewController>> controllers;

 private:
  void addAllGemsCard();
  // A cross-cast between unrelated bases, resolved at run time. It gives null when no delegate is
  // set or when the delegate is not a view controller, so callers must check the result.
  platform::ui::ViewController* parentController() const { return dynamic_cast<platform::ui::ViewController*>(canvasParent_); }
  WorldCupCanvasDelegate* canvasParent_ = nullptr;
};

}  // namespace velkor
