/*
 * Shows a bike offer as a banner over a host view and carries it through purchase or dismissal.
 * addOfferToView loads the banner and slides it in; its buttons lead to buy and close. buy blocks
 * the banner, tells the delegate and hands the product to the shop, whose answer returns through
 * the transaction handlers. banner_ marks whether an offer is up: buying or removing without one
 * does nothing.
 */
#include "shop/OfferBikeViewController.hpp"

#include "config/GameAnalytics.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "progress/BikeCatalogue.hpp"
#include "common/Utils.hpp"
#include "shop/OfferBikeDelegate.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using platform::ui::View;

OfferBikeViewController::OfferBikeViewController(ShopViewController* shop) : shop_(shop) {
  registerShopInterfaceClasses();
}

void OfferBikeViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblBikeName", lblBikeName);
  b.outlet("imgBikeImage", imgBikeImage);
  b.outlet("btnGetIt", btnGetIt);
  b.action("buy:", [this](View&) { buy(); });
  b.action("close:", [this](View&) { close(); });
}

void OfferBikeViewController::addOfferToView(View& host, const std::string& bikeToOfferId, OfferBikeDelegate* delegate) {
  // Kept as a plain pointer and called again when the purchase ends, so the delegate must outlive
  // the offer.
  delegate_ = delegate;
  bikeToOfferId_ = bikeToOfferId;
  // Passing this as owner lets the loader fill the outlets through bindInterface; the label and
  // image code below depends on that.
  banner_ = platform::ui::InterfaceLoader::load("OfferBikeViewController", this);
  Utils::formatKeepingAttributesToAvengeanceFont(lblTitle.get());
  if (lblBikeName) lblBikeName->setText(BikeCatalogue::bikeNameBasedOnId(bikeToOfferId, paidEdition_));
  if (imgBikeImage) {
    auto image = platform::ui::Image::named(BikeCatalogue::bikeImageNameBasedOnId(bikeToOfferId, paidEdition_));
    imgBikeImage->setImage(image);
    // The height check avoids a division by zero. A 300 by 150 picture in a view 80 high gets a
    // width of 80 * 300 / 150 = 160.
    if (image && image->size().height > 0) {
      // The picture keeps its own proportions at the view's height, centred where the view was.
      const auto centre = imgBikeImage->center();
      const double h = imgBikeImage->bounds().height();
      imgBikeImage->setBounds({0, 0, h * image->size().width / image->size().height, h});
      imgBikeImage->setCenter(centre);
    }
  }
  const double height = banner_->bounds().height();
  const double x = host.bounds().width() / 2;
  // Starts just above the host's top edge: a banner 60 high has its centre at -30 and slides to
  // 30. Touches stay off until the slide ends.
  banner_->setCenter({x, -height / 2});
  banner_->setUserInteractionEnabled(false);
  banner_->setAlpha(1);
  host.addSubview(banner_);
  sendEvent("01. Impression");
  // The animation blocks hold their own reference, so the view lives on even if banner_ is emptied
  // during the slide.
  auto banner = banner_;
  View::animate(
      0.25, [banner, x, height] { banner->setCenter({x, height / 2}); },
      [banner](bool) { banner->setUserInteractionEnabled(true); });
}

void OfferBikeViewController::removeOfferAnimated(bool animated) {
  if (!banner_) return;
  // Emptying banner_ first makes a second call return at once, so a repeated close neither sends
  // its event twice nor starts another fade.
  auto banner = std::move(banner_);
  if (!animated) {
    banner->removeFromSuperview();
    return;
  }
  sendEvent("02. Closed Offer");
  if (!banner->superview()) return;
  banner->setUserInteractionEnabled(false);
  View::animate(1.0, [banner] { banner->setAlpha(0); },
                [banner](bool) {
                  const auto c = banner->center();
                  // Puts the banner back above the edge with touches on, undoing what the slide
                  // and the fade changed, except the alpha.
                  banner->setCenter({c.x, -banner->bounds().height() / 2});
                  banner->setUserInteractionEnabled(true);
                  banner->removeFromSuperview();
                });
}

void OfferBikeViewController::buy() {
  if (!banner_) return;
  // Stops both of the banner's buttons while the purchase runs, so it can't be closed or bought
  // twice.
  banner_->setUserInteractionEnabled(false);
  if (lblTitle) lblTitle->setText("Processing");
  if (btnGetIt) {
    auto spinner = View::make<platform::ui::ActivityIndicatorView>();
    spinner->setCenter(btnGetIt->center());
    if (btnGetIt->superview()) btnGetIt->superview()->addSubview(spinner);
    spinner->startAnimating();
    btnGetIt->setEnabled(false);
  }
  if (delegate_) delegate_->startedShopTransfer();
  sendEvent("03. Clicked Get It");
  if (!shop_) {
    handleOnShopTransactionFailed(bikeToOfferId_);
    return;
  }
  // Registered before buying so an early answer is not missed; shared_from_this needs this object
  // to be owned by a shared_ptr.
  shop_->setEventListener(shared_from_this());
  shop_->buyProduct(bikeToOfferId_, "OfferBikeBanner");
}

void OfferBikeViewController::handleOnShopTransactionCompleted(const std::string&) {
  // The banner stays busy on screen until the race screen takes it away.
  sendEvent("04. Finished Purchased");
  if (delegate_) delegate_->finishedShopTransferWithSucess();
}

void OfferBikeViewController::handleOnShopTransactionFailed(const std::string&) {
  sendEvent("05. Purchased Cancelled");
  if (delegate_) delegate_->finishedShopTransferWithError();
  // Leaves without animation, so the failure is not also counted as "02. Closed Offer".
  removeOfferAnimated(false);
}

void OfferBikeViewController::sendEvent(const std::string& step) const {
  // The product id and the level are shown as they are, never read as formats.
  GameAnalytics::sendEvent("[OFFERBIKE] " + step + " - " + bikeToOfferId_,
                           {{"mundo_fase", platform::PlistValue(std::to_string(world_) + "_" + std::to_string(level_))}});
}

}  // namespace velkor
