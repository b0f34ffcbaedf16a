/*
 * Creates the hub's canvases and the level-up screen, handing each the objects it works with.
 * createCanvasForType picks the class and ingredients by type number, while the tournaments canvas
 * and the ruby shop have their own creators that take fuller ingredients. One analytics object,
 * set through setAnalytics, is shared by the static creators; FestControllerFactory holds its own.
 * Most ingredients travel as raw pointers, so their owners must outlive the screens that use them.
 */
#include "fest/hub/FestCanvasFactory.hpp"

#include "fest/FestBike.hpp"
#include "fest/hub/FestScreens.hpp"
#include "fest/hub/FestCanvasShopViewController.hpp"
#include "fest/hub/FestCanvasGarageViewController.hpp"
#include "fest/hub/FestCanvasMachineViewController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// A static inside a function is created on first use, so it does not depend on the order in which
// globals are initialised.
std::shared_ptr<VelkorAnalytics>& sharedAnalytics() {
  static std::shared_ptr<VelkorAnalytics> analytics;
  return analytics;
}
}  // namespace

void FestEmptyCanvasViewController::loadView() {
  auto v = View::make<View>(Rect(0, 0, 480, 222));
  // The frame above is only a starting size; the flexible width and height let the canvas follow
  // the view that holds it.
  v->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  setView(v);
}

std::string FestEmptyCanvasViewController::description() const { return FestCanvasFactory::titleForType(type_); }

void FestCanvasFactory::setAnalytics(std::shared_ptr<VelkorAnalytics> analytics) { sharedAnalytics() = std::move(analytics); }

const std::shared_ptr<VelkorAnalytics>& FestCanvasFactory::analytics() { return sharedAnalytics(); }

std::string FestCanvasFactory::titleForType(int type) {
  switch (type) {
    case FestCanvasTournaments: return "TOURNAMENTS";
    case FestCanvasGarage: return "GARAGE";
    case FestCanvasSpecialChest: return "SPECIAL CHEST";
    case FestCanvasRubyShop: return "RUBY SHOP";
    default: return "";
  }
}

std::shared_ptr<ViewController> FestCanvasFactory::createCanvasForType(int type, FestControllerStack* stack,
                                                                        FestClient* client,
                                                                        FestResourcesFactory* resourcesFactory,
                                                                        RubyStore* rubyStore, Label* extraInfoLabel,
                                                                        View* /*xpView*/, FestPopupFactory* popupFactory) {
  // Ingredients that a type does not take stay null: a special chest canvas, for example, has no
  // popupFactory, rubyStore or extraInfoLabel.
  FestCanvasIngredients i;
  i.stack = stack;
  i.client = client;
  i.resourcesFactory = resourcesFactory;
  switch (type) {
    // Types that break out of the switch end in the empty canvas below, while the garage and the
    // special chest return their own screens. The working tournaments canvas comes from
    // createTournamentsCanvas.
    case FestCanvasTournaments:
      i.popupFactory = popupFactory;
      i.analytics = analytics().get();
      break;
    case FestCanvasGarage:
      i.extraInfoLabel = extraInfoLabel;
      i.popupFactory = popupFactory;
      i.analytics = analytics().get();
      return std::make_shared<FestCanvasGarageViewController>(i);
    case FestCanvasSpecialChest:
      i.analytics = analytics().get();
      return std::make_shared<FestCanvasMachineViewController>(i);
    // This gives the titled empty canvas holding the store; createRubyShopCanvas makes the shop
    // itself.
    case FestCanvasRubyShop:
      i.rubyStore = rubyStore;
      break;
    default:
      return nullptr;
  }
  return std::make_shared<FestEmptyCanvasViewController>(type, i);
}

std::shared_ptr<FestCanvasTournamentViewController> FestCanvasFactory::createTournamentsCanvas(
    FestTournamentsCanvasIngredients ingredients) {
  // Analytics supplied by the caller win; the shared ones only fill a gap, and may themselves be
  // null if setAnalytics has not run.
  if (!ingredients.analytics) ingredients.analytics = analytics().get();
  return std::make_shared<FestCanvasTournamentViewController>(std::move(ingredients));
}

std::shared_ptr<FestCanvasShopViewController> FestCanvasFactory::createRubyShopCanvas(FestRubyShopIngredients ingredients) {
  return std::make_shared<FestCanvasShopViewController>(std::move(ingredients));
}

std::shared_ptr<ViewController> FestControllerFactory::levelUpControllerForBike(const std::shared_ptr<FestBike>& bike) {
  // setScreens must have been called first, as screens_ starts null and the result is then null,
  // just as it is without a bike. Callers have to check for that.
  if (!bike || !screens_) return nullptr;
  LevelUpValues v;
  // The values share ownership of the bike, so it stays alive for as long as they are kept;
  // client, resourcesFactory and stack are passed on as the raw pointers given to the constructor.
  v.bike = bike;
  v.imageName = bike->imageName();
  v.client = client_;
  v.resourcesFactory = resourcesFactory_;
  v.stack = stack_;
  v.analytics = analytics_;
  return screens_->makeLevelUp(std::move(v));
}

}  // namespace velkor
