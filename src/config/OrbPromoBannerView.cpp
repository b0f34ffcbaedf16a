/*
 * Shows a campaign as one button filling the view: setupCampaign comes first, then setupButtons
 * copies its picture to the button, and a tap goes to openAppStore.
 */
#include "config/OrbPromoBannerView.hpp"

#include "config/OrbPromoController.hpp"
#include "platform/ads/Campaign.hpp"
#include "platform/ui/Button.hpp"

namespace velkor {

namespace ui = platform::ui;

OrbPromoBannerView::OrbPromoBannerView(const ui::Rect& frame, OrbPromoServices services)
    : View(frame), services_(std::move(services)) {
  installButton_ = View::make<ui::Button>(bounds());
  installButton_->setOutletName("btnInstall");
  installButton_->addTarget([this](ui::Control&) { openAppStore(); }, ui::ControlEventTouchUpInside, "openAppStore:");
  addSubview(installButton_);
}

void OrbPromoBannerView::setupButtons() {
  if (campaign_) installButton_->setImage(campaign_->campImage);
}

void OrbPromoBannerView::openAppStore() {
  platform::Notification::UserInfo info{{"location", location_}};
  if (campaign_) info["campaign"] = campaign_;
  // The click is posted before the store opens, and also when there is no campaign; the store
  // needs both a campaign and an opener.
  services_.center().post(kOrbPromoBannerClicked, this, std::move(info));
  if (services_.openStore && campaign_) services_.openStore(campaign_->appId.value_or(""), [] {});
}

bool OrbPromoBannerView::isBannerLoaded(const std::string& country) const {
  // The null test comes first because the tests after it read the campaign.
  return campaign_ && campaign_->campaignCount() >= 1 &&
         OrbPromoController::isInTheRightCountry(campaign_->countryCodeArray, country) && campaign_->campImage != nullptr;
}

}  // namespace velkor
