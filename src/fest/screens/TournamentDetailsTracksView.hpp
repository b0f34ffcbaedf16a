// The tracks page of the tournament details: each track's thumbnail, name, attempts and the
// player's place on it, the world as title, the time left (every second, also handed to the race
// mediator for its popups), a refresh button and the standings without XP. A track press
// disables the four track buttons until the details screen turns them on again.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {

class FestRaceMediator;
class FestResourcesFactory;
class RankingTableViewController;
class TournamentDetails;

/// What the tracks page tells the details screen.
class TournamentDetailsTrackViewDelegate {
 public:
  virtual ~TournamentDetailsTrackViewDelegate() = default;
  virtual void pressedRefresh(platform::ui::View& sender) = 0;
  /// `sender`'s tag is the track's index in the details' tracks.
  virtual void pressedTrack(platform::ui::View& sender) = 0;
};

class TournamentDetailsTracksView final : public platform::ui::View, public platform::ui::InterfaceOwner {
 public:
  static constexpr int kSlots = 4;
  static constexpr const char* kInterfaceName = "TournamentDetailsTracksView";
  /// Fewer seconds left than this turn the time red in the mediator's popups.
  static constexpr double kRedBelowSeconds = 120;

  TournamentDetailsTracksView();
  ~TournamentDetailsTracksView() override;
  std::string className() const override { return kInterfaceName; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// Fills the page with its own interface file (once).
  void loadContents();

  void setupWithResourcesFactory(FestResourcesFactory* factory, std::shared_ptr<TournamentDetails> details,
                                 TournamentDetailsTrackViewDelegate* delegate);
  void updateTournamentDetails(std::shared_ptr<TournamentDetails> details) { tournamentDetails_ = std::move(details); }
  void updateOutlets();
  void setOutletsHidden(bool hidden);
  void setupUpdateLabel();
  void invalidateTimer();
  void enableButtons();
  void showRanking();
  void hideRanking();
  void showActivityIndicator();
  void hideActivityIndicator();
  void pressedTrack(platform::ui::View& sender);
  void pressedRefresh(platform::ui::View& sender);
  void updateLabelExpiresAt();

  /// Not retained: the details screen owns the mediator of the track being raced.
  void setRaceMediator(std::weak_ptr<FestRaceMediator> mediator) { raceMediator_ = std::move(mediator); }
  std::shared_ptr<FestRaceMediator> raceMediator() const { return raceMediator_.lock(); }
  const std::shared_ptr<TournamentDetails>& tournamentDetails() const { return tournamentDetails_; }
  const std::shared_ptr<RankingTableViewController>& controllerRanking() const { return controllerRanking_; }
  bool isCountingDown() const { return timer_ != nullptr; }

  /// A track's place as text: none for 0, else the English ordinal.
  static std::string placeText(std::uint64_t position);
  /// A track's place badge: none for 0, else "place_1.png" … "place_4.png" (4 and beyond).
  static std::string placeBadgeName(std::uint64_t position);
  /// The colour of the time left as the mediator's popups show it: red under two minutes.
  static platform::ui::Color expiryColor(double secondsLeft);
  /// "Thumb_<name with blanks as _>.PNG".
  static std::string thumbnailName(const std::string& trackName);
  /// The touch-to-race pulse runs on one label per run; a fresh run forgets it.
  static bool pulseStarted();
  static void forgetPulse();

  std::array<std::shared_ptr<platform::ui::Button>, kSlots> buttonTrack;
  std::array<std::shared_ptr<platform::ui::Label>, kSlots> labelTrack, labelAttempt, labelPosition, labelTouchToRace;
  std::array<std::shared_ptr<platform::ui::ImageView>, kSlots> imagePosition;
  std::shared_ptr<platform::ui::Label> labelTitle, labelExpiresAt;
  std::shared_ptr<platform::ui::View> viewRanking;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityRanking;
  std::shared_ptr<platform::ui::Button> buttonRefresh;

 private:
  void fillSlot(int index);
  void startPulse(platform::ui::Label& label);

  std::shared_ptr<TournamentDetails> tournamentDetails_;
  FestResourcesFactory* resourcesFactory_ = nullptr;
  TournamentDetailsTrackViewDelegate* delegate_ = nullptr;
  std::weak_ptr<FestRaceMediator> raceMediator_;
  std::shared_ptr<RankingTableViewController> controllerRanking_;
  std::shared_ptr<platform::Timer> timer_;
  bool loaded_ = false;
};

}  // namespace velkor
