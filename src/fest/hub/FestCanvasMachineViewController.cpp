/*
 * Runs the prize machine: shows its price and current offer, and takes a spin from the button
 * press to the prize scene. A task barrier reveals the machine once its configuration has arrived,
 * the view has loaded and the canvas has appeared. A spin first downloads the player afresh, stops
 * if unknown items turn up, offers rubies if the price is not covered, and only then sends the
 * request. The reply is applied to the shared player in the resources factory before analytics are
 * sent and the prize scene is shown. The spin button is disabled on the press, and the callbacks
 * enable it again when the spin ends or is given up.
 */
#include "fest/hub/FestCanvasMachineViewController.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "common/DVXAlertView.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "common/NSDateNtp.hpp"
#include "common/NetworkClock.hpp"
#include "common/UIViewPositioning.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestCache.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestTutorialManager.hpp"
#include "fest/MachineConfiguration.hpp"
#include "fest/hub/FestCanvasRootView.hpp"
#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestMainViewController.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestTutorialViewController.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Image.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Analytics codes (their names are the analytics' own lists).
constexpr int kRubyChest = 2;
constexpr int kSlotUse = 0, kSlotFree = 1;
// A bike won whole is reported with source 0 and last part 0, a bike completed by the spin with
// source 2 and last part 1.
constexpr int kSourceRubyChest = 0, kSourceCompleted = 2;
constexpr int kLastPartNotCompleted = 0, kLastPartRubyChest = 1;
constexpr int kItemChest = 0, kItemConsumedInCompletion = 2, kItemEarnedInCompletion = 3;
constexpr int kTypeBike = 0, kTypePart = 1;

std::string upper(std::string text) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char may hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Offers carry their descriptor as text; for rarity and category offers it is a number. "3" gives
// 3, while a missing or non-numeric descriptor gives 0.
long long descriptorValue(const FestMachineOffer& offer) {
  return offer.descriptor() ? std::strtoll(offer.descriptor()->c_str(), nullptr, 10) : 0;
}
}  // namespace

FestCanvasMachineViewController::FestCanvasMachineViewController(FestCanvasIngredients ingredients)
    : c_(ingredients),
      barrier_(std::make_unique<TaskBarrier>(std::vector<std::string>{kTaskDownload, kTaskViewDidLoad, kTaskViewDidAppear},
                                             this)) {
  registerFestHubScreens();
  // The barrier is already built by the initialiser list, so a reply finds it however soon it
  // comes.
  downloadMachineConfiguration();
}

FestCanvasMachineViewController::~FestCanvasMachineViewController() {
  *alive_ = false;
  // A scheduled timer would otherwise stay pending after the canvas has gone.
  if (hideNewsTimer_) hideNewsTimer_->invalidate();
  if (imgChest) imgChest->stopAnimating();
}

// The strings are the names by which the interface's outlets and action are looked up, so renaming
// a member must leave them as they are. The code tests each outlet before use, so an interface may
// lack some of them.
void FestCanvasMachineViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("imgChest", imgChest);
  b.outlet("imgRuby", imgRuby);
  b.outlet("imgAbility", imgAbility);
  b.outlet("viewMachine", viewMachine);
  b.outlet("viewDefaultNews", viewDefaultNews);
  b.outlet("viewOffer", viewOffer);
  b.outlet("viewCategory", viewCategory);
  b.outlet("lblPrice", lblPrice);
  b.outlet("lblNews", lblNews);
  b.outlet("lblOffer", lblOffer);
  b.outlet("lblOfferDescription", lblOfferDescription);
  b.outlet("lblOfferTimeLeft", lblOfferTimeLeft);
  b.outlet("btnSpin", btnSpin);
  b.action("spin:", [this](View&) { spin(); });
}

FestStackHost* FestCanvasMachineViewController::host() const { return c_.stack ? c_.stack->mainController() : nullptr; }

ViewController* FestCanvasMachineViewController::over() const { return c_.stack ? c_.stack->topmostController() : nullptr; }

bool FestCanvasMachineViewController::inWindow() { return isViewLoaded() && view().window() != nullptr; }

// Without a controller on top there is nothing to present the warning on, and it is dropped.
void FestCanvasMachineViewController::warn(const std::string& title, const std::string& message) {
  if (ViewController* o = over()) DVXAlertView::presentWarningWithTitle(title, message, std::nullopt, *o);
}

// Counts as 0 until the configuration has arrived.
long long FestCanvasMachineViewController::spinPrice() const {
  return machine_ ? static_cast<long long>(machine_->spinPrice()) : 0;
}

void FestCanvasMachineViewController::downloadMachineConfiguration() {
  if (!c_.client) return;
  std::weak_ptr<bool> alive = alive_;
  c_.client->machineWithSuccess(
      [this, alive](const platform::Json& reply) {
        if (alive.expired()) return;
        // Stored and passed to the hub before the task is reported, since completion reads price
        // and offer from machine_.
        machine_ = std::make_shared<MachineConfiguration>(reply);
        if (FestStackHost* h = host()) {
          // The host is known here only by its general type; a host of another class simply does
          // not get the configuration.
          if (auto* hub = dynamic_cast<FestMainViewController*>(h)) hub->setMachine(machine_);
        }
        if (barrier_) barrier_->taskDone(kTaskDownload);
      },
      [this, alive](long) {
        // over() is null when there is no stack, so past this line c_.stack is set. OK starts the
        // download again.
        if (alive.expired() || removedFromStack_ || !inWindow() || !over()) return;
        FestControllerStack* stack = c_.stack;
        DVXAlertView::presentAlertWithTitle(
            "Connection problem", "There was a connection error. Try again?",
            {DVXAction::actionWithTitle("OK",
                                        [this, alive] {
                                          if (!alive.expired()) downloadMachineConfiguration();
                                        })},
            DVXAction::actionWithTitle("Close", [stack] {
              if (stack) stack->dismissFest();
            }),
            *over());
      });
}

void FestCanvasMachineViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (auto* root = dynamic_cast<FestCanvasRootView*>(&view())) {
    std::weak_ptr<bool> alive = alive_;
    // Entering the window stands for both appearing steps, in their usual order; leaving it stands
    // for viewDidDisappear.
    root->windowChanged = [this, alive](bool in) {
      if (alive.expired()) return;
      if (in) {
        viewWillAppear(false);
        viewDidAppear(false);
      } else {
        viewDidDisappear(false);
      }
    };
  }
  if (c_.stack) c_.stack->showMainLoading();
  // Keeps other views from taking touches while the button is being pressed.
  if (btnSpin) btnSpin->setExclusiveTouch(true);
  if (viewMachine) viewMachine->setHidden(true);
  // Reported after the machine has been hidden, because completion is what shows it again.
  if (barrier_) barrier_->taskDone(kTaskViewDidLoad);
}

void FestCanvasMachineViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // A spin hides the chest for the prize scene; this brings it back if the canvas is entered anew.
  if (imgChest) imgChest->setHidden(false);
}

void FestCanvasMachineViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  showTutorialIfNeeded();
  if (barrier_) barrier_->taskDone(kTaskViewDidAppear);
}

void FestCanvasMachineViewController::viewDidDisappear(bool animated) {
  BaseViewController::viewDidDisappear(animated);
  // Stops the timer from acting on a canvas that is off screen; allTasksCompleted schedules a new
  // one.
  if (hideNewsTimer_) hideNewsTimer_->invalidate();
  hideNewsTimer_.reset();
}

// Runs at each appearance and again when a prize scene closes, so the overlay can follow directly
// on a spin. At other steps than 4, or without a tutorial, it does nothing.
void FestCanvasMachineViewController::showTutorialIfNeeded() {
  if (!tutorial_ || tutorial_->currentStep() != 4 || !c_.stack) return;
  auto overlay = std::make_shared<FestTutorialViewController>(tutorial_, c_.resourcesFactory);
  FestStackHost* h = host();
  overlay->setButtonSound([h] {
    if (h) h->playButtonSound();
  });
  // Sound and services are set before the overlay is shown, so that it has them from the start.
  overlay->setPrizeSceneServices(FestPrizeSceneServices::ofHub(h));
  c_.stack->showOnTopControllerWithTransparency(overlay);
}

void FestCanvasMachineViewController::allTasksCompleted() {
  if (!inWindow()) return;
  showPrice();
  const auto offer = machine_ ? machine_->offer() : nullptr;
  // A timer from an earlier run would hide the news of this one.
  if (hideNewsTimer_) hideNewsTimer_->invalidate();
  hideNewsTimer_.reset();
  const auto& ends = offer ? offer->expiresAt() : std::optional<double>{};
  if (!ends || !NSDateNtp::pastNTP(*ends)) {
    if (lblNews) lblNews->setText(offer ? offer->message().value_or("") : "");
    std::weak_ptr<bool> alive = alive_;
    // The time left is reckoned against network time: an offer that ends 90 seconds from now keeps
    // lblNews visible for those 90 seconds.
    const double seconds = ends ? NSDateNtp::timeIntervalSinceNTPNow(*ends) : 0;
    hideNewsTimer_ = platform::Timer::scheduled(seconds, false, [this, alive](platform::Timer&) {
      if (!alive.expired() && lblNews) lblNews->setHidden(true);
    });
  } else if (lblNews) {
    lblNews->setHidden(true);
  }
  startIdle();
  if (c_.stack) c_.stack->dismissMainLoading();
  if (viewMachine) viewMachine->setHidden(false);
  // When no offer is live, setupOffer sets the text of lblNews once more, so its choice is the one
  // that stays.
  setupOffer(offer);
}

void FestCanvasMachineViewController::showPrice() {
  if (!lblPrice) return;
  lblPrice->setText(std::to_string(spinPrice()));
  const Rect f = lblPrice->frame();
  // The huge width keeps the measurement from being limited by the label's present frame. The
  // frame then gets twice the result: text that needs 30 gets 60.
  const double needed = lblPrice->sizeThatFits({1e6, f.height()}).width;
  lblPrice->setFrame(Rect(f.minX(), f.minY(), 2 * needed, f.height()));
  // Centred under the chest: the machine shares the canvas with the offer panel, so the canvas's
  // own middle lies under that panel.
  if (imgRuby && imgRuby->superview() && imgRuby->superview() == lblPrice->superview()) {
    UIViewPositioning::centralizeViewsHorizontally(*imgRuby->superview(), {imgRuby.get(), lblPrice.get()});
  }
}

// Sixteen bounce frames and then the first one eight times more, so the chest rests for a third of
// the 24-frame cycle. Numbers below 10 get a zero: 7 gives ouro_bounce_00007.png and 12 gives
// ouro_bounce_00012.png.
std::vector<std::string> FestCanvasMachineViewController::idleFrames() {
  std::vector<std::string> frames;
  for (int i = 0; i < 16; ++i) frames.push_back("ouro_bounce_000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png");
  for (int i = 0; i < 8; ++i) frames.push_back("ouro_bounce_00000.png");
  return frames;
}

void FestCanvasMachineViewController::startIdle() {
  if (!imgChest) return;
  std::vector<std::shared_ptr<Image>> images;
  for (const auto& name : idleFrames()) images.push_back(Image::named(name));
  imgChest->setAnimationImages(images);
  imgChest->setAnimationDuration(kIdleSeconds);
  // A repeat count of 0 means endless. The duration covers one whole cycle, so adding frames to
  // idleFrames makes each of them shorter.
  imgChest->setAnimationRepeatCount(0);
  imgChest->startAnimating();
}

void FestCanvasMachineViewController::setupOffer(const std::shared_ptr<FestMachineOffer>& offer) {
  if (!isViewLoaded()) return;
  const double now = NetworkClock::shared().currentTime();
  // Live is judged by the network clock, not the device's, and an offer of type kNone does not
  // count as live whatever its dates.
  const bool live = offer && offer->type() != FestMachineOffer::kNone && offer->stateAt(now) == FestMachineOffer::State::Live;
  if (!live) {
    if (viewOffer) viewOffer->setHidden(true);
    if (viewDefaultNews) viewDefaultNews->setHidden(false);
    // A kNone offer is just a piece of news and its message is shown as such. A real offer that is
    // not live leaves the news line empty.
    const bool plain = offer && offer->type() == FestMachineOffer::kNone;
    if (lblNews) lblNews->setText(plain ? offer->message().value_or("") : "");
    return;
  }
  if (viewOffer) viewOffer->setHidden(false);
  if (viewDefaultNews) viewDefaultNews->setHidden(true);
  if (lblOfferTimeLeft && offer->expiresAt()) lblOfferTimeLeft->setText(NSDateMissingFunctions::timeLeftString(*offer->expiresAt(), now));
  if (lblOffer) lblOffer->setText(offer->message().value_or(""));
  switch (offer->type()) {
    case FestMachineOffer::kRarity:
      if (imgAbility) imgAbility->setHidden(true);
      if (lblOfferDescription) {
        lblOfferDescription->setHidden(false);
        lblOfferDescription->setText(upper(FestResourcesFactory::rarityNameForRarity(static_cast<int>(descriptorValue(*offer)))));
        if (View* parent = lblOfferDescription->superview()) {
          const Rect f = lblOfferDescription->frame();
          // The kPower case shrinks and moves this same label, so here it is given the parent's
          // full width again.
          lblOfferDescription->setFrame(Rect(0, f.minY(), parent->bounds().width(), f.height()));
        }
      }
      break;
    case FestMachineOffer::kCategory:
      if (imgAbility) imgAbility->setHidden(true);
      if (lblOfferDescription) lblOfferDescription->setHidden(true);
      if (viewCategory) {
        // Iterates over a copy, because removing a view changes the parent's own list. Without the
        // removal a second call would lay new stars over the old ones.
        for (const auto& s : std::vector<View::Ptr>(viewCategory->subviews())) s->removeFromSuperview();
        WorldCupRatingViewController::createAndAddToView(*viewCategory, static_cast<int>(descriptorValue(*offer)), 2,
                                                         "blue_star_big_big.png");
      }
      break;
    // Icon and text are centred as one group. With an icon 20 wide, text of 58 plus 2 and a parent
    // of 200, the total is 80, so the icon starts at 60 and the text at 80. Vertically the text
    // follows the icon's middle, one point lower.
    case FestMachineOffer::kPower:
      if (imgAbility && lblOfferDescription) {
        const std::string power = offer->descriptor().value_or("");
        imgAbility->setHidden(false);
        lblOfferDescription->setHidden(false);
        lblOfferDescription->setText(upper(FestResourcesFactory::powerNameForPowerType(power)));
        imgAbility->setImage(Image::named(FestResourcesFactory::imageNameForPowerType(power)));
        // The text has to be set before this, as the fitted size is what the centring below works
        // from.
        lblOfferDescription->sizeToFit();
        Rect l = lblOfferDescription->frame();
        l = Rect(l.minX(), l.minY(), l.width() + 2, l.height());
        const Rect i = imgAbility->frame();
        if (View* parent = imgAbility->superview()) {
          const double total = i.width() + l.width();
          const double left = (parent->bounds().width() - total) / 2;
          imgAbility->setFrame(Rect(left, i.minY(), i.width(), i.height()));
          lblOfferDescription->setFrame(Rect(left + i.width(), i.midY() - l.height() / 2 + 1, l.width(), l.height()));
        }
      }
      break;
    default:
      break;
  }
}

// Two names A and B give "New garage items: A, B"; a single one takes the singular. spin calls it
// only with at least one name.
std::string FestCanvasMachineViewController::newItemsText(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& n : names) joined += (joined.empty() ? "" : ", ") + n;
  return (names.size() == 1 ? "New garage item: " : "New garage items: ") + joined;
}

void FestCanvasMachineViewController::spin() {
  if (FestStackHost* h = host()) h->playButtonSound();
  // Disabled before anything is sent, so that a second press cannot start another spin while the
  // first is under way.
  if (btnSpin) btnSpin->setEnabled(false);
  if (!c_.client || !c_.resourcesFactory) return;
  // Ids held before the download; whatever the fresh player has beyond them arrived without this
  // device knowing.
  std::set<std::string> bikesBefore, partsBefore;
  if (const auto& p = c_.resourcesFactory->player()) {
    for (const auto& [id, b] : p->bikes) bikesBefore.insert(id);
    for (const auto& [id, part] : p->parts) partsBefore.insert(id);
  }
  // Without this the request could be answered from the cache, and neither late items nor the
  // current ruby count would show.
  c_.client->invalidateCacheGroup(kFestCachePlayer);
  std::weak_ptr<bool> alive = alive_;
  c_.client->playerWithSuccess(
      [this, alive, bikesBefore, partsBefore](const platform::Json& reply) {
        if (alive.expired()) return;
        auto fresh = FestPlayer::festPlayerFromDictionary(reply);
        c_.resourcesFactory->setPlayer(fresh);
        std::vector<std::string> names;
        for (const auto& [id, b] : fresh->bikes) {
          if (!bikesBefore.count(id)) names.push_back(c_.resourcesFactory->nameForBikeType(b->type()).value_or("") + " Bike");
        }
        for (const auto& [id, part] : fresh->parts) {
          if (!partsBefore.count(id)) names.push_back(c_.resourcesFactory->nameForPart(*part));
        }
        // Unknown items point to an earlier spin whose reply was lost, so this press ends without
        // spending. The fresh player is already stored, so the next press counts these items as
        // known and goes through.
        if (!names.empty()) {
          if (inWindow()) {
            warn("Garage Updated",
                 "Your Garage has been updated possibly due to a previous operation whose result was delayed. " +
                     newItemsText(names));
          }
          if (btnSpin) btnSpin->setEnabled(true);
          return;
        }
        // Placed after the check above, so a press that ended in the garage warning does not move
        // the tutorial on.
        if (tutorial_ && tutorial_->isOnTutorial()) {
          tutorial_->increaseStep();
          FestEvents::sendOneTimeEvent("04 - deu open chest", FestEvents::kTutorial);
        }
        // The ruby count is made signed before the subtraction, so a surplus comes out negative. A
        // price of 30 with 25 rubies leaves 5 to buy; with 30 or more the spin goes ahead.
        const auto missing = static_cast<std::int32_t>(spinPrice() - static_cast<long long>(fresh->gemsCount()));
        if (missing >= 1) {
          FestStackHost* h = host();
          // A null host gives a null factory, so once popups is set h can be used for the offer
          // below.
          FestPopupFactory* popups = h ? h->popupFactory() : nullptr;
          if (!inWindow() || !popups) {
            if (btnSpin) btnSpin->setEnabled(true);
            return;
          }
          popups->presentRubyOffer(
              missing,
              [this, alive](int bought) {
                if (alive.expired()) return;
                // A purchase leads straight to the request, without downloading the player again;
                // buying nothing gives the button back.
                if (bought >= 1) {
                  requestSpin();
                } else if (btnSpin) {
                  btnSpin->setEnabled(true);
                }
              },
              &h->hubController());
          return;
        }
        requestSpin();
      },
      [this, alive](long) {
        if (!alive.expired()) spinFailed();
      });
}

void FestCanvasMachineViewController::requestSpin() {
  // Marked before sending, because from then on the held player may be out of date even if no
  // reply arrives. The garage canvas downloads a dirty player again.
  if (const auto& p = c_.resourcesFactory->player()) p->setDirty();
  if (c_.stack) c_.stack->showMainLoading();
  std::weak_ptr<bool> alive = alive_;
  c_.client->spinMachineWithSuccess(
      [this, alive](const platform::Json& reply) {
        if (!alive.expired()) spinSucceeded(reply);
      },
      [this, alive](long) {
        if (!alive.expired()) spinFailed();
      });
}

// Serves both requests of a spin, the player download and the spin itself. The button is enabled
// again even off screen, while the warning is only for a visible canvas.
void FestCanvasMachineViewController::spinFailed() {
  if (btnSpin) btnSpin->setEnabled(true);
  if (!inWindow()) return;
  if (c_.stack) c_.stack->dismissMainLoading();
  warn("Connection problem", "We couldn't process that request now. Try again later");
}

void FestCanvasMachineViewController::spinSucceeded(const platform::Json& reply) {
  const long long price = spinPrice();
  const auto& player = c_.resourcesFactory->player();
  // Read before the player is updated below, so that gems - price is the balance after the spin:
  // 100 rubies at a price of 30 are reported as a change of -30 to 70.
  const long long gems = player ? static_cast<long long>(player->gemsCount()) : 0;
  if (c_.analytics) c_.analytics->rubyChange(kRubyChest, static_cast<int>(-price), static_cast<int>(gems - price));
  FestEvents::sendEvent("Gastou rubies open special chest", FestEvents::kRubies);
  // Counted up before it is read, so the first spin is reported as number 1.
  FestEvents::increaseCountForKey("abriu_chest");
  FestEvents::sendOneTimeEvent("Abriu pela " + FestEvents::convertIntToRangeDetailed(FestEvents::counterForKey("abriu_chest")) +
                                   " vez",
                               FestEvents::kChest);
  // The spin has been counted, but its result is not applied to the player here; requestSpin has
  // marked that player dirty.
  if (!inWindow() || !player) {
    if (btnSpin) btnSpin->setEnabled(true);
    return;
  }
  const auto item = FestResourcesFactory::itemWithDictionary(reply["present_item"]);
  const auto mergedJson = reply["merged_bike"];
  const auto merged = mergedJson.isObject() ? FestBike::bikeWithDictionary(mergedJson) : nullptr;
  std::vector<std::shared_ptr<FestPart>> consumed;
  const auto consumedJson = reply["consumed_items"];
  if (consumedJson.isArray()) {
    for (std::size_t i = 0; i < consumedJson.size(); ++i) {
      const auto entry = consumedJson.at(i);
      if (!entry.isObject()) continue;
      // An id naming no part the player holds settles nothing.
      const auto found = player->parts.find(entry["item_id"].stringValue());
      // The parts themselves are kept, not just their ids, and they are collected before
      // onSpinChestWithEarnedItem changes the player.
      if (found != player->parts.end()) consumed.push_back(found->second);
    }
  }
  if (item) {
    std::string prize;
    if (auto* bike = dynamic_cast<FestBike*>(item.get())) {
      prize = "bike_" + bike->type();
    } else {
      prize = "part_" + item->type() + "_" + item->bikeType();
    }
    FestEvents::sendEvent("Ganhou", FestEvents::kChest, platform::PlistValue::Dictionary{{"premio", prize}});
  }
  if (imgChest) imgChest->setHidden(true);
  std::vector<std::string> removed;
  for (const auto& p : consumed) removed.push_back(p->uid().value_or(""));
  // This order matters: the player takes in the prize and gives up the consumed parts, then the
  // result is saved, and sendPrizeAnalytics reads slot and item counts from the updated player.
  player->onSpinChestWithEarnedItem(item, merged, removed, static_cast<std::uint64_t>(price), c_.analytics);
  c_.resourcesFactory->savePlayerBikes();
  sendPrizeAnalytics(item, merged, consumed.size());

  Point centre = imgChest ? imgChest->center() : Point{};
  // The chest's centre is relative to viewMachine; adding that view's origin puts it in the
  // parent's coordinates. A centre of (100, 80) in a machine at (60, 10) becomes (160, 90).
  if (viewMachine) centre = {centre.x + viewMachine->frame().minX(), centre.y + viewMachine->frame().minY()};
  std::weak_ptr<bool> alive = alive_;
  auto scene = std::make_shared<FestCollectPrizeAnimationViewController>(
      2.0, c_.resourcesFactory, centre, item, merged,
      [this, alive](bool) {
        if (alive.expired()) return;
        // Undoes the hiding done before the scene; the tutorial may then continue over the visible
        // machine.
        if (imgChest) imgChest->setHidden(false);
        showTutorialIfNeeded();
      },
      0, nullptr, false);
  scene->setServices(FestPrizeSceneServices::ofHub(host()));
  scene_ = scene;
  // The scene goes up before the loading screen comes down, so the machine is not left showing
  // without its chest in between.
  if (c_.stack) c_.stack->showOnTopControllerWithTransparency(scene);
  if (btnSpin) btnSpin->setEnabled(true);
  if (c_.stack) c_.stack->dismissMainLoading();
}

// Expects the player as it is after the spin. Used slots and totals are read once, so the events
// of one spin carry the final figures and not a running count.
void FestCanvasMachineViewController::sendPrizeAnalytics(const std::shared_ptr<ItemProtocol>& item,
                                                         const std::shared_ptr<FestBike>& merged,
                                                         std::size_t consumedParts) {
  VelkorAnalytics* a = c_.analytics;
  const auto& player = c_.resourcesFactory->player();
  if (!a || !player) return;
  const FestResourcesFactory& f = *c_.resourcesFactory;
  const int capacity = player->reservedSlotsCount;
  const int used = static_cast<int>(player->usedSlots());
  const int total = static_cast<int>(player->bikes.size() + player->parts.size());
  if (item) {
    // Reported for a bike and a part alike, before the prize is told apart by its class.
    a->slotChange(kSlotUse, 1, used, capacity);
    if (auto* bike = dynamic_cast<FestBike*>(item.get())) {
      const std::string name = f.nameForBikeType(bike->type()).value_or("");
      const int category = f.categoryForBikeType(bike->type());
      a->festGotBikeSource(kSourceRubyChest, name, category, kLastPartNotCompleted);
      a->ownedItemChange(kItemChest, name, category, 1, total, kTypeBike);
    } else if (auto* part = dynamic_cast<FestPart*>(item.get())) {
      a->ownedItemChange(kItemChest, f.nameForPart(*part), f.categoryForItem(*part), 1, total, kTypePart);
    }
  }
  if (merged) {
    const std::string name = f.nameForBikeType(merged->type()).value_or("");
    const int category = f.categoryForBikeType(merged->type());
    a->festGotBikeSource(kSourceCompleted, name, category, kLastPartRubyChest);
    a->slotChange(kSlotUse, 1, used, capacity);
    a->slotChange(kSlotFree, -static_cast<int>(consumedParts), used, capacity);
    a->ownedItemChange(kItemEarnedInCompletion, name, category, 1, total, kTypeBike);
    // Only a prize that is a part has a name to report; otherwise the name stays empty.
    const std::string partName = item && dynamic_cast<FestPart*>(item.get()) ? f.nameForPart(static_cast<FestPart&>(*item)) : "";
    // One more than the consumed list, for the part just won, which goes into the bike as well:
    // three listed parts give four events of -1.
    for (std::size_t i = 0; i < consumedParts + 1; ++i) {
      a->ownedItemChange(kItemConsumedInCompletion, partName, category, -1, total, kTypePart);
    }
  }
}

}  // namespace velkor
