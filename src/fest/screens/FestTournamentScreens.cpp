/*
 * Connects the hub to the tournament and garage screens: it registers their classes with the
 * interface loader and builds the controllers the hub asks for. Constructing FestTournamentScreens
 * runs the registration first, so the loader knows the names before any make method is called on
 * that object. The make methods then pass the hub's values to a concrete controller and return it,
 * mostly as a base type, so the hub need not know the class. Several of them add the button sound
 * stored at construction.
 */
#include "fest/screens/FestTournamentScreens.hpp"

#include "fest/hub/FestHubScreens.hpp"
#include "fest/screens/BikeSelectionViewController.hpp"
#include "fest/screens/CatalogScreens.hpp"
#include "fest/screens/ChestChoiceViewController.hpp"
#include "fest/screens/CatalogViewNavigator.hpp"
#include "fest/screens/EvolutionViewController.hpp"
#include "fest/screens/FestBikeDetailsViewController.hpp"
#include "fest/screens/ItemSelectionViewController.hpp"
#include "fest/screens/JoinTournamentPopupViewController.hpp"
#include "fest/screens/PowerUpViewController.hpp"
#include "fest/screens/RankingTables.hpp"
#include "fest/screens/SelectableItemButtonViewController.hpp"
#include "fest/screens/TournamentDetailsPositionView.hpp"
#include "fest/screens/TournamentDetailsTracksView.hpp"
#include "fest/screens/TournamentDetailsViewController.hpp"
#include "fest/screens/TournamentDescriptionView.hpp"
#include "fest/screens/TournamentTrackPopupViewController.hpp"
#include "fest/screens/UncompleteFestBikeViewController.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor {

using platform::ui::InterfaceLoader;
using platform::ui::View;

// The registrations run inside the initialiser of a local static, so the first call performs them
// and later calls do nothing; C++ makes concurrent first callers wait. Nothing called from the
// lambda may call registerFestScreens() again, since re-entering the initialisation of a local
// static is undefined behaviour.
void registerFestScreens() {
  static const bool registered = [] {
    // The garage's card and the hub's widgets are in this room's files too.
    registerFestHubScreens();
    // Each registration pairs a name with a function that makes a new object on request, so
    // nothing is created here. View classes and owner classes are registered through separate
    // calls, and a name can appear in both.
    InterfaceLoader::registerViewClass("PositionBalloonView", [] { return View::make<PositionBalloonView>(); });
    // The name comes from TournamentCard but the object made is a TournamentDescriptionView.
    // Changing the constant in TournamentCard therefore changes what this view is registered
    // under.
    InterfaceLoader::registerViewClass(TournamentCard::kInterfaceName,
                                       [] { return View::make<TournamentDescriptionView>(); });
    InterfaceLoader::registerViewClass(TournamentRankingCell::kIdentifier,
                                       [] { return View::make<TournamentRankingCell>(); });
    InterfaceLoader::registerViewClass(TrackRankCell::kIdentifier, [] { return View::make<TrackRankCell>(); });
    // Owners made through the loader get no values from the hub, unlike those from the make
    // methods further down. Controllers registered this way must cope with empty members until
    // something fills them.
    InterfaceLoader::registerOwnerClass("JoinTournamentPopupViewController",
                                        [] { return std::make_shared<JoinTournamentPopupViewController>(); });
    InterfaceLoader::registerOwnerClass("BikeSelectionViewController",
                                        [] { return std::make_shared<BikeSelectionViewController>(); });
    InterfaceLoader::registerOwnerClass("BikeSelectionCardViewController",
                                        [] { return std::make_shared<BikeSelectionCardViewController>(); });
    InterfaceLoader::registerOwnerClass("ItemSelectionViewController",
                                        [] { return std::make_shared<ItemSelectionViewController>(); });
    InterfaceLoader::registerOwnerClass("PowerUpViewController", [] { return std::make_shared<PowerUpViewController>(); });
    InterfaceLoader::registerOwnerClass("SelectableItemButtonViewController",
                                        [] { return std::make_shared<SelectableItemButtonViewController>(); });
    InterfaceLoader::registerOwnerClass("TournamentTrackPopupViewController",
                                        [] { return std::make_shared<TournamentTrackPopupViewController>(); });
    InterfaceLoader::registerOwnerClass("EvolutionViewController",
                                        [] { return std::make_shared<EvolutionViewController>(); });
    // Made like this, the details screen has no bike and no services: its description is empty,
    // fill() returns at once and its button handlers open nothing.
    InterfaceLoader::registerOwnerClass("FestBikeDetailsViewController",
                                        [] { return std::make_shared<FestBikeDetailsViewController>(); });
    InterfaceLoader::registerOwnerClass("CatalogViewController", [] { return std::make_shared<CatalogViewController>(); });
    InterfaceLoader::registerOwnerClass("CatalogCardCollectionViewController",
                                        [] { return std::make_shared<CatalogCardCollectionViewController>(); });
    InterfaceLoader::registerOwnerClass("BikeEvolutionsViewController",
                                        [] { return std::make_shared<BikeEvolutionsViewController>(); });
    InterfaceLoader::registerOwnerClass("BikeEvoCard", [] { return std::make_shared<BikeEvoCard>(); });
    InterfaceLoader::registerViewClass(TournamentDetailsTracksView::kInterfaceName,
                                       [] { return View::make<TournamentDetailsTracksView>(); });
    InterfaceLoader::registerViewClass(TournamentDetailsPositionView::kInterfaceName,
                                       [] { return View::make<TournamentDetailsPositionView>(); });
    InterfaceLoader::registerViewClass(TournamentDetailsPositionIconView::kInterfaceName,
                                       [] { return View::make<TournamentDetailsPositionIconView>(); });
    // The pages own their own files; the file test makes them as owners.
    InterfaceLoader::registerOwnerClass(TournamentDetailsTracksView::kInterfaceName,
                                        [] { return View::make<TournamentDetailsTracksView>(); });
    InterfaceLoader::registerOwnerClass(TournamentDetailsPositionView::kInterfaceName,
                                        [] { return View::make<TournamentDetailsPositionView>(); });
    // This controller is given an explicitly empty values struct, where the other owners are made
    // without arguments.
    InterfaceLoader::registerOwnerClass("TournamentDetailsViewController", [] {
      return std::make_shared<TournamentDetailsViewController>(TournamentDetailsValues{});
    });
    InterfaceLoader::registerOwnerClass("ChestChoiceViewController",
                                        [] { return std::make_shared<ChestChoiceViewController>(); });
    InterfaceLoader::registerOwnerClass("UncompleteFestBikeViewController",
                                        [] { return std::make_shared<UncompleteFestBikeViewController>(); });
    InterfaceLoader::registerOwnerClass("UncompleteFestBikePartCardViewController",
                                        [] { return std::make_shared<UncompleteFestBikePartCardViewController>(); });
    // The value only gives the static something to hold; the registrations are the purpose of the
    // lambda.
    return true;
  }();
  (void)registered;
}

// The sound may be left empty, which is the default. Creating several of these objects is fine,
// because the registration happens once per run.
FestTournamentScreens::FestTournamentScreens(std::function<void()> buttonSound) : buttonSound_(std::move(buttonSound)) {
  registerFestScreens();
}

// The values go through unchanged, and the stored button sound is not added; a sound for this
// popup has to come from the caller's values, if at all.
platform::ui::ViewController::Ptr FestTournamentScreens::makeJoinPopup(JoinPopupValues values) {
  return std::make_shared<JoinTournamentPopupViewController>(std::move(values));
}

std::shared_ptr<BikeSelectionScreen> FestTournamentScreens::makeBikeSelection(BikeSelectionValues values) {
  auto screen = std::make_shared<BikeSelectionViewController>(std::move(values), buttonSound_);
  // The download is started here, once the screen is fully constructed and owned by a shared
  // pointer. The caller receives a screen whose download has been requested and need not start it
  // again.
  screen->startDownload();
  return screen;
}

// The sound travels as a separate argument here, as it does for the bike selection, and not as a
// field of the values.
platform::ui::ViewController::Ptr FestTournamentScreens::makeLevelUp(LevelUpValues values) {
  return std::make_shared<PowerUpViewController>(std::move(values), buttonSound_);
}

std::shared_ptr<TrackPopupScreen> FestTournamentScreens::makeTrackPopup(TrackPopupValues values) {
  // A sound supplied by the caller wins; the stored one fills in only when the field is an empty
  // std::function, which tests as false.
  if (!values.buttonSound) values.buttonSound = buttonSound_;
  return std::make_shared<TournamentTrackPopupViewController>(std::move(values));
}

platform::ui::ViewController::Ptr FestTournamentScreens::makeTrackRanking(const std::vector<TrackRank>& ranking,
                                                                          const std::string& playerId) {
  return std::make_shared<TrackRankingViewController>(ranking, playerId);
}

// Translates the hub's garage values into the services of the details screen, where resources
// becomes resourcesFactory and stack becomes controllerStack. These are plain pointers, so what
// they point to must outlive the screen. The button sound comes from this object, not from the
// values. A service added to the details screen has to be copied here too, or it keeps its
// default.
platform::ui::ViewController::Ptr FestTournamentScreens::makeBikeDetails(const std::shared_ptr<FestBike>& bike,
                                                                         const FestGarageValues& values) {
  FestBikeDetailsViewController::Services s;
  s.client = values.client;
  s.resourcesFactory = values.resources;
  s.controllerStack = values.stack;
  s.popupFactory = values.popupFactory;
  s.analytics = values.analytics;
  s.buttonSound = buttonSound_;
  return std::make_shared<FestBikeDetailsViewController>(bike, std::move(s));
}

// The hub holds the details screen as a plain ViewController, so its real type is checked at run
// time. For another kind of controller the cast gives null and the call does nothing. The bike
// passed in may differ from the one on display; a null bike is ignored further down in
// pushLevelUp().
void FestTournamentScreens::openLevelUp(platform::ui::ViewController& bikeDetails, const std::shared_ptr<FestBike>& bike) {
  if (auto* details = dynamic_cast<FestBikeDetailsViewController*>(&bikeDetails)) details->goToLevelUp(bike);
}

// Takes recipes in the form that the details screen reads from answer["recipes"], so a caller
// holding a whole download answer must pass that member and not the answer. A new recipe factory
// is built on each call and shared with the navigator. The catalogue is opened without naming a
// bike type, whereas the details screen asks for the place of its own bike.
void FestTournamentScreens::presentCatalog(const FestGarageValues& values, const platform::Json& recipes) {
  CatalogViewNavigator::make(values.stack, values.resources, std::make_shared<EvolutionRecipeFactory>(recipes),
                             buttonSound_)
      ->presentCatalog();
}

platform::ui::ViewController::Ptr FestTournamentScreens::makeTournamentDetails(TournamentDetailsValues values) {
  // Same rule as for the track popup: the caller's sound is kept, and the stored one replaces only
  // an empty one.
  if (!values.buttonSound) values.buttonSound = buttonSound_;
  return std::make_shared<TournamentDetailsViewController>(std::move(values));
}

// As with the join popup, the stored sound is not passed on.
platform::ui::ViewController::Ptr FestTournamentScreens::makeUncompleteBike(UncompleteBikeValues values) {
  return std::make_shared<UncompleteFestBikeViewController>(std::move(values));
}

}  // namespace velkor
