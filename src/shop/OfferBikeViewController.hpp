// The in-race bike offer: a banner that slides down from the upper edge of the race view offering
// a premium bike, with a button that buys it on the spot and one that closes it. Its analytics
// steps are "[OFFERBIKE] <step> - <product id>" with "mundo_fase" = "<world>_<level>". Laid out
// in ui/OfferBikeViewController.json.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "shop/ShopEventListener.hpp"

namespace velkor {

class OfferBikeDelegate;
class ShopViewController;

class OfferBikeViewController : public platform::ui::InterfaceOwner,
                                public ShopEventListener,
                                public std::enable_shared_from_this<OfferBikeViewController> {
 public:
  /// The banner buys through `shop` (source "OfferBikeBanner"); without one a purchase fails at once.
  explicit OfferBikeViewController(ShopViewController* shop = nullptr);
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// The paid edition's offer names its own product; the free edition's by default.
  void setPaidEdition(bool paid) { paidEdition_ = paid; }
  /// The level the offer is shown on, which its analytics steps name.
  void setLevel(int world, int level) {
    world_ = world;
    level_ = level;
  }

  void addOfferToView(platform::ui::View& host, const std::string& bikeToOfferId, OfferBikeDelegate* delegate);
  /// Animated, it sends "02. Closed Offer" and fades out over 1 s before leaving its host;
  /// otherwise it leaves at once, without an event.
  void removeOfferAnimated(bool animated);
  void buy();
  void close() { removeOfferAnimated(true); }
  void handleOnShopTransactionCompleted(const std::string& productId) override;
  void handleOnShopTransactionFailed(const std::string& productId) override;

  const std::string& bikeToOfferId() const { return bikeToOfferId_; }
  /// The banner, in its host view while shown.
  const std::shared_ptr<platform::ui::View>& view() const { return banner_; }

  std::shared_ptr<platform::ui::Label> lblTitle;
  std::shared_ptr<platform::ui::Label> lblBikeName;
  std::shared_ptr<platform::ui::ImageView> imgBikeImage;
  std::shared_ptr<platform::ui::Button> btnGetIt;

 private:
  void sendEvent(const std::string& step) const;
  ShopViewController* shop_;
  bool paidEdition_ = false;
  int world_ = 0;
  int level_ = 0;
  OfferBikeDelegate* delegate_ = nullptr;
  std::string bikeToOfferId_;
  std::shared_ptr<platform::ui::View> banner_;
};

}  // namespace velkor
