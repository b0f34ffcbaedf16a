// The hub's tournaments canvas: the tournament list as cards, ordered so that what the player must
// act on comes first, the refresh when a tournament ends, and the join flow (gas, garage and
// prize checks, the join popup, the bike choice, the membership request).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fest/TaskBarrier.hpp"
#include "fest/hub/FestRaceMediator.hpp"
#include "fest/hub/FestScreens.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/CollectionView.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestClient;
class FestControllerStack;
class FestResourcesFactory;
class TournamentCardImageCache;
class TournamentDescription;
class TournamentRequirement;
class TournamentsManager;
class VelkorAnalytics;

struct FestTournamentsCanvasIngredients {
  FestControllerStack* stack = nullptr;
  FestClient* client = nullptr;
  FestResourcesFactory* resourcesFactory = nullptr;
  VelkorAnalytics* analytics = nullptr;
  /// The one the hub makes when it opens.
  TournamentsManager* tournamentsManager = nullptr;
  FestScreens* screens = nullptr;
  std::function<void()> buttonSound;
  // The hub's popups and status bar as the hub hands them in.
  std::function<void(std::int64_t missingGas)> presentFillGasPopup;
  std::function<void()> presentGarageIsFullPopup;
  std::function<void(const std::shared_ptr<TournamentRequirement>&)> presentRequirementsNotMetPopup;
  std::function<void()> updateTopHud;
  /// What the details screens' race mediators run with.
  FestRaceServices raceServices;
};

class FestCanvasTournamentViewController final : public BaseViewController,
                                                 public FestStackedControllerProtocol,
                                                 public TaskBarrierProtocol,
                                                 public TournamentDescriptionProtocol,
                                                 public BikeSelectionProtocol,
                                                 public JoinTournamentPopupDelegate,
                                                 public TournamentDetailsViewControllerProtocol,
                                                 public platform::ui::CollectionViewDataSource,
                                                 public platform::ui::CollectionViewDelegate {
 public:
  using List = std::vector<std::shared_ptr<TournamentDescription>>;
  static constexpr double kMaxEndTimerSeconds = 121;

  explicit FestCanvasTournamentViewController(FestTournamentsCanvasIngredients ingredients);
  ~FestCanvasTournamentViewController() override;
  std::string className() const override { return "FestCanvasTournamentViewController"; }
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  std::string description() const override { return "TOURNAMENTS"; }
  void removeFromStack() override;
  void pressedJoin() override { pressedJoin(nullptr); }

  void downloadTournaments();
  void reloadTournaments();
  void updateEndOfTournamentTimer();
  bool hasUnclaimed() const;
  void allTasksCompleted() override;

  void pressedJoin(const std::shared_ptr<TournamentDescription>& tournament) override;
  void pressedRace(const std::shared_ptr<TournamentDescription>& tournament) override;
  void pressedResults(const std::shared_ptr<TournamentDescription>& tournament) override;
  void pressedUnmetReqs(const std::shared_ptr<TournamentDescription>& tournament) override;
  void tournamentDescriptionExpired(const std::shared_ptr<TournamentDescription>& tournament) override;
  void joinTournament(const std::shared_ptr<TournamentDescription>& tournament);
  void bikeSelected(const std::shared_ptr<FestBike>& bike) override;
  void removePopup() override;
  void onTournamentDetailsWithId(const std::string& tournamentId, std::int32_t updatedPlayerPosition) override;
  /// The details screen of a joined tournament, or none without the screens.
  platform::ui::ViewController::Ptr makeTournamentDetails(const std::shared_ptr<TournamentDescription>& tournament,
                                                          bool scrollToResults);

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;
  void didEndDisplayingCell(platform::ui::CollectionView& view, platform::ui::CollectionViewCell& cell,
                            platform::ui::IndexPath indexPath) override;

  /// The one-shot refresh's delay for these ends (network time): the nearest end in the future
  /// plus a second, at most 121 s; none when no end lies ahead.
  static std::optional<double> endTimerSeconds(const List& tournaments);

  const List& tournaments() const { return tournaments_; }
  const std::shared_ptr<TournamentDescription>& joinCandidate() const { return joinCandidate_; }
  const std::shared_ptr<platform::Timer>& tournamentEndedTimer() const { return tournamentEndedTimer_; }
  bool downloadInProgress() const { return downloadInProgress_; }
  const std::shared_ptr<platform::ui::CollectionView>& collectionView() const { return collectionView_; }

 private:
  platform::ui::ViewController* hub() const;
  void finishJoin(long status);
  void warn(const std::string& title, const std::string& message);
  bool garageFull() const;

  FestTournamentsCanvasIngredients c_;
  std::unique_ptr<TaskBarrier> tasks_;
  List tournaments_;
  std::shared_ptr<TournamentDescription> joinCandidate_;
  std::shared_ptr<BikeSelectionScreen> bikeSelection_;
  std::shared_ptr<TournamentCardImageCache> imageCache_;
  std::shared_ptr<platform::Timer> tournamentEndedTimer_;
  std::mutex lock_;
  bool downloadInProgress_ = false;
  bool removedFromStack_ = false;
  std::shared_ptr<platform::ui::CollectionView> collectionView_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
