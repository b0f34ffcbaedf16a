// The screen of one joined tournament, pushed on the hub's stack: two pages side by side in a
// paging scroll view (the tracks, then the position and prizes), the tournament's full state
// downloaded (or taken from its 120 s cache) and handed to both, a forced refresh spaced by 10 s
// across all details screens of the run, a one-shot timer at the tournament's end, and a race
// mediator made for each track press. Its delegate, the tournament list, hears the player's
// position after each download.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fest/hub/FestRaceMediator.hpp"
#include "fest/hub/FestScreens.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "fest/screens/TournamentDetailsTracksView.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/PageControl.hpp"
#include "platform/ui/ScrollView.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestStackHost;
class TournamentDetails;
class TournamentDetailsPositionView;

class TournamentDetailsViewController final : public BaseViewController,
                                              public FestStackedControllerProtocol,
                                              public TournamentDetailsTrackViewDelegate,
                                              public platform::ui::ScrollViewDelegate,
                                              public FestRaceMediatorOwner {
 public:
  static constexpr const char* kContentInterfaceName = "TournamentDetailsContentViews";
  static constexpr const char* kWillEnterForeground = "UIApplicationWillEnterForegroundNotification";
  /// Forced refreshes closer than this to the last one ask no server.
  static constexpr double kRefreshSpacingSeconds = 10;
  static constexpr double kFakeRefreshSeconds = 2;

  explicit TournamentDetailsViewController(TournamentDetailsValues values);
  ~TournamentDetailsViewController() override;
  std::string className() const override { return "TournamentDetailsViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  std::string description() const override { return "TOURNAMENT DETAILS"; }
  void removeFromStack() override;
  void setScrollToResults(bool scroll) { scrollToResults_ = scroll; }

  void enableButtons() override;
  void onRaceMediatorFinished(FestRaceMediator& mediator) override;
  void pressedRefresh(platform::ui::View& sender) override;
  void pressedTrack(platform::ui::View& sender) override;
  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;
  void pageChanged();

  void downloadTournament();
  void onTournamentReady();
  void onTournamentExpired();
  void appWillEnterForeground();
  bool isScrollToRight() const;
  void scrollRight();
  void scrollLeft();
  void showRanking();
  void hideRanking();
  void showActivityIndicator();
  void hideActivityIndicator();

  /// The process-wide time of the last successful forced refresh (reference-date seconds).
  static double lastRefreshTime();
  static void setLastRefreshTime(double time);

  const std::shared_ptr<TournamentDetails>& tournamentDetails() const { return tournamentDetails_; }
  const std::shared_ptr<TournamentDescription>& tournamentDescription() const { return values_.tournamentDescription; }
  const std::shared_ptr<FestRaceMediator>& raceMediator() const { return raceMediator_; }
  const std::shared_ptr<platform::Timer>& timerEndOfTournament() const { return timerEndOfTournament_; }
  TournamentDetailsTracksView* tracksView() const { return tracksView_; }
  TournamentDetailsPositionView* positionView() const { return positionView_; }
  bool refreshing() const { return refreshing_; }
  bool removedFromStack() const { return removedFromStack_; }
  bool endOfTourneyPopupDisplayed() const { return endOfTourneyPopupDisplayed_; }

  std::shared_ptr<platform::ui::ScrollView> scrollView;
  std::shared_ptr<platform::ui::PageControl> pageControl;

 private:
  void buildContent();
  void takeDetails(const platform::Json& tournament);
  void setupPositionView();
  void reportPosition();
  bool festOpen() const;
  bool inWindow() const;
  FestStackHost* hub() const;
  void warn(const std::string& message);

  TournamentDetailsValues values_;
  std::shared_ptr<TournamentDetails> tournamentDetails_;
  std::shared_ptr<FestRaceMediator> raceMediator_;
  TournamentDetailsTracksView* tracksView_ = nullptr;
  TournamentDetailsPositionView* positionView_ = nullptr;
  std::shared_ptr<platform::ui::View> contentView_;
  std::shared_ptr<platform::Timer> timerEndOfTournament_;
  bool scrollToResults_ = false;
  bool refreshing_ = false;
  bool removedFromStack_ = false;
  bool endOfTourneyPopupDisplayed_ = false;
  bool observing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
