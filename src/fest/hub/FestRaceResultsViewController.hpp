// The popup over the race screen when a tournament or practice race ends. After a qualifying race:
// the track's ranking once the result is sent and the tournament downloaded again, the attempts
// left, the time left, retry (an extra attempt with rubies when none is left) and close. After
// practice: the race time and a practice retry. The mediator makes it, feeds it the ranking and
// is its delegate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/TaskBarrier.hpp"
#include "fest/TournamentStanding.hpp"
#include "fest/hub/FestScreens.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestLoadingAnimationView;
class FestResourcesFactory;
class TrackAttempt;

/// What the results popup asks of the mediator.
class FestRaceResultsViewProtocol {
 public:
  virtual ~FestRaceResultsViewProtocol() = default;
  /// `completion` (may be empty) gets whether a race was loaded.
  virtual void raceResultsViewEndedWithResultRetry(std::function<void(bool raced)> completion) = 0;
  virtual void raceResultsViewEndedWithResultClose() = 0;
  virtual void downloadTournament() = 0;
};

/// What the results popup reaches beyond its values; each left empty is skipped.
struct FestRaceResultsServices {
  /// Not retained: the ranking table.
  FestScreens* screens = nullptr;
  RubyOfferPresenter presentRubyOffer;
  std::function<void()> buttonSound;
};

class FestRaceResultsViewController final : public BaseViewController {
 public:
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kRetryTextRefreshSeconds = 4;

  using Services = FestRaceResultsServices;

  FestRaceResultsViewController(FestResourcesFactory* resourcesFactory, std::shared_ptr<TrackAttempt> attemptsManager,
                                double time, bool isPractice, Services services = {});
  ~FestRaceResultsViewController() override;
  std::string className() const override { return "FestRaceResultsViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// Presents it over `presenter` without animation and fades it in; `completion` runs as the fade
  /// starts. The delegate is not retained.
  void showOnTopOfController(platform::ui::ViewController& presenter, std::weak_ptr<FestRaceResultsViewProtocol> delegate,
                             std::function<void()> completion);
  void rankingReadyWithStandings(std::vector<TrackRank> ranking);
  void update();
  void updateRetry();
  void updateRetryText();
  void updateExpiresIn(const std::string& text, platform::ui::Color color);
  std::uint64_t extraAttemptPrice() const;
  void enableButtons();
  void closeWithCompletion(std::function<void()> completion);
  void dismissWithCompletion(std::function<void()> completion);

  void pressedRetry();
  void pressedClose();
  void purchaseExtraAttempt();

  void setAttemptsManager(std::shared_ptr<TrackAttempt> attempt) { attemptsManager_ = std::move(attempt); }
  const std::shared_ptr<TrackAttempt>& attemptsManager() const { return attemptsManager_; }
  bool isPractice() const { return isPractice_; }
  bool isPresenting() const { return isPresenting_; }
  double time() const { return time_; }
  const std::vector<TrackRank>& ranking() const { return ranking_; }
  const platform::ui::ViewController::Ptr& controllerRanking() const { return controllerRanking_; }

  std::shared_ptr<platform::ui::Button> buttonRetry, buttonClose;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityRetry;
  std::shared_ptr<platform::ui::Label> labelRetries, labelPractiseTime, labelExpiresIn;
  std::shared_ptr<platform::ui::View> viewRanking, viewWithRetryForRealRace, viewWithRetryForPractise,
      viewWithPractiseTime, viewTourneyEnds;
  std::shared_ptr<FestLoadingAnimationView> viewLoading;

 private:
  void returnRetry();
  void setButtonsEnabled(bool enabled);
  std::shared_ptr<FestRaceResultsViewController> self();

  // The loading animation finds its pictures itself; the file names them for it.
  std::shared_ptr<platform::ui::ImageView> loadingPictures_[3];
  bool isPresenting_ = false;
  bool isPractice_;
  std::shared_ptr<TrackAttempt> attemptsManager_;
  double time_;
  platform::ui::ViewController::Ptr controllerRanking_;
  std::unique_ptr<TaskBarrier> rankingBarrier_;
  std::vector<TrackRank> ranking_;
  std::weak_ptr<FestRaceResultsViewProtocol> delegate_;
  FestResourcesFactory* resourcesFactory_;
  Services services_;
  // Delayed calls and alert answers arriving after the popup went do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
