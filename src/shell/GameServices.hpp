// The game's wiring of AppServices: the calls go to the subsystems that exist; everything else
// keeps the stand-in answers of AppServices.
// Implements: SimpleAudioController init/onBecomeActive/onResignActive/onMenuStart and its two
// volumes, GameLogic.setAccel, the progress records (made, restored, reset, serialised, stars),
// the once-per-level events' saved-progress flag, AchievementsManager initialize/realSave, the
// analytics (AppAnalytics: the vocabulary object, both back ends, the session's lifecycle, the
// return-rate events, the notification-permission steps), the gift-card reminders and the clearing
// of every local notification, the shop's analytics, activation (its product request) and resignation.
// Also: the remote settings (defaults, download, the start-up report), the A/B groups, file and new-user flag, the URL cache,
// the multiplayer settings (whether the mode is offered, their download and saving).
// Also: the Facebook cache (made at launch and held by races), the silent session open at launch,
// the session's activation, the logged-in player's e-mail for the analytics.
// Also: the single-player rankings, built at launch and handed to the race flow and race screen.
// Not yet: ads, Game Center, multiplayer, World Cup, gift cards (see AppServices).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "progress/Records.hpp"
#include "shell/AppServices.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "shell/GameCenterEntryPoints.hpp"

namespace velkor {

class AppRankings;
class UserLocationManager;
class AppAdsSettings;
class AppAnalytics;
class FestConfigurations;
class RemoteConfig;
class ShopViewController;
class VelkorAnalytics;

namespace platform {
class UserDefaults;
}

class GameServices final : public AppServices {
 public:
  /// `defaults`: the application's user defaults, where the analytics keep their state.
  /// `applicationState`: where the application stands when a notification arrives; none: active.
  GameServices(ShopViewController& shop, bool paidEdition, std::function<platform::UserDefaults&()> defaults,
               std::function<GameCenterEntryPoints::ApplicationState()> applicationState = {});
  ~GameServices() override;

  void call(ShellCall call, bool flag) override;
  OrbFacebookManagerEventListener& facebookListener();
  void setAccel(const Accel& accel) override;
  float soundMusicVolume() override;
  float soundFXVolume() override;
  void setSoundMusicVolumeController(float volume) override;
  void setSoundFXVolumeController(float volume) override;
  int totalStars() override;
  bool shouldUseMultiplayer() override;
  /// `DVXFacebookSessionWithCache.loggedUserEmail` is known.
  bool hasLoggedInEmail() override;
  std::optional<double> finalWorldCupDate() override;
  void appTriggeredFromLocalNotification(const std::optional<std::string>& alertText) override {
    entryPoints_.appTriggeredFromLocalNotification(alertText);
  }
  void appTriggeredFromRemoteNotification(const platform::PlistValue& payload) override {
    entryPoints_.appTriggeredFromRemoteNotification(payload);
  }
  int abTestGroup(const std::string& test) override;
  bool isOnFirst5MinutesSession() override;
  void downloadRemoteConfigFile(std::function<void(bool success)> done) override;
  void abTestUpdateInformationFromServer(platform::NotificationCenter& center) override;
  Records* recordsJogo() override { return records_.get(); }
  void reportAchievementIdentifier(const std::string& identifier, float percent) override;
  /// The game service and notification entry points of the delegate.
  GameCenterEntryPoints& entryPoints() { return entryPoints_; }
  /// `AppDelegate.festConfigurations`, made at launch; none before.
  FestConfigurations* festConfigurations() const { return festConfigurations_.get(); }
  const std::shared_ptr<VelkorAnalytics>& analytics() const { return analytics_; }
  std::shared_ptr<SinglePlayerRanking> singlePlayerAllBikeRanking() override;
  std::shared_ptr<SinglePlayerRanking> singlePlayerSameBikeRanking() override;
  platform::PlistValue::Array serializeRecords() override;
  void initRecords(const platform::PlistValue::Array& progress) override;
  void resetRecords() override;

 private:
  /// The records' collaborators: the application's shop, achievements, analytics and game service,
  /// the race façade's error events and multiplayer flag. The skip-level tip is left to the caller.
  Records::Environment recordsEnvironment();
  /// The ads library's and the store list's calls (GameServicesAds.cpp); NO for any other call.
  bool callAds(ShellCall call);
  /// The shop switches its purchase path when the remote setting "useStoreKit" changes.
  void observeStoreSwitch();
  void stopObservingStoreSwitch();
  void makeFestConfigurations();
  void buildRankings();

  ShopViewController& shop_;
  bool paidEdition_;
  std::function<platform::UserDefaults&()> defaults_;
  std::unique_ptr<ProgressAnalytics> recordsAnalytics_;
  // Hears the launch's silent Facebook login and the player it finds, for the application.
  std::unique_ptr<OrbFacebookManagerEventListener> facebookListener_;
  std::unique_ptr<Records> records_;
  std::unique_ptr<FestConfigurations> festConfigurations_;
  std::unique_ptr<AppRankings> rankings_;
  GameCenterEntryPoints entryPoints_;
  /// `AppDelegate.userLocator`: made at launch, asked at every multiplayer initialisation.
  std::unique_ptr<UserLocationManager> userLocator_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  std::unique_ptr<AppAnalytics> appAnalytics_;
  std::unique_ptr<AppAdsSettings> adsSettings_;
  // The settings object that tells the shop of "useStoreKit" changes, and its observer's token: the
  // observer reaches the shop by reference, so it is taken back before this object (and the shop,
  // which outlives it) is gone, and binding again replaces it rather than adding a second.
  RemoteConfig* storeSwitchConfig_ = nullptr;
  std::uint64_t storeSwitchObserver_ = 0;
};

}  // namespace velkor
