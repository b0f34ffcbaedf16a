/*
 * Tells the interface loader which C++ object to make for each class name used by the hub's
 * interface files. The entries are of two kinds: owner classes, mostly screens that own an
 * interface, and view classes, which are placed as views inside one. Each entry pairs a name with
 * a small factory that takes no arguments, so screens whose constructors need data are given
 * neutral values such as null, zero or a default struct. The whole list is run once, on the first
 * call, and must have run before an interface naming these classes is loaded.
 */
#include "fest/hub/FestHubScreens.hpp"

#include "fest/hub/BikeSwitchViewController.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/hub/FestBikeDetailsAbilityView.hpp"
#include "fest/hub/FestBikeShopViewController.hpp"
#include "fest/hub/FestEvolutionBikeButtonViewController.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "fest/hub/FestMissingBikeViewController.hpp"
#include "fest/hub/FestVariedBikeIssuesViewController.hpp"
#include "fest/hub/FestLoadingViewController.hpp"
#include "fest/hub/FestMainViewController.hpp"
#include "fest/hub/FestPlayerLevelUpAnimationViewController.hpp"
#include "fest/hub/FestPlayerNameViewController.hpp"
#include "fest/hub/FestRaceResultsViewController.hpp"
#include "fest/hub/FestPopupButtonViewController.hpp"
#include "fest/hub/FestRecoverAccountViewController.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"
#include "fest/hub/FestCanvasShopViewController.hpp"
#include "fest/hub/FestCanvasView.hpp"
#include "fest/hub/FestGasPopups.hpp"
#include "fest/hub/PlayerInfoView.hpp"
#include "fest/hub/SmallPopupViewController.hpp"
#include "fest/hub/FestProgressView.hpp"
#include "fest/hub/FestCanvasMachineViewController.hpp"
#include "fest/hub/FestCanvasRootView.hpp"
#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"
#include "fest/hub/FestEarnedCards.hpp"
#include "fest/hub/FestSlotPopups.hpp"
#include "fest/hub/FestTutorialViewController.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "worldcup/WorldCupInterfaceClasses.hpp"

namespace velkor {

using platform::ui::InterfaceLoader;

// May be called from several places and any number of times; calls after the first do nothing. A
// new hub screen or view that an interface file names needs its entry here, and the text must
// match the class name in that file exactly, since a string is not checked at build time.
void registerFestHubScreens() {
  // The list runs inside the initialiser of a static local. The language runs that once, even when
  // two threads arrive together, and the second waits until the first has finished.
  static const bool registered = [] {
    // The World Cup classes are registered along with the hub's, so one call here covers both
    // sets.
    registerWorldCupInterfaceClasses();
    InterfaceLoader::registerOwnerClass("FestBikeCardViewController",
                                        [] { return std::make_shared<FestBikeCardViewController>(); });
    InterfaceLoader::registerOwnerClass("FestBikeShopViewController",
                                        [] { return std::make_shared<FestBikeShopViewController>(); });
    // This class is registered under one name through both calls, first as an owner and then as a
    // view. Here the general View::make builds it, while the view entry uses the class's own
    // make().
    InterfaceLoader::registerOwnerClass("FestBikeDetailsAbilityView",
                                        [] { return platform::ui::View::make<FestBikeDetailsAbilityView>(); });
    InterfaceLoader::registerViewClass("FestBikeDetailsAbilityView", [] { return FestBikeDetailsAbilityView::make(); });
    // Despite its name this one is registered as a view class and built with View::make, not
    // std::make_shared as the screens are.
    InterfaceLoader::registerViewClass("BikeSwitchViewController",
                                       [] { return platform::ui::View::make<BikeSwitchViewController>(); });
    InterfaceLoader::registerOwnerClass("FestLoadingViewController",
                                        [] { return std::make_shared<FestLoadingViewController>(); });
    InterfaceLoader::registerViewClass("FestLoadingAnimationView",
                                       [] { return platform::ui::View::make<FestLoadingAnimationView>(); });
    // Making a hub has effects beyond the object itself: its constructor sets the analytics shared
    // by FestCanvasFactory and, when the services hold a configuration, marks the fest as open and
    // may start the downloads.
    InterfaceLoader::registerOwnerClass("FestMainViewController",
                                        [] { return std::make_shared<FestMainViewController>(FestHubServices{}); });
    // The arguments only satisfy the constructor; a result screen with real data is made with its
    // own arguments, not through this entry.
    InterfaceLoader::registerOwnerClass("FestRaceResultsViewController", [] {
      return std::make_shared<FestRaceResultsViewController>(nullptr, nullptr, 0, false);
    });
    InterfaceLoader::registerOwnerClass("FestPlayerLevelUpAnimationViewController", [] {
      return std::make_shared<FestPlayerLevelUpAnimationViewController>(0, 0, nullptr);
    });
    InterfaceLoader::registerOwnerClass("SmallPopupViewController",
                                        [] { return std::make_shared<SmallPopupViewController>(); });
    InterfaceLoader::registerOwnerClass("BikeCollectionPopupViewController",
                                        [] { return std::make_shared<BikeCollectionPopupViewController>(); });
    InterfaceLoader::registerOwnerClass("FestPopupButtonViewController",
                                        [] { return std::make_shared<FestPopupButtonViewController>("", nullptr); });
    // The second argument is the price, zero for a button made by name only, and the last is the
    // missing action.
    InterfaceLoader::registerOwnerClass("FestButtonWithRubyPriceViewController", [] {
      return std::make_shared<FestButtonWithRubyPriceViewController>("", 0, nullptr);
    });
    InterfaceLoader::registerOwnerClass("FestPlayerNameViewController", [] {
      return std::make_shared<FestPlayerNameViewController>(nullptr, nullptr, nullptr);
    });
    InterfaceLoader::registerOwnerClass("FestRecoverAccountViewController", [] {
      return std::make_shared<FestRecoverAccountViewController>(nullptr, "", nullptr, nullptr);
    });
    // Offered with no rubies missing and default services, so the entry needs nothing from a
    // running hub.
    InterfaceLoader::registerOwnerClass("FestRubyOfferViewController", [] {
      return std::make_shared<FestRubyOfferViewController>(0, nullptr, FestRubyOfferServices{});
    });
    InterfaceLoader::registerOwnerClass("FestEvolutionBikeButtonViewController",
                                        [] { return std::make_shared<FestEvolutionBikeButtonViewController>(); });
    InterfaceLoader::registerOwnerClass("FestMissingBikeViewController", [] {
      return std::make_shared<FestMissingBikeViewController>("", "", "", 0, "", nullptr);
    });
    InterfaceLoader::registerOwnerClass("FestBikeNotInLvMaxViewController", [] {
      return std::make_shared<FestBikeNotInLvMaxViewController>(nullptr, "", "", "", 0, "", nullptr, nullptr);
    });
    InterfaceLoader::registerOwnerClass("FestBikeInUseViewController", [] {
      return std::make_shared<FestBikeInUseViewController>(nullptr, "", "", "", 0, "", "", 0);
    });
    // The requirements are a nested struct of this class, and FestBikeInTournamentViewController
    // below is built from the same struct.
    InterfaceLoader::registerOwnerClass("FestVariedBikeIssuesViewController",
                                        [] { return std::make_shared<FestVariedBikeIssuesViewController>(
                                                 FestVariedBikeIssuesViewController::Requirements{}); });
    InterfaceLoader::registerOwnerClass("FestBikeInTournamentViewController", [] {
      return std::make_shared<FestBikeInTournamentViewController>(FestVariedBikeIssuesViewController::Requirements{},
                                                                  nullptr, nullptr);
    });
    // Made this way the popup still loads: with no filler the refill button does nothing, with no
    // client the video button stays off, and with no date the countdown shows no time left.
    InterfaceLoader::registerOwnerClass("FestFillGasPopupViewController", [] {
      return std::make_shared<FestFillGasPopupViewController>(std::nullopt, 0, nullptr, nullptr, nullptr);
    });
    // With a null requirement viewDidLoad returns early, so neither texts nor a button action are
    // set.
    InterfaceLoader::registerOwnerClass("FestPopupUnmetReqsViewController", [] {
      return std::make_shared<FestPopupUnmetReqsViewController>(nullptr, nullptr, nullptr, 2);
    });
    InterfaceLoader::registerViewClass("FestCanvasView", [] { return platform::ui::View::make<FestCanvasView>(); });
    InterfaceLoader::registerOwnerClass("FestCanvasShopViewController", [] {
      return std::make_shared<FestCanvasShopViewController>(FestRubyShopIngredients{});
    });
    // PlayerInfoView is needed both ways: as a view inside another interface and as the owner of
    // its own.
    InterfaceLoader::registerViewClass("PlayerInfoView", [] { return platform::ui::View::make<PlayerInfoView>(); });
    InterfaceLoader::registerOwnerClass("PlayerInfoView", [] { return platform::ui::View::make<PlayerInfoView>(); });
    InterfaceLoader::registerViewClass("FestProgressView", [] { return platform::ui::View::make<FestProgressView>(); });
    InterfaceLoader::registerOwnerClass("BikeEarnedCardViewController",
                                        [] { return std::make_shared<BikeEarnedCardViewController>(); });
    InterfaceLoader::registerViewClass("PartEarnedCardView", [] { return platform::ui::View::make<PartEarnedCardView>(); });
    InterfaceLoader::registerOwnerClass("FestCollectPrizeAnimationViewController",
                                        [] { return std::make_shared<FestCollectPrizeAnimationViewController>(); });
    InterfaceLoader::registerOwnerClass("FestTutorialViewController",
                                        [] { return std::make_shared<FestTutorialViewController>(); });
    // The canvas gets default ingredients here; the hub builds its own canvases through
    // FestCanvasFactory instead.
    InterfaceLoader::registerOwnerClass("FestCanvasMachineViewController",
                                        [] { return std::make_shared<FestCanvasMachineViewController>(FestCanvasIngredients{}); });
    InterfaceLoader::registerOwnerClass("FestBuySlotsViewController",
                                        [] { return std::make_shared<FestBuySlotsViewController>(); });
    InterfaceLoader::registerOwnerClass("FestGarageIsFullViewController",
                                        [] { return std::make_shared<FestGarageIsFullViewController>(); });
    InterfaceLoader::registerViewClass("FestCanvasRootView", [] { return platform::ui::View::make<FestCanvasRootView>(); });
    // The name comes from the class's own constant, so the entry follows it if it changes.
    InterfaceLoader::registerViewClass(GarageCardView::kInterfaceName,
                                       [] { return platform::ui::View::make<GarageCardView>(); });
    // The value has no meaning of its own; it gives the static something to hold so that the list
    // above runs as its initialiser.
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
