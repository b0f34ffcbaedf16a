/*
 * Builds the managers, services and host that a race needs over one data folder and holds them for
 * the life of a run. The members of Parts are made in the order they are declared, so each can be
 * handed the ones before it. A run also changes process-wide state: the clock, the shared
 * achievements manager and the screen size; the first two are put back when it ends. Callers make
 * the flow runner first, then load a level in the session, then run it and read the reports, the
 * save count and the events.
 */
#include "ToolRaceRun.hpp"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

#include "common/ScreenSize.hpp"
#include "config/GameAnalytics.hpp"
#include "config/RemoteConfig.hpp"
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Operation.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/Records.hpp"
#include "raceflow/screens/ShopControllerRaceShop.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/StandaloneRaceHost.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "worldcup/SoftWallet.hpp"

namespace velkor::toolrace {

namespace {

// The race reads the process clock, which the flow runner sets to its scripted one.
class SharedClock final : public platform::Clock {
 public:
  // Looks the process clock up at each call and keeps no pointer to it, so the session follows
  // when the runner puts its manual clock in place.
  double now() const override { return platform::Clock::shared().now(); }
  double monotonic() const override { return platform::Clock::shared().monotonic(); }
};

// One object answers all six service interfaces the race asks for. It holds references to managers
// owned by Parts, so it must be declared after them.
class RunServices final : public RaceProgressFiles,
                          public RaceModeManagers,
                          public RaceRewards,
                          public RaceEndPopups,
                          public RaceChance,
                          public RaceMainQueue {
 public:
  RunServices(Records& records, BestRaceInformationManager& bestRaces, MyTracksManager& tracks,
              MultiplayerFlowManager& flow, platform::UserDefaults& defaults)
      : records_(records), bestRaces_(bestRaces), tracks_(tracks), flow_(flow), defaults_(defaults) {}

  Records* records() override { return &records_; }
  BestRaceInformationManager& bestRaces() override { return bestRaces_; }
  platform::UserDefaults& defaults() override { return defaults_; }
  // Only counts the request; nothing is written here.
  void saveRecords() override { ++saveCount; }

  MyTracksManager& myTracks() override { return tracks_; }
  MultiplayerFlowManager& multiplayerFlow() override { return flow_; }
  MultiplayerConfiguration& multiplayerConfiguration() override {
    return MultiplayerConfiguration::sharedMultiplayerConfiguration();
  }
  // The id comes from the current game when there is one, and otherwise from the id the manager
  // holds by itself.
  std::string currentGameId() override {
    const GameLevelManager& gameLevels = GameLevelManager::sharedGameLevelManager();
    return gameLevels.getCurrentGame() ? gameLevels.getCurrentGame()->getGameId() : gameLevels.currentGameId();
  }

  std::unique_ptr<SoftWallet> coinWallet() override { return std::make_unique<SoftWallet>(); }
  EasterEggsManager& easterEggs() override { return EasterEggsManager::getInstance(); }
  int percentageToShowEggOnMultiplayer() override {
    return RemoteConfig::sharedInstance().percentageToShowEggOnMultiplayer();
  }

  // These four popups are answered as not shown; any other name is answered as shown.
  bool showPopup(const std::string& popup) override {
    return popup != "popUpUnlockMultiplayer" && popup != "popUpUnlockTournaments" &&
           popup != "popUpUnlockUserCreatedLevels" && popup != "bonus round";
  }

  // Gives 0 to 99. The two draws have separate generators, so using one does not shift the
  // sequence of the other; both are seeded from the random device, so their numbers differ from
  // run to run.
  int percentile() override { return static_cast<int>(percentileDraw_() % 100); }
  unsigned randomNumber() override { return static_cast<unsigned>(numberDraw_()); }

  void runLater(double seconds, std::function<void()> block) override {
    platform::DispatchQueue::main().after(seconds, std::move(block));
  }

  int saveCount = 0;

 private:
  Records& records_;
  BestRaceInformationManager& bestRaces_;
  MyTracksManager& tracks_;
  MultiplayerFlowManager& flow_;
  platform::UserDefaults& defaults_;
  std::mt19937 percentileDraw_{std::random_device{}()};
  std::mt19937 numberDraw_{std::random_device{}()};
};

// Makes the folder, and any above it, as a side effect, so it exists before the managers are given
// its path.
std::filesystem::path documentsOf(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "Documents");
  return folder / "Documents";
}

AchievementsManager::SaveQueue achievementSaves() {
  // The achievements the ends count are saved in the data folder as the game saves them.
  GameThreadManager::sharedGameThreadManager().setCanSuspendThread(true, AchievementsManager::kSaveQueueName);
  // Each save becomes a block operation on the queue named for achievement saves, so it does not
  // run inside the call that asked for it.
  return [](std::function<void()> block) {
    GameThreadManager::sharedGameThreadManager().addBlock(platform::BlockOperation::make(std::move(block)),
                                                          AchievementsManager::kSaveQueueName);
  };
}

Records::Environment recordsWith(ShopViewController& shop) {
  Records::Environment env;
  env.shop = &shop;
  return env;
}

}  // namespace

// The match is exact: an unset variable or "pro" in lower case gives the free edition.
bool paidEditionFromEnvironment() {
  const char* mode = std::getenv("VELKOR_GAME_MODE");
  return mode && std::strcmp(mode, "Pro") == 0;
}

// The order of the fields below is the order of construction, whatever the order in the
// initializer list. Moving a field above one that it is built from would hand it an object that
// does not exist yet. Destruction runs the other way, so the session goes before the services,
// managers and clock it was given.
struct ToolRaceRun::Parts {
  Parts(const std::filesystem::path& folder, bool paidEdition)
      : processClock(platform::Clock::sharedPointer()),
        documents(documentsOf(folder)),
        bestRaces(documents),
        tracks({documents, folder / "Library" / "Caches"}, {[] { return platform::Clock::shared().now(); }, [] { return 3; }}),
        userDefaults(folder / "Preferences" / "velkor.plist"),
        events(&userDefaults, {&recorded}),
        achievements(documents / "achievements.plist", platform::RunLoop::main(), achievementSaves(),
                     [](const std::string&, float) {}),
        previousAchievements(AchievementsManager::setSharedAchievementsManager(&achievements)),
        records(recordsWith(shop)),
        recordsReset((records.reset(), true)),
        raceShop(shop),
        services(records, bestRaces, tracks, flow, userDefaults),
        hostReady(readyHost(paidEdition)),
        session(host, RaceFlowServices::of(services), drawing, clock),
        use(session) {
    // This object uses both the events and the defaults, which are members of Parts, so the
    // destructor drops the session's hold on it before any member is destroyed.
    session.race().analytics = std::make_shared<VelkorAnalytics>(events, userDefaults);
    ScreenSize::set(568, 320);
  }
  // The host of a run: no race screen, the shop of the run, the settings of a save file never read
  // (so the solid ground stays off); set before the session reads them.
  bool readyHost(bool paidEdition) {
    host.shopInUse = &raceShop;
    host.paidEdition = paidEdition;
    drawing.paidEdition = paidEdition;
    drawing.solidGround = false;
    // The value itself carries nothing. It lets this call initialize hostReady, which is declared
    // after the host and the drawing choices and before the session, so the settings are in place
    // when the session is built.
    return true;
  }

  ~Parts() {
    // The runner goes first, while the session it was built on still exists; only then does the
    // earlier process clock come back. The shared achievements pointer is also restored here,
    // because the manager it points to is a member and dies right after this body.
    runner.reset();
    platform::Clock::setShared(processClock);
    session.race().analytics.reset();
    AchievementsManager::setSharedAchievementsManager(previousAchievements);
  }

  // The race installs a clock of its own as the process clock while it runs; the one before comes
  // back afterwards, the same object, as whatever was made before the race holds it.
  std::shared_ptr<platform::Clock> processClock;
  std::filesystem::path documents;
  BestRaceInformationManager bestRaces;
  MyTracksManager tracks;
  MultiplayerFlowManager flow;
  // The analytics events the ends send, read back from the race's own analytics.
  platform::UserDefaults userDefaults;
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics events;
  AchievementsManager achievements;
  // What the shared pointer held before this run's manager replaced it; kept only to be put back,
  // not owned.
  AchievementsManager* previousAchievements;
  ShopViewController shop;
  Records records;
  // Exists for its initializer, which resets the records once they are built and before the
  // services receive them.
  bool recordsReset;
  ShopControllerRaceShop raceShop;
  StandaloneRaceHost host;
  RunServices services;
  FixedRaceDrawingChoices drawing;
  SharedClock clock;
  bool hostReady;
  RaceSession session;
  // Makes the session the current one for the game logic. Declared after the session so that it is
  // released before the session is destroyed.
  GameLogic::UseSession use;
  std::unique_ptr<HeadlessRaceFlow> runner;
};

ToolRaceRun::ToolRaceRun(const std::filesystem::path& folder, bool paidEdition)
    : parts_(std::make_unique<Parts>(folder, paidEdition)) {}

ToolRaceRun::~ToolRaceRun() = default;

RaceSession& ToolRaceRun::session() { return parts_->session; }

void ToolRaceRun::equipBike(int bikeType) { parts_->shop.equip(bikeType); }
MultiplayerFlowManager& ToolRaceRun::flow() { return parts_->flow; }

// Later calls return the same runner, so the process clock is switched once per run.
HeadlessRaceFlow& ToolRaceRun::flowRunner() {
  if (!parts_->runner) parts_->runner = std::make_unique<HeadlessRaceFlow>(parts_->session);
  return *parts_->runner;
}

// Makes the runner if nobody has yet, which would switch the clock after the level was loaded;
// call flowRunner before loading to keep the order right.
std::vector<RaceEndReport> ToolRaceRun::run(const std::vector<ScriptedInput>& inputs, std::int64_t maxFrames) {
  return flowRunner().run(inputs, maxFrames);
}

int ToolRaceRun::saveCount() const { return parts_->services.saveCount; }

std::vector<std::string> ToolRaceRun::sentAnalytics() const {
  std::vector<std::string> names;
  for (const auto& e : parts_->recorded.events()) names.push_back(e.text);
  return names;
}

}  // namespace velkor::toolrace
