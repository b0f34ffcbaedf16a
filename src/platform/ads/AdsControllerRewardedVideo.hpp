// The ads library's one mediation object for rewarded videos: an ordered preference list of network
// keys and one adapter per network. It answers whether a video is available, plays one from the
// first network that can, and tells every listener `watchedFullVideo` when a network posts that a
// video counts as watched.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdapterRegistry.hpp"
#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class HouseAdBackend;
class NotificationCenter;
}  // namespace platform

struct RewardedVideoAdapterArguments {
  std::optional<std::string> appId;
  std::optional<std::string> zoneId;
  platform::NotificationCenter* notifications = nullptr;
  platform::HouseAdBackend* backend = nullptr;
};

using RewardedVideoAdapterRegistry = AdapterRegistry<AdsControllerRewardedVideoProtocol, RewardedVideoAdapterArguments>;

class AdsControllerRewardedVideo {
 public:
  static constexpr const char* kFullVideoWatched = "NOTIFICATION_ADSCONTROLLER_FULL_VIDEO_WATCHED";
  static constexpr const char* kWillTerminate = "UIApplicationWillTerminateNotification";

  struct Environment {
    platform::NotificationCenter* notifications = nullptr;  // the default centre when none
    platform::HouseAdBackend* backend = nullptr;            // the shared house back end when none
    const RewardedVideoAdapterRegistry* registry = nullptr; // the standard set when none
  };

  AdsControllerRewardedVideo();
  explicit AdsControllerRewardedVideo(Environment environment);
  ~AdsControllerRewardedVideo();
  AdsControllerRewardedVideo(const AdsControllerRewardedVideo&) = delete;
  AdsControllerRewardedVideo& operator=(const AdsControllerRewardedVideo&) = delete;

  /// The single instance, made once on first use; `setInstance` puts another in its place (tests).
  static AdsControllerRewardedVideo& instance();
  static AdsControllerRewardedVideo* setInstance(AdsControllerRewardedVideo* controller);
  /// The adapter classes this program contains: AdColony, Unity Ads and Vungle.
  static const RewardedVideoAdapterRegistry& standardRegistry();

  void addRewardedVideoDelegate(AdsControllerRewardedVideoDelegate* delegate);
  void removeRewardedVideoDelegate(AdsControllerRewardedVideoDelegate* delegate);
  void watchedVideo();

  void loadOneVideo();
  bool isVideoAvailable();
  bool showOneVideoOnTopOfController(platform::ui::ViewController* controller);

  void initVideoProviders();
  void initAdColonyWithAppId(const std::string& appId, const std::string& zoneId);
  void initAppLovin();
  void initVungleWithAppId(const std::optional<std::string>& appId);
  void initUnityAdsWithAppId(const std::optional<std::string>& appId);
  void disableVideoProviders();
  void willTerminate();
  AdsControllerRewardedVideoProtocol* adapter(const std::string& provider) const;

  /// The library's own remote-settings receiver (the game sets the list itself instead).
  void setValues(const platform::PlistValue& value, const std::string& key);

  /// None stands for no list at all.
  std::optional<std::vector<std::string>> providersPreferenceList() const;
  void setProvidersPreferenceList(std::optional<std::vector<std::string>> list);
  const std::optional<std::string>& vungleAppId() const { return vungleAppId_; }
  void setVungleAppId(std::optional<std::string> id) { vungleAppId_ = std::move(id); }
  const std::optional<std::string>& adColonyAppId() const { return adColonyAppId_; }
  void setAdColonyAppId(std::optional<std::string> id) { adColonyAppId_ = std::move(id); }
  const std::optional<std::string>& adColonyZoneId() const { return adColonyZoneId_; }
  void setAdColonyZoneId(std::optional<std::string> id) { adColonyZoneId_ = std::move(id); }
  const std::optional<std::string>& unityAdsAppId() const { return unityAdsAppId_; }
  void setUnityAdsAppId(std::optional<std::string> id) { unityAdsAppId_ = std::move(id); }

 private:
  platform::NotificationCenter& notifications() const;
  void createAdapter(const std::string& key, const char* className, const RewardedVideoAdapterArguments& arguments,
                     const char* missingLine);
  RewardedVideoAdapterArguments arguments() const;

  Environment environment_;
  std::map<std::string, std::shared_ptr<AdsControllerRewardedVideoProtocol>> rewardedVideosDictionary_;
  std::mutex delegatesMutex_;
  std::set<AdsControllerRewardedVideoDelegate*> rewardedVideosDelegateSet_;
  std::optional<std::string> vungleAppId_, adColonyAppId_, adColonyZoneId_, unityAdsAppId_;
  mutable std::mutex listMutex_;
  std::optional<std::vector<std::string>> providersPreferenceList_;
};

}  // namespace velkor
