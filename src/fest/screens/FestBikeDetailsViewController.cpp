/*
 * Shows one garage bike and opens the screens reached from it. viewDidLoad() sets a watcher that
 * runs fill() when the view appears; fill() writes the labels and pictures through the resources
 * factory and, while recipeFactory_ is empty, asks the client for the recipes. Their arrival
 * enables the evolution and catalogue buttons, whose handlers read that same recipeFactory_. An
 * evolution hands its new bike back through a callback that replaces festBike_, which the next
 * fill() draws. Callbacks that touch this object first test a weak reference to alive_, which
 * expires with the screen.
 */
#include "fest/screens/FestBikeDetailsViewController.hpp"

#include <cctype>

#include "common/DVXAlertView.hpp"
#include "common/UIViewPositioning.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/screens/AppearanceWatcher.hpp"
#include "fest/screens/CatalogViewNavigator.hpp"
#include "fest/screens/EvolutionViewController.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Works byte by byte on its own copy. The cast to unsigned char is needed because toupper() is
// undefined for negative values, which a plain char can hold for bytes above 127.
std::string upper(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}
}  // namespace

FestBikeDetailsViewController::FestBikeDetailsViewController(std::shared_ptr<FestBike> bike, Services services)
    : festBike_(std::move(bike)), s_(std::move(services)) {}

FestBikeDetailsViewController::~FestBikeDetailsViewController() { *alive_ = false; }

void FestBikeDetailsViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("imageBike", imageBike);
  b.outlet("labelBikeName", labelBikeName);
  b.outlet("labelLevel", labelLevel);
  b.outlet("labelXPToNextLevel", labelXPToNextLevel);
  b.outlet("labelMaxLevel", labelMaxLevel);
  b.outlet("labelRariy", labelRariy);
  b.outlet("labelAbility", labelAbility);
  b.outlet("labelNoAbilities", labelNoAbilities);
  // Interface names count from 1 and the arrays from 0: "star1" fills stars[0] and "star5" fills
  // stars[4]; the abilities follow the same pattern up to "ability4".
  for (int i = 0; i < 5; ++i) b.outlet("star" + std::to_string(i + 1), stars[i]);
  for (int i = 0; i < 4; ++i) b.outlet("ability" + std::to_string(i + 1), abilities[i]);
  b.outlet("viewWithOutline", viewWithOutline);
  b.outlet("buttonEvolution", buttonEvolution);
  b.outlet("buttonCatalog", buttonCatalog);
  b.outlet("buttonPowerUp", buttonPowerUp);
  b.outlet("activityEvolution", activityEvolution);
  b.outlet("activityCatalog", activityCatalog);
  b.action("pressedCatalog:", [this](View&) { pressedCatalog(); });
  b.action("pressedEvolution:", [this](View&) { pressedEvolution(); });
  b.action("pressedPowerUp:", [this](View&) { pressedPowerUp(); });
}

// The title is empty without a factory or a bike, and also when the factory has no name for the
// type.
std::string FestBikeDetailsViewController::description() const {
  if (!s_.resourcesFactory || !festBike_) return "";
  return upper(s_.resourcesFactory->nameForBikeType(festBike_->bikeType()).value_or(""));
}

void FestBikeDetailsViewController::playSound() const {
  if (s_.buttonSound) s_.buttonSound();
}

void FestBikeDetailsViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (viewWithOutline) UIViewRounded::roundCornersWithRadius(*viewWithOutline, 5.0, 2.0, Color::black());
  // The gap the interface file lays between neighbouring ability rows.
  if (abilities[0] && abilities[1]) abilityGap_ = abilities[1]->frame().minX() - abilities[0]->frame().maxX();
  // abilityGap_ is measured before the watcher exists, because fill() spaces the rows with it. If
  // the first row ends at x = 110 and the second starts at 122, the gap is 12; if either row is
  // unbound it stays 0.
  std::weak_ptr<bool> alive = alive_;
  AppearanceWatcher::watch(view(), [this, alive] {
    if (!alive.expired()) fill();
  });
}

void FestBikeDetailsViewController::fill() {
  FestResourcesFactory* f = s_.resourcesFactory;
  if (!f || !festBike_) return;
  const FestBike& bike = *festBike_;
  const std::string type = bike.bikeType();
  const int level = f->levelForBike(bike), maxLevel = f->maxLevelForBike(bike);
  // A level at or above the maximum reads "LEVEL MAX": 10 of 10 does, 9 of 10 reads "LEVEL 9".
  if (labelLevel) labelLevel->setText(level >= maxLevel ? "LEVEL MAX" : "LEVEL " + std::to_string(level));
  if (labelXPToNextLevel) labelXPToNextLevel->setText("TO NEXT LEVEL: " + std::to_string(f->xpToNextLevelForBike(bike)));
  if (labelMaxLevel) labelMaxLevel->setText("MAX LEVEL: " + std::to_string(maxLevel));

  // Four rows: a type with more powers shows its first four.
  const auto names = f->powerNamesForBikeType(type);
  // Collects just the rows that have a power, so that hidden rows take no part in the centring
  // below. With two names, rows 0 and 1 are filled and rows 2 and 3 hidden; the second continue
  // also keeps names[i] within range.
  std::vector<View*> shown;
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    if (!abilities[i]) continue;
    abilities[i]->setHidden(i >= names.size());
    if (i >= names.size()) continue;
    abilities[i]->setupWithName(names[i], FestResourcesFactory::imageNameForPowerName(names[i]));
    shown.push_back(abilities[i].get());
  }
  // Zero or one power gives the singular heading.
  if (labelAbility) labelAbility->setText(names.size() < 2 ? "Ability" : "Abilities");
  if (labelNoAbilities) labelNoAbilities->setHidden(!names.empty());
  if (!shown.empty()) UIViewPositioning::centralizeViewsHorizontally(view(), shown, abilityGap_);

  const int category = f->categoryForBikeType(type);
  const auto starImage = Image::named(f->starImageNameForBike(type));
  for (int i = 0; i < 5; ++i) {
    if (!stars[i]) continue;
    // Category 3 leaves stars 0 to 2 visible and hides 3 and 4.
    stars[i]->setHidden(i + 1 > category);
    stars[i]->setImage(starImage);
  }
  if (labelRariy) {
    // The factory gives channels on a 0 to 255 scale while Color::rgba takes fractions, so 51
    // becomes 0.2.
    const auto rgb = f->rarityColorForBikeType(type);
    labelRariy->setText(upper(f->rarityNameForBikeType(type)));
    labelRariy->setTextColor(Color::rgba(rgb.red / 255.f, rgb.green / 255.f, rgb.blue / 255.f));
  }
  if (imageBike) imageBike->setImage(Image::named(bike.imageName()));
  if (labelBikeName) labelBikeName->setText(upper(f->nameForBikeType(type).value_or("")));

  // Waiting is the starting state for every path below, including the one with no client. Only a
  // recipe factory, present now or arriving later, ends it.
  setRecipeButtonsWaiting(true);
  if (recipeFactory_) {
    setRecipeButtonsWaiting(false);
    return;
  }
  // An appearance during a running download sends no second request; the pending answer will
  // enable the buttons.
  if (!s_.client || downloading_) return;
  // Set before the request goes out, so that an answer delivered within the call itself can clear
  // it and not be overwritten.
  downloading_ = true;
  std::weak_ptr<bool> alive = alive_;
  // A failed download leaves the buttons waiting, with nothing said; the next appearance asks again.
  s_.client->recipesWithSuccess(
      [this, alive](const platform::Json& answer) {
        if (alive.expired()) return;
        downloading_ = false;
        recipeFactory_ = std::make_shared<EvolutionRecipeFactory>(answer["recipes"]);
        setRecipeButtonsWaiting(false);
      },
      [this, alive](long) {
        // Without this reset the check on downloading_ would block later attempts.
        if (!alive.expired()) downloading_ = false;
      });
}

// Covers the two buttons that depend on recipeFactory_. Power-up needs no recipes and stays usable
// throughout.
void FestBikeDetailsViewController::setRecipeButtonsWaiting(bool waiting) {
  for (const auto& b : {buttonEvolution, buttonCatalog}) {
    if (b) b->setEnabled(!waiting);
  }
  for (const auto& a : {activityEvolution, activityCatalog}) {
    if (!a) continue;
    a->setHidden(!waiting);
    waiting ? a->startAnimating() : a->stopAnimating();
  }
}

void FestBikeDetailsViewController::pressedCatalog() {
  playSound();
  if (!festBike_ || !s_.controllerStack) return;
  CatalogViewNavigator::make(s_.controllerStack, s_.resourcesFactory, recipeFactory_, s_.buttonSound)
      ->presentBikeType(festBike_->bikeType());
}

void FestBikeDetailsViewController::pressedPowerUp() {
  playSound();
  pushLevelUp(festBike_);
}

void FestBikeDetailsViewController::goToLevelUp(const std::shared_ptr<FestBike>& bike) { pushLevelUp(bike); }

// Shared by the power-up button, which passes the shown bike, and goToLevelUp(), whose caller may
// pass another one.
void FestBikeDetailsViewController::pushLevelUp(const std::shared_ptr<FestBike>& bike) {
  if (!s_.controllerStack || !bike) return;
  ViewController::Ptr screen;
  if (s_.popupFactory) {
    screen = s_.popupFactory->controllerFactory().levelUpControllerForBike(bike);
  } else {
    // Without a popup factory a temporary controller factory is built with null in its place. It
    // lives only for this statement, while the screen it returns is kept by the shared pointer.
    screen = FestControllerFactory(s_.client, s_.controllerStack, s_.resourcesFactory, nullptr).levelUpControllerForBike(bike);
  }
  if (screen) s_.controllerStack->pushController(std::move(screen));
}

void FestBikeDetailsViewController::pressedEvolution() {
  playSound();
  if (!festBike_) return;
  // No recipe factory counts as no recipes, so both cases end in a warning and no screen is
  // pushed.
  auto recipes = recipeFactory_ ? recipeFactory_->recipesForBikeType(festBike_->bikeType()) : EvolutionRecipeFactory::Recipes{};
  if (recipes.empty()) {
    const int category = s_.resourcesFactory ? s_.resourcesFactory->categoryForBikeType(festBike_->bikeType()) : 0;
    // The screen's view sits in the hub's canvas; the warning goes over what the hub shows on top.
    ViewController* top = s_.controllerStack ? s_.controllerStack->topmostController() : nullptr;
    ViewController& presenter = top ? *top : *this;
    // The category picks the wording: a bike of category 4 without recipes is called evolution
    // material, one of category 5 ultimate. Without a resources factory the category is 0, which
    // gives the first text.
    if (category < 5) {
      DVXAlertView::presentWarningWithTitle("Bike has no evolution",
                                            "This bike is a very important evolution material for the other bikes",
                                            std::nullopt, presenter);
    } else {
      DVXAlertView::presentWarningWithTitle("Ultimate Bike", "This bike is in its ultimate form.", std::nullopt, presenter);
    }
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  EvolutionViewController::Values v;
  v.baseBike = festBike_;
  v.resourceFactory = s_.resourcesFactory;
  v.festClient = s_.client;
  v.recipes = std::move(recipes);
  // Only the stored bike changes here, and a null result keeps the old one. The labels follow at
  // the next fill().
  v.evoDone = [this, alive](const std::shared_ptr<FestBike>& produced) {
    if (!alive.expired() && produced) festBike_ = produced;
  };
  // The stack pointer is copied so that the lambda below does not depend on this screen. The stack
  // itself must outlive the evolution screen.
  FestControllerStack* stack = s_.controllerStack;
  v.evoAnimationFinished = [stack] {
    if (stack) stack->popController();
  };
  v.popupFactory = s_.popupFactory;
  v.stack = s_.controllerStack;
  v.analytics = s_.analytics;
  v.buttonSound = s_.buttonSound;
  if (s_.controllerStack) s_.controllerStack->pushController(std::make_shared<EvolutionViewController>(std::move(v)));
}

}  // namespace velkor
