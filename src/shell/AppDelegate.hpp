// The spine of the program: starts every subsystem in a fixed order at launch, runs the deferred
// start 0.01 s later, and answers each activation, resignation, move to the background or
// foreground and the termination. It holds the long-lived objects and the player's settings, owns
// the save file, the network clock and the start barriers, and reaches every other subsystem
// through AppServices. Runs on the main thread; the main run loop's clock times the deferred work,
// so a manual clock drives start-up in tests.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/input/Accelerometer.hpp"
#include "shell/AppServices.hpp"
#include "shell/GameCenterEntryPoints.hpp"
#include "screenbase/MenuCollaborators.hpp"
#include "fest/hub/FestHubContext.hpp"
#include "shop/ShopViewController.hpp"
#include "common/NetworkClock.hpp"
#include "common/OrbSecureUDID.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/ProgressStore.hpp"
#include "progress/SaveFile.hpp"
#include "progress/SaveSettings.hpp"
#include "shell/StartBarriers.hpp"

namespace velkor {

class AppMenus;
class AppRaceDrawingChoices;
class AppRaceHost;
class AppRaceServices;
class RaceSession;
class ProcessClock;
class GameViewController;
class GiftCardStorage;
class MainMenuViewController;
class OfferBikeManager;
class RemoteOfferSettings;
class DVXLocalNotificationAsPushModule;
class LocalNotificationReminders;
class LocalNotification;
class VelkorCloud;
class AppGiftHost;

struct AppManagers;
class AppMultiplayerHost;
class AppMultiplayerFlowHost;

class AppDelegate final : public platform::AccelerometerDelegate {
 public:
  /// Posted as the application comes back to the foreground.
  static constexpr const char* kWillEnterForeground = "UIApplicationWillEnterForegroundNotification";
  /// What the tournaments hub and its screens reach of the game; the tournament screens are made once.
  FestHubContext festHubContext();
  /// The notification the game was started from. The desktop is never started from one; a test
  /// hands one in.
  struct LaunchOptions {
    /// A local notification, by its alert text.
    std::optional<std::string> localNotification;
    /// A remote notification's payload.
    std::optional<platform::PlistValue> remoteNotification;
  };
  struct Context {
    platform::RunLoop& mainLoop;
    std::shared_ptr<const platform::Clock> deviceClock;
    /// The documents folder of the save file; empty means the data root's, found on first use.
    std::filesystem::path documents;
    /// None means the user's standard defaults, opened on first use.
    platform::UserDefaults* defaults = nullptr;
    platform::NotificationCenter& notifications;
    /// The other subsystems; none means the game's own wiring (GameServices).
    AppServices* services = nullptr;
    /// Where clock measurements come from; none means the configured SNTP pool.
    std::unique_ptr<NetworkTimeSource> timeSource;
    /// The application setting "GameMode" is "Pro".
    bool paidEdition = false;
    /// The accelerometer whose readings feed the race; none means the device's.
    platform::Accelerometer* accelerometer = nullptr;
    /// Makers of the per-install identifier; empty means the standard ones.
    OrbSecureUDID::Generator vendorIdentifier;
    OrbSecureUDID::Generator fallbackIdentifier;
    /// Receives every start-up and lifecycle step as it happens, for checks and diagnostics.
    std::function<void(std::string_view step)> trace;
  };

  static constexpr double kDeferredStartDelay = 0.01;
  static constexpr double kMultiplayerInitializationDelay = 0.02;
  static constexpr double kRemoteConfigDownloadDelay = 0.03;
  static constexpr double kAccelerometerInterval = 0.1;
  static constexpr double kFileSaverRetryInterval = 1.0;
  static constexpr int kFileSaverMaxRetryCount = 9;

  explicit AppDelegate(Context context);
  /// The game's delegate over the process-wide run loop, clock, data root, defaults and centre.
  AppDelegate();
  /// The delegate of the run, made on first use.
  static AppDelegate& sharedInstance();
  ~AppDelegate() override;
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  // Links that open the game (AppDelegateLinks.cpp).
  /// Where links lead; unset hooks take the game's own targets.
  struct LinkTargets {
    /// `OrbFacebookManager.handleOpenURL:`, for links of other schemes.
    std::function<bool(const std::string& url)> facebookHandleOpenURL;
    /// `MultiplayerFlowManager.handleUrl:`, for new-game links.
    std::function<void(const std::string& url)> multiplayerHandleUrl;
    /// The title screen's play menu opens the user-levels screen with the code.
    std::function<void(const std::string& code)> openUserLevelsWithCode;
    /// The race screen or its pause screen is on display.
    std::function<bool()> raceOnScreen;
    /// `GameLogic.getIsMultiplayer`.
    std::function<bool()> multiplayerRace;
    /// The screen in front, over which the warnings show.
    std::function<platform::ui::ViewController*()> topViewController;
    /// The game's web-link host; nullopt: the "web_link_host" setting.
    std::optional<std::string> webLinkHost;
  };
  void setLinkTargets(LinkTargets targets) { links_ = std::move(targets); }
  /// `application:openURL:sourceApplication:annotation:`.
  bool applicationOpenURL(const std::string& url, const std::string& sourceApplication = {});
  /// `application:handleOpenURL:`, the older entry.
  bool applicationHandleOpenURL(const std::string& url);
  /// Opens the saved link once the application is ready, then forgets it.
  void handleSavedUrl();
  void openCustomTrackWithTrackCode(const std::string& code);
  void startCustomLevelWithCode(const std::string& code);
  const std::optional<std::string>& savedUrl() const { return savedUrl_; }
  /// A track code the game accepts: exactly six ASCII letters or digits.
  static bool isValidTrackCode(const std::string& code);

  // Lifecycle.
  /// What the launch was started with; given before `applicationDidFinishLaunching`.
  void setLaunchOptions(LaunchOptions options) { launchOptions_ = std::move(options); }
  bool applicationDidFinishLaunching();
  void applicationDidBecomeActive();
  void applicationWillResignActive();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();
  void applicationWillTerminate();
  /// Where the application stands between its events, as the lifecycle that drives it says (what
  /// arrives while it is away was opened by the player); inactive until the first activation.
  using ApplicationState = GameCenterEntryPoints::ApplicationState;
  ApplicationState applicationState() const { return applicationState_; }
  void setApplicationState(ApplicationState state) { applicationState_ = state; }
  void accelerometerDidAccelerate(const Accel& reading);
  /// The accelerometer's delegate callback: each reading replaces `accel` and reaches the race.
  void accelerometer(platform::Accelerometer& accelerometer, const platform::Acceleration& reading) override;

  /// Landscape right only.
  static constexpr int kSupportedInterfaceOrientations = 8;
  /// The title screen's multiplayer button follows the unlock and the multiplayer settings.
  void updateMultiplayerButton();
  // Facebook listener callbacks.
  void handleFinishedLoginProcedureWithSuccess(bool success);
  /// `hasUser` is false for none (nothing happens).
  void handleReceivedCurrentUserInformation(bool hasUser);

  /// Told after a granted purchase. The rewarded-video providers it reconfigures are not built
  /// yet, so it only leaves a step in the trace.
  void userPaid();

  // Save file of progress and settings.
  void saveRecords();
  void load();
  bool isFirstSession() { return saveFile().isFirstSession(); }
  std::optional<double> timeInstalledApp() { return SaveFile::timeInstalledApp(defaults()); }
  void updateTimeInstalledApp() { SaveFile::updateTimeInstalledApp(defaults(), *deviceClock_); }
  static bool getDefaultValueForShowBestTimeGhost() { return true; }
  bool getShowBestTimeGhost();
  SaveSettings& settings() { return settings_; }
  /// Made on first use, so a delegate that never starts (the race runner) touches no files.
  SaveFile& saveFile() { return progress_.saveFile(); }
  /// The progress's way to the disk, which the menus and the race end are handed.
  ProgressStore& progressStore() { return progress_; }
  platform::UserDefaults& defaults();
  /// `recordsJogo` exists (from the deferred start on).
  bool hasRecords() const { return progress_.hasRecords(); }
  /// The progress records (from the deferred start on, where the records subsystem is wired).
  Records* recordsJogo() { return services_.recordsJogo(); }
  /// The other subsystems as the delegate reaches them.
  AppServices& appServices() { return services_; }
  /// The application's achievements and best-race store, which their shared accessors answer
  /// while this delegate lives.
  AchievementsManager& achievements() { return *achievements_; }
  BestRaceInformationManager& bestRaces() { return *bestRaces_; }

  // Network-corrected clock.
  void syncTime();
  double currentTime() const { return clock_.currentTime(); }
  std::int64_t clockOffsetInMs() const { return clock_.clockOffsetInMs(); }
  NetworkClock& networkClock() { return clock_; }

  // Encrypted store start-up.
  void checkForFileSaverIntialization();
  int fileSaverAttemptCount() const { return fileSaverAttempts_; }
  OrbSecureUDID& secureUDID();

  // Long-lived objects and settings other subsystems read.
  ShopViewController& controladorLoja() { return *controladorLoja_; }
  /// The shop as the screen to present.
  std::shared_ptr<ShopViewController> shopScreen() const { return controladorLoja_; }
  /// The managers this application owns and installs for their class accessors.
  AppManagers& managers() { return *managers_; }
  /// What the menus are handed (the title screen, the race screen and the shop, and the screens
  /// they make): the neutral answers until `connectMenus`. The program connects the race starter.
  MenuCollaborators& menus() { return menus_; }
  /// Points the menus at this application's progress, shop, banners, tournaments and A/B groups.
  void connectMenus();
  /// The failed-level bike offer of this edition, made on first use over the application's defaults.
  OfferBikeManager& offerBikeManager();
  /// The one race screen; none while the program runs without screens (the race runner).
  /// The race session the application's races run in.
  RaceSession& raceSession() { return *raceSession_; }
  GameViewController* controladorJogo() const { return controladorJogo_; }
  void setControladorJogo(GameViewController* screen) { controladorJogo_ = screen; }
  /// The title screen at the window's root; none before it is made or after it is gone.
  std::shared_ptr<MainMenuViewController> controladorMainMenu() const { return controladorMainMenu_.lock(); }
  void setControladorMainMenu(const std::shared_ptr<MainMenuViewController>& screen) { controladorMainMenu_ = screen; }
  bool playMusic() const { return settings_.playMusic; }
  void setPlayMusic(bool on) { settings_.playMusic = on; }
  bool playSoundEffects() const { return settings_.playSoundEffects; }
  void setPlaySoundEffects(bool on) { settings_.playSoundEffects = on; }
  bool useChaoSolido() const { return settings_.useChaoSolido; }
  void setUseChaoSolido(bool on) { settings_.useChaoSolido = on; }
  bool extraPrecision() const { return settings_.extraPrecision; }
  void setExtraPrecision(bool on) { settings_.extraPrecision = on; }
  bool shouldShowMessageOnMultiplayer() const { return settings_.shouldShowMessageOnMultiplayer; }
  void setShouldShowMessageOnMultiplayer(bool on) { settings_.shouldShowMessageOnMultiplayer = on; }
  void setShowBestTimeGhost(bool on) { settings_.showBestTimeGhost = on; }
  bool hasChangedBestTimeGhost() const { return settings_.hasChangedBestTimeGhost; }
  void setHasChangedBestTimeGhost(bool on) { settings_.hasChangedBestTimeGhost = on; }
  bool isFestOpen() const { return festOpen_; }
  void setFestOpen(bool open) { festOpen_ = open; }
  bool isPaidEdition() const { return paidEdition_; }

  StartBarriers& startBarriers() { return barriers_; }
  /// The World Cup's availability, from the completion of its start barrier on; none before.
  WorldCupAvailabilityManager* worldCupManager() const { return barriers_.worldCupManager(); }
  /// The player's gift cards, from the completion of their start barrier on; none before.
  GiftCardStorage* giftCardStorage();
  /// The remote settings the offers read.
  RemoteOfferSettings& offerSettings() { return *offerSettings_; }
  const Accel& accel() const { return accel_; }
  bool isAppReady() const { return appReady_; }
  double tempoDeInicioDaSessao() const { return tempoDeInicioDaSessao_; }

  // Reminders (AppDelegateReminders.cpp).
  /// The background reminders, once per session (until `clearNotifications`).
  void sendNotification();
  /// Cancels every local reminder, sets the badge to 0 and allows the next background's reminders.
  void clearNotifications();
  void prepareWorldTourNotifications();
  bool notificationsScheduled() const { return notificationsScheduled_; }
  /// The remote-configured reminder list, made on first use.
  DVXLocalNotificationAsPushModule& localAsPushModule();

 private:
  void initializeRecords();
  /// The one alert of the run that progress is not reaching the disk, on the title screen.
  void tellProgressCannotBeSaved(const std::filesystem::path& folder);
  void multiplayerInitialization();
  void downloadRemoteConfigFile();
  void abTestDownloaded();
  void abTestDownloadFailed();
  void step(std::string_view name);
  void call(ShellCall c, bool flag = false);
  void after(double seconds, std::function<void()> block);
  std::filesystem::path documentsFolder() const;
  /// Hands the offers (promotions, holiday windows, gift cards, failed-level offers, the egg hunt's
  /// window) this application's clock, edition, shop and settings; `unwireOffers` takes them back.
  void wireOffers();
  ShopViewController::ScreenHooks shopScreenHooks();
  /// The stored tournament bikes of regular play, as the shop's grid of them reads them.
  FestStoredBikes festStoredBikes() const;
  void unwireOffers();

  // First: every other part may reach the managers from its construction to its destruction.
  std::unique_ptr<AppManagers> managers_;
  std::unique_ptr<AppMultiplayerHost> multiplayerHost_;
  std::unique_ptr<AppMultiplayerFlowHost> multiplayerFlowHost_;
  std::unique_ptr<AppGiftHost> giftHost_;
  // Before the shop and every screen, which keep a pointer to the set.
  MenuCollaborators menus_;
  std::unique_ptr<AppMenus> appMenus_;
  // Declared before the shop, which announces through it until the shop is gone.
  std::unique_ptr<NewBikeAnnouncer> newBikeAnnouncer_;
  // Shared: the shop is also the screen any menu presents.
  std::shared_ptr<ShopViewController> controladorLoja_;
  std::shared_ptr<FestScreens> festScreens_;
  std::unique_ptr<AppServices> ownServices_;
  platform::RunLoop& mainLoop_;
  std::shared_ptr<const platform::Clock> deviceClock_;
  platform::UserDefaults* defaults_;
  std::filesystem::path documents_;
  platform::NotificationCenter& notifications_;
  AppServices& services_;
  bool paidEdition_;
  std::function<void(std::string_view)> trace_;

  NetworkClock clock_;
  std::unique_ptr<AchievementsManager> achievements_;
  std::unique_ptr<BestRaceInformationManager> bestRaces_;
  AchievementsManager* previousAchievements_ = nullptr;
  BestRaceInformationManager* previousBestRaces_ = nullptr;
  OrbSecureUDID::Generator vendorIdentifier_;
  OrbSecureUDID::Generator fallbackIdentifier_;
  std::unique_ptr<OrbSecureUDID> udid_;
  StartBarriers barriers_;
  SaveSettings settings_;
  ProgressStore progress_;
  GameViewController* controladorJogo_ = nullptr;
  std::weak_ptr<MainMenuViewController> controladorMainMenu_;
  std::unique_ptr<GiftCardStorage> giftCards_;
  std::unique_ptr<OfferBikeManager> offerBikes_;
  std::unique_ptr<RemoteOfferSettings> offerSettings_;
  std::unique_ptr<LocalNotification> localNotifications_;
  std::unique_ptr<DVXLocalNotificationAsPushModule> localAsPushModule_;
  bool notificationsScheduled_ = false;
  ApplicationState applicationState_ = ApplicationState::Inactive;
  LaunchOptions launchOptions_;
  // The cloud store the shop reports granted bikes to.
  std::unique_ptr<VelkorCloud> cloud_;
  bool festOpen_ = false;
  Accel accel_;
  bool firstSession_ = false;
  bool appReady_ = false;
  std::optional<std::string> savedUrl_;
  LinkTargets links_;
  int fileSaverAttempts_ = 0;
  double tempoDeInicioDaSessao_ = 0;
  platform::Accelerometer* accelerometer_;
  std::shared_ptr<std::atomic<bool>> alive_;
  std::unique_ptr<AppRaceHost> raceHost_;
  std::unique_ptr<AppRaceServices> raceServices_;
  std::unique_ptr<AppRaceDrawingChoices> raceDrawing_;
  std::unique_ptr<ProcessClock> raceClock_;
  std::unique_ptr<RaceSession> raceSession_;
  RaceSession* previousRaceSession_ = nullptr;
};

}  // namespace velkor
