/*
 * Blends the player's base bike with other owned bikes, as the selected recipe asks, into a bike
 * of the recipe's outcome type. update() is the hub: it picks a bike for each ingredient, keeps
 * the results in the primary and secondary state lists, draws the slots from them and chooses what
 * the begin button does. The start checks, the request and the analytics all read those same
 * lists, so a change of recipe has to go through update() before anything is sent. A successful
 * blend is reported to the owner and starts the merge animation, while a failed one shows a
 * warning and goes to the garage. Callbacks capture the screen as a raw pointer and test a weak
 * copy of alive_ before they touch it.
 */
#include "fest/screens/EvolutionViewController.hpp"

#include <algorithm>
#include <cctype>

#include "common/DVXAlertView.hpp"
#include "common/UIViewExpanded.hpp"
#include "common/UIViewPositioning.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/screens/AppearanceWatcher.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Takes its value from FestEvolutionRequirement because the tagged button is also handed to the
// requirement states' setupButton() on each update().
constexpr int kRecipeMenuSlotTag = FestEvolutionRequirement::kKeepTargetsTag;
// These numbers go out unchanged in the analytics calls of sendSucessOnEvolution() and
// sendBlendEvents(), so renumbering them changes the reported data.
constexpr int kSourceEvolution = 3, kFreeSlot = 1, kUseSlot = 0, kEarnedInEvo = 6, kConsumedInEvo = 5, kBikeItem = 0;

std::string lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}
std::string upper(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}
}  // namespace

EvolutionViewController::EvolutionViewController(Values values) : v_(std::move(values)) {}

// Clears the flag that onScreen() reads and cancels the pending animation steps. The weak copies
// of alive_ held by callbacks expire when the member itself is destroyed, after this body.
EvolutionViewController::~EvolutionViewController() {
  *alive_ = false;
  for (const auto& t : delayed_) t->invalidate();
}

void EvolutionViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("menuRecipes", menuRecipes);
  // Interface names count from 1 and the arrays from 0: "viewSecondary3" fills viewSecondary[2].
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    b.outlet("viewRecipe" + n, viewRecipe[i]);
    b.outlet("imageRecipe" + n, imageRecipe[i]);
    b.outlet("viewSecondary" + n, viewSecondary[i]);
    b.outlet("buttonSecondary" + n, buttonSecondary[i]);
    b.outlet("imageSecondary" + n, imageSecondary[i]);
    b.outlet("labelSecondary" + n, labelSecondary[i]);
  }
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    b.outlet("viewPrimary" + n, viewPrimary[i]);
    b.outlet("buttonPrimary" + n, buttonPrimary[i]);
    b.outlet("imagePrimary" + n, imagePrimary[i]);
    b.outlet("labelPrimary" + n, labelPrimary[i]);
  }
  for (int i = 0; i < 5; ++i) b.outlet("star" + std::to_string(i + 1), star[i]);
  for (int i = 0; i < 4; ++i) b.outlet("imageViewPower" + std::to_string(i + 1), imageViewPower[i]);
  b.outlet("resultingBikeView", resultingBikeView);
  b.outlet("viewWithPowers", viewWithPowers);
  b.outlet("imageResultingBike", imageResultingBike);
  b.outlet("resultingBikeRarity", resultingBikeRarity);
  b.outlet("resultingBikeName", resultingBikeName);
  b.outlet("buttonBeginEvolution", buttonBeginEvolution);
  b.outlet("buttonOverallBack", buttonOverallBack);
  b.outlet("bgAlpha", bgAlpha);
  b.outlet("arrow", arrow);
  b.outlet("flare", flare);
  b.outlet("flare2", flare2);
  b.outlet("flare3", flare3);
  // Sized before binding because outlet() is given references to the elements, and growing the
  // vector later would move them.
  fadingOutViews.assign(4, nullptr);
  for (int i = 0; i < 4; ++i) b.outlet("fadingOut" + std::to_string(i + 1), fadingOutViews[i]);
  // The sender's tag is the index into the recipes, counted from 0; pressedRecipe() checks its
  // range.
  b.action("pressedRecipe:", [this](View& sender) { pressedRecipe(sender.tag()); });
  b.action("evoAnimationDone", [this](View&) { evoAnimationDone(); });
}

ViewController& EvolutionViewController::alertPresenter() {
  // The screen's view sits in the hub's canvas; alerts go over what the hub shows on top.
  ViewController* top = v_.stack ? v_.stack->topmostController() : nullptr;
  return top ? *top : *this;
}

void EvolutionViewController::playSound() const {
  if (v_.buttonSound) v_.buttonSound();
}

// True while the view is in a window. isViewLoaded() is asked first, so view() is not called on a
// screen whose view has not been loaded. The const_cast is there because view() is not const.
bool EvolutionViewController::onScreen() const { return *alive_ && isViewLoaded() && const_cast<EvolutionViewController*>(this)->view().window(); }

void EvolutionViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // The slots have no bikes behind them until update() runs. This has to come before
  // setupRecipeMenu(), which enables the second primary button again.
  setSlotButtonsEnabled(false);
  // With one recipe or none there is nothing to choose, so the menu stays out of the way.
  if (v_.recipes.size() < 2) {
    if (menuRecipes) menuRecipes->setHidden(true);
  } else {
    setupRecipeMenu();
  }
  FestEvents::sendOneTimeEvent("Entrou na tela", FestEvents::kEvolution);
  std::weak_ptr<bool> alive = alive_;
  // The slots are filled from the watcher's callback, not here, so loading the view alone selects
  // no bikes.
  AppearanceWatcher::watch(view(), [this, alive] {
    if (!alive.expired()) update();
  });
}

void EvolutionViewController::setSlotButtonsEnabled(bool enabled) {
  for (const auto& b : buttonPrimary) {
    if (b) b->setEnabled(enabled);
  }
  for (const auto& b : buttonSecondary) {
    if (b) b->setEnabled(enabled);
  }
}

// Shows the menu and turns the second primary slot into the button that reopens it. Each entry
// pictures the first base ingredient that is not the base bike's own type: for a base bike of type
// A and a recipe of A and B, that is B.
void EvolutionViewController::setupRecipeMenu() {
  if (!menuRecipes) return;
  menuRecipes->setHidden(false);
  if (auto& second = buttonPrimary[1]) {
    second->setEnabled(true);
    // Without this, a touch would also run whatever action the button had before.
    second->removeTargets(ControlEventTouchUpInside);
    std::weak_ptr<bool> alive = alive_;
    second->addTarget(
        [this, alive](Control&) {
          if (!alive.expired()) pressedChangeRecipe();
        },
        ControlEventTouchUpInside, "pressedChangeRecipe");
    second->setTag(kRecipeMenuSlotTag);
  }
  const std::string baseType = v_.baseBike ? v_.baseBike->bikeType() : std::string();
  std::vector<View*> shown;
  for (std::size_t i = 0; i < 3; ++i) {
    View* entry = viewRecipe[i].get();
    // The menu has three entries; with two recipes the third is hidden.
    if (i >= v_.recipes.size()) {
      if (entry) entry->setHidden(true);
      continue;
    }
    std::vector<std::string> partners;
    for (const auto& t : v_.recipes[i]->baseIngredients()) {
      if (t != baseType) partners.push_back(t);
    }
    // A recipe whose base ingredients are all of the base type has no partner to picture, so the
    // whole menu is hidden, including the entries already filled.
    if (partners.empty()) {
      menuRecipes->setHidden(true);
      return;
    }
    if (!entry) continue;
    entry->setHidden(false);
    shown.push_back(entry);
    ImageView* picture = imageRecipe[i].get();
    auto image = Image::named(FestBike::imageForType(partners.front()));
    if (!picture) continue;
    picture->setImage(image);
    Rect f = picture->frame();
    // The size test guards the division below.
    if (image && image->size().width > 0 && image->size().height > 0) {
      const Size s = image->size();
      // Shrinks one side of the frame to the image's proportions. In an 80 by 80 frame, a 50 by
      // 100 image gets 40 by 80 and a 100 by 50 image gets 80 by 40.
      if (s.width <= s.height) f.size.width = f.size.height * s.width / s.height;
      else f.size.height = f.size.width * s.height / s.width;
      picture->setFrame(f);
    }
    // Centred after the resize, since changing the frame's size keeps its origin and would leave
    // the picture off to one side.
    picture->setCenter({entry->bounds().size.width / 2, entry->bounds().size.height / 2});
  }
  UIViewPositioning::centralizeViewsVertically(shown);
}

void EvolutionViewController::pressedChangeRecipe() {
  playSound();
  if (menuRecipes) menuRecipes->setHidden(false);
}

// Closes the menu even for an index that has no recipe, but then keeps the current selection. The
// range check is what lets the other methods index the recipes with selectedRecipe_ unchecked.
void EvolutionViewController::pressedRecipe(int index) {
  playSound();
  if (menuRecipes) menuRecipes->setHidden(true);
  if (index < 0 || static_cast<std::size_t>(index) >= v_.recipes.size()) return;
  selectedRecipe_ = index;
  update();
}

// Sorts a bike into one of three states. Level is tested first, so a bike that is both below the
// top level and in use counts as not at max level. A bike without a uid cannot be found among
// those in use, and without a resource factory no bike gets past the level test.
std::shared_ptr<FestEvolutionRequirement> EvolutionViewController::evolutionStateForBike(
    const std::shared_ptr<FestBike>& bike) const {
  FestResourcesFactory* f = v_.resourceFactory;
  if (!f || !f->isMaxLevelBike(*bike)) return std::make_shared<FestEvolutionNotMaxLevelBike>(bike, f, v_.popupFactory);
  if (bike->uid() && f->bikesInUse().count(*bike->uid())) {
    return std::make_shared<FestEvolutionInUseBike>(bike, f, v_.popupFactory);
  }
  return std::make_shared<FestEvolutionReadyBike>(bike, v_.popupFactory);
}

std::vector<std::shared_ptr<FestBike>> EvolutionViewController::ownedBikesSortedForEvolution(const std::string& type) const {
  if (!v_.resourceFactory) return {};
  auto bikes = v_.resourceFactory->bikesOfType(type);
  const auto inUse = v_.resourceFactory->bikesInUse();
  FestResourcesFactory* f = v_.resourceFactory;
  // Top-level bikes first, and among them those no tournament holds.
  auto rank = [&](const std::shared_ptr<FestBike>& b) {
    // Ranks are 0 for top level and free, 1 for top level but in use, 2 for the rest. The stable
    // sort keeps the factory's order within a rank, so a low-level, an in-use and a free bike come
    // out as free, in use, low-level.
    if (!f->isMaxLevelBike(*b)) return 2;
    return b->uid() && inUse.count(*b->uid()) ? 1 : 0;
  };
  std::stable_sort(bikes.begin(), bikes.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  return bikes;
}

// Takes the best ranked bike of `type` whose id is not in `taken`. If two B bikes are needed and
// only one is owned, the first slot gets it and the second gets the missing state. Bikes without a
// uid share the empty id, so they count as one and the same bike here.
std::shared_ptr<FestEvolutionRequirement> EvolutionViewController::selectBikeOfType(
    const std::string& type, const std::vector<std::string>& taken) const {
  for (const auto& candidate : ownedBikesSortedForEvolution(type)) {
    const std::string id = candidate->uid().value_or("");
    if (std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
    return evolutionStateForBike(candidate);
  }
  return std::make_shared<FestEvolutionMissingBike>(type, v_.resourceFactory, v_.popupFactory);
}

// Rebuilds both state lists from scratch and redraws everything that depends on them, so it can
// run any number of times. Without a base bike or a recipe the screen is left as it is.
void EvolutionViewController::update() {
  if (!v_.baseBike || v_.recipes.empty()) return;
  if (imagePrimary[0]) imagePrimary[0]->setImage(Image::named(v_.baseBike->imageName()));
  primarySelectedBikes_.clear();
  secondarySelectedBikes_.clear();
  primarySelectedBikes_.push_back(evolutionStateForBike(v_.baseBike));
  // Each slot takes a bike no earlier slot took, so no item is named twice in the blend.
  std::vector<std::string> taken{v_.baseBike->uid().value_or("")};
  auto takeFor = [&](const std::string& type) {
    auto state = selectBikeOfType(type, taken);
    // A missing bike has no id to reserve, so nothing is added for it.
    if (auto b = state->bike()) taken.push_back(b->uid().value_or(""));
    return state;
  };
  EvolutionRecipe& recipe = *v_.recipes[static_cast<std::size_t>(selectedRecipe_)];
  std::vector<std::string> base = recipe.baseIngredients();
  const std::string baseType = v_.baseBike->bikeType();
  // Moves the base bike's type to the front, so that base.back() is the partner for the second
  // slot: B, A becomes A, B for a base bike of type A. The new order is written back into the
  // recipe.
  std::stable_partition(base.begin(), base.end(), [&](const std::string& t) { return t == baseType; });
  recipe.setBaseIngredients(base);
  // With A, A the partner is another bike of type A; the base bike itself is already in `taken`
  // and is passed over.
  if (base.size() >= 2) primarySelectedBikes_.push_back(takeFor(base.back()));
  for (const auto& t : recipe.additionalIngredients()) secondarySelectedBikes_.push_back(takeFor(t));

  View* pv[] = {viewPrimary[0].get(), viewPrimary[1].get()};
  Button* pb[] = {buttonPrimary[0].get(), buttonPrimary[1].get()};
  ImageView* pi[] = {imagePrimary[0].get(), imagePrimary[1].get()};
  Label* pl[] = {labelPrimary[0].get(), labelPrimary[1].get()};
  setupBikes(primarySelectedBikes_, pv, pb, pi, pl, 2);
  View* sv[] = {viewSecondary[0].get(), viewSecondary[1].get(), viewSecondary[2].get()};
  Button* sb[] = {buttonSecondary[0].get(), buttonSecondary[1].get(), buttonSecondary[2].get()};
  ImageView* si[] = {imageSecondary[0].get(), imageSecondary[1].get(), imageSecondary[2].get()};
  Label* sl[] = {labelSecondary[0].get(), labelSecondary[1].get(), labelSecondary[2].get()};
  setupBikes(secondarySelectedBikes_, sv, sb, si, sl, 3);
  // Must come before setupResultingBike(), which reads the isEvolutionEnable_ set here to decide
  // whether to pale the picture.
  setupBeginButton();
  setupResultingBike();
}

// The four arrays run in parallel and each holds `slots` entries, any of which may be null. Slots
// beyond the number of states are hidden, and the merge animation later reads that to know which
// slots take part.
void EvolutionViewController::setupBikes(const States& states, View* const* views, Button* const* buttons,
                                         ImageView* const* images, Label* const* labels, std::size_t slots) {
  for (std::size_t i = 0; i < slots; ++i) {
    if (i >= states.size()) {
      if (views[i]) views[i]->setHidden(true);
      if (labels[i]) labels[i]->setHidden(true);
      continue;
    }
    if (images[i]) images[i]->setImage(Image::named(FestBike::imageForType(states[i]->bikeType())));
    if (views[i]) views[i]->setHidden(false);
    // setupButton() takes references, so it needs all three controls; a slot lacking one still
    // shows its view.
    if (!buttons[i] || !images[i] || !labels[i]) continue;
    buttons[i]->setEnabled(true);
    states[i]->setupButton(*buttons[i], *images[i], *labels[i]);
    // Set after setupButton(), so this background is the one that stays.
    buttons[i]->setBackgroundImage(Image::named("btn_item"));
  }
}

// One state that cannot evolve is enough to block. The button is enabled either way: when blocked,
// a touch explains what is missing instead of starting the blend.
void EvolutionViewController::setupBeginButton() {
  bool blocked = false;
  for (const auto* list : {&primarySelectedBikes_, &secondarySelectedBikes_}) {
    for (const auto& s : *list) blocked = blocked || !s->canDoEvolution();
  }
  isEvolutionEnable_ = !blocked;
  if (!buttonBeginEvolution) return;
  // update() comes through here repeatedly; without the removal, handlers would pile up and a
  // touch could run both the blocked and the allowed one.
  buttonBeginEvolution->removeTargets(ControlEventTouchUpInside);
  std::weak_ptr<bool> alive = alive_;
  if (blocked) {
    buttonBeginEvolution->addTarget(
        [this, alive](Control&) {
          if (!alive.expired()) pressedBeginEvoWithoutRequirements();
        },
        ControlEventTouchUpInside, "pressedBeginEvoWithoutRequirements:");
  } else {
    buttonBeginEvolution->addTarget(
        [this, alive](Control&) {
          if (!alive.expired()) pressedBeginEvo();
        },
        ControlEventTouchUpInside, "pressedBeginEvo:");
  }
  // Also undoes the disabling done by an earlier begin attempt.
  buttonBeginEvolution->setEnabled(true);
}

void EvolutionViewController::setupResultingBike() {
  FestResourcesFactory* f = v_.resourceFactory;
  if (!f) return;
  const std::string outcome = v_.recipes[static_cast<std::size_t>(selectedRecipe_)]->outcome();
  if (imageResultingBike) {
    auto image = Image::named(FestBike::imageForType(outcome));
    // Half-transparent white pales the bike while the requirements are not met.
    if (!isEvolutionEnable_ && image) image = UIImageShadow::imageWithOverlayColor(image, Color::white(0.5));
    imageResultingBike->setImage(image);
  }
  const auto rgb = f->rarityColorForBikeType(outcome);
  if (resultingBikeRarity) {
    resultingBikeRarity->setText(upper(f->rarityNameForBikeType(outcome)));
    // The factory's colour parts run to 255, while Color::rgba() is given fractions: 51 becomes
    // 0.2.
    resultingBikeRarity->setTextColor(Color::rgba(rgb.red / 255.f, rgb.green / 255.f, rgb.blue / 255.f));
  }
  if (resultingBikeName) resultingBikeName->setText(upper(f->nameForBikeType(outcome).value_or("")));
  const int category = f->categoryForBikeType(outcome);
  const auto starImage = Image::named(f->starImageNameForBike(outcome));
  for (int i = 0; i < 5; ++i) {
    if (!star[i]) continue;
    // Shows as many stars as the category: for 3, the first three stay and the last two are
    // hidden.
    star[i]->setHidden(i + 1 > category);
    star[i]->setImage(starImage);
  }
  const auto powers = f->powersForBikeType(outcome);
  for (std::size_t i = 0; i < imageViewPower.size(); ++i) {
    if (!imageViewPower[i]) continue;
    // With two powers the first two icons show and the others are hidden. Powers beyond the number
    // of icons are not drawn.
    imageViewPower[i]->setHidden(i >= powers.size());
    if (i < powers.size()) {
      // Image names use the lower-case power name, so a power called "Turbo" would load
      // "ability_turbo".
      imageViewPower[i]->setImage(Image::named("ability_" + lower(FestResourcesFactory::powerNameForPowerType(powers[i]))));
    }
  }
  // Done last, when it is settled which icons show.
  if (viewWithPowers) UIViewExpanded::resizeToFitSubviews(*viewWithPowers);
}

void EvolutionViewController::pressedBeginEvoWithoutRequirements() {
  playSound();
  FestEvents::sendOneTimeEvent("Apertou begin sem requisitos", FestEvents::kEvolution);
  // The popup gets the states of all slots, primary first, including those that meet their
  // requirement.
  States all = primarySelectedBikes_;
  all.insert(all.end(), secondarySelectedBikes_.begin(), secondarySelectedBikes_.end());
  if (v_.popupFactory) v_.popupFactory->presentVariedBikeIssuesPopup(all);
}

void EvolutionViewController::pressedBeginEvo() {
  playSound();
  // Disabled at once so that a second touch cannot start another blend. It is enabled again if the
  // bike count is too low or the player declines the tournament warning.
  if (buttonBeginEvolution) buttonBeginEvolution->setEnabled(false);
  States all = primarySelectedBikes_;
  all.insert(all.end(), secondarySelectedBikes_.begin(), secondarySelectedBikes_.end());
  const auto* player = v_.resourceFactory ? v_.resourceFactory->player().get() : nullptr;
  const long long bikes = player ? static_cast<long long>(player->bikes.size()) : 0;
  // The blend uses up every selected bike and adds one. With 4 bikes and 3 ingredients, 4 + 1 - 3
  // = 2 remain and it goes on; with 3 bikes only 1 would remain and the warning shows. The counts
  // are signed so that the subtraction cannot wrap around. Without a player the count is 0, which
  // also ends in the warning.
  if (bikes + 1 - static_cast<long long>(all.size()) < 2) {
    DVXAlertView::presentWarningWithTitle("Need More Bikes", "You need to keep at least 2 bikes to race in tournaments",
                                          std::nullopt, alertPresenter());
    if (buttonBeginEvolution) buttonBeginEvolution->setEnabled(true);
    return;
  }
  // The player is asked only when a selected bike is in use; otherwise the request goes out
  // directly.
  const bool asks = std::any_of(all.begin(), all.end(), [](const auto& s) { return s->isInUse(); });
  if (!asks) {
    sendBlendRequest();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  if (!v_.popupFactory) return;
  v_.popupFactory->presentWarningBikesInTournaments(
      all,
      [this, alive] {
        if (!alive.expired()) sendBlendRequest();
      },
      [this, alive] {
        if (!alive.expired() && buttonBeginEvolution) buttonBeginEvolution->setEnabled(true);
      });
}

// Collects the ids in slot order, skipping states without a bike, and sends them with the selected
// recipe. An error and a request for confirmation both end in blendFailed().
void EvolutionViewController::sendBlendRequest() {
  if (buttonBeginEvolution) buttonBeginEvolution->setEnabled(false);
  std::vector<std::string> baseIds, additionalIds;
  for (const auto& s : primarySelectedBikes_) {
    if (auto b = s->bike()) baseIds.push_back(b->uid().value_or(""));
  }
  for (const auto& s : secondarySelectedBikes_) {
    if (auto b = s->bike()) additionalIds.push_back(b->uid().value_or(""));
  }
  // Marked before the request goes out, so the player is dirty whether the blend succeeds or
  // fails.
  if (v_.resourceFactory && v_.resourceFactory->player()) v_.resourceFactory->player()->setDirty();
  // Keeps the player from changing the selection while the request is under way.
  setSlotButtonsEnabled(false);
  if (!v_.festClient) return blendFailed();
  std::weak_ptr<bool> alive = alive_;
  const std::string recipeId = v_.recipes[static_cast<std::size_t>(selectedRecipe_)]->uid();
  v_.festClient->blendWithRecipeId(
      recipeId, baseIds, additionalIds, true,
      [this, alive](const platform::Json& item) {
        // A reply that arrives after the screen has left its window is dropped whole: no events,
        // no refresh and no animation.
        if (alive.expired() || !onScreen()) return;
        auto bike = FestBike::bikeWithDictionary(item);
        sendSucessOnEvolution(bike);
        if (v_.resourceFactory && v_.festClient) {
          // The blend events wait for the refreshed player because they report its slot counts.
          // They need only a living screen, not a visible one.
          v_.resourceFactory->refreshPlayerWithClient(*v_.festClient, [this, alive, bike] {
            if (!alive.expired()) sendBlendEvents(bike);
          });
        }
        // Does not wait for the refresh, so the animation starts as soon as the reply is handled.
        evoDone(bike);
      },
      // The suspensions were accepted, so a confirmation asked for anyway is a failed request.
      [this, alive](const std::vector<std::string>&) {
        if (!alive.expired() && onScreen()) blendFailed();
      },
      [this, alive](long) {
        if (!alive.expired() && onScreen()) blendFailed();
      });
}

void EvolutionViewController::blendFailed() {
  // The hub's popups go first: the warning is presented over the hub, and closing them would take it too.
  if (v_.stack && v_.stack->mainController()) v_.stack->mainController()->closePopups();
  if (v_.festClient) v_.festClient->invalidateCacheGroup(1);
  // Looked up only after the popups were told to close, so that the warning is not presented over
  // one of them.
  ViewController& presenter = alertPresenter();
  DVXAlertView::presentWarningWithTitle("Connection problem", "There was an error with your request", std::nullopt,
                                        presenter);
  // Failure ends in the garage; the buttons switched off for the request are not switched on again
  // here.
  if (v_.stack) v_.stack->goToGarage();
}

void EvolutionViewController::sendSucessOnEvolution(const std::shared_ptr<FestBike>& bike) {
  FestResourcesFactory* f = v_.resourceFactory;
  // Without a bike, analytics or factory only this report is skipped; the success events below are
  // still sent.
  if (bike && v_.analytics && f) {
    v_.analytics->festGotBikeSource(kSourceEvolution, f->nameForBikeType(bike->bikeType()).value_or(""),
                                    f->categoryForBikeType(bike->bikeType()), 0);
  }
  FestEvents::sendOneTimeEvent("Sucesso", FestEvents::kEvolution);
  // Counted before the range is read, so the event includes the current success.
  FestEvents::increaseCountForKey("evolution");
  FestEvents::sendOneTimeEvent("Sucesso " + FestEvents::convertIntToRange(FestEvents::counterForKey("evolution")),
                               FestEvents::kEvolution);
}

// Reports the blend as slot and item changes. For three ingredients that is -3 for kFreeSlot, +1
// for kUseSlot, one earned item and three consumed ones. It runs from the refresh's callback, so
// the used and reserved slot counts are those of the refreshed player.
void EvolutionViewController::sendBlendEvents(const std::shared_ptr<FestBike>& bike) {
  FestResourcesFactory* f = v_.resourceFactory;
  if (!v_.analytics || !f || !f->player() || !bike) return;
  const int u = static_cast<int>(f->player()->usedSlots());
  const int c = static_cast<int>(f->player()->reservedSlotsCount);
  const int n = static_cast<int>(primarySelectedBikes_.size() + secondarySelectedBikes_.size());
  v_.analytics->slotChange(kFreeSlot, -n, u, c);
  v_.analytics->slotChange(kUseSlot, 1, u, c);
  v_.analytics->ownedItemChange(kEarnedInEvo, f->nameForBikeType(bike->bikeType()).value_or(""),
                                f->categoryForBikeType(bike->bikeType()), 1, u, kBikeItem);
  for (const auto* list : {&primarySelectedBikes_, &secondarySelectedBikes_}) {
    for (const auto& s : *list) {
      v_.analytics->ownedItemChange(kConsumedInEvo, f->nameForBikeType(s->bikeType()).value_or(""),
                                    f->categoryForBikeType(s->bikeType()), -1, u, kBikeItem);
    }
  }
}

void EvolutionViewController::evoDone(const std::shared_ptr<FestBike>& bike) {
  // The owner hears of the bike before the animation begins. If it takes the screen out of its
  // window in response, beginEvoAnimation() does nothing.
  if (v_.evoDone) v_.evoDone(bike);
  beginEvoAnimation();
}

// Drops the owner's callbacks, so a late reply or the end of the animation no longer reaches it,
// and cancels the delayed steps. An animation already running is not stopped, but its completion
// goes no further once the screen is out of the window.
void EvolutionViewController::removeFromStack() {
  v_.evoDone = nullptr;
  v_.evoAnimationFinished = nullptr;
  for (const auto& t : delayed_) t->invalidate();
  delayed_.clear();
}

}  // namespace velkor
