// The ads library's cross-promotion of the maker's other apps: campaigns merged from a small
// settings file into a saved list ("campaigns.plist" in Documents), their pictures kept in an image
// cache, a full-screen campaign chosen by weighted chance and a banner campaign at random, and the
// showings counted down. Idle in the game: nothing starts it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/KTBaseRemoteConfig.hpp"
#include "config/OrbPromoViewController.hpp"
#include "platform/ads/Campaign.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class OrbPromoBannerView;
class PromoRemoteConfig;

class OrbPromoController {
 public:
  static constexpr const char* kFileName = "campaigns.plist";
  static constexpr const char* kListKey = "allCampaingns";

  struct Environment {
    std::filesystem::path documents;
    /// The country code of the current locale, empty when it names none.
    std::function<std::string()> countryCode;
    std::function<bool()> isPad;
    /// The application's short version, compared with a campaign's "min_version".
    std::string appVersion;
    /// The base address of the marketing file host (a setting), where the pictures are.
    std::string imageHost;
    /// A uniform 32-bit random number.
    std::function<std::uint32_t()> random;
    /// The settings file's download (session, loop, defaults, notifications, clock).
    KTBaseRemoteConfig::Environment remote;
    /// The promo screens' services; their documents folder is the one above.
    OrbPromoServices screens;
    /// The view the promos are put on (the key window's first subview); none: nothing is shown.
    std::function<platform::ui::View*()> hostView;
  };

  explicit OrbPromoController(Environment environment);
  ~OrbPromoController();
  OrbPromoController(const OrbPromoController&) = delete;
  OrbPromoController& operator=(const OrbPromoController&) = delete;

  /// Creates the full-screen promo; until then no picture is asked for and nothing is shown.
  void start();
  void didBecomeActive() { checkForNewCampaigns(); }
  void setConfigURL(std::string url) { configURL_ = std::move(url); }
  const std::string& configURL() const { return configURL_; }
  void setOrbPromoRelevance(int relevance) { relevance_ = relevance; }
  int relevance() const { return relevance_; }
  /// Merges the settings file once it is fresh, then asks for the pictures.
  void checkForNewCampaigns();
  void requestAllCampaignsImages();
  void requestCampaignImage(const std::shared_ptr<Campaign>& campaign);
  /// The full-screen promo of a campaign with its picture: `success` with the campaign, else
  /// `failure` (and the pictures asked for). Answers whether it shows.
  bool showPromoViewAtLocation(const std::string& location, const std::function<void(Campaign&)>& success,
                               const std::function<void()>& failure);
  /// A promo banner of that frame; with a banner campaign it gets the campaign (counted down).
  std::shared_ptr<OrbPromoBannerView> bannerViewWithSize(platform::ui::Size size, platform::ui::Point origin,
                                                         const std::string& location);
  /// A 200 × 50 banner on the host view when a banner campaign has showings left (the size and
  /// origin are not used); counted down and saved.
  std::shared_ptr<OrbPromoBannerView> addBannerViewWithSize(platform::ui::Size size, platform::ui::Point origin);
  const std::shared_ptr<OrbPromoViewController>& promoView() const { return promoView_; }
  PromoRemoteConfig& promoRemoteConfig();

  /// The settings file's "campaigns" array merged in: campaigns not in it are dropped, known ones
  /// keep their remaining showings.
  void insertCampaigns(const platform::PlistValue& campaignArray);
  /// The picture's address of a campaign: host, id, device kind and file name, the texts from the
  /// file percent-encoded.
  std::string imageUrl(const std::string& campaignId, const std::string& image) const;

  std::vector<Campaign*> validCampaignsToShow();
  std::vector<Campaign*> cachedCampaignsToShow();
  /// The weighted draw among the cached campaigns; `r` replaces the random number when given.
  Campaign* campaignToShow(std::optional<std::int64_t> r = std::nullopt);
  Campaign* bannerCampaign();
  Campaign* hasCampaignWithId(const std::string& id);

  void setOrbPromoInterstitialPlacements(const std::vector<std::string>& locations) {
    interstitialLocations_ = std::set<std::string>(locations.begin(), locations.end());
  }
  void includeInterstitialLocations(const std::string& location) {
    if (interstitialLocations_) interstitialLocations_->insert(location);
  }
  void includeBannerLocation(const std::string& location) { bannerLocations_.push_back(location); }
  bool isMeetingLocation(const std::string& location) const;
  bool isMeetingBannerLocation(const std::string& location) const;
  bool hasValidCampaignToShowAtLocation(const std::string& location);
  bool hasCachedCampaignToShowAtLocation(const std::string& location);

  std::vector<std::shared_ptr<Campaign>>& allCampaigns() { return allCampaigns_; }
  void load();
  void reset();
  void save() const;
  std::filesystem::path filePath() const { return environment_.documents / kFileName; }

  /// The banner's own country test: no list or an empty one lets every country through.
  static bool isInTheRightCountry(const std::optional<std::vector<std::string>>& codes, const std::string& country);

 private:
  bool passesCountry(const Campaign& c) const;
  std::shared_ptr<Campaign> shared(Campaign* campaign) const;
  void allImagesReceived();
  Environment environment_;
  std::string configURL_;
  int relevance_ = 100;
  std::unique_ptr<PromoRemoteConfig> remoteConfig_;
  std::shared_ptr<OrbPromoViewController> promoView_;
  std::vector<std::shared_ptr<Campaign>> allCampaigns_;
  std::optional<std::set<std::string>> interstitialLocations_;
  std::vector<std::string> bannerLocations_;
};

}  // namespace velkor
