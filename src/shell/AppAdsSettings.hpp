// What the application copies from the remote settings into the ads library and the purchase layer
// after every download (the library's own settings receivers are never bound): interstitial timing,
// providers and the on/off switch (by edition, A/B group, the no-ads purchase, the system version
// and a pending rating question), the rewarded-video providers with their ids, and the store's
// product list. Network ids are service settings per edition; nothing here is built in.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

class AdsController;
class AdsControllerRewardedVideo;
class RemoteConfig;
class ShopViewController;
class Records;

class AppAdsSettings {
 public:
  static constexpr const char* kInterstitialsTest = "kABTest_interstitialsOn";
  static constexpr const char* kEndGameLocation = "EndGame";

  /// The remote values read here; a list that is not a list is none.
  struct RemoteValues {
    double minInterstitialIntervalInSec = 120;
    bool isInterstitialEnabledOnFirstSession = false;
    std::optional<std::vector<std::string>> interstitialProvidersList;
    bool isInterstitialEnabled = false;
    bool shouldShowVideoAds = true;
    std::optional<std::vector<std::string>> videoAdsProvidersList;
    bool useStoreKit = false;
  };

  struct Collaborators {
    bool paidEdition = false;
    std::function<RemoteValues()> remote;
    std::function<int(const std::string& test)> abTestGroup;
    std::function<bool()> boughtNoAds;
    std::function<bool()> shouldAskRating;
    /// The system version the version rules compare; the desktop counts as a current system.
    std::string systemVersion = "8.0";
    /// A service setting by name (network ids).
    std::function<std::string(const std::string& name)> setting;
    AdsController* ads = nullptr;                // the single instance when none
    AdsControllerRewardedVideo* videos = nullptr;  // the single instance when none
    std::function<std::vector<std::string>()> shopProductIDs;
    std::function<void(const std::string& productId)> registerProductId;
    std::function<void()> requestProductsData;
    std::function<void()> shopRequestProductData;
    /// The once-per-process guard of the video providers' start; the process's when none.
    std::atomic<bool>* videoProvidersStarted = nullptr;
  };

  explicit AppAdsSettings(Collaborators collaborators);
  /// The application's: the remote settings, the A/B manager, the shop, the records, the service
  /// settings and the shared purchase layer.
  static Collaborators application(ShopViewController& shop, bool paidEdition, std::function<Records*()> records);
  static RemoteValues remoteValues(const RemoteConfig& config);

  /// Before each download: the library's banners off.
  void bannersOff();
  /// After each download, whether it succeeded or not.
  void apply();
  void updateShowShownInterstitial();
  bool isFromVersionThatisNOTAllowedInterstitials() const;
  std::vector<std::string> videoProviderPreferenceList() const;
  void setupAdColonyID();
  void setupVideoProviderIDsNotAdColony();
  void userPaid();
  void setupDVXStoreKit();
  void requestShopProducts();

  /// The six ruby products of the edition, in registration order.
  std::vector<std::string> rubyProductIds() const;

 private:
  bool seesAds() const;
  std::string setting(const std::string& name) const;
  AdsController& ads() const;
  AdsControllerRewardedVideo& videos() const;
  RemoteValues remote() const;

  Collaborators c_;
};

}  // namespace velkor
