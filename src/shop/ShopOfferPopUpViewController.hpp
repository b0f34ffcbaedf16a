// The multiplayer-retry offer the race screen lays over itself when the player retries a lost turn
// with no retries left: packs of 3, 15 or 50 retries, bought through the shop. The popup ends, its
// view taken off, after a purchase ends either way or on close.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"
#include "shop/ShopEventListener.hpp"

namespace velkor {

class ShopViewController;

class ShopOfferPopUpViewController : public platform::ui::ViewController, public ShopEventListener {
 public:
  static constexpr const char* kSource = "MPRetryOfferPopup";
  /// "ShopOfferPopUpViewController", or its "Ipad" file on a tablet.
  static std::string interfaceFile(bool tablet) {
    return tablet ? "ShopOfferPopUpViewControllerIpad" : "ShopOfferPopUpViewController";
  }
  ShopOfferPopUpViewController(std::string nibName = interfaceFile(false)) : ViewController(std::move(nibName)) {}

  /// The shop that sells the packs and what runs when the popup ends (the race end view's refresh).
  void setShop(ShopViewController* shop) { shop_ = shop; }
  void setOnFinish(std::function<void()> finish) { onFinish_ = std::move(finish); }

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void buy3() { buy("multiplayerretry3"); }
  void buy15() { buy("multiplayerretry15"); }
  void buy50() { buy("multiplayerretry50"); }
  void close() { finishWaitingState(); }
  void enterWaitingState();
  void finishWaitingState();

  void handleOnShopTransactionCompleted(const std::string& productId) override;
  void handleOnShopTransactionFailed(const std::string& productId) override;

  std::shared_ptr<platform::ui::Label> lblMultiplayerRetryTitle, lblMultiplayerRetryDescription;
  std::shared_ptr<platform::ui::View> viewLoading;

 private:
  void buy(const std::string& suffix);
  ShopViewController* shop_ = nullptr;
  std::function<void()> onFinish_;
};

}  // namespace velkor
