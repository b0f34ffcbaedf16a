// The application's side of the race session: the race host over the application delegate and
// its shop, and the services and drawing choices the application hands its session, each over the
// application's own managers.
#pragma once

#include <random>

#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/screens/ShopControllerRaceShop.hpp"
#include "common/ProcessClock.hpp"

namespace velkor {

class AppDelegate;

class AppRaceHost final : public RaceHost {
 public:
  explicit AppRaceHost(AppDelegate& app);

  RaceScreen* raceScreen() override;
  RaceShop& shop() override { return shop_; }
  bool isFestOpen() override;
  bool isPaidEdition() override;
  bool playSoundEffects() override;
  bool shouldShowMessageOnMultiplayer() override;
  bool extraPrecision() override;
  bool showBestTimeGhost() override;

 private:
  AppDelegate& app_;
  ShopControllerRaceShop shop_;
};

/// The application's collaborators of its race starts and ends. A tool that keeps some of the
/// data in a folder of its own overrides those.
class AppRaceServices : public RaceProgressFiles,
                        public RaceModeManagers,
                        public RaceRewards,
                        public RaceEndPopups,
                        public RaceChance,
                        public RaceMainQueue {
 public:
  explicit AppRaceServices(AppDelegate& app);

  Records* records() override;
  BestRaceInformationManager& bestRaces() override;
  platform::UserDefaults& defaults() override;
  void saveRecords() override;

  MyTracksManager& myTracks() override;
  MultiplayerFlowManager& multiplayerFlow() override;
  MultiplayerConfiguration& multiplayerConfiguration() override;
  std::string currentGameId() override;
  bool shouldUseMultiplayer() override;
  /// The stored choice's record while the shop rides that same bike.
  std::shared_ptr<BikeInfo> chosenFestBikeInfo() override;
  FestBikePowers festBikePowers() override;

  WorldCupAvailabilityManager* worldCupManager() override;
  std::unique_ptr<SoftWallet> coinWallet() override;
  /// The earned card is kept by the store and announced over the race screen.
  bool produceGiftCard(int level, int world) override;
  EasterEggsManager& easterEggs() override;
  int percentageToShowEggOnMultiplayer() override;

  /// The race screen's notices and rating prompt.
  bool showPopup(const std::string& popup) override;
  bool showBonusRound(int level, int world) override;
  void setWorldUnlockAnimation(int world) override;

  int percentile() override;
  unsigned randomNumber() override;
  int abTestGroup(const std::string&) override { return 0; }

  void runLater(double seconds, std::function<void()> block) override;

  RaceFlowServices services() { return RaceFlowServices::of(*this); }

 protected:
  AppDelegate& app() { return app_; }

 private:
  AppDelegate& app_;
  // Each draw has a generator of its own.
  std::mt19937 percentileDraw_;
  std::mt19937 numberDraw_;
};

/// The drawing's choices as the application's shop and settings answer them.
class AppRaceDrawingChoices final : public RaceDrawingChoices {
 public:
  explicit AppRaceDrawingChoices(AppDelegate& app) : app_(app) {}

  int bikeTypeFromStoreState() const override;
  bool useUltraBike() const override;
  bool useHalloweenBike() const override;
  bool isPaidEdition() const override;
  bool useChaoSolido() const override;
  bool isTablet() const override;

 private:
  AppDelegate& app_;
};

/// A fresh session over the application's collaborators (or the services handed in), made the
/// race façade's current session for this object's lifetime: a test that drives the
/// application's screens and menus hands in the services it replaces in part.
class ScopedAppRaceSession {
 public:
  explicit ScopedAppRaceSession(AppDelegate& app) : ScopedAppRaceSession(app, nullptr) {}
  ScopedAppRaceSession(AppDelegate& app, const RaceFlowServices& services)
      : ScopedAppRaceSession(app, &services) {}

  RaceSession& session() { return session_; }
  AppRaceHost& host() { return host_; }

 private:
  ScopedAppRaceSession(AppDelegate& app, const RaceFlowServices* services)
      : host_(app),
        services_(app),
        drawing_(app),
        session_(host_, services ? *services : services_.services(), drawing_, clock_),
        use_(session_) {}

  AppRaceHost host_;
  AppRaceServices services_;
  AppRaceDrawingChoices drawing_;
  ProcessClock clock_;
  RaceSession session_;
  GameLogic::UseSession use_;
};

}  // namespace velkor
