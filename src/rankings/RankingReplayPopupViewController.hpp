// The popup before a friend's replay from a ranking panel, in the free edition: the friend's time
// and three ways on (watch free, buy no ads, buy a bike the player lacks), or close. A completed
// purchase also starts the replay. It only shows what it is given and forwards the choice.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class SPRankingServices;

namespace platform::ui {
class Button;
class ImageView;
class Label;
}  // namespace platform::ui

class RankingReplayPopupViewController : public platform::ui::ViewController {
 public:
  static constexpr const char* kPurchaseSource = "RankingPopup";

  struct Offer {
    std::string opponentName;
    float opponentTime = 0;
    /// None: the store has not delivered the price yet.
    std::optional<std::string> noAdsPrice;
    /// None: no bike is offered.
    std::optional<std::string> bikeName;
    std::optional<std::string> bikePrice;
    std::string bikeImage;
    std::string bikeID;
  };

  RankingReplayPopupViewController(Offer offer, std::function<void()> watchReplay);

  std::string className() const override { return "RankingReplayPopupViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  /// Unset: the application's.
  void setServices(SPRankingServices* services) { services_ = services; }

  void hideBuyBikeButton();
  void watchFree();
  void buyNoAds();
  void buyBike();
  void close();
  void prepareToProcess();
  void closeWithCompletion(std::function<void()> completion);
  void handleOnShopTransactionCompleted();
  void handleOnShopTransactionFailed();
  bool waitingForPurchase() const { return waiting_; }

  const Offer& offer() const { return offer_; }

  std::shared_ptr<platform::ui::Label> lblOpponentTime, lblWatchFree, lblNoAdsPrice, lblBuyBike, lblBikePrice;
  std::shared_ptr<platform::ui::Button> btnWatchFree, btnBuyNoAds, btnBuyBike, btnClose;
  std::shared_ptr<platform::ui::ImageView> imgBike, imgBG;
  std::shared_ptr<platform::ui::View> viewLoading, viewBikeButton, viewNoBikeButton;

 private:
  SPRankingServices& services() const;
  void buy(const std::string& productId);
  void setButtonsEnabled(bool enabled);

  Offer offer_;
  std::function<void()> watchReplayHandler_;
  SPRankingServices* services_ = nullptr;
  bool waiting_ = false;
  bool closing_ = false;
};

}  // namespace velkor
