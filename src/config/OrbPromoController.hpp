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

#include "platform/ads/Campaign.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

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
  };

  explicit OrbPromoController(Environment environment);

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
  Environment environment_;
  std::vector<std::shared_ptr<Campaign>> allCampaigns_;
  std::optional<std::set<std::string>> interstitialLocations_;
  std::vector<std::string> bannerLocations_;
};

}  // namespace velkor
