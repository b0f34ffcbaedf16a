// The tournament screens the hub's canvases open. They live in the room above the hub, so the hub
// reaches them only through this interface, which the application hands in at start-up
// (`FestHubContext::screens`); the callbacks the screens send back are declared here too.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "fest/TournamentStanding.hpp"
#include "platform/ui/CollectionViewCell.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestBike;
class FestClient;
class FestControllerStack;
class FestPopupFactory;
class VelkorAnalytics;
class FestResourcesFactory;
class FestTrack;
class TrackAttempt;
class TournamentCardImageCache;
class TournamentDescription;
class TournamentRequirement;
class FestControllerStack;
class TournamentsManager;
class VelkorAnalytics;
struct FestRaceServices;

/// What a tournament card tells the canvas; every call passes the card's tournament.
class TournamentDescriptionProtocol {
 public:
  virtual ~TournamentDescriptionProtocol() = default;
  virtual void pressedResults(const std::shared_ptr<TournamentDescription>& tournament) = 0;
  virtual void pressedRace(const std::shared_ptr<TournamentDescription>& tournament) = 0;
  virtual void pressedJoin(const std::shared_ptr<TournamentDescription>& tournament) = 0;
  virtual void pressedUnmetReqs(const std::shared_ptr<TournamentDescription>& tournament) = 0;
  virtual void tournamentDescriptionExpired(const std::shared_ptr<TournamentDescription>& tournament) = 0;
};

/// What the bike choice tells the canvas.
class BikeSelectionProtocol {
 public:
  virtual ~BikeSelectionProtocol() = default;
  virtual void bikeSelected(const std::shared_ptr<FestBike>& bike) = 0;
  virtual void removePopup() = 0;
};

/// The join popup only asks to be closed.
class JoinTournamentPopupDelegate {
 public:
  virtual ~JoinTournamentPopupDelegate() = default;
  virtual void removePopup() = 0;
};

/// One card of the tournament list, as the canvas drives it.
class TournamentCard : public platform::ui::CollectionViewCell {
 public:
  static constexpr const char* kInterfaceName = "TournamentDescriptionView";
  static constexpr const char* kReuseIdentifier = "TournamentDesc";

  struct Setup {
    std::int32_t position = 0;
    std::int32_t stars = 0;
    std::optional<double> timeToFinish;
    TournamentDescriptionProtocol* delegate = nullptr;
    std::shared_ptr<TournamentRequirement> requirement;
    bool userJoined = false;
    bool userHasBike = false;
    bool bikeInUse = false;
    std::shared_ptr<TournamentDescription> description;
    std::int32_t staminaCost = 0;
    /// Not retained: the hub's catalogue outlives its screens.
    FestResourcesFactory* resourcesFactory = nullptr;
    std::shared_ptr<TournamentCardImageCache> imageCache;
    std::function<void()> buttonSound;
  };

  virtual void setup(Setup values) = 0;
  virtual void updatePosition(std::int32_t position) = 0;
  /// Starts the one-second countdown unless the card has expired.
  virtual void beginDisplaying() = 0;
  virtual void endDisplaying() = 0;
  virtual const std::shared_ptr<TournamentDescription>& tournament() const = 0;
};

/// The bike choice, as the canvas drives it after a failed join.
class BikeSelectionScreen {
 public:
  virtual ~BikeSelectionScreen() = default;
  /// The screen to present.
  virtual platform::ui::ViewController::Ptr viewController() = 0;
  virtual void showActivityIndicator() = 0;
  virtual void hideActivityIndicator() = 0;
};

/// The join popup's values: a star category, or a special prize with its name, picture and the
/// special event's end.
struct JoinPopupValues {
  std::shared_ptr<TournamentRequirement> requirement;
  std::optional<double> expireDate;
  std::optional<double> specialEndDate;
  std::string worldName;
  /// -1 marks a special prize.
  std::int32_t prizeCategory = -1;
  std::optional<std::string> prizeName;
  std::optional<std::string> prizeImage;
  std::int32_t staminaCost = 0;
  FestResourcesFactory* factory = nullptr;
  JoinTournamentPopupDelegate* delegate = nullptr;
  std::function<void()> joinBlock;
};

/// Which bikes the bike choice offers, shows as in use, and when an in-use bike is free again.
struct BikeSelectionValues {
  FestClient* client = nullptr;
  FestResourcesFactory* resources = nullptr;
  BikeSelectionProtocol* delegate = nullptr;
  std::function<bool(const FestBike&)> availableBikeSelector;
  std::function<bool(const FestBike&)> bikeInUseSelector;
  /// None: the bike is not entered anywhere.
  std::function<std::optional<double>(const FestBike&)> bikeTimeToFinishMap;
};

/// What the garage's screens are made with; none of it is retained by them.
struct FestGarageValues {
  FestClient* client = nullptr;
  FestResourcesFactory* resources = nullptr;
  FestControllerStack* stack = nullptr;
  FestPopupFactory* popupFactory = nullptr;
  VelkorAnalytics* analytics = nullptr;
};

/// The bike being collected from parts: its type, catalogue name, star category and the count
/// held of every part kind the catalogue lists for it.
struct UncompleteBikeValues {
  std::string bikeType;
  std::string bikeName;
  std::int32_t category = 0;
  std::map<std::string, int> parts;
  FestResourcesFactory* factory = nullptr;
};

/// The popup of one tournament track, as the race mediator drives it.
class TrackPopupScreen {
 public:
  using Block = std::function<void()>;
  virtual ~TrackPopupScreen() = default;
  virtual platform::ui::ViewController::Ptr viewController() = 0;
  /// Presents it over `presenter` with the three press blocks; `completion` runs as it fades in.
  virtual void showOnTopOfController(platform::ui::ViewController& presenter, Block pressedRace, Block pressedPractice,
                                     Block pressedClose, Block completion) = 0;
  virtual void updateRaceButton() = 0;
  virtual void enableButtons() = 0;
  virtual void showMissingBikePopup() = 0;
  virtual void showTournamentExpiredPopup() = 0;
  virtual void updateExpiresIn(const std::string& text, platform::ui::Color color) = 0;
  virtual void close() = 0;
};

/// The missing-rubies offer over `presenter`; `done` gets the number of rubies bought.
using RubyOfferPresenter =
    std::function<void(platform::ui::ViewController& presenter, std::int64_t missingRubies,
                       std::function<void(std::int64_t bought)> done)>;

struct TrackPopupValues {
  /// Not retained: the hub's catalogue outlives its screens.
  FestResourcesFactory* resourcesFactory = nullptr;
  std::shared_ptr<FestTrack> track;
  /// Counts the attempts left and buys an extra one.
  std::shared_ptr<TrackAttempt> attemptsManager;
  std::vector<TrackRank> ranking;
  bool tournamentFinished = false;
  RubyOfferPresenter presentRubyOffer;
  /// Whether the hub is still open; none: it is.
  std::function<bool()> isFestOpen;
  std::function<void()> buttonSound;
};

/// What the power-up screen of a garage bike is made with; the client, catalogue and stack are
/// the hub's and are not retained.
struct LevelUpValues {
  std::shared_ptr<FestBike> bike;
  std::string imageName;
  FestClient* client = nullptr;
  FestResourcesFactory* resourcesFactory = nullptr;
  FestControllerStack* stack = nullptr;
  std::shared_ptr<VelkorAnalytics> analytics;
};

/// What the tournament details screen tells the list it was opened from.
class TournamentDetailsViewControllerProtocol {
 public:
  virtual ~TournamentDetailsViewControllerProtocol() = default;
  virtual void onTournamentDetailsWithId(const std::string& tournamentId, std::int32_t updatedPlayerPosition) = 0;
};

/// What the details screen of one joined tournament is made with.
struct TournamentDetailsValues {
  FestClient* client = nullptr;
  /// Not retained; the screen forgets it when it leaves the stack.
  FestControllerStack* controllerStack = nullptr;
  FestResourcesFactory* resourcesFactory = nullptr;
  /// Holds the unclaimed rewards and claims them.
  TournamentsManager* tournamentsManager = nullptr;
  std::shared_ptr<TournamentDescription> tournamentDescription;
  TournamentDetailsViewControllerProtocol* delegate = nullptr;
  std::shared_ptr<VelkorAnalytics> analytics;
  std::function<void()> buttonSound;
  /// Opens on the results page once the tournament is ready.
  bool scrollToResults = false;
  /// What each track's race mediator is made with; none: a track press opens nothing.
  std::shared_ptr<const FestRaceServices> raceServices;
};

class FestScreens {
 public:
  virtual ~FestScreens() = default;
  /// None when the screens cannot make it.
  virtual platform::ui::ViewController::Ptr makeTournamentDetails(TournamentDetailsValues /*values*/) {
    return nullptr;
  }
  virtual platform::ui::ViewController::Ptr makeJoinPopup(JoinPopupValues values) = 0;
  virtual std::shared_ptr<BikeSelectionScreen> makeBikeSelection(BikeSelectionValues values) = 0;

  // The garage's screens; each answers none (and does nothing) until its screen exists.
  /// The details screen of one of the player's bikes, to push on the stack.
  virtual platform::ui::ViewController::Ptr makeBikeDetails(const std::shared_ptr<FestBike>& /*bike*/,
                                                            const FestGarageValues& /*values*/) {
    return nullptr;
  }
  /// Asks a details screen made by makeBikeDetails, already pushed, to open the bike's level-up.
  virtual void openLevelUp(platform::ui::ViewController& /*bikeDetails*/, const std::shared_ptr<FestBike>& /*bike*/) {}
  /// Opens the catalogue with the evolution recipes (the "recipes" array of the recipes file).
  virtual void presentCatalog(const FestGarageValues& /*values*/, const platform::Json& /*recipes*/) {}
  /// The screen of a bike being collected from parts.
  virtual platform::ui::ViewController::Ptr makeUncompleteBike(UncompleteBikeValues /*values*/) { return nullptr; }
  virtual std::shared_ptr<TrackPopupScreen> makeTrackPopup(TrackPopupValues /*values*/) { return nullptr; }
  /// One track's ranking table, the player's row marked.
  virtual platform::ui::ViewController::Ptr makeTrackRanking(const std::vector<TrackRank>& /*ranking*/,
                                                             const std::string& /*playerId*/) {
    return nullptr;
  }
  /// The power-up screen to push; none where the screens do not offer it.
  virtual platform::ui::ViewController::Ptr makeLevelUp(LevelUpValues /*values*/) { return nullptr; }
};

}  // namespace velkor
