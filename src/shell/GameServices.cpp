/*
 * Connects the application shell to the game's singletons and to the few services owned here. The
 * shell sends its steps as ShellCall values to call(), which runs the matching one or passes it on
 * to callAds() and then to the base class. Analytics, records, fest configurations, rankings and
 * the locator do not exist until their own call creates them, so the code that uses them mostly
 * checks for null and does nothing before that. The constructor wires up callbacks that look these
 * members up when they fire, which lets it run before they are created.
 */
#include "shell/GameServices.hpp"
#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/PerformanceManager.hpp"
#include "shell/AppCloudServices.hpp"
#include "shell/AppRankings.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "social/DVXFacebookCache.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/GiftManager.hpp"
#include "social/OrbFacebookManager.hpp"
#include "fest/FestConfigurations.hpp"
#include "common/NetworkClock.hpp"
#include "shell/PushTokenClient.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/PoorPlayerIndicatorManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "shell/UserLocationManager.hpp"

#include "config/ABTestManagerVelkor.hpp"
#include "config/RemoteConfig.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/net/UrlCache.hpp"
#include "config/GameAnalytics.hpp"
#include "platform/gamecenter/GameCenter.hpp"
#include "config/VelkorAnalytics.hpp"
#include "shell/AppAdsSettings.hpp"
#include "shell/AppAnalytics.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "progress/AchievementsManager.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/EasterEggDefaults.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/ShopViewController.hpp"
#include "shell/DVXLocalNotificationAsPushModule.hpp"
#include "shell/MockPokeLocalNotification.hpp"
#include "raceflow/session/OneTimeStartFinishLevelEventManager.hpp"
#include "raceflow/session/SimpleAudioController.hpp"

namespace velkor {

namespace {

// The progress's analytics events go to the analytics of the run.
class RunAnalyticsForProgress final : public ProgressAnalytics {
 public:
  void sendEvent(const std::string& name, platform::PlistValue::Dictionary parameters) override {
    GameAnalytics::shared().record(name, std::move(parameters));
  }
  void logEvent(const std::string& name, platform::PlistValue::Dictionary parameters) override {
    GameAnalytics::shared().logEvent(name, std::move(parameters));
  }
};

}  // namespace

// Gathers what Records needs from the rest of the game. The environment carries plain pointers to
// the shop and to recordsAnalytics_, so both must outlive the Records built from it. The analytics
// adapter is made once and reused, so a second call does not invalidate the pointer given out by
// the first.
Records::Environment GameServices::recordsEnvironment() {
  if (!recordsAnalytics_) recordsAnalytics_ = std::make_unique<RunAnalyticsForProgress>();
  Records::Environment e;
  e.shop = &shop_;
  e.achievements = &AchievementsManager::sharedAchievementsManager();
  e.analytics = recordsAnalytics_.get();
  e.gameCenter = &platform::GameCenter::shared();
  e.paidEdition = paidEdition_;
  e.errorEvent = [](const std::string& name) { RaceAnalytics::shared().eventoFlurryE(name); };
  // The session is checked first, so the race is not asked for when none is running.
  e.isMultiplayerRace = [] { return GameLogic::hasSession() && GameLogic::race().isMultiplayer; };
  e.abTestGroup = [](const std::string& test) { return ABTestManagerVelkor::sharedABTestManager().getTestForTestKey(test); };
  // A loaded save makes a returning player, a reset a new one: only new players are drawn into groups.
  e.setNewUserOfApp = [](bool newUser) { ABTestManagerVelkor::sharedABTestManager().setNewUserOfApp(newUser); };
  // The tournaments' unlock thresholds come from the remote settings, read at every question so a
  // downloaded change opens the mode without a restart.
  const auto remoteInt = [](const char* property) {
    // Just the pointer to the property name is captured, not a copy of the text. Callers must pass
    // string literals, which last as long as the program.
    return [property] { return static_cast<int>(RemoteConfig::sharedInstance().intValue(property)); };
  };
  e.festUnlockStars = remoteInt("festUnlockStars");
  e.festUnlockStarsHard = remoteInt("festUnlockStarsHard");
  e.festUnlockMultiplayerWins = remoteInt("festUnlockMultiplayerWins");
  return e;
}

namespace {

// Forwards the Facebook manager's answers to the application delegate. The delegate is looked up
// at each answer, so the listener holds no state. The user's details are not passed on; the
// delegate just learns that they arrived.
struct ShellFacebookListener final : OrbFacebookManagerEventListener {
  void handleFinishedLoginProcedureWithSuccess(bool success) override {
    AppDelegate::sharedInstance().handleFinishedLoginProcedureWithSuccess(success);
  }
  void handleReceivedCurrentUserInformation(const OrbFacebookUser&) override {
    AppDelegate::sharedInstance().handleReceivedCurrentUserInformation(true);
  }
};

}  // namespace

// Made on first use and then kept, so the silent login and the user request hand the manager the
// same listener. It must stay alive while the manager may still answer to it.
OrbFacebookManagerEventListener& GameServices::facebookListener() {
  if (!facebookListener_) facebookListener_ = std::make_unique<ShellFacebookListener>();
  return *facebookListener_;
}

// Runs one step of the shell. What `flag` means depends on the call: for RecordsCreate it is
// ignored, for ABTestSetNewUser it says whether the player is new, for FacebookOpenSession it
// chooses the "paid" argument. The order of the steps is the caller's business, and it matters:
// AnalyticsCreate has to come before the steps that hand analytics_ on, and RecordsCreate before
// progress is loaded.
void GameServices::call(ShellCall call, bool flag) {
  switch (call) {
    case ShellCall::SimpleAudioControllerInit:
      SimpleAudioController::getInstance().init();
      break;
    case ShellCall::AudioOnBecomeActive:
      SimpleAudioController::getInstance().onBecomeActive();
      break;
    case ShellCall::AudioOnResignActive:
      SimpleAudioController::getInstance().onResignActive();
      break;
    case ShellCall::AudioOnMenuStart:
      SimpleAudioController::getInstance().onMenuStart();
      break;
    case ShellCall::PerformanceStartOpenApp:
      PerformanceManager::sharedPerformanceManager().startMeasure("OpenApp");
      break;
    case ShellCall::PerformanceFinishOpenApp:
      PerformanceManager::sharedPerformanceManager().finishMeasure("OpenApp");
      break;
    case ShellCall::AnalyticsCreate:
      appAnalytics_->create();
      // From here on analytics_ is set. The callbacks wired in the constructor test it at each
      // event, so events before this step are dropped and later ones are sent without wiring
      // anything again.
      analytics_ = appAnalytics_->vocabulary();
      break;
    case ShellCall::GameAnalyticsSetFlurryId:
      appAnalytics_->setServiceKey(flag);
      break;
    case ShellCall::GameAnalyticsRecoverableAttributes:
      appAnalytics_->recoverableAttributes();
      break;
    case ShellCall::GameAnalyticsStartSession:
      appAnalytics_->startSession(flag);
      break;
    case ShellCall::GameAnalyticsConsiderRetention:
      appAnalytics_->considerRetention(flag);
      break;
    case ShellCall::RetentionUserEntered:
      appAnalytics_->retentionUserEntered();
      break;
    case ShellCall::AnalyticsStatusForNotifications:
      // The desktop never registers for remote notifications.
      if (analytics_) analytics_->sendStatusForUserNotifications(false);
      break;
    case ShellCall::AnalyticsFinishedAskingNotifications:
      if (analytics_) analytics_->finishedAskingForUserNotifications();
      break;
    case ShellCall::GameAnalyticsDidEnterBackground:
      appAnalytics_->didEnterBackground();
      break;
    case ShellCall::GameAnalyticsDidEnterForeground:
      appAnalytics_->didEnterForeground();
      break;
    case ShellCall::GameLogicResignMultiplayer:
      // The multiplayer race is resigned first, and then the locks it held are released.
      GameLogic::resignMultiplayer();
      // The program ends with the race: the race's hold on the multiplayer database and the
      // Facebook cache is given back, so work already waiting for them (a game being created when
      // its first turn opened) ends and its threads can stop.
      GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
      break;
    case ShellCall::GameAnalyticsFinishSession:
      appAnalytics_->finishSession();
      break;
    case ShellCall::AnalyticsCloseMultiplayerRace:
      if (analytics_) analytics_->closeMultiplayerRace();
      break;
    case ShellCall::AnalyticsHandedOut:
      // The race analytics keep what they have when analytics_ is null, while the gift manager
      // takes the value as it is, null included.
      if (analytics_) RaceAnalytics::shared().setAnalytics(analytics_);
      GiftManager::getInstance().analytics = analytics_;
      break;
    case ShellCall::GiftManagerDeleteGifts:
      GiftManager::getInstance().deleteGifts();
      break;
    case ShellCall::GiftManagerSave:
      GiftManager::getInstance().save();
      break;
    case ShellCall::ShopSetAnalytics:
      // Passes on the current value of analytics_, so this step belongs after AnalyticsCreate.
      shop_.setAnalytics(analytics_);
      break;
    case ShellCall::ShopDidBecomeActive:
      shop_.didBecomeActive();
      break;
    case ShellCall::ShopUpdateAchievementsActive:
      shop_.updateAchievementsActive();
      break;
    case ShellCall::ShopWillResignActive:
      shop_.willResignActive();
      break;
    case ShellCall::RecordsCreate:
      // Replaces an existing Records with a fresh one. Progress is not loaded here; initRecords()
      // does that afterwards.
      records_ = std::make_unique<Records>(recordsEnvironment());
      break;
    case ShellCall::OneTimeEventsHasRecords:
      OneTimeStartFinishLevelEventManager::instance().hasRecordsInformation(flag);
      break;
    case ShellCall::AchievementsInitialize:
      AchievementsManager::sharedAchievementsManager().initialize();
      break;
    case ShellCall::AchievementsSetGroupDelegate:
      // The manager receives a pointer to the shop, so the shop must outlive its use as delegate.
      AchievementsManager::sharedAchievementsManager().setCompletedAchievementGroupDelegate(&shop_);
      break;
    case ShellCall::AchievementsRealSave:
      AchievementsManager::sharedAchievementsManager().realSave();
      break;
    case ShellCall::RecordsVerifyAchievementsOfStars:
      if (records_) records_->verifyAchievementsOfStars();
      break;
    case ShellCall::RemoteConfigBindReceivers:
      // Registers who receives which part of the remote settings. The eggs come with built-in
      // placements as a default value; the other two receivers are registered without one. The
      // receivers look their singletons up when a value arrives and capture nothing, so they do
      // not depend on this object's lifetime.
      RemoteConfig::sharedInstance().mapRemoteKeyPath(
          "EasterEggs",
          [](const platform::PlistValue& value, const std::string& key) {
            EasterEggsManager::getInstance().setValues(value, key);
          },
          platform::PlistValue(EasterEggDefaults::placements()));
      RemoteConfig::sharedInstance().mapRemoteKeyPath(
          "LocalNotification", [](const platform::PlistValue& value, const std::string& key) {
            AppDelegate::sharedInstance().localAsPushModule().setValues(value, key);
          });
      RemoteConfig::sharedInstance().mapRemoteKeyPath(
          "PromotionList", [](const platform::PlistValue& value, const std::string& key) {
            FRPromoManager::getInstance().setValues(value, key);
          });
      // The "useStoreKit" switch needs the value before and after a change, so it uses an observer
      // instead of a mapped receiver.
      observeStoreSwitch();
      break;
    case ShellCall::GiftCardsScheduleNotifications:
      // Without a gift card storage there is nothing to remind of, and the step is skipped.
      if (GiftCardStorage* cards = AppDelegate::sharedInstance().giftCardStorage()) {
        cards->scheduleNotificationsWithCurrentBikes(shop_.ownedBikes());
      }
      break;
    // Reminders.
    case ShellCall::ClearNotifications:
      AppDelegate::sharedInstance().clearNotifications();
      break;
    case ShellCall::SendNotification:
      AppDelegate::sharedInstance().sendNotification();
      break;
    case ShellCall::PokeConfigure:
      MockPokeLocalNotification().tryToConfigurePokeForGameList(GameLevelManager::sharedGameLevelManager().gameList());
      break;
    case ShellCall::FestConfigurationsInitWithAnalytics:
      makeFestConfigurations();
      break;
    case ShellCall::FestScheduleNotifications:
      // Does nothing until FestConfigurationsInitWithAnalytics has run.
      if (festConfigurations_) festConfigurations_->scheduleNotifications();
      break;
    case ShellCall::RemoteConfigLoadDefaults:
      RemoteConfig::sharedInstance().loadDefaults();
      break;
    case ShellCall::RemoteConfigDownload:
      RemoteConfig::sharedInstance().downloadRemoteFile();
      break;
    case ShellCall::ABTestSetNewUser:
      ABTestManagerVelkor::sharedABTestManager().setNewUserOfApp(flag);
      break;
    case ShellCall::UrlCacheInstall:
      platform::UrlCache::setShared(std::make_shared<platform::UrlCache>(
          2097152, 10485760, platform::Paths::shared().caches() / "URLCache"));
      break;
    case ShellCall::GameCenterAuthenticate:
      entryPoints_.authenticateLocalPlayer();
      break;
    case ShellCall::RegisterNotifications:
      entryPoints_.registerNotifications();
      break;
    case ShellCall::CheckPushOnAchievement:
      entryPoints_.checkForPushNotificationOnAchievement();
      break;
    case ShellCall::CheckAchievementsForDevices:
      entryPoints_.checkAchievementsForSpecificDevices();
      break;
    case ShellCall::UserLocatorCreate:
      // A repeated call keeps the existing locator. UserLocatorRequest does not create one, so a
      // request before this step is ignored.
      if (!userLocator_) userLocator_ = std::make_unique<UserLocationManager>();
      break;
    case ShellCall::UserLocatorRequest:
      if (userLocator_) userLocator_->requestLocation();
      break;
    case ShellCall::RaceScreenStartAnimation:
      // The race screen may not exist yet; then there is no animation to start. The stop and pause
      // steps below are guarded the same way.
      if (auto* screen = AppDelegate::sharedInstance().controladorJogo()) screen->startAnimation();
      break;
    case ShellCall::RaceScreenStopAnimation:
      if (auto* screen = AppDelegate::sharedInstance().controladorJogo()) screen->stopAnimation();
      break;
    case ShellCall::MultiplayerConfigurationUpdate:
      MultiplayerConfiguration::sharedMultiplayerConfiguration().updateConfigurationFromServer();
      break;
    case ShellCall::MultiplayerConfigurationSave:
      MultiplayerConfiguration::sharedMultiplayerConfiguration().save();
      break;
    case ShellCall::FacebookCacheCreate:
      // The race holds the cache's lock from its start to its pause or end.
      GameThreadManager::sharedGameThreadManager().setFacebookCacheLock(&DVXFacebookCache::instance());
      break;
    case ShellCall::FacebookOpenSession: {
      // Silent: a kept token reopens the session, otherwise nothing happens until a login.
      const std::string appId = platform::ServiceSettings::shared().value("facebook_app_id");
      // The first argument, false, keeps the login screen from being shown. With `flag` set "paid"
      // is passed along with the application id, otherwise no value at all.
      DVXFacebookSessionWithCache::instance().openSessionWithAllowLoginUI(
          false, {"public_profile", "user_friends", "email"}, appId,
          flag ? std::optional<std::string>("paid") : std::nullopt, {});
      break;
    }
    case ShellCall::FacebookMigrate:
      OrbFacebookManager::getInstance().migrateToFBSDK3();
      break;
    case ShellCall::FacebookSilentLogin:
      // The listener is registered before the login starts, so an answer that comes at once still
      // reaches it.
      OrbFacebookManager::getInstance().registerAuthenticationEventListener(facebookListener());
      OrbFacebookManager::getInstance().performLoginForced(false);
      break;
    case ShellCall::FacebookRequestCurrentUser:
      // Uses the same listener as the login; its answer arrives in
      // handleReceivedCurrentUserInformation.
      OrbFacebookManager::getInstance().requestCurrentUserInformationWithPicture(false, facebookListener());
      break;
    case ShellCall::FacebookHandleDidBecomeActive:
      DVXFacebookSessionWithCache::instance().handleDidBecomeActive();
      break;
    case ShellCall::GameAnalyticsSetEmail:
      // Without a logged-in address the user attributes are left as they are.
      if (const auto email = DVXFacebookSessionWithCache::instance().loggedUserEmail()) {
        GameAnalytics::shared().setUserAttributes({{"email", platform::PlistValue(*email)}});
      }
      break;
    case ShellCall::RaceScreenPause:
      if (auto* screen = AppDelegate::sharedInstance().controladorJogo()) screen->pauseWithCompletion({});
      break;
    case ShellCall::TrySyncAllGames:
      GameLevelManager::sharedGameLevelManager().trySyncAllGames();
      break;
    case ShellCall::RankingsBuild:
      buildRankings();
      break;
    default:
      // callAds() gets the first chance and answers whether it took the call. What it refuses goes
      // to the base class, so a new ShellCall without a case here ends up there.
      if (!callAds(call)) AppServices::call(call, flag);
      break;
  }
}

// appAnalytics_ is built from the member defaults_, because the parameter has already been moved
// from. Members are initialised in the order of their declaration, so defaults_ must be declared
// before appAnalytics_. The body then connects the singletons to each other and fills the hooks of
// entryPoints_.
GameServices::GameServices(ShopViewController& shop, bool paidEdition,
                           std::function<platform::UserDefaults&()> defaults,
                           std::function<GameCenterEntryPoints::ApplicationState()> applicationState)
    : shop_(shop),
      paidEdition_(paidEdition),
      defaults_(std::move(defaults)),
      appAnalytics_(std::make_unique<AppAnalytics>(defaults_)) {
  // The cloud gateway reports to the game's analytics and the multiplayer flow's popup; it keeps
  // this edition's credentials.
  static AppCloudServices cloudServices;
  // The host is a function-local static, so the pointer stays valid after this object is gone;
  // later constructions reuse the same host.
  AmazonClientManager::shared().setHost(&cloudServices);
  // The edition is captured by value, so the answer does not depend on this object.
  AmazonClientManager::shared().setPaidEdition([paidEdition] { return paidEdition; });
  // The synchroniser and the game-session logic reach the multiplayer flow through these.
  GameLevelManager& gameLevels = GameLevelManager::sharedGameLevelManager();
  GameSyncronizer& syncronizer = GameSyncronizer::sharedGameSyncronizer();
  syncronizer.setFlow(&gameLevels);
  syncronizer.setWinsErasedRecorder(&PoorPlayerIndicatorManager::sharedPoorPlayerIndicatorManager());
  // A client is made for each upload, with the user id and the edition fixed at that moment.
  syncronizer.setPushTokenUploader([paidEdition](const std::string& userId, const std::string& token) {
    PushTokenClient::initWithUserID(userId, paidEdition, platform::ServiceSettings::shared())->uploadToken(token);
  });
  GameSessionLogic::sharedGameSessionLogic().setFlow(&gameLevels);
  // The reporter holds `this`, so this object must live for as long as wins may be reported.
  // records_ is tested when the report comes; totals reported before RecordsCreate are dropped.
  gameLevels.setTotalWinsReporter([this](int wins) {
    if (records_) records_->reportTotalWins(wins);
  });
  GameCenterEntryPoints::Collaborators c;
  c.applicationState = std::move(applicationState);
  c.isPushNotificationEnabled = [] { return MultiplayerConfiguration::sharedMultiplayerConfiguration().isPushNotificationEnabled(); };
  // The desktop cannot send text messages, so checkAchievementsForSpecificDevices() credits the
  // text-invitation achievement here.
  c.canSendText = [] { return false; };
  // The device's push token is kept for the multiplayer player who logs in later.
  auto pushToken = std::make_shared<std::optional<std::string>>();
  // Source and sender share one heap-allocated value through the shared_ptr. The source therefore
  // gives the latest token whenever it is asked, and the value lives on after the constructor
  // returns, for as long as one of the two callbacks exists. Before the first registration it is
  // empty.
  gameLevels.setPushTokenSource([pushToken] { return *pushToken; });
  c.sendPushNotificationToken = [pushToken](const std::string& token) {
    *pushToken = token;
    GameLevelManager::sharedGameLevelManager().sendPushNotificationToken(token);
  };
  c.schedulePushToken = [this](const std::string& token) {
    // Looked up when the token arrives, because the fest configurations are created by a later
    // step. A token that comes earlier is not scheduled there.
    if (festConfigurations_) festConfigurations_->schedulePushToken(token);
  };
  // Takes the same route as a synchronisation asked for by the shell.
  c.trySyncAllGames = [this] { call(ShellCall::TrySyncAllGames, false); };
  c.askedForUserNotifications = [this] {
    if (analytics_) analytics_->askedForUserNotifications();
  };
  c.sendStatusForUserNotifications = [this](bool registered) {
    if (analytics_) analytics_->sendStatusForUserNotifications(registered);
  };
  c.errorForUserNotifications = [this] {
    if (analytics_) analytics_->errorForUserNotifications();
  };
  c.appTriggeredFromLocalNotification = [this](const std::optional<std::string>& text) {
    if (analytics_) analytics_->appTriggeredFromLocalNotification(text);
  };
  c.appTriggeredFromRemoteNotification = [this](const std::optional<std::string>& text) {
    if (analytics_) analytics_->appTriggeredFromRemoteNotification(text);
  };
  // Handed over last, when the hooks are complete, because `c` is moved from and must not be
  // filled afterwards.
  entryPoints_.setCollaborators(std::move(c));
}

// Builds the fest configurations with everything they need from outside, replacing an earlier
// instance. Unlike the hooks of the constructor, the analytics are passed as a plain pointer taken
// now. If AnalyticsCreate has not run yet, that pointer is null and stays null in this instance.
void GameServices::makeFestConfigurations() {
  FestConfigurations::Collaborators c;
  // The defaults are resolved once here and their address is passed on, so the object behind it
  // must outlive the fest configurations.
  c.defaults = &defaults_();
  // Two separate times are offered: the device's own clock and the network clock's current time.
  // They can differ, so they must not be swapped.
  c.deviceNow = [] { return NetworkClock::shared().deviceClock().now(); };
  c.networkNow = [] { return NetworkClock::shared().currentTime(); };
  c.text = [](const std::string& property, const std::string& placeholder, const std::string& value) {
    // The single value is wrapped in a list, because filled() takes a list of values for the
    // placeholder.
    return RemoteConfig::sharedInstance().filled(property, placeholder, {value});
  };
  c.analytics = analytics_.get();
  c.paidEdition = paidEdition_;
  // Capturing this reference binds the callback to the shop itself, so it stays valid after the
  // method returns and does not need `this`.
  ShopViewController& shop = shop_;
  c.rubyStore.setNoAds = [&shop] { shop.setComprouNoAds(true); };
  // Goes through call(), whose default branch offers it to callAds().
  c.rubyStore.userPaid = [this] { call(ShellCall::AdsUserPaid, false); };
  festConfigurations_ = std::make_unique<FestConfigurations>(std::move(c));
}

bool GameServices::shouldUseMultiplayer() {
  return MultiplayerConfiguration::sharedMultiplayerConfiguration().shouldUseMultiplayer();
}

// A missing address and an empty one both count as not logged in.
bool GameServices::hasLoggedInEmail() {
  const auto email = DVXFacebookSessionWithCache::instance().loggedUserEmail();
  return email && !email->empty();
}

// The entry points update their cache and swallow standard exceptions from the service, so a
// failed report does not reach the caller.
void GameServices::reportAchievementIdentifier(const std::string& identifier, float percent) {
  entryPoints_.reportAchievementIdentifier(identifier, percent);
}

// The remote settings are a singleton that outlives this object, and their observer refers to the
// shop, so it has to be removed here.
GameServices::~GameServices() { stopObservingStoreSwitch(); }

// Builds the rankings and hands them to those who show or report them. The AppRankings object is
// made once; a repeated call builds it again and passes the current rankings on. build() has to
// come before the accessors are read, or the receivers would get what was there before.
void GameServices::buildRankings() {
  if (!rankings_) rankings_ = std::make_unique<AppRankings>();
  rankings_->build();
  RaceAnalytics::shared().setSinglePlayerSameBikeRanking(rankings_->sameBikeRanking());
  RaceAnalytics::shared().setSinglePlayerAllBikesRanking(rankings_->allBikeRanking());
  // The race screen is made on first use; one made later takes them from these accessors.
  if (auto* screen = AppDelegate::sharedInstance().controladorJogo()) {
    screen->setSameBikeRanking(rankings_->sameBikeRanking());
    screen->setAllBikeRanking(rankings_->allBikeRanking());
  }
}

// Null until RankingsBuild has run, so callers must check. The same holds for the same-bike
// ranking below.
std::shared_ptr<SinglePlayerRanking> GameServices::singlePlayerAllBikeRanking() {
  return rankings_ ? rankings_->allBikeRanking() : nullptr;
}

std::shared_ptr<SinglePlayerRanking> GameServices::singlePlayerSameBikeRanking() {
  return rankings_ ? rankings_->sameBikeRanking() : nullptr;
}

void GameServices::observeStoreSwitch() {
  // An earlier observer is removed first, so binding the receivers twice does not report a change
  // to the shop twice.
  stopObservingStoreSwitch();
  // The instance is remembered so that the observer is later removed from the very one it was
  // added to.
  storeSwitchConfig_ = &RemoteConfig::sharedInstance();
  ShopViewController& shop = shop_;
  storeSwitchObserver_ = storeSwitchConfig_->addObserver(
      "useStoreKit", [&shop](const std::string&, const platform::PlistValue& before, const platform::PlistValue& after) {
        shop.useStoreKitChanged(before.boolValue(), after.boolValue());
      });
}

// Clearing the pointer makes a second call do nothing. That matters because both
// observeStoreSwitch() and the destructor call this, possibly without an observer in place.
void GameServices::stopObservingStoreSwitch() {
  if (storeSwitchConfig_) storeSwitchConfig_->removeObserver(storeSwitchObserver_);
  storeSwitchConfig_ = nullptr;
  storeSwitchObserver_ = 0;
}

void GameServices::setAccel(const Accel& accel) {
  // The game logic takes the reading as an array in the order x, y, z.
  const float reading[3] = {accel.x, accel.y, accel.z};
  GameLogic::setAccel(reading);
}

bool GameServices::isOnFirst5MinutesSession() { return appAnalytics_ && appAnalytics_->isOnFirst5MinutesSession(); }

int GameServices::abTestGroup(const std::string& test) {
  return ABTestManagerVelkor::sharedABTestManager().getTestForTestKey(test);
}

// `done` is copied into both callbacks, since it is not known beforehand which one will run. The
// kind of error is dropped; the caller learns just that the download failed.
void GameServices::downloadRemoteConfigFile(std::function<void(bool success)> done) {
  // Success and failure both report, so the start barrier completes offline too.
  RemoteConfig::sharedInstance().executeBlockWhenDownloaded([done] { done(true); },
                                                            [done](const platform::UrlError&) { done(false); });
}

void GameServices::abTestUpdateInformationFromServer(platform::NotificationCenter& center) {
  // The manager posts where the caller listens, or "download_ab" would never be reported.
  auto& manager = ABTestManagerVelkor::sharedABTestManager();
  // Must come before the update starts, since the update's result is posted to this centre.
  manager.setNotificationCenter(center);
  manager.updateInformationFromServer();
}

// Zero stars until RecordsCreate has run, the same answer as for a player without stars.
int GameServices::totalStars() { return records_ ? records_->nEstrelas() : 0; }

std::optional<double> GameServices::finalWorldCupDate() {
  const auto date = RemoteConfig::sharedInstance().dateValue("finalWorldCupDate");
  // No date in the settings gives no value, which keeps "not set" apart from a date at 0 seconds.
  return date ? std::optional<double>(date->seconds) : std::nullopt;
}

platform::PlistValue::Array GameServices::serializeRecords() {
  // Before the records exist the base class answers in their place.
  return records_ ? records_->serialize().arrayValue() : AppServices::serializeRecords();
}

void GameServices::initRecords(const platform::PlistValue::Array& progress) {
  // Progress handed in before RecordsCreate is ignored, not kept for later, so the records must be
  // created first.
  if (records_) records_->inicia(platform::PlistValue(progress));
}

void GameServices::resetRecords() {
  // Resets the existing object in place, so pointers to it stay valid; without records nothing
  // happens.
  if (records_) records_->reset();
}

// The volumes are not stored here: reading and setting both go to the audio controller, which is
// the one place that holds them.
float GameServices::soundMusicVolume() { return SimpleAudioController::getInstance().soundMusicVolume(); }
float GameServices::soundFXVolume() { return SimpleAudioController::getInstance().soundFXVolume(); }
void GameServices::setSoundMusicVolumeController(float volume) {
  SimpleAudioController::getInstance().setSoundMusicVolumeController(volume);
}
void GameServices::setSoundFXVolumeController(float volume) {
  SimpleAudioController::getInstance().setSoundFXVolumeController(volume);
}

}  // namespace velkor
