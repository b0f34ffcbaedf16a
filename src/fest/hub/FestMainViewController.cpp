/*
 * Runs the tournaments hub: it loads the player's data, shows one canvas for the chosen tab and
 * lets go of everything on the way out. Six named tasks cover the view, its appearance and four
 * downloads; when the last reports, loadingCompleted installs the player and the tournaments.
 * updateCanvasTo swaps canvases, while `controllerStack_` holds the screens opened above them, so
 * back pops a screen or, with none left, closes the hub. Replies and timers arrive later than the
 * call that asked for them, so they test `alive_` before touching the hub. Services and stores
 * hold the hub as a delegate, which the destructor takes back.
 */
#include "fest/hub/FestMainViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "common/NSDateNtp.hpp"
#include "common/Utils.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestConfigurations.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/MachineConfiguration.hpp"
#include "fest/RubyStore.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestCanvasShopViewController.hpp"
#include "fest/hub/FestCanvasTournamentViewController.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestProgressView.hpp"
#include "fest/hub/PlayerInfoView.hpp"
#include "fest/hub/FestTutorialViewController.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/AlertController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Top edges of the tab holders in points, before the iPad scale; the selected tab sits higher.
constexpr double kTabRaised = 2, kTabLowered = 10;
}  // namespace

// The names must match the strings given to taskDone. viewDidLoad reports "loadView",
// viewDidAppear reports "appearView", and playerIdReadyWithPlayer sees to the other four. A name
// listed here that nobody reports would keep the loading from ever completing.
const std::vector<std::string>& FestMainViewController::loadingTasks() {
  static const std::vector<std::string> names{"loadView",    "downloadPlayer", "downloadTournaments",
                                              "downloadCatalog", "appearView", "fameScale"};
  return names;
}

// With a configuration the value is kept there and so survives this hub; the hub's own field
// serves only when there is none.
int FestMainViewController::lastCanvasType() const {
  return services_.configs ? services_.configs->lastCanvasType() : lastCanvasType_;
}

void FestMainViewController::setLastCanvasType(int type) {
  if (services_.configs) services_.configs->setLastCanvasType(type);
  lastCanvasType_ = type;
}

// The barrier starts with an empty completion; playerIdReadyWithPlayer sets the real one. With a
// stored player id the downloads start here, before the view is loaded. Without one they wait, and
// viewDidAppear deals with the missing player.
FestMainViewController::FestMainViewController(FestHubServices services)
    : services_(std::move(services)), tasks_(loadingTasks(), TaskBarrier::Completion{}) {
  FestConfigurations* configs = services_.configs;
  // The configuration's analytics outlives every hub; the canvases share it without owning it.
  analytics_ = std::shared_ptr<VelkorAnalytics>(configs ? configs->analytics() : nullptr, [](VelkorAnalytics*) {});
  FestCanvasFactory::setAnalytics(analytics_);
  if (configs) configs->setIsFestOpen(true);
  controllerStack_ = std::make_unique<FestControllerStack>(this);
  if (configs) localNotifications_ = &configs->notificationsTour();
  tutorial_ = std::make_unique<FestTutorialManager>(analytics_.get(), services_.defaults);
  // Loaded before the downloads can start, since the end of the loading asks the tutorial for its
  // step.
  tutorial_->load();
  if (configs) {
    if (auto id = configs->restorePlayerId()) {
      playerId_ = *id;
      playerIdReadyWithPlayer(nullptr);
    }
  }
  tutorial_->addObserver(this);
  if (services_.rewardedVideo) services_.rewardedVideo->addRewardedVideoDelegate(this);
}

FestMainViewController::~FestMainViewController() {
  *alive_ = false;
  // The canvases' analytics are the ones this hub set, unless a later hub has set its own; given
  // back, no canvas made afterwards without a hub reaches an analytics object that may be gone.
  const auto& shared = FestCanvasFactory::analytics();
  // Two hubs of one configuration wrap the same raw analytics pointer, so comparing with == could
  // not tell them apart. Each hub's shared pointer has its own control block, and when neither
  // orders before the other they share that block, which means the pointer is this hub's.
  if (!shared.owner_before(analytics_) && !analytics_.owner_before(shared)) FestCanvasFactory::setAnalytics(nullptr);
  if (popupFactory_) popupFactory_->clear();
  controllerStack_->setMainController(nullptr);
  if (rubyStore_) {
    rubyStore_->removeDelegate(this);
    // The catalogue is a delegate of the store too, so it is taken off before the hub lets go of
    // it.
    if (resourcesFactory_) rubyStore_->removeDelegate(resourcesFactory_.get());
  }
  if (resourcesFactory_) {
    if (registeredAsGemsObserver_) resourcesFactory_->removeGemsObserver(this);
    if (playerObserver_ && resourcesFactory_->player()) resourcesFactory_->player()->removeObserver(playerObserver_);
    if (playerReplacedObserver_) resourcesFactory_->removePlayerReplacedObserver(playerReplacedObserver_);
  }
  if (auto* canvas = dynamic_cast<FestStackedControllerProtocol*>(controllerCanvas_.get())) canvas->removeFromStack();
  tutorial_->removeObserver(this);
  if (services_.rewardedVideo) services_.rewardedVideo->removeRewardedVideoDelegate(this);
  stopTimers();
}

// Wraps an action for later use: it does nothing once the hub is gone. While it runs, `keep` holds
// the hub, so an action that closes the hub cannot destroy it halfway.
std::function<void()> FestMainViewController::guarded(std::function<void(FestMainViewController&)> f) {
  std::weak_ptr<ViewController> self = weak_from_this();
  std::weak_ptr<bool> alive = alive_;
  FestMainViewController* raw = this;
  return [self, alive, raw, f = std::move(f)] {
    // A hub not yet held by a shared pointer (still being made) is reached through its flag.
    auto on = alive.lock();
    if (!on || !*on) return;
    auto keep = self.lock();
    f(*raw);
  };
}

FestRubyOfferServices FestMainViewController::rubyOfferServices() const {
  FestRubyOfferServices s;
  s.store = rubyStore_;
  s.paidEdition = services_.configs && services_.configs->paidEdition();
  s.buttonSound = services_.buttonSound;
  s.buySound = services_.buySound;
  s.random = services_.random;
  return s;
}

// Falls back to the standard defaults, so callers never have to test for a missing store.
platform::UserDefaults& FestMainViewController::defaults() const {
  return services_.defaults ? *services_.defaults : platform::UserDefaults::standard();
}

void FestMainViewController::playButtonSound() const {
  if (services_.buttonSound) services_.buttonSound();
}

// A hub without a configuration counts as open here, whereas showError and the offer timer need a
// configuration and stay silent without one.
bool FestMainViewController::isFestOpen() const { return !services_.configs || services_.configs->isFestOpen(); }

void FestMainViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewCanvas", viewCanvas_);
  b.outlet("labelTitle", labelTitle_);
  b.outlet("labelExtraInfo", labelExtraInfo_);
  b.outlet("labelGems", labelGems);
  b.outlet("progressGas", progressGas);
  b.outlet("labelStaminaTimer", labelStaminaTimer);
  b.outlet("imgXPProgress", imgXPProgress);
  b.outlet("imgXPEnd", imgXPEnd);
  b.outlet("imgDeltaXPProgress", imgDeltaXPProgress);
  b.outlet("imgDeltaXPEnd", imgDeltaXPEnd);
  b.outlet("lblDeltaXP", lblDeltaXP);
  b.outlet("lblLevel", lblLevel);
  b.outlet("imgLevelBase", imgLevelBase);
  b.outlet("viewLevelBalloon", viewLevelBalloon);
  b.outlet("buttonOverall", buttonOverall);
  b.outlet("buttonFillGas", buttonFillGas);
  b.outlet("buttonLevel", buttonLevel);
  b.action("pressedFillGas:", [this](View&) { pressedFillGas(); });
  b.action("pressedLevel:", [this](View&) { pressedLevel(); });
  b.action("touchedAnywhere:", [this](View&) { touchedAnywhere(); });
  b.outlet("labelMachineOfferExpiresAt", labelMachineOfferExpiresAt);
  b.outlet("btnBack", btnBack);
  b.outlet("buttonTournaments", buttonTournaments);
  b.outlet("buttonGarage", buttonGarage);
  b.outlet("buttonMachine", buttonMachine);
  b.outlet("buttonShop", buttonShop);
  b.outlet("viewButtonTournaments", viewButtonTournaments);
  b.outlet("viewButtonGarage", viewButtonGarage);
  b.outlet("viewButtonMachine", viewButtonMachine);
  b.outlet("viewButtonShop", viewButtonShop);
  b.outlet("tabTournamentsSelected", tabTournamentsSelected);
  b.outlet("tabGarageSelected", tabGarageSelected);
  b.outlet("tabMachineSelected", tabMachineSelected);
  b.outlet("tabShopSelected", tabShopSelected);
  b.outlet("viewProgress", viewProgress);
  // The loading animation finds its pictures by these names itself.
  b.outlet("imageBike", loadingPictures_[0]);
  b.outlet("imageWheelBack", loadingPictures_[1]);
  b.outlet("imageWheelFront", loadingPictures_[2]);
  b.outlet("viewMachineOffer", viewMachineOffer);
  b.outlet("viewXP", viewXP);
  b.action("backPressed:", [this](View&) { backPressed(); });
  // The sender's tag is used as the canvas type, so the tags in the interface file must follow the
  // order of the canvas types.
  b.action("bottomHudButtonPressed:", [this](View& sender) { bottomHudButtonPressed(sender.tag()); });
  b.action("facebookPressed", [this](View&) { facebookPressed(); });
}

// The order is that of the canvas types, because updateCanvasTo uses the type as an index. Missing
// buttons stay in the list as null to keep the places right; allButtons leaves them out for
// callers that only loop.
std::vector<Button*> FestMainViewController::tabButtons() const {
  return {buttonTournaments.get(), buttonGarage.get(), buttonMachine.get(), buttonShop.get()};
}

std::vector<Button*> FestMainViewController::allButtons() const {
  std::vector<Button*> all;
  for (Button* b : tabButtons()) {
    if (b) all.push_back(b);
  }
  return all;
}

void FestMainViewController::disableAllButtons() {
  for (Button* b : allButtons()) b->setEnabled(false);
}
void FestMainViewController::enableAllButtons() {
  for (Button* b : allButtons()) b->setEnabled(true);
}
void FestMainViewController::disableAllButtonsIncludingBack() {
  disableAllButtons();
  if (btnBack) btnBack->setEnabled(false);
}
void FestMainViewController::enableAllButtonsIncludingBack() {
  enableAllButtons();
  if (btnBack) btnBack->setEnabled(true);
}

void FestMainViewController::showLoading() {
  if (viewProgress) {
    viewProgress->setHidden(false);
    viewProgress->startAnimation();
  }
  // Only the canvas is blocked; the tabs and the back button keep their own state, so the player
  // can still leave while something loads.
  if (viewCanvas_) viewCanvas_->setUserInteractionEnabled(false);
}

void FestMainViewController::dismissLoading() {
  if (viewProgress) {
    viewProgress->setHidden(true);
    viewProgress->stopAnimation();
  }
  enableCanvas();
}

void FestMainViewController::enableCanvas() {
  if (viewCanvas_) viewCanvas_->setUserInteractionEnabled(true);
}

void FestMainViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  showingError_ = false;
  if (viewProgress) {
    viewProgress->setup();
    viewProgress->startAnimation();
  }
  if (viewMachineOffer) viewMachineOffer->setHidden(true);
  if (viewLevelBalloon) {
    viewLevelBalloon->awakeFromNib();
    viewLevelBalloon->setFacebookManager(services_.facebookManager);
    viewLevelBalloon->setFacebookAction(guarded([](FestMainViewController& hub) { hub.facebookPressed(); }));
    viewLevelBalloon->setHidden(true);
    // The balloon's state may have been set before there was a view to show it, so it is applied
    // again now.
    if (facebookBalloon_ != FacebookBalloon::Unknown) setFacebookBalloon(facebookBalloon_, facebookBalloonId_);
  }
  if (buttonOverall) buttonOverall->setHidden(true);
  hideDeltaXP();
  // The tabs are drawn with tournaments selected but all switched off. updateCanvasTo turns them
  // on again when the first canvas is shown, so no tab can be pressed before the data is in.
  drawTabBar(FestCanvasTournaments);
  for (Button* b : tabButtons()) {
    if (b) b->setEnabled(false);
  }
  for (Button* b : allButtons()) b->setExclusiveTouch(true);
  if (btnBack) btnBack->setExclusiveTouch(true);
  updateTopHud();
  // Reported last, since this may be the task that completes the loading, and the completion works
  // on the view set up above.
  tasks_.taskDone("loadView");
}

void FestMainViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // An alert's going is no new appearance of the hub: it only covered it for a moment.
  if (coveredByAlert_) return;
  startGasTimer();
  FestEvents::sendOneTimeEvent("entrou bike champs", 0);
  FestEvents::sendEvent("entrou bike champs", 0);
  setupFacebookAssociation();
}

void FestMainViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (coveredByAlert_) {
    coveredByAlert_ = false;
    return;
  }
  if (actionViewReady_) {
    // Moved out and emptied before it runs, so it runs once and may itself leave a new action for
    // the next appearance.
    auto action = std::move(actionViewReady_);
    actionViewReady_ = nullptr;
    action();
  }
  // No id was stored, so nothing is being downloaded; the player has to be asked for, unless the
  // name popup is already there.
  if (!playerId_ && !popupName_) showMissingPlayer();
  tasks_.taskDone("appearView");
}

void FestMainViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  // An alert on top keeps the timers running. Any other reason to disappear stops them, and
  // viewWillAppear starts the gas timer again.
  coveredByAlert_ = dynamic_cast<AlertController*>(presentedViewController()) != nullptr;
  if (coveredByAlert_) return;
  stopTimers();
}

void FestMainViewController::stopTimers() {
  stopGasTimer();
  if (timerMachineOffer_) timerMachineOffer_->invalidate();
  timerMachineOffer_.reset();
}

// Starts the four downloads once the player is known. `player` is given when the caller already
// has the data, which saves that download; the constructor passes null. A failed download reports
// its task as well, so the barrier still completes and loadingCompleted decides whether there is
// enough to go on.
void FestMainViewController::playerIdReadyWithPlayer(std::shared_ptr<FestPlayer> player) {
  FestConfigurations* configs = services_.configs;
  if (!configs) return;
  festClient_ = configs->sharedClient();
  // The store may differ from the one of an earlier call, so the hub leaves the old one before it
  // joins the new.
  if (rubyStore_) rubyStore_->removeDelegate(this);
  rubyStore_ = configs->rubyStore();
  if (rubyStore_) rubyStore_->addDelegate(this);
  // Set before any download can report, because a task that finishes at once might be the last
  // one.
  tasks_.setCompletion(guarded([](FestMainViewController& hub) { hub.loadingCompleted(); }));
  tasks_.destroyCompletionAfterExecution();
  if (!festClient_) {
    // No server configured: every download fails at once, as the client would.
    for (const char* t : {"downloadCatalog", "fameScale", "downloadPlayer", "downloadTournaments"}) tasks_.taskDone(t);
    showError(0);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  auto live = [alive] {
    auto on = alive.lock();
    return on && *on;
  };
  FestClient& client = *festClient_;
  // The machine is not one of the loading tasks: nothing waits for it, and a failure only means
  // that no offer is shown.
  client.machineWithSuccess(
      [this, live](const platform::Json& reply) {
        if (live()) setMachine(std::make_shared<MachineConfiguration>(reply));
      },
      [](long) {});
  client.itemCatalogWithSuccess(
      [this, live](const platform::Json& reply) {
        if (!live()) return;
        FestResourcesFactory::Collaborators c;
        c.defaults = services_.defaults;
        // The catalogue is built before the tournaments are in, so it gets the slot and not its
        // content. The list reads as empty until loadingCompleted fills the slot, and the slot
        // itself stays valid without the hub.
        auto slot = tournamentsSlot_;
        c.activeTournaments = [slot] {
          return *slot ? (*slot)->activeTournaments() : std::vector<FestResourcesFactory::ActiveTournament>{};
        };
        c.saveBikeTypes = services_.saveBikeTypes;
        // The old catalogue is unhooked from the store and from its observer while the hub still
        // has it; the assignment below may destroy it.
        if (rubyStore_ && resourcesFactory_) rubyStore_->removeDelegate(resourcesFactory_.get());
        if (resourcesFactory_ && playerReplacedObserver_) resourcesFactory_->removePlayerReplacedObserver(playerReplacedObserver_);
        resourcesFactory_ = std::make_shared<FestResourcesFactory>(
            reply, services_.configs ? &services_.configs->notificationsStamina() : nullptr, analytics_.get(), c);
        playerReplacedObserver_ = resourcesFactory_->addPlayerReplacedObserver(
            guarded([](FestMainViewController& hub) {
              hub.updateTopHud();
              // The gas timer runs only while the hub is on screen; off screen, the next
              // viewWillAppear starts it.
              if (hub.isViewLoaded() && hub.view().window()) hub.startGasTimer();
            }));
        // Loops over a copy, so an observer may add or remove entries while it is being told.
        for (const auto& entry : std::map(catalogueObservers_)) entry.second(resourcesFactory_);
        if (rubyStore_) rubyStore_->addDelegate(resourcesFactory_.get());
        if (popupFactory_) popupFactory_->clear();
        // The popup factory is built around one catalogue, so a new catalogue needs a new factory,
        // and the services have to be handed to it again.
        popupFactory_ = std::make_shared<FestPopupFactory>(resourcesFactory_, festClient_, controllerStack_.get(), analytics_);
        popupFactory_->setRubyOfferServices(rubyOfferServices());
        popupFactory_->controllerFactory().setScreens(services_.screens.get());
        popupFactory_->setButtonSound(services_.buttonSound);
        popupFactory_->setRewardedVideo(services_.rewardedVideo);
        updateTopHud();
        // Last, because it may run loadingCompleted at once, which needs the catalogue and is
        // helped by a ready popup factory.
        tasks_.taskDone("downloadCatalog");
      },
      [this, live](long code) {
        if (!live()) return;
        // The task is reported before the alert, so a failure never leaves the barrier waiting.
        tasks_.taskDone("downloadCatalog");
        showError(code);
      });
  client.fameScaleWithSuccess(
      [this, live](const platform::Json& reply) {
        if (!live()) return;
        fameScale_ = fameScaleFrom(reply);
        tasks_.taskDone("fameScale");
      },
      [this, live](long code) {
        if (!live()) return;
        fameScale_.reset();
        tasks_.taskDone("fameScale");
        showError(code);
      });
  if (player) {
    loadingPlayer_ = std::move(player);
    tasks_.taskDone("downloadPlayer");
  } else {
    client.playerWithSuccess(
        [this, live](const platform::Json& reply) {
          if (!live()) return;
          loadingPlayer_ = FestPlayer::festPlayerFromDictionary(reply);
          tasks_.taskDone("downloadPlayer");
        },
        [this, live](long code) {
          if (!live()) return;
          tasks_.taskDone("downloadPlayer");
          showError(code);
        });
  }
  loadingTournaments_ =
      std::make_shared<TournamentsManager>(playerId_.value_or(""), festClient_.get(), localNotifications_);
  // The manager stays in `loadingTournaments_` until the whole loading is over; only then do the
  // canvases get to see it through the slot.
  loadingTournaments_->downloadTournamentsWithCompletion([this, live](bool succeeded) {
    if (!live()) return;
    tasks_.taskDone("downloadTournaments");
    // The callback brings no code, so 500 stands for any failure and leads to the general
    // connection text.
    if (!succeeded) showError(500);
  });
}

// Turns the server's object, keyed by level number as text, into a list indexed by level. {"1":
// 100, "2": 250} becomes {0, 100, 250}, as level 0 is set to 0 whatever the reply says. The levels
// are looked up by number because the map sorts its keys as text, where "10" comes before "2". No
// object gives no scale.
std::optional<std::vector<long long>> FestMainViewController::fameScaleFrom(const platform::Json& reply) {
  const platform::Json reference = reply["fame_scale"]["reference"];
  if (!reference.isObject()) return std::nullopt;
  std::map<std::string, long long> copy;
  for (const auto& key : reference.keys()) copy[key] = reference[key].intValue();
  copy["0"] = 0;
  std::vector<long long> scale{0};
  for (std::size_t level = 1; level < copy.size(); ++level) scale.push_back(copy[std::to_string(level)]);
  return scale;
}

void FestMainViewController::loadingCompleted() {
  // Both are taken out of the hub first, so the loading state is empty again even when the next
  // test ends the method.
  auto player = std::move(loadingPlayer_);
  auto tournaments = std::move(loadingTournaments_);
  loadingPlayer_.reset();
  loadingTournaments_.reset();
  // The barrier completes after failures too, so the player or the catalogue may be missing; the
  // hub may also have left the screen. In these cases nothing is installed.
  if (!isViewLoaded() || !view().window() || !resourcesFactory_ || !player) return;
  playerId_ = player->uid;
  // The observer belongs to the player still in the catalogue, so it is removed before setPlayer
  // replaces that player.
  if (playerObserver_ && resourcesFactory_->player()) resourcesFactory_->player()->removeObserver(playerObserver_);
  resourcesFactory_->setPlayer(player);
  std::weak_ptr<bool> alive = alive_;
  playerObserver_ = player->addGemsObserver([this, alive](std::uint64_t) {
    auto on = alive.lock();
    if (on && *on) updateTopHud();
  });
  *tournamentsSlot_ = tournaments;
  if (!registeredAsGemsObserver_) {
    resourcesFactory_->addGemsObserver(this);
    registeredAsGemsObserver_ = true;
  }
  // Comes after the slot is filled, since makeTournamentsCanvas gives no list while the slot is
  // empty.
  if (lastCanvasType() == FestCanvasTournaments) updateCanvasTo(FestCanvasTournaments);
  doTutorial();
  const FestResourcesFactory& f = *resourcesFactory_;
  auto rarest = f.maxRarityBike();
  auto highest = f.maxCategoryForBike();
  // A player without bikes is reported with 0 for the highest rarity and the highest category.
  FestEvents::sendEvent(
      "Stats", 8,
      FestEvents::Parameters::value_type{
          {"total_bikes", static_cast<long long>(player->bikes.size())},
          {"bike_maior_raridade", rarest ? f.rarityForBikeType(rarest->bikeType()) : 0},
          {"bike_maior_categoria", highest ? f.categoryForBikeType(highest->bikeType()) : 0},
          {"slots", player->reservedSlotsCount},
          {"slots_usados", static_cast<long long>(player->usedSlots())}});
  updateTopHud();
}

// Several downloads can fail together, and `showingError_` lets only the first one raise an alert.
// It also holds back the tutorial. Code 503 gives the maintenance text; others, such as 500 or the
// 0 used without a client, give the connection text. OK acts as the back button.
void FestMainViewController::showError(long code) {
  if (!services_.configs || !services_.configs->isFestOpen() || showingError_) return;
  showingError_ = true;
  const bool maintenance = code == 503;
  DVXAlertView::presentWarningWithTitle(
      maintenance ? "Maintenance" : "Error",
      maintenance ? "Server is currently under maintenance. Please try again later"
                  : "There was a connection problem. Please try again later",
      DVXAction::actionWithTitle("OK", guarded([](FestMainViewController& hub) { hub.backPressed(); })), *this);
}

void FestMainViewController::drawTabBar(int type) {
  const double scale = Utils::isIpad() ? 1.2 : 1.0;
  const std::vector<ImageView*> selected{tabTournamentsSelected.get(), tabGarageSelected.get(), tabMachineSelected.get(),
                                         tabShopSelected.get()};
  const std::vector<View*> holders{viewButtonTournaments.get(), viewButtonGarage.get(), viewButtonMachine.get(),
                                   viewButtonShop.get()};
  for (int i = 0; i < 4; ++i) {
    if (selected[i]) selected[i]->setHidden(i != type);
    if (View* h = holders[i]) {
      Rect f = h->frame();
      // With type 0 the first holder sits at 2 and the others at 10; on an iPad these become 2.4
      // and 12.
      h->setFrame(Rect(f.minX(), (i == type ? kTabRaised : kTabLowered) * scale, f.width(), f.height()));
    }
  }
}

std::shared_ptr<ViewController> FestMainViewController::makeTournamentsCanvas() {
  // The list needs the tournaments the loading brought and the screens it opens; until then the
  // tab shows the titled, empty canvas.
  if (!*tournamentsSlot_ || !services_.screens) return nullptr;
  FestTournamentsCanvasIngredients in;
  in.stack = controllerStack_.get();
  in.client = festClient_.get();
  in.resourcesFactory = resourcesFactory_.get();
  in.tournamentsManager = tournamentsSlot_->get();
  in.screens = services_.screens.get();
  in.buttonSound = services_.buttonSound;
  std::weak_ptr<bool> alive = alive_;
  FestMainViewController* hub = this;
  // Looked up at each call and not captured, because a newly loaded catalogue replaces the popup
  // factory and the canvas may outlive the hub.
  auto popups = [alive, hub]() -> FestPopupFactory* {
    auto on = alive.lock();
    return on && *on ? hub->popupFactory_.get() : nullptr;
  };
  in.presentFillGasPopup = [popups](std::int64_t missingGas) {
    if (auto* p = popups()) p->presentFillGasPopup(missingGas);
  };
  in.presentGarageIsFullPopup = [popups] {
    if (auto* p = popups()) p->presentGarageIsFullPopup();
  };
  in.presentRequirementsNotMetPopup = [popups](const std::shared_ptr<TournamentRequirement>& requirement) {
    if (auto* p = popups()) p->presentRequirementsNotMetPopup(requirement);
  };
  in.updateTopHud = guarded([](FestMainViewController& h) { h.updateTopHud(); });
  in.raceServices.race = services_.race;
  in.raceServices.screens = services_.screens.get();
  in.raceServices.buttonSound = services_.buttonSound;
  // Answers from the hub's lifetime flag and not from the configuration's open state.
  in.raceServices.isFestOpen = [alive] {
    auto on = alive.lock();
    return on && *on;
  };
  in.raceServices.presentRubyOffer = [popups](ViewController& host, std::int64_t missing,
                                              std::function<void(std::int64_t)> done) {
    auto* p = popups();
    // Without a popup factory the caller is still answered, with 0 bought, so a race waiting for
    // the offer can go on.
    if (!p) {
      if (done) done(0);
      return;
    }
    p->presentRubyOffer(missing, [done](int bought) {
      if (done) done(bought);
    }, &host);
  };
  return FestCanvasFactory::createTournamentsCanvas(std::move(in));
}

std::shared_ptr<ViewController> FestMainViewController::makeRubyShopCanvas() {
  FestRubyShopIngredients in;
  in.stack = controllerStack_.get();
  in.client = festClient_.get();
  in.resourcesFactory = resourcesFactory_.get();
  in.store = rubyStore_;
  in.shop = services_.shop;
  in.paidEdition = services_.configs && services_.configs->paidEdition();
  in.buySound = services_.buySound;
  return FestCanvasFactory::createRubyShopCanvas(std::move(in));
}

// Replaces the shown canvas. Types outside the four tabs are ignored, which matters because the
// type can come straight from a button's tag.
void FestMainViewController::updateCanvasTo(int type) {
  if (type < FestCanvasTournaments || type > FestCanvasRubyShop) return;
  if (viewProgress) {
    viewProgress->setHidden(true);
    viewProgress->stopAnimation();
  }
  enableAllButtons();
  // The tab now shown is switched off, so pressing it again cannot rebuild its canvas.
  if (Button* tab = tabButtons()[static_cast<std::size_t>(type)]) tab->setEnabled(false);
  drawTabBar(type);
  if (labelExtraInfo_) labelExtraInfo_->setText("");
  auto canvas = type == FestCanvasTournaments ? makeTournamentsCanvas()
                : type == FestCanvasRubyShop   ? makeRubyShopCanvas()
                                               : nullptr;
  // The other two types, and a tournaments canvas that cannot be built yet, come from the general
  // factory call.
  if (!canvas) {
    canvas = FestCanvasFactory::createCanvasForType(type, controllerStack_.get(), festClient_.get(),
                                                    resourcesFactory_.get(), rubyStore_, labelExtraInfo_.get(),
                                                    viewXP.get(), popupFactory_.get());
  }
  if (controllerCanvas_) {
    if (controllerCanvas_->isViewLoaded()) controllerCanvas_->view().removeFromSuperview();
    // The old canvas leaves the stack before the stack is cleared and before the last pointer to
    // it may go.
    if (auto* old = dynamic_cast<FestStackedControllerProtocol*>(controllerCanvas_.get())) old->removeFromStack();
  }
  controllerCanvas_ = canvas;
  controllerStack_->clear();
  auto* stacked = dynamic_cast<FestStackedControllerProtocol*>(canvas.get());
  // Given before view() is first called below, so the tutorial is there when the canvas loads its
  // view.
  if (stacked) stacked->setTutorial(tutorial_.get());
  if (labelTitle_) labelTitle_->setText(stacked ? stacked->description() : "");
  View& v = canvas->view();
  Rect f = v.frame();
  v.setFrame(Rect(f.minX(), f.minY(), Utils::getScreenHeight(), viewCanvas_ ? viewCanvas_->bounds().height() : f.height()));
  if (viewCanvas_) {
    // The list is copied because removing a subview changes the original during the loop.
    const auto old = viewCanvas_->subviews();
    for (const auto& s : old) s->removeFromSuperview();
    viewCanvas_->addSubview(canvas->viewPointer());
  }
  // The machine may have arrived before this canvas existed; setupOfferWithTimer covers the
  // opposite order.
  if (machine_ && stacked) stacked->setupOffer(machine_->offer());
  updateTopHud();
  setLastCanvasType(type);
}

void FestMainViewController::bottomHudButtonPressed(int tag) {
  playButtonSound();
  // At step 3 of the tutorial only the special chest tab works. Others bring up a reminder on the
  // topmost screen, or on the hub when no screen is stacked.
  if (tutorial_->isOnTutorial() && tutorial_->currentStep() == 3 && tag != FestCanvasSpecialChest) {
    DVXAlertView::presentWarningWithTitle("Open chest", "The special chest has awesome prizes. Press OPEN to get it.",
                                          std::nullopt, controllerStack_->topmostController() ? *controllerStack_->topmostController() : *this);
    return;
  }
  updateCanvasTo(tag);
}

void FestMainViewController::backPressed() {
  playButtonSound();
  if (controllerStack_->empty()) {
    closeFest();
  } else {
    controllerStack_->popController();
  }
}

// Leaves the hub, in an order that matters: popups and store first, then the open state, the stack
// and the canvas, and the hub's own dismissal last. The saved canvas goes back to tournaments, so
// the next opening starts there.
void FestMainViewController::closeFest() {
  if (popupFactory_) popupFactory_->clear();
  // The configuration makes a new ruby store for the next opening's player, so the hub lets go
  // of this one while it still exists.
  if (rubyStore_) {
    rubyStore_->removeDelegate(this);
    if (resourcesFactory_) rubyStore_->removeDelegate(resourcesFactory_.get());
    // Set to null so that the destructor does not reach for the store again, as it may be gone by
    // then.
    rubyStore_ = nullptr;
  }
  if (services_.configs) services_.configs->setIsFestOpen(false);
  controllerStack_->clear();
  if (controllerCanvas_) {
    if (auto* canvas = dynamic_cast<FestStackedControllerProtocol*>(controllerCanvas_.get())) canvas->removeFromStack();
    if (controllerCanvas_->isViewLoaded()) controllerCanvas_->view().removeFromSuperview();
    controllerCanvas_.reset();
  }
  setLastCanvasType(FestCanvasTournaments);
  closePopups();
  if (services_.rewardedVideo) services_.rewardedVideo->removeRewardedVideoDelegate(this);
  // Dismisses only a hub that is on screen, was presented by someone and is not already going, so
  // a second call does not dismiss twice.
  if (isViewLoaded() && view().window() && !isBeingDismissed() && presentingViewController())
    presentingViewController()->dismissViewController(true);
}

void FestMainViewController::closePopupsWithCompletion(std::function<void()> completion) {
  // During the tutorial nothing is closed and `completion` is not called.
  if (tutorial_->isOnTutorial()) return;
  ViewController* presented = presentedViewController();
  if (presented && !presented->isBeingDismissed()) {
    // A popup frame and its content hold this hub until they are cleared, which their own close
    // does; one the hub closes is cleared here, or the three would keep each other alive.
    std::shared_ptr<ViewController> shown = presented->shared_from_this();
    auto* owned = dynamic_cast<FestOwnedControllerProtocol*>(presented);
    // Each dismissal calls the method again, so popups go one at a time. With one popup open, the
    // first pass dismisses and clears it, and the second finds none and runs `completion`.
    std::function<void()> next = guarded([completion](FestMainViewController& hub) {
      hub.closePopupsWithCompletion(completion);
    });
    dismissViewController(false, [shown, owned, next] {
      if (owned) owned->clear();
      next();
    });
    return;
  }
  if (completion) completion();
}

void FestMainViewController::dismissController(ViewController& controller, std::function<void()> callback) {
  ViewController* presenter = controller.presentingViewController();
  // A controller that nobody presents is already gone, so the callback runs at once and its caller
  // can continue.
  if (!presenter) {
    if (callback) callback();
    return;
  }
  presenter->dismissViewController(false, std::move(callback));
}

void FestMainViewController::setMachine(std::shared_ptr<MachineConfiguration> machine) {
  machine_ = std::move(machine);
  setupOfferWithTimer();
}

void FestMainViewController::stopOfferBanner() {
  if (viewMachineOffer) viewMachineOffer->setHidden(true);
  if (timerMachineOffer_) timerMachineOffer_->invalidate();
  timerMachineOffer_.reset();
}

// Can be called at any time: it stops the old banner and timer, then works out the state afresh.
// An offer of type 0 or without a start shows no banner, though the canvas is still told of it.
void FestMainViewController::setupOfferWithTimer() {
  stopOfferBanner();
  std::shared_ptr<FestMachineOffer> offer = machine_ ? machine_->offer() : nullptr;
  if (auto* canvas = dynamic_cast<FestStackedControllerProtocol*>(controllerCanvas_.get())) canvas->setupOffer(offer);
  if (!offer || offer->type() == 0 || !offer->startsAt()) return;
  auto tick = [alive = std::weak_ptr<bool>(alive_), this](platform::Timer&) {
    auto on = alive.lock();
    if (!on || !*on) return;
    if (!services_.configs || !services_.configs->isFestOpen() || !isViewLoaded() || !view().window()) return;
    setupOfferWithTimer();
  };
  const double start = *offer->startsAt();
  if (NSDateNtp::pastNTP(start)) {
    const std::optional<double> end = offer->expiresAt();
    // An offer without an end is treated like one that is over, since the banner has no time to
    // count down to.
    if (!end || NSDateNtp::pastNTP(*end)) {
      stopOfferBanner();
      return;
    }
    if (viewMachineOffer) viewMachineOffer->setHidden(false);
    if (labelMachineOfferExpiresAt)
      labelMachineOfferExpiresAt->setText(NSDateMissingFunctions::timeLeftString(*end, NSDateNtp::dateNTP()));
    // Fires once, and the tick comes back through this method to set the next one. So the text
    // changes each second, and the banner goes away by itself when the end has passed.
    timerMachineOffer_ = platform::Timer::scheduled(1.0, false, tick);
  } else {
    const double deviceNow = NetworkClock::shared().deviceClock().now();
    timerMachineOffer_ = platform::Timer::scheduled(start - deviceNow + 0.1, false, tick);
  }
}

void FestMainViewController::gemCountChanged(std::uint64_t gems) {
  if (labelGems) labelGems->setText(std::to_string(gems));
}

bool FestMainViewController::purchaseFinishedSucessfullyWithPlayer(const platform::Json&, const std::string&) {
  // Queued on the main queue, so the display is refreshed after the store's call has returned, and
  // not at all if the hub has gone by then.
  platform::DispatchQueue::main().async(guarded([](FestMainViewController& hub) { hub.updateTopHud(); }));
  return true;
}

void FestMainViewController::addCatalogueObserver(
    const void* key, std::function<void(const std::shared_ptr<FestResourcesFactory>&)> observer) {
  // The key stands for the observer: registering again under the same key replaces the earlier
  // function, and the same pointer removes it.
  catalogueObservers_[key] = std::move(observer);
}

void FestMainViewController::removeCatalogueObserver(const void* key) { catalogueObservers_.erase(key); }

// Shows the tutorial's next part. Steps with popups get an overlay above everything; the others
// only move the hub to the right canvas. Nothing happens during an error or without a catalogue,
// which the overlay needs.
void FestMainViewController::doTutorial() {
  if (showingError_ || !resourcesFactory_ || !tutorial_ || !tutorial_->isOnTutorial()) return;
  if (tutorial_->shouldShowTutorialPopups()) {
    // At the second step the first step's overlay is still open and carries on.
    if (presentedViewController()) return;
    auto overlay = std::make_shared<FestTutorialViewController>(tutorial_.get(), resourcesFactory_.get());
    overlay->setButtonSound(services_.buttonSound);
    overlay->setPrizeSceneServices(FestPrizeSceneServices::ofHub(this));
    controllerStack_->showOnTopControllerWithTransparency(overlay);
    return;
  }
  doTutorialSpinMachineStep();
}

void FestMainViewController::doTutorialSpinMachineStep() {
  if (showingError_ || !tutorial_ || !tutorial_->isOnTutorial()) return;
  // Step 3 opens the special chest. Step 5 returns to the tournaments and then advances; the
  // canvas is changed first, so it is set up while the tutorial is still at step 5.
  if (tutorial_->currentStep() == 3) {
    updateCanvasTo(FestCanvasSpecialChest);
  } else if (tutorial_->currentStep() == 5) {
    updateCanvasTo(FestCanvasTournaments);
    tutorial_->increaseStep();
  }
}

}  // namespace velkor
