/*
 * Runs the application's life: the constructor builds the managers, the shop, the race session and
 * the saved progress and ties them together with hooks, and the lifecycle methods then drive them.
 * Most steps go through call(), which traces a step and passes it to the services. Launch does the
 * immediate work and defers the records; becoming active schedules the multiplayer start and the
 * remote download. Answers from the downloads and the clock meet in the start barriers. Delayed
 * work checks the shared alive_ flag, so a block that fires after destruction does nothing.
 */
#include "shell/AppDelegate.hpp"

#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestBikeShopViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "shell/AppSideModes.hpp"
#include "worldcup/screens/WorldCupBikeShopViewController.hpp"

#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "shell/AppRaceSession.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/RemoteConfig.hpp"
#include "fest/BikeInfoSerializer.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Operation.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/StartupTrace.hpp"
#include "platform/gamecenter/GameCenter.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/screens/NewBikeAnimationViewController.hpp"
#include "shell/AppManagers.hpp"
#include "shell/AppMultiplayerFlowHost.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/RankingManager.hpp"
#include "shell/AppMultiplayerHost.hpp"
#include "shell/AppMenus.hpp"
#include "shell/EasterEggDefaults.hpp"
#include "shell/GameServices.hpp"
#include "shell/MainMenuViewController.hpp"
#include "common/DVXAlertView.hpp"
#include "common/OrbFileSaver.hpp"
#include "common/ProcessClock.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/OfferBikeManager.hpp"
#include "shell/RemoteOfferSettings.hpp"
#include "shell/DVXLocalNotificationAsPushModule.hpp"
#include "common/LocalNotification.hpp"
#include "social/VelkorCloud.hpp"
#include "shell/AppGiftHost.hpp"
#include "platform/ui/AlertController.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/data/User.hpp"

namespace velkor {
namespace {

// The context of a normal run. What is left null or empty is filled in later: the services and the
// time source by the constructor, the defaults and the documents folder when first needed, the
// accelerometer at launch. The edition is paid for the exact value "Pro"; an unset variable or
// "pro" gives the free one.
AppDelegate::Context gameContext() {
  const char* mode = std::getenv("VELKOR_GAME_MODE");
  return AppDelegate::Context{
      .mainLoop = platform::RunLoop::main(),
      .deviceClock = std::make_shared<ProcessClock>(),
      .documents = {},
      .defaults = nullptr,
      .notifications = platform::NotificationCenter::defaultCenter(),
      .services = nullptr,
      .timeSource = nullptr,
      .paidEdition = mode && std::strcmp(mode, "Pro") == 0,
      .accelerometer = nullptr,
      .vendorIdentifier = {},
      .fallbackIdentifier = {},
      .trace = platform::StartupTrace::enabled() ? [](std::string_view step) { platform::StartupTrace::mark(step); }
                                                 : std::function<void(std::string_view)>(),
  };
}

}  // namespace

AppDelegate::AppDelegate() : AppDelegate(gameContext()) {}

AppDelegate& AppDelegate::sharedInstance() {
  // Made on the first call and never deleted, so the destructor does not run for this instance at
  // exit. The last save and flush belong to applicationWillTerminate().
  static auto* instance = new AppDelegate();
  return *instance;
}

// Services given in the context replace the delegate's own, which are then not made at all; a
// given time source replaces the SNTP one in the same way. The body runs in dependency order: the
// shared hosts first, then the achievements, the shop's collaborators, and the race session, which
// needs its parts ready. A pointer or hook set here on something that can outlive the delegate
// needs a matching reset in the destructor.
AppDelegate::AppDelegate(Context c)
    : managers_(std::make_unique<AppManagers>()),
      multiplayerHost_(std::make_unique<AppMultiplayerHost>(*this)),
      newBikeAnnouncer_(std::make_unique<NewBikeScreenAnnouncer>()),
      controladorLoja_(std::make_shared<ShopViewController>()),
      ownServices_(c.services ? nullptr
                              : std::make_unique<GameServices>(*controladorLoja_, c.paidEdition,
                                                               [this]() -> platform::UserDefaults& { return defaults(); },
                                                               [this] { return applicationState(); })),
      mainLoop_(c.mainLoop),
      deviceClock_(std::move(c.deviceClock)),
      defaults_(c.defaults),
      documents_(std::move(c.documents)),
      notifications_(c.notifications),
      services_(c.services ? *c.services : *ownServices_),
      paidEdition_(c.paidEdition),
      trace_(std::move(c.trace)),
      clock_(deviceClock_, c.timeSource ? std::move(c.timeSource)
                                        : std::make_unique<SntpPoolTimeSource>(SntpPoolTimeSource::configuredServers(),
                                                                               *deviceClock_)),
      vendorIdentifier_(std::move(c.vendorIdentifier)),
      fallbackIdentifier_(std::move(c.fallbackIdentifier)),
      barriers_(services_, [this](ShellCall sc, bool flag) { call(sc, flag); }, c.mainLoop.queue(), clock_, [this] { return timeInstalledApp(); }),
      progress_(documents_, services_, settings_),
      accelerometer_(c.accelerometer),
      alive_(std::make_shared<std::atomic<bool>>(true)) {
  NetworkClock::setShared(&clock_);
  managers_->multiplayerConfiguration->setHost(multiplayerHost_.get());
  multiplayerFlowHost_ = std::make_unique<AppMultiplayerFlowHost>(*this);
  managers_->multiplayerFlow->setHost(multiplayerFlowHost_.get());
  // The game manager reads the opponents' cached wins and writes the player's through the ranking.
  managers_->gameLevels->setWinsRanking(&RankingManager::sharedRankingManager());
  // The title screen is looked up when the popup is asked for, not now, and the request is dropped
  // if there is none at that moment.
  ChooseLoginTypeViewController::sharedChooseLoginTypeViewController().setPresentUpdateAppPopup([this] {
    if (auto title = controladorMainMenu()) title->presentUpdateAppPopup();
  });
  // The gifts log in through the multiplayer chooser and keep their vouchers in My Tracks.
  giftHost_ = std::make_unique<AppGiftHost>();
  {
    GiftMediator::Collaborators gifts;
    gifts.host = giftHost_.get();
    managers_->gifts->setCollaborators(gifts);
  }
  // A race holds the multiplayer database, so background work reaching it waits for the race.
  managers_->threads->setDatabaseLock(managers_->multiplayerDatabase.get());
  // Achievements save on a work queue that is held while a race runs.
  GameThreadManager::sharedGameThreadManager().setCanSuspendThread(true, AchievementsManager::kSaveQueueName);
  // The save block goes to the queue with the same name as the one made suspendable just above.
  // Under another name the saves would not be held during a race.
  achievements_ = std::make_unique<AchievementsManager>(
      documentsFolder() / "achievements.plist", mainLoop_,
      [](std::function<void()> block) {
        GameThreadManager::sharedGameThreadManager().addBlock(platform::BlockOperation::make(std::move(block)),
                                                              AchievementsManager::kSaveQueueName);
      },
      [this](const std::string& identifier, float percent) { services_.reportAchievementIdentifier(identifier, percent); });
  bestRaces_ = std::make_unique<BestRaceInformationManager>(documentsFolder());
  // Both setters return the instance they replace. It is kept so that the destructor can put it
  // back.
  previousAchievements_ = AchievementsManager::setSharedAchievementsManager(achievements_.get());
  previousBestRaces_ = BestRaceInformationManager::setSharedBestRaceInformationManager(bestRaces_.get());
  controladorLoja_->setAnnouncementCollaborators({.announcer = newBikeAnnouncer_.get()});
  // Before the deferred start: the shop starts listening to the store when the records restore it.
  // The earned bikes sync with the data API for the logged-in Facebook player (nothing is sent
  // while its host is off); the older plain file of them is carried over once.
  VelkorCloud::Collaborators cloud;
  cloud.legacyFile = documentsFolder() / "velkorCloud.plist";
  cloud_ = std::make_unique<VelkorCloud>(std::move(cloud));
  ShopViewController::PurchaseCollaborators purchases;
  purchases.paidEdition = paidEdition_;
  purchases.saveRecords = [this] { saveRecords(); };
  // Passes the shop's callback along with the save, for purchases that must know when the records
  // are written; the plain hook above does not report back.
  purchases.saveRecordsThen = [this](ShopViewController::SaveDone done) { progress_.saveRecords(std::move(done)); };
  purchases.userPaid = [this] { userPaid(); };
  purchases.cloud = cloud_.get();
  purchases.giftCards = [this] { return giftCardStorage(); };
  purchases.useStoreKit = [] { return RemoteConfig::sharedInstance().useStoreKit(); };
  purchases.addTrackVouchers = [](int vouchers) { MyTracksManager::sharedInstance().addTrackVouchers(vouchers); };
  purchases.openWorldCupBikeList = [this](platform::ui::ViewController& shop) {
    shop.presentViewController(std::make_shared<WorldCupBikeShopViewController>(controladorLoja_.get()), true);
  };
  // The tournament bikes owned there, as the tournament catalogue last saved them.
  purchases.festBikeTypes = [] { return BikeInfoSerializer::restoreBikes(); };
  controladorLoja_->setPurchaseCollaborators(std::move(purchases));
  controladorLoja_->setScreenHooks(shopScreenHooks());
  controladorLoja_->setMenus(&menus_);
  // False tells the shop that there was no race screen to show the offer on.
  controladorLoja_->setMultiplayerOfferPresenter([this] {
    if (!controladorJogo_) return false;
    controladorJogo_->popUpOfferMultiplayer();
    return true;
  });
  ShopViewController::OfferHooks offers;
  offers.isPlaying = [] { return GameLogic::isPlaying(); };
  offers.shouldAskRating = [this] {
    const Records* records = recordsJogo();
    return records && records->shouldAskRating();
  };
  // The offer hooks read the race screen at each call and accept that it may be null, because the
  // shop keeps them longer than a single race.
  offers.raceScreen = [this]() -> platform::ui::ViewController* { return controladorJogo_; };
  offers.startRaceAnimation = [this] {
    if (controladorJogo_) controladorJogo_->startAnimation();
  };
  offers.raceScreenWillAppear = [this] {
    if (controladorJogo_) controladorJogo_->viewWillAppear(false);
  };
  controladorLoja_->setOfferHooks(std::move(offers));
  raceHost_ = std::make_unique<AppRaceHost>(*this);
  raceServices_ = std::make_unique<AppRaceServices>(*this);
  raceDrawing_ = std::make_unique<AppRaceDrawingChoices>(*this);
  raceClock_ = std::make_unique<ProcessClock>();
  // The session is built from the four objects made just above, so they must come first.
  raceSession_ =
      std::make_unique<RaceSession>(*raceHost_, raceServices_->services(), *raceDrawing_, *raceClock_);
  previousRaceSession_ = GameLogic::setCurrentSession(raceSession_.get());
  progress_.setCannotSave([this, alive = std::weak_ptr<std::atomic<bool>>(alive_)](
                              const std::filesystem::path& folder, const platform::Error&) {
    // The report moves to the main queue because it ends in an alert. alive_ is tested inside the
    // block, when it runs, since the delegate may be destroyed between the failed save and that
    // moment.
    mainLoop_.queue().async([this, alive, folder] {
      if (auto a = alive.lock(); a && a->load()) tellProgressCannotBeSaved(folder);
    });
  });
  wireOffers();
}

// Works from the outside in. Clearing alive_ silences the delayed blocks and download answers
// still to come; then the shared managers lose their pointers to this object; then the clock's
// queue and the pending saves are drained while the members they use still exist. The shared
// instances are restored last.
AppDelegate::~AppDelegate() {
  alive_->store(false);
  managers_->threads->setDatabaseLock(nullptr);
  managers_->multiplayerConfiguration->setHost(nullptr);
  managers_->multiplayerFlow->setHost(nullptr);
  ChooseLoginTypeViewController::sharedChooseLoginTypeViewController().setPresentUpdateAppPopup({});
  managers_->gameLevels->setWinsRanking(nullptr);
  unwireOffers();
  // The accelerometer is shared, so its delegate is cleared if it is still this object and left
  // alone if another has taken over.
  if (accelerometer_ && accelerometer_->delegate() == this) accelerometer_->setDelegate(nullptr);
  notifications_.removeObserver(this);
  // Measurements still queued report into this object; let them finish first.
  clock_.backgroundNTPQueue().sync([] {});
  progress_.flush();
  NetworkClock::setShared(nullptr);
  // The setter returns the session it displaced. If A was current when this delegate installed B,
  // removing B puts A back. If C was installed after B, the setter returns C, which is not ours,
  // and the second call reinstates it. The two blocks below follow the same pattern.
  if (auto* current = GameLogic::setCurrentSession(previousRaceSession_); current != raceSession_.get())
    GameLogic::setCurrentSession(current);
  // A delegate made while another lives (tests) hands the shared ones back when it goes; one
  // installed by somebody else since stays.
  if (auto* current = AchievementsManager::setSharedAchievementsManager(previousAchievements_);
      current != achievements_.get()) {
    AchievementsManager::setSharedAchievementsManager(current);
  }
  if (auto* current = BestRaceInformationManager::setSharedBestRaceInformationManager(previousBestRaces_);
      current != bestRaces_.get()) {
    BestRaceInformationManager::setSharedBestRaceInformationManager(current);
  }
}

// An empty path in the context means the platform's own documents folder.
std::filesystem::path AppDelegate::documentsFolder() const {
  return documents_.empty() ? platform::Paths::shared().documents() : documents_;
}

// Looked up on first use and kept, so a context without defaults does not touch the standard ones
// until they are needed.
platform::UserDefaults& AppDelegate::defaults() {
  if (!defaults_) defaults_ = &platform::UserDefaults::standard();
  return *defaults_;
}


// Created on first use because it needs the defaults, which are themselves looked up late.
OrbSecureUDID& AppDelegate::secureUDID() {
  if (!udid_) udid_ = std::make_unique<OrbSecureUDID>(defaults(), vendorIdentifier_, fallbackIdentifier_);
  return *udid_;
}

void AppDelegate::step(std::string_view name) {
  if (!trace_) return;
  char stamp[32];
  // The main loop's monotonic seconds to three decimals lead the line: 12.3456 and "syncTime" give
  // "12.346 syncTime".
  std::snprintf(stamp, sizeof stamp, "%.3f ", mainLoop_.clock()->monotonic());
  trace_(std::string(stamp) + std::string(name));
}

// The step is traced before it is carried out, so if a call hangs, the last line of the trace
// names it. The World Cup step has a second half here, because the title screen is reached through
// the delegate; it runs after the services have done theirs.
void AppDelegate::call(ShellCall c, bool flag) {
  step(shellCallName(c));
  services_.call(c, flag);
  if (c == ShellCall::MainMenuSetupWorldCupInterface) {
    if (auto title = controladorMainMenu()) title->setupWorldCupInterface();
  }
}

// Runs the block on the main queue after the delay unless the delegate has gone by then. The weak
// pointer covers a flag already freed, and the value covers a destructor still running. Blocks
// that capture this should be delayed through here rather than on the loop directly.
void AppDelegate::after(double seconds, std::function<void()> block) {
  std::weak_ptr<std::atomic<bool>> alive = alive_;
  mainLoop_.after(seconds, mainLoop_.queue(), [alive, block = std::move(block)] {
    if (auto a = alive.lock(); a && a->load()) block();
  });
}

// The order of the steps is the start-up contract: analytics exist before the key and the session
// are set on them, the World Cup environment is in place before its set-up, and the notifications
// that launched the game are handled at the end. The first-session answer is taken once at the
// top, so the session, retention, A/B and World Cup steps all work from the same value.
bool AppDelegate::applicationDidFinishLaunching() {
  firstSession_ = isFirstSession();
  call(ShellCall::SimpleAudioControllerInit);
  step("updateTimeInstalledApp");
  updateTimeInstalledApp();
  call(ShellCall::CrashReporterStart);
  step("backgroundNTPQueue created, clockOffsetInMs = 0");
  // Stays false until multiplayerInitialization() sets it, right before it handles the saved link.
  appReady_ = false;
  // The clock starts without a correction; syncTime() asks for the real offset when the
  // application becomes active.
  clock_.setClockOffsetInMs(0);
  call(ShellCall::PerformanceStartOpenApp);
  call(ShellCall::AnalyticsCreate);
  call(ShellCall::FestConfigurationsInitWithAnalytics);
  call(ShellCall::ShopSetAnalytics);
  call(ShellCall::GameAnalyticsSetFlurryId, paidEdition_);
  call(ShellCall::GameAnalyticsRecoverableAttributes);
  call(ShellCall::GameAnalyticsStartSession, firstSession_);
  call(ShellCall::GameAnalyticsConsiderRetention, firstSession_);
  call(ShellCall::ABTestSetNewUser, firstSession_);
  step("setupWorldCupInitialization");
  WorldCupEnvironment worldCup;
  worldCup.paidEdition = paidEdition_;
  barriers_.setWorldCupEnvironment(std::move(worldCup));
  barriers_.setupWorldCupInitialization(firstSession_);
  step("accelerometer every 0.1 s");
  // An accelerometer given in the context is kept; otherwise the shared one is used from here on.
  if (!accelerometer_) accelerometer_ = &platform::Accelerometer::sharedAccelerometer();
  accelerometer_->setUpdateInterval(kAccelerometerInterval);
  accelerometer_->setDelegate(this);
  call(ShellCall::WindowShowTitleScreen);
  step("saved link cleared");
  savedUrl_.reset();
  call(ShellCall::GameCenterAuthenticate);
  call(ShellCall::UserLocatorCreate);
  step("startGroupSyncForGiftCards");
  barriers_.startGroupSyncForGiftCards();
  step("initializeRecords scheduled in 0.01 s");
  // Even a short delay puts this on a later turn of the main loop, after launch has returned.
  // Nothing below may count on loaded records.
  after(kDeferredStartDelay, [this] { initializeRecords(); });
  call(ShellCall::FacebookCacheCreate);
  call(ShellCall::FacebookOpenSession, paidEdition_);
  call(ShellCall::AdsStart);
  call(ShellCall::AdsSetHasShowedInterstitialToNow);
  step("observe notificationABTestDownloaded and notificationABTestDownloadFailed");
  // Registered under this object, so that the single removeObserver(this) in the destructor drops
  // both. The callbacks do not test alive_, which makes that removal necessary.
  notifications_.addObserver(this, AppServices::kABTestDownloaded, nullptr,
                             [this](const platform::Notification&) { abTestDownloaded(); });
  notifications_.addObserver(this, AppServices::kABTestDownloadFailed, nullptr,
                             [this](const platform::Notification&) { abTestDownloadFailed(); });
  call(ShellCall::UrlCacheInstall);
  call(ShellCall::AnalyticsCloseMultiplayerRace);
  call(ShellCall::AnalyticsHandedOut);
  call(ShellCall::RegisterNotifications);
  call(ShellCall::PlayMenuSetAnalytics);
  call(ShellCall::RankingsBuild);
  call(ShellCall::LaunchOptionsNotification);
  if (launchOptions_.localNotification) services_.appTriggeredFromLocalNotification(*launchOptions_.localNotification);
  if (launchOptions_.remoteNotification) services_.appTriggeredFromRemoteNotification(*launchOptions_.remoteNotification);
  return true;
}

// The second half of the start. The records are created and loaded before anything that reads
// them: the barriers, the star count behind the multiplayer button, the achievements and the shop.
// The remote configuration comes last, with its receivers bound and its defaults loaded before the
// download begins, so values are in place while the answer is pending.
void AppDelegate::initializeRecords() {
  step("initializeRecords");
  call(ShellCall::RecordsCreate);
  progress_.setHasRecords(true);
  load();
  step("records_load");
  barriers_.recordsLoaded();
  call(ShellCall::MainMenuUpdateDailyTracks);
  if (auto title = controladorMainMenu()) title->updateDailyTracks();
  updateMultiplayerButton();
  call(ShellCall::AchievementsInitialize);
  call(ShellCall::AchievementsSetGroupDelegate);
  call(ShellCall::ShopDidBecomeActive);
  step("EasterEggs defaults: " + std::to_string(EasterEggDefaults::placements().size()) + " placements");
  call(ShellCall::RemoteConfigBindReceivers);
  call(ShellCall::RemoteConfigLoadDefaults);
  call(ShellCall::RemoteConfigDownload);
}

void AppDelegate::updateMultiplayerButton() {
  // Multiplayer opens with more than 8 stars (Records.isMultiplayerUnlocked).
  const bool unlocked = services_.totalStars() > 8;
  call(ShellCall::MainMenuSetMultiplayerVisibility, unlocked);
  if (auto title = controladorMainMenu()) title->setMultiplayerVisibility(unlocked, services_.shouldUseMultiplayer());
}

// The saved link is handled after a failed login too; success decides only whether the current
// user is requested.
void AppDelegate::handleFinishedLoginProcedureWithSuccess(bool success) {
  if (success) call(ShellCall::FacebookRequestCurrentUser);
  // A link that arrived before the login is opened now.
  handleSavedUrl();
}

void AppDelegate::handleReceivedCurrentUserInformation(bool hasUser) {
  // Without a user there is nothing to attach an email or games to. With one, the level manager
  // learns who is playing before the games are synced.
  if (!hasUser) return;
  if (services_.hasLoggedInEmail()) call(ShellCall::GameAnalyticsSetEmail);
  call(ShellCall::GameLevelManagerSetCurrentUser);
  call(ShellCall::TrySyncAllGames);
}

// Runs at every return to the foreground as well as after launch, so what it starts must bear
// repeating. The two longer tasks are put off so that this method returns quickly. By the trace
// texts the multiplayer start is due at 0.02 s and the remote download at 0.03 s, so the first is
// due ahead of the second. The closing notification goes out when the immediate steps are done.
void AppDelegate::applicationDidBecomeActive() {
  step("applicationDidBecomeActive");
  call(ShellCall::ShopDidBecomeActive);
  checkForFileSaverIntialization();
  call(ShellCall::RetentionUserEntered);
  step("multiplayerInitialization scheduled in 0.02 s");
  after(kMultiplayerInitializationDelay, [this] { multiplayerInitialization(); });
  call(ShellCall::PerformanceFinishOpenApp);
  call(ShellCall::FacebookHandleDidBecomeActive);
  call(ShellCall::CheckPushOnAchievement);
  syncTime();
  if (services_.hasLoggedInEmail()) call(ShellCall::GameAnalyticsSetEmail);
  call(ShellCall::AudioOnBecomeActive);
  step("downloadRemoteConfigFile scheduled in 0.03 s");
  after(kRemoteConfigDownloadDelay, [this] { downloadRemoteConfigFile(); });
  call(ShellCall::AdsSetHasShowedInterstitialToNow);
  call(ShellCall::RaceScreenStartAnimation);
  call(ShellCall::AnalyticsStatusForNotifications);
  notifications_.post(DVXLocalNotificationAsPushModule::kDidBecomeActive);
}

void AppDelegate::multiplayerInitialization() {
  step("multiplayerInitialization");
  call(ShellCall::FacebookMigrate);
  call(ShellCall::ClearNotifications);
  // Set again on each activation, so it marks the start of the current stay in the game rather
  // than the launch.
  tempoDeInicioDaSessao_ = deviceClock_->now();
  call(ShellCall::AudioOnMenuStart);
  call(ShellCall::ShopUpdateAchievementsActive);
  call(ShellCall::RecordsVerifyAchievementsOfStars);
  call(ShellCall::FacebookSilentLogin);
  call(ShellCall::MultiplayerConfigurationUpdate);
  call(ShellCall::PushStatusEvent);
  call(ShellCall::UserLocatorRequest);
  call(ShellCall::CheckAchievementsForDevices);
  // Readiness is set before the link is handled, since a link that arrived during the start was
  // kept for this moment.
  appReady_ = true;
  handleSavedUrl();
  call(ShellCall::GiftManagerDeleteGifts);
  step("ABTestManagerVelkor.updateInformationFromServer");
  services_.abTestUpdateInformationFromServer(notifications_);
}

// The library's banners are switched off before the request, so they are off while the answer is
// awaited. The ads settings are applied before the World Cup task is reported, and the store's
// products are set up before the shop requests their data. The answer may come after the delegate
// has gone, hence the alive_ test in the callback.
void AppDelegate::downloadRemoteConfigFile() {
  step("downloadRemoteConfigFile");
  call(ShellCall::AdsBannersOff);
  std::weak_ptr<std::atomic<bool>> alive = alive_;
  // A failed download applies the kept or built-in values exactly like a successful one.
  services_.downloadRemoteConfigFile([this, alive](bool) {
    if (auto a = alive.lock(); !a || !a->load()) return;
    call(ShellCall::AdsApplyRemoteSettings);
    barriers_.worldCupSyncTask(StartBarriers::kDownloadRconfig);
    call(ShellCall::SetupStoreKit);
    call(ShellCall::ShopRequestProductData);
  });
}

void AppDelegate::abTestDownloaded() {
  // The interstitial switch depends on the player's A/B group, so it is worked out again when the
  // groups arrive.
  call(ShellCall::UpdateShowShownInterstitial);
  barriers_.worldCupSyncTask(StartBarriers::kDownloadAb);
}

// Failure reports the same task as success, as the remote download and the clock sync also do.
// Reporting on success alone could leave the World Cup start waiting in a run without a network.
void AppDelegate::abTestDownloadFailed() { barriers_.worldCupSyncTask(StartBarriers::kDownloadAb); }

void AppDelegate::syncTime() {
  step("syncTime");
  std::weak_ptr<std::atomic<bool>> alive = alive_;
  // A failed sync withholds the time notification and nothing else: the gift cards and the World
  // Cup task go ahead on the clock as it stands.
  clock_.syncTime([this, alive](bool success) {
    if (auto a = alive.lock(); !a || !a->load()) return;
    if (success) notifications_.post(NetworkClock::kNtpTimeUpdated);
    barriers_.setupGiftCards();
    barriers_.worldCupSyncTask(StartBarriers::kDownloadNtp);
  });
}

// The race is paused and its animation stopped before the records are saved, so the save does not
// compete with a running race. The process may not get another turn after this, which is why the
// multiplayer settings, the gifts and the achievements are saved here too and not left for the
// background step. applicationWillTerminate() also calls this method.
void AppDelegate::applicationWillResignActive() {
  step("applicationWillResignActive");
  call(ShellCall::AnalyticsFinishedAskingNotifications);
  call(ShellCall::GameLogicSendPauseEvent);
  call(ShellCall::RaceScreenStopAnimation);
  call(ShellCall::RaceScreenPause);
  step("saveRecords");
  saveRecords();
  call(ShellCall::GiftCardsScheduleNotifications);
  call(ShellCall::MultiplayerConfigurationSave);
  call(ShellCall::GiftManagerSave);
  call(ShellCall::AudioOnResignActive);
  call(ShellCall::EventLeftTheGame);
  call(ShellCall::AchievementsRealSave);
  call(ShellCall::ShopWillResignActive);
  notifications_.post(DVXLocalNotificationAsPushModule::kWillResignActive);
}

void AppDelegate::applicationDidEnterBackground() {
  step("applicationDidEnterBackground");
  call(ShellCall::PokeConfigure);
  call(ShellCall::MultiplayerConfigurationSave);
  call(ShellCall::GameAnalyticsDidEnterBackground);
  call(ShellCall::SendNotification);
  call(ShellCall::BackgroundGameListEvents);
}

void AppDelegate::applicationWillEnterForeground() {
  step("applicationWillEnterForeground");
  call(ShellCall::TrySyncAllGames);
  call(ShellCall::GameAnalyticsDidEnterForeground);
  notifications_.post(kWillEnterForeground);
}

// A multiplayer race is resigned and the end event sent first, so their effects are part of the
// save made by applicationWillResignActive(). The analytics session is finished after that, to
// include the events sent on the way out. The file flush and the defaults come last, when nothing
// here writes any more.
void AppDelegate::applicationWillTerminate() {
  step("applicationWillTerminate");
  call(ShellCall::GameLogicResignMultiplayer);
  call(ShellCall::GameLogicSendTerminateEvent);
  applicationWillResignActive();
  call(ShellCall::RaceScreenStopAnimation);
  call(ShellCall::GameAnalyticsFinishSession);
  // The process ends after this: the save queued above must reach the disk first.
  saveFile().flush();
  defaults().synchronize();
}

// Keeps the latest reading and hands the same value to the services. The platform callback below
// comes through here after narrowing its components to float.
void AppDelegate::accelerometerDidAccelerate(const Accel& reading) {
  accel_ = reading;
  services_.setAccel(accel_);
}

void AppDelegate::accelerometer(platform::Accelerometer&, const platform::Acceleration& reading) {
  accelerometerDidAccelerate(
      {static_cast<float>(reading.x), static_cast<float>(reading.y), static_cast<float>(reading.z)});
}

void AppDelegate::saveRecords() { progress_.saveRecords(); }

void AppDelegate::tellProgressCannotBeSaved(const std::filesystem::path& folder) {
  step("progressCannotBeSaved");
  // The alert needs a screen to stand on. Without a title screen this report is dropped, and a
  // later failed save can bring another.
  const auto title = controladorMainMenu();
  if (!title) return;
  DVXAlertView::presentWarningWithTitle(
      "Progress cannot be saved",
      "Your progress cannot be written to " + folder.string() +
          ". Make sure that folder exists and can be written to; the game tries again at every save.",
      std::nullopt, *title);
}

void AppDelegate::userPaid() {
  step("AppDelegate.userPaid");
  call(ShellCall::AdsUserPaid);
}

void AppDelegate::load() {
  progress_.load(paidEdition_);
  // The product list is set up once with the settings at hand, and again when the remote download
  // has answered.
  call(ShellCall::SetupStoreKit);
}

// Until the player has changed the setting, each call works out the default again and writes it
// into the settings, so a stored value does not freeze an old default. After a change the player's
// choice is returned untouched.
bool AppDelegate::getShowBestTimeGhost() {
  if (!settings_.hasChangedBestTimeGhost) settings_.showBestTimeGhost = getDefaultValueForShowBestTimeGhost();
  return settings_.showBestTimeGhost;
}

// Counts failures and tries again after an interval. With a maximum of 3, failures one to three
// each schedule another try and the fourth does not, which makes four tries in all. Nothing here
// resets the count, so after that a new activation gives a single try without a timer.
void AppDelegate::checkForFileSaverIntialization() {
  step("checkForFileSaverIntialization");
  if (OrbFileSaver::initializeFileSaver(secureUDID())) return;
  ++fileSaverAttempts_;
  if (fileSaverAttempts_ <= kFileSaverMaxRetryCount) {
    after(kFileSaverRetryInterval, [this] { checkForFileSaverIntialization(); });
  }
}

// The shop's screens reach the rest of the game through these functions. They look up the records,
// the race screen and the managers when called, and answer with a neutral value or do nothing when
// one is missing.
ShopViewController::ScreenHooks AppDelegate::shopScreenHooks() {
  ShopViewController::ScreenHooks h;
  h.easterEggScreen = [](bool location) { return AppSideModes::makeEasterScreen(location); };
  h.verifyAchievementsOfStars = [this] {
    if (Records* r = recordsJogo()) r->verifyAchievementsOfStars();
  };
  h.reloadRunningLevel = [this] {
    // Reloading is meant for a single-player race still under way. Without a race screen, in a
    // multiplayer or tournament race, while watching, or after the finish, the level is left as it
    // is.
    if (!controladorJogo_ || GameLogic::getIsMultiplayer() || GameLogic::getIsTournaments() || GameLogic::getIsWatching() ||
        GameLogic::finishedPlaying()) {
      return;
    }
    GameLogic::recarregaFase();
  };
  const auto count = [](bool completedOnly) {
    AchievementsManager* manager = AchievementsManager::installedAchievementsManager();
    int n = 0;
    if (!manager) return n;
    manager->performForAllGroups([&](AchievementGroup& g) {
      // The condition adds 1 or 0. With false every achievement counts; with true the completed
      // ones do. For ten achievements of which three are completed, the results are 10 and 3, and
      // the summary below reads "3 of 10 completed". Without an installed manager the result is 0.
      for (const auto& a : g.getAllAchievements()) n += !completedOnly || a->isCompleted();
    });
    return n;
  };
  h.playerName = [] {
    const auto& user = GameLevelManager::sharedGameLevelManager().currentUser();
    // No current user gives an empty name.
    return user ? user->getName() : std::string();
  };
  h.numberOfAchievements = [count] { return count(false); };
  h.numberOfAchievementsCompleted = [count] { return count(true); };
  // The platform's game service has no screens of its own: its achievements screen is this
  // summary of what the player has completed.
  h.showAchievements = [count](platform::ui::ViewController& over) {
    char message[64];
    std::snprintf(message, sizeof message, "%d of %d completed", count(true), count(false));
    auto alert = platform::ui::AlertController::make("Achievements", message);
    alert->addAction({"OK", platform::ui::AlertAction::Style::Cancel, {}});
    over.presentViewController(alert, true);
  };
  h.buttonSound = [this] {
    if (playSoundEffects()) SimpleAudioController::getInstance().effectButtonPressed();
  };
  h.festCatalogueBikeCount = [this]() -> int {
    const FestStoredBikes stored = festStoredBikes();
    const auto catalog = stored.restoreCatalog ? stored.restoreCatalog() : nullptr;
    // A catalogue that was never saved, or cannot be restored, counts as zero bikes.
    return catalog ? static_cast<int>(catalog->bikeTypes().size()) : 0;
  };
  h.festBikeCollectionScreen = [this]() -> platform::ui::ViewController::Ptr {
    return std::make_shared<FestBikeShopViewController>(festHubContext());
  };
  return h;
}

FestHubContext AppDelegate::festHubContext() {
  FestHubContext context;
  context.shop = controladorLoja_.get();
  context.stored = festStoredBikes();
  context.buttonSound = [this] {
    if (playSoundEffects()) SimpleAudioController::getInstance().effectButtonPressed();
  };
  // The screens are made with the first context and shared by later ones, so contexts may come and
  // go without losing them. They keep the sound function of that first context, which reads the
  // sound setting at each press.
  if (!festScreens_) festScreens_ = std::make_shared<FestTournamentScreens>(context.buttonSound);
  context.screens = festScreens_;
  return context;
}

// These functions capture nothing of the delegate, so a copy of the result stays usable on its
// own. Each one goes to the stored data when called, and a bike selected in one screen is seen by
// the next that asks.
FestStoredBikes AppDelegate::festStoredBikes() const {
  FestStoredBikes stored;
  stored.restoreBikes = [] { return BikeInfoSerializer::restoreBikes(); };
  stored.restoreCatalog = []() -> std::shared_ptr<FestResourcesFactory> { return BikeInfoSerializer::restoreCatalog(); };
  stored.restorePlayerSelectedBike = [] { return BikeInfoSerializer::restorePlayerSelectedBike(); };
  stored.savePlayerSelectedBikeType = [](int bikeType) { BikeInfoSerializer::savePlayerSelectedBikeType(bikeType); };
  stored.clearPlayerSelectedBike = [] { BikeInfoSerializer::clearPlayerSelectedBike(); };
  return stored;
}

}  // namespace velkor
