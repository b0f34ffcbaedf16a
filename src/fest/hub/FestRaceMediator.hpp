// Runs the races of one track of one tournament: the track popup, a qualifying race (an attempt
// that counts), practice, and once the tournament ended the replay of the track's best ghosts;
// the race end, the results popup, the sends of the result and the ghost, retries, lost
// attempts and the tournament ending during a race. The screen that made it hears of it only
// through `FestRaceMediatorOwner`, weakly: replies after that screen went, after the mediator
// retired or for an attempt that is no longer current do nothing. Must be owned by a shared_ptr
// (`make`), since the race keeps it as its delegate. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/GhostsDynamoClient.hpp"
#include "fest/RaceProtocol.hpp"
#include "fest/hub/FestRaceResultsViewController.hpp"
#include "fest/hub/FestScreens.hpp"
#include "platform/ui/Color.hpp"

namespace velkor {

class BikeInfo;
class BikeInfoFactory;
class DadosCorrida;
class FestClient;
class FestControllerStack;
class FestRaceMediator;
class FestRaceRunner;
class FestResourcesFactory;
class FestTrack;
class NetworkClock;
class TournamentDetails;
class TrackAttempt;
class VelkorAnalytics;

namespace platform {
class Clock;
class UserDefaults;
}  // namespace platform

/// What the mediator tells the screen that made it (the tournament details screen).
class FestRaceMediatorOwner {
 public:
  virtual ~FestRaceMediatorOwner() = default;
  /// The screen's buttons may take presses again.
  virtual void enableButtons() = 0;
  /// The mediator retired; the screen may let it go.
  virtual void onRaceMediatorFinished(FestRaceMediator& mediator) = 0;
};

/// What every mediator of one hub reaches; the hub fills it from what the application handed in.
/// Each member left empty is skipped (no race runner: nothing is loaded).
struct FestRaceServices {
  std::shared_ptr<FestRaceRunner> race;
  /// Not retained: the track popup and the ranking tables.
  FestScreens* screens = nullptr;
  RubyOfferPresenter presentRubyOffer;
  std::function<bool()> isFestOpen;
  std::function<void()> buttonSound;
  /// None: the user's standard defaults.
  platform::UserDefaults* defaults = nullptr;
  /// None: the shared network clock and the process clock.
  const NetworkClock* clock = nullptr;
  const platform::Clock* deviceClock = nullptr;
  GhostsDynamoServices ghostServices;
};

class FestRaceMediator final : public RaceProtocol,
                               public FestRaceResultsViewProtocol,
                               public std::enable_shared_from_this<FestRaceMediator> {
 public:
  static constexpr const char* kDoNotWarnAgainKey = "RaceMediator_pressedDoNotWarnAgain";
  /// The end-of-tournament warning shows between these seconds before the end (both excluded).
  static constexpr double kWarnAfterSeconds = 30;
  static constexpr double kWarnBeforeSeconds = 120;

  struct Ingredients {
    std::shared_ptr<FestTrack> track;
    std::shared_ptr<TournamentDetails> tournamentDetails;
    bool userHasBike = false;
    /// Not retained, like the catalogue and the client: the hub's outlive its screens.
    FestControllerStack* controllerStack = nullptr;
    FestResourcesFactory* resourcesFactory = nullptr;
    FestClient* client = nullptr;
    std::weak_ptr<FestRaceMediatorOwner> controllerDetails;
    std::shared_ptr<VelkorAnalytics> analytics;
    FestRaceServices services;
  };

  static std::shared_ptr<FestRaceMediator> make(Ingredients ingredients);
  ~FestRaceMediator() override;

  /// The button sound, then the track popup.
  void pressedTrack(const std::shared_ptr<FestTrack>& track);
  bool isPracticeMode() const override;
  /// The race façade's end of every race it started for the mediator.
  void raceFinishedWithTime(std::shared_ptr<DadosCorrida> race, float time) override;

  void raceResultsViewEndedWithResultRetry(std::function<void(bool raced)> completion) override;
  void raceResultsViewEndedWithResultClose() override;
  void downloadTournament() override;

  /// The details screen left the stack: retired, both popups dropped without closing them.
  void tournamentDetailsRemoved();
  /// While the current attempt is marked used.
  bool inRace() const;
  void updateExpiresIn(const std::string& text, platform::ui::Color color);

  /// Starts a qualifying race (or, once ended, the replay); `completion` gets whether a race or
  /// replay was loaded, and is not called when the end-of-tournament warning stops the start.
  void goToRaceWithTrack(const std::shared_ptr<FestTrack>& track, std::function<void(bool raced)> completion);
  void goToPracticeWithTrack(const std::shared_ptr<FestTrack>& track);

  bool hasFinished() const { return hasFinished_; }
  const std::shared_ptr<FestTrack>& track() const { return track_; }
  const std::shared_ptr<TrackAttempt>& attempt() const { return attempt_; }
  const std::shared_ptr<TournamentDetails>& tournamentDetails() const { return tournamentDetails_; }
  const std::shared_ptr<TrackPopupScreen>& controllerPopup() const { return controllerPopup_; }
  const std::shared_ptr<FestRaceResultsViewController>& controllerRaceResults() const { return controllerRaceResults_; }
  bool isReplay() const { return isReplay_; }
  bool userHasBike() const { return userHasBike_; }
  bool doNotWarnAgainPressed() const { return doNotWarnAgainPressed_; }
  bool raceAnywayPressed() const { return raceAnywayPressed_; }
  const std::shared_ptr<BikeInfoFactory>& bikeInfoFactory() const { return bikeInfoFactory_; }

 private:
  explicit FestRaceMediator(Ingredients ingredients);
  std::weak_ptr<FestRaceMediator> weakSelf() { return weak_from_this(); }

  void showPopupForTrack(const std::shared_ptr<FestTrack>& track);
  void loadTrack(const std::shared_ptr<FestTrack>& track);
  void loadTrack(const std::shared_ptr<FestTrack>& track, std::shared_ptr<DadosCorrida> playerGhost,
                 const std::vector<std::shared_ptr<DadosCorrida>>& ghosts);
  std::shared_ptr<BikeInfo> playerBikeInfo() const;
  std::string enteredBikeType() const;
  void startReplay(const std::shared_ptr<FestTrack>& track, std::function<void(bool raced)> completion);
  void warnTourneyEnding();
  void pressedDoNotWarnAgain();
  void attemptSentWithSuccess(const std::shared_ptr<TrackAttempt>& attempt, bool succeeded);
  void updateRankingWithPlayerTime();
  void updateRaceResultsRanking();
  void updateTournamentDetails(std::shared_ptr<TournamentDetails> details);
  void close();
  static void forceClose(platform::ui::ViewController* controller);
  void finished();
  void showErrorPopUpWithTitle(const std::string& title, const std::string& message);
  void showTournamentFinishedPopup();
  void showTournamentFinishedBeforeLineCrossedPopup();
  void showRaceScreenIfNeeded();
  void sendExpiryTo(const std::function<void(const std::string&, platform::ui::Color)>& target) const;
  platform::ui::ViewController* topmostController() const;
  std::vector<TrackRank> rankingOf(const std::shared_ptr<FestTrack>& track) const;

  // Tournament end on either clock.
  double secondsLeft() const;
  bool endedNTP() const;
  bool endedOnDevice() const;
  const NetworkClock& clock() const;
  double deviceNow() const;

  bool hasFinished_ = false;
  std::shared_ptr<FestTrack> track_;
  std::shared_ptr<TrackAttempt> attempt_;
  FestControllerStack* controllerStack_;
  FestResourcesFactory* resourcesFactory_;
  FestClient* client_;
  std::shared_ptr<BikeInfoFactory> bikeInfoFactory_;
  std::shared_ptr<TrackPopupScreen> controllerPopup_;
  std::shared_ptr<FestRaceResultsViewController> controllerRaceResults_;
  std::weak_ptr<FestRaceMediatorOwner> controllerDetails_;
  std::shared_ptr<TournamentDetails> tournamentDetails_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  bool isReplay_ = false;
  bool userHasBike_ = false;
  bool doNotWarnAgainPressed_ = false;
  bool raceAnywayPressed_ = false;
  FestRaceServices services_;
};

}  // namespace velkor
