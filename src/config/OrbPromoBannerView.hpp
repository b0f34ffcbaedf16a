// The cross-promotion's banner: the campaign's picture as one install button filling the view.
#pragma once

#include <memory>
#include <string>

#include "config/OrbPromoViewController.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

class OrbPromoBannerView : public platform::ui::View {
 public:
  OrbPromoBannerView(const platform::ui::Rect& frame, OrbPromoServices services);

  void setupCampaign(std::shared_ptr<Campaign> campaign) { campaign_ = std::move(campaign); }
  void setLocation(std::string location) { location_ = std::move(location); }
  void setupButtons();
  void openAppStore();
  /// A campaign with showings left, meant for this country, with its picture.
  bool isBannerLoaded(const std::string& country) const;
  /// The same for the current locale's country.
  bool isBannerLoaded() const { return isBannerLoaded(services_.countryCode ? services_.countryCode() : std::string()); }

  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }
  const std::string& location() const { return location_; }
  platform::ui::Button& installButton() { return *installButton_; }

 private:
  OrbPromoServices services_;
  std::shared_ptr<platform::ui::Button> installButton_;
  std::shared_ptr<Campaign> campaign_;
  std::string location_;
};

}  // namespace velkor
