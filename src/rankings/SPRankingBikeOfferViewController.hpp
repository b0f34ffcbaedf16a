// The popup that sells the player the bike a faster friend rode: its name and picture, "<NAME>
// MADE IT IN <time> ON THE <BIKE>", a buy button and a close button. Each step of the offer is an
// analytics event "[OFFERFRIENDBIKE] <step> - <product id>" with the world and level.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "screenbase/BaseViewController.hpp"

namespace velkor {

class SPRankingServices;

namespace platform::ui {
class ImageView;
class Label;
}  // namespace platform::ui

class SPRankingBikeOfferViewController : public BaseViewController {
 public:
  static constexpr const char* kPurchaseSource = "SPRankingBikeOfferPopup";

  /// `friendBike`: the offered bike's full product id.
  SPRankingBikeOfferViewController(std::string friendName, std::string friendBike, float time,
                                   std::function<void()> completion);

  std::string className() const override { return "SPRankingBikeOfferViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  /// Unset: the application's.
  void setServices(SPRankingServices* services) { services_ = services; }

  void buyBike();
  void close();
  void handleOnShopTransactionCompleted();
  void handleOnShopTransactionFailed();
  void sendEvent(const std::string& step);

  const std::string& friendBike() const { return friendBike_; }

  std::shared_ptr<platform::ui::View> viewPopup, viewShadow, viewPurchase, viewMessage;
  std::shared_ptr<platform::ui::ImageView> imageBike;
  std::shared_ptr<platform::ui::Label> labelTitle, labelMessagePartName, labelMessagePartTime, labelMessagePartMiddle,
      labelMessagePartBike, labelMessagePartEnd;

 private:
  SPRankingServices& services() const;
  void layoutMessage();

  std::string friendName_;
  std::string friendBike_;
  float time_;
  std::function<void()> completion_;
  SPRankingServices* services_ = nullptr;
  bool closing_ = false;
};

}  // namespace velkor
