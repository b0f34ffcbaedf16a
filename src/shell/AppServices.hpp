// What the application delegate asks of the subsystems it wires together. Each subsystem that is
// built answers its calls here; the base class is the least stand-in for the others: calls do
// nothing, questions answer the neutral value (no user, group 0, no stars), and the progress
// records are kept as the opaque array the save file carries, so progress survives restarts
// before the race-flow records exist.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <functional>
#include <memory>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "progress/SaveFile.hpp"

namespace velkor {

class Records;
class SinglePlayerRanking;

// Every call into another subsystem the lifecycle makes, named as the called operation.
#define VELKOR_SHELL_CALLS(X)                                                              \
  X(SimpleAudioControllerInit, "SimpleAudioController.init")                               \
  X(CrashReporterStart, "CrashReporter.start")                                             \
  X(PerformanceStartOpenApp, "PerformanceManager.startMeasure:OpenApp")                    \
  X(AnalyticsCreate, "VelkorAnalytics.new")                                                \
  X(FestConfigurationsInitWithAnalytics, "FestConfigurations.initWithAnalytics:")          \
  X(ShopSetAnalytics, "ShopViewController.setAnalytics:")                                  \
  X(GameAnalyticsSetFlurryId, "GameAnalytics.setFlurryID:")                                \
  X(GameAnalyticsRecoverableAttributes, "GameAnalytics.recoverableUserAttributesOnReinstall:") \
  X(GameAnalyticsStartSession, "GameAnalytics.startSessionWithFirstSession:")              \
  X(GameAnalyticsConsiderRetention, "GameAnalytics.considerUserForRetention:")             \
  X(ABTestSetNewUser, "ABTestManagerVelkor.setNewUserOfApp:")                              \
  X(WorldCupFactoryCreate, "WorldCupAvailabilityFactory.initWithFirstSession:")            \
  X(WindowShowTitleScreen, "window.rootViewController=controladorMainMenu")                \
  X(GameCenterAuthenticate, "GameCenter.authenticate")                                     \
  X(UserLocatorCreate, "UserLocationManager.new")                                          \
  X(FacebookCacheCreate, "DVXFacebookCache.instance")                                      \
  X(FacebookOpenSession, "DVXFacebookSession.openSessionWithAllowLoginUI:NO")              \
  X(AdsStart, "AdsController.startWitRootViewController:")                                 \
  X(AdsSetHasShowedInterstitialToNow, "AdsController.setHasShowedInterstitialToNow")       \
  X(ObserveABTestNotifications, "observe notificationABTestDownloaded/Failed")             \
  X(UrlCacheInstall, "URLCache 2097152/10485760")                                          \
  X(AnalyticsCloseMultiplayerRace, "VelkorAnalytics.closeMultiplayerRace")                 \
  X(AnalyticsHandedOut, "setAnalytics: GameLogic/GiftManager/GameLevelManager/controladorJogo") \
  X(RegisterNotifications, "registerNotificationsWithApplication:")                        \
  X(PlayMenuSetAnalytics, "PlayMenuViewController.setAnalytics:")                          \
  X(RankingsBuild, "SinglePlayerRankings.build")                                           \
  X(LaunchOptionsNotification, "appTriggeredFromNotification")                             \
  X(RecordsCreate, "Records.new")                                                          \
  X(MainMenuUpdateDailyTracks, "MainMenuViewController.updateDailyTracks")                 \
  X(MainMenuSetMultiplayerVisibility, "MainMenuViewController.setMultiplayerVisibilityFromUnlocked:andShouldUse:") \
  X(AchievementsInitialize, "AchievementsManager.initialize")                              \
  X(AchievementsSetGroupDelegate, "AchievementsManager.setCompletedAchievementGroupDelegate:") \
  X(ShopDidBecomeActive, "ShopViewController.didBecomeActive")                             \
  X(RemoteConfigBindReceivers, "RemoteConfig.mapRemoteKeyPath: LocalNotification/PromotionList/EasterEggs") \
  X(RemoteConfigLoadDefaults, "RemoteConfig.loadDefaults")                                 \
  X(RemoteConfigDownload, "RemoteConfig.downloadRemoteFile")                               \
  X(SetupStoreKit, "setupDVXStoreKit")                                                     \
  X(AdsBannersOff, "AdsController.setIsBannerEnabled:NO")                                  \
  X(AdsApplyRemoteSettings, "remote settings -> AdsController/AdsControllerRewardedVideo")  \
  X(UpdateShowShownInterstitial, "updateShowShownInterstitial")                            \
  X(AdsUserPaid, "userPaid: AdsControllerRewardedVideo.disableVideoProviders")             \
  X(ShopRequestProductData, "ShopViewController.requestProductData")                       \
  X(OneTimeEventsHasRecords, "OneTimeStartFinishLevelEventManager.hasRecordsInformation:") \
  X(RetentionUserEntered, "OrbUserRetentionManager.userHasEnteredApplicationWithTimeToSendEvent:") \
  X(PerformanceFinishOpenApp, "PerformanceManager.finishMeasure:OpenApp")                  \
  X(FacebookHandleDidBecomeActive, "DVXFacebookSession.handleDidBecomeActive")             \
  X(CheckPushOnAchievement, "checkForPushNotificationOnAchievement")                       \
  X(GameAnalyticsSetEmail, "GameAnalytics.setUserAttributes:email")                        \
  X(AudioOnBecomeActive, "SimpleAudioController.onBecomeActive")                           \
  X(RaceScreenStartAnimation, "GameViewController.startAnimation")                         \
  X(AnalyticsStatusForNotifications, "VelkorAnalytics.sendStatusForUserNotifications")     \
  X(FacebookMigrate, "OrbFacebookManager.migrateToFBSDK3")                                 \
  X(ClearNotifications, "clearNotifications")                                              \
  X(AudioOnMenuStart, "SimpleAudioController.onMenuStart")                                 \
  X(ShopUpdateAchievementsActive, "ShopViewController.updateAchievementsActive")           \
  X(RecordsVerifyAchievementsOfStars, "Records.verifyAchievementsOfStars")                 \
  X(FacebookSilentLogin, "OrbFacebookManager.performLoginForced:NO")                       \
  X(MultiplayerConfigurationUpdate, "MultiplayerConfiguration.updateConfigurationFromServer") \
  X(PushStatusEvent, "GameAnalytics.sendEvent: push notification status")                  \
  X(UserLocatorRequest, "UserLocationManager.requestLocation")                             \
  X(CheckAchievementsForDevices, "checkAchievementsForSpecificDevices")                    \
  X(HandleSavedUrl, "handleSavedUrl")                                                      \
  X(GiftManagerDeleteGifts, "GiftManager.deleteGifts")                                     \
  X(AnalyticsFinishedAskingNotifications, "VelkorAnalytics.finishedAskingForUserNotifications") \
  X(GameLogicSendPauseEvent, "GameLogic.sendPauseEvent")                                   \
  X(RaceScreenStopAnimation, "GameViewController.stopAnimation")                           \
  X(RaceScreenPause, "GameViewController.pauseWithCompletion:")                            \
  X(GiftCardsScheduleNotifications, "GiftCardStorage.scheduleNotificationsWithCurrentBikes:") \
  X(MultiplayerConfigurationSave, "MultiplayerConfiguration.save")                         \
  X(GiftManagerSave, "GiftManager.save")                                                   \
  X(AudioOnResignActive, "SimpleAudioController.onResignActive")                           \
  X(EventLeftTheGame, "GameLogic.eventoFlurryE:Saiu do Jogo")                               \
  X(AchievementsRealSave, "AchievementsManager.realSave")                                  \
  X(ShopWillResignActive, "ShopViewController.willResignActive")                           \
  X(PokeConfigure, "MockPokeLocalNotification.tryToConfigurePokeForGameList:")             \
  X(FestScheduleNotifications, "FestConfigurations.scheduleNotifications")                 \
  X(GameAnalyticsDidEnterBackground, "GameAnalytics.sessionDidEnterBackground")            \
  X(SendNotification, "sendNotification")                                                  \
  X(BackgroundGameListEvents, "GameAnalytics.sendEvent: Tem jogo no multiplayer")          \
  X(TrySyncAllGames, "GameLevelManager.trySyncAllGames")                                   \
  X(GameAnalyticsDidEnterForeground, "GameAnalytics.sessionDidEnterForeground")            \
  X(GameLogicResignMultiplayer, "GameLogic.resignMultiplayer")                             \
  X(GameLogicSendTerminateEvent, "GameLogic.sendTerminateEvent")                           \
  X(GameAnalyticsFinishSession, "GameAnalytics.finishSession")                             \
  X(WorldCupCreateManager, "WorldCupAvailabilityFactory.createAvailabilityManager")        \
  X(WorldCupUpdateFinalDate, "WorldCupAvailabilityManager.updateFinalDateWithFinalDateString:") \
  X(WorldCupDisableStateMachine, "WorldCupAvailabilityManager.disableStateMachine")        \
  X(MainMenuSetupWorldCupInterface, "MainMenuViewController.setupWorldCupInterface")       \
  X(GiftCardStorageCreate, "GiftCardStorage.initWithAnalytics:timeInstalledApp:")          \
  X(TopScreenGeneratePendingGiftCards, "topViewController.generatePendingGiftCards")               \
  X(FacebookRequestCurrentUser, "OrbFacebookManager.requestCurrentUserInformationWithPicture:NO") \
  X(GameLevelManagerSetCurrentUser, "GameLevelManager.setCurrentUser:")

enum class ShellCall {
#define VELKOR_SHELL_ENUM(id, name) id,
  VELKOR_SHELL_CALLS(VELKOR_SHELL_ENUM)
#undef VELKOR_SHELL_ENUM
};

/// The called operation's name, as traces show it.
std::string_view shellCallName(ShellCall call);

/// Three single-precision accelerometer values.
struct Accel {
  float x = 0, y = 0, z = 0;
};

class AppServices : public SaveFileServices {
 public:
  ~AppServices() override = default;

  /// One call into another subsystem. `flag` carries the call's one boolean argument where it
  /// has one (the first-session flag, the login result).
  virtual void call(ShellCall call, bool flag = false) {}

  // Questions the lifecycle asks.
  virtual int abTestGroup(const std::string& test) { return 0; }
  /// `AppDelegate.isOnFirst5MinutesSession`: the first five minutes after the install.
  virtual bool isOnFirst5MinutesSession() { return false; }
  /// `Records.nEstrelas`
  virtual int totalStars() { return 0; }
  /// `MultiplayerConfiguration.shouldUseMultiplayer`
  virtual bool shouldUseMultiplayer() { return false; }
  /// The screen in front is the world menu or a level list.
  virtual bool topScreenOffersGiftCards() { return false; }
  virtual bool hasLoggedInEmail() { return false; }
  /// `Records.isMultiplayerUnlocked` of the progress; NO before the records exist.
  virtual bool isMultiplayerUnlocked();
  /// `RemoteConfig.finalWorldCupDate`, decoded; none when the text does not decode.
  virtual std::optional<double> finalWorldCupDate() { return std::nullopt; }

  // Downloads that report to the start barriers whether or not they succeed.
  /// The remote settings file; `done` runs once it answered or failed (stand-in: failed at once).
  virtual void downloadRemoteConfigFile(std::function<void(bool success)> done) { done(false); }
  /// The A/B file; the A/B manager posts kABTestDownloaded or kABTestDownloadFailed when it
  /// ends (stand-in: failed at once).
  virtual void abTestUpdateInformationFromServer(platform::NotificationCenter& center) {
    center.post(kABTestDownloadFailed);
  }
  static constexpr const char* kABTestDownloaded = "notificationABTestDownloaded";
  static constexpr const char* kABTestDownloadFailed = "notificationABTestDownloadFailed";

  /// A notification the game was started from (`appTriggeredFromLocalNotification:`,
  /// `appTriggeredFromRemoteNotification:`): reported to analytics.
  virtual void appTriggeredFromLocalNotification(const std::optional<std::string>& alertText) {}
  virtual void appTriggeredFromRemoteNotification(const platform::PlistValue& payload) {}

  /// The achievement system's report of progress to the game service
  /// (`AppDelegate.reportAchievementIdentifier:percentComplete:`).
  virtual void reportAchievementIdentifier(const std::string& identifier, float percent);

  // The race input.
  /// `GameLogic.setAccel:`
  virtual void setAccel(const Accel& accel) {}

  // The single-player rankings built by `RankingsBuild`; none before, or in the stand-in.
  virtual std::shared_ptr<SinglePlayerRanking> singlePlayerAllBikeRanking() { return nullptr; }
  virtual std::shared_ptr<SinglePlayerRanking> singlePlayerSameBikeRanking() { return nullptr; }

  // Progress records and the sound volumes, as the save file sees them.
  /// `recordsJogo`, once made by the deferred start; none while only the stand-in keeps progress.
  virtual Records* recordsJogo() { return nullptr; }
  /// `Records.serialize`
  platform::PlistValue::Array serializeRecords() override { return records_; }
  /// `Records.inicia:`
  void initRecords(const platform::PlistValue::Array& progress) override { records_ = progress; }
  /// `Records.reset`
  void resetRecords() override { records_.clear(); }
  /// The call `OneTimeEventsHasRecords` with the flag.
  void hasRecordsInformation(bool hasRecords) override { call(ShellCall::OneTimeEventsHasRecords, hasRecords); }
  float soundMusicVolume() override { return musicVolume_; }
  float soundFXVolume() override { return fxVolume_; }
  void setSoundMusicVolumeController(float volume) override { musicVolume_ = volume; }
  void setSoundFXVolumeController(float volume) override { fxVolume_ = volume; }

 private:
  platform::PlistValue::Array records_;
  float musicVolume_ = 1.0f;
  float fxVolume_ = 1.0f;
};

}  // namespace velkor
