/*
 * Shows the player's tournaments as a horizontal row of cards and handles what the cards' buttons
 * ask for. Entering the window starts a download; once the view is loaded and the lists have
 * arrived, allTasksCompleted() rebuilds the sorted list, arms a timer for the next tournament end
 * and reloads the cards. Joining runs from pressedJoin() through a popup, joinTournament(), the
 * bike selection and bikeSelected() to finishJoin(), with joinCandidate_ carrying the tournament
 * between the steps. Removal from the stack clears the stack pointer and the task barrier, so
 * results that arrive later change nothing on screen.
 */
#include "fest/hub/FestCanvasTournamentViewController.hpp"

#include <algorithm>

#include "common/DVXAlertView.hpp"
#include "common/NSDateNtp.hpp"
#include "common/UIViewPositioning.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestCache.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentDescription.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/hub/FestAppearanceWatch.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/TournamentCardImageCache.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
constexpr const char* kTaskLoadView = "loadView";
constexpr const char* kTaskDownload = "downloadTournaments";
// The card's own size in its phone file; the canvas scales it to its height.
constexpr double kCardWidth = 200, kCardHeight = 240;
}  // namespace

// The two tasks can finish in either order: viewDidLoad() reports the first, a successful download
// the second. This object is the barrier's delegate and gets allTasksCompleted().
FestCanvasTournamentViewController::FestCanvasTournamentViewController(FestTournamentsCanvasIngredients ingredients)
    : c_(std::move(ingredients)),
      tasks_(std::make_unique<TaskBarrier>(std::vector<std::string>{kTaskLoadView, kTaskDownload}, this)) {}

// Cards still on screen get no didEndDisplayingCell() call from here, so their beginDisplaying()
// is balanced by hand.
FestCanvasTournamentViewController::~FestCanvasTournamentViewController() {
  if (tournamentEndedTimer_) tournamentEndedTimer_->invalidate();
  if (collectionView_) {
    for (const auto& cell : collectionView_->visibleCells()) {
      if (auto* card = dynamic_cast<TournamentCard*>(cell.get())) card->endDisplaying();
    }
  }
}

void FestCanvasTournamentViewController::loadView() {
  auto v = View::make<View>(Rect(0, 0, 480, 222));
  v->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  collectionView_ = View::make<CollectionView>(v->bounds());
  collectionView_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  collectionView_->setBackgroundColor(Color::clear());
  collectionView_->layout.scrollDirection = CollectionViewFlowLayout::Direction::Horizontal;
  collectionView_->layout.invalidatesOnBoundsChange = true;
  v->addSubview(collectionView_);
  setView(v);
  std::weak_ptr<bool> alive = alive_;
  // The hub's canvas gets its appearance calls from this watch on the root view. The view may
  // outlast the controller, hence the weak flag tested before any member is touched.
  FestAppearanceWatch::watch(*v, [this, alive](bool inWindow) {
    if (alive.expired()) return;
    if (inWindow) {
      viewWillAppear(false);
    } else {
      viewWillDisappear(false);
    }
  });
}

void FestCanvasTournamentViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  tasks_->taskDone(kTaskLoadView);
  collectionView_->registerInterface(TournamentCard::kInterfaceName, TournamentCard::kReuseIdentifier);
  collectionView_->setDataSource(this);
  collectionView_->setCollectionDelegate(this);
}

void FestCanvasTournamentViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  downloadTournaments();
}

// Stops the end timer while the canvas is out of its window. Coming back starts a new download,
// and the reload that follows arms a fresh timer.
void FestCanvasTournamentViewController::viewWillDisappear(bool animated) {
  UIImageShadow::clearCache();
  if (tournamentEndedTimer_) tournamentEndedTimer_->invalidate();
  BaseViewController::viewWillDisappear(animated);
}

// Cuts the canvas off while it may still be referenced elsewhere. With the stack null, hub()
// returns null and warnings and popups are skipped; with tasks_ gone, a download that finishes
// later is not reported to the barrier.
void FestCanvasTournamentViewController::removeFromStack() {
  removedFromStack_ = true;
  c_.stack = nullptr;
  tasks_.reset();
  if (tournamentEndedTimer_) tournamentEndedTimer_->invalidate();
  tournamentEndedTimer_.reset();
  if (collectionView_) {
    for (const auto& cell : collectionView_->visibleCells()) {
      if (auto* card = dynamic_cast<TournamentCard*>(cell.get())) card->endDisplaying();
    }
  }
}

ViewController* FestCanvasTournamentViewController::hub() const {
  return c_.stack && c_.stack->mainController() ? &c_.stack->mainController()->hubController() : nullptr;
}

void FestCanvasTournamentViewController::downloadTournaments() {
  if (c_.stack) c_.stack->showMainLoading();
  if (!c_.tournamentsManager) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // One download runs at a time; a call made meanwhile relies on the result of the running one.
    if (downloadInProgress_) return;
    downloadInProgress_ = true;
  }
  std::weak_ptr<bool> alive = alive_;
  c_.tournamentsManager->downloadTournamentsWithCompletion([this, alive](bool succeeded) {
    if (alive.expired()) return;
    {
      // The flag is cleared on failure too, or no later download could start. The lock is released
      // before taskDone(), because the mutex is not recursive and code reached from there may call
      // downloadTournaments() again.
      std::lock_guard<std::mutex> guard(lock_);
      downloadInProgress_ = false;
    }
    if (succeeded && tasks_) tasks_->taskDone(kTaskDownload);
  });
}

void FestCanvasTournamentViewController::allTasksCompleted() {
  if (removedFromStack_) return;
  reloadTournaments();
  if (c_.stack) c_.stack->dismissMainLoading();
  if (collectionView_) {
    const double h = collectionView_->bounds().height();
    // Scales the card to the canvas height and keeps its proportions: a height of 300 gives 300 /
    // 240 = 1.25 and a 250 by 300 card. A height of 0, before layout, falls back to the card's own
    // size.
    const double k = h > 0 ? h / kCardHeight : 1;
    collectionView_->layout.itemSize = {kCardWidth * k, kCardHeight * k};
    collectionView_->reloadData();
  }
}

// Rebuilds the list in display order: unclaimed, then active, then available tournaments. The
// flags userHasBike and bikeInUse are written into the manager's shared descriptions, and the
// grouping below reads them, so they must be set first. Without a manager or factory the list
// stays empty.
void FestCanvasTournamentViewController::reloadTournaments() {
  tournaments_.clear();
  if (!c_.tournamentsManager || !c_.resourcesFactory) return;
  const auto& factory = *c_.resourcesFactory;
  const auto& player = factory.player();
  std::vector<std::shared_ptr<FestBike>> owned;
  std::set<std::string> ownedIds;
  if (player) {
    for (const auto& [id, bike] : player->bikes) {
      owned.push_back(bike);
      ownedIds.insert(id);
      // A bike is known by its map key and, if it has one, its uid; both are collected so that an
      // active tournament's bikeInUseId matches either.
      if (bike->uid()) ownedIds.insert(*bike->uid());
    }
  }
  const auto free = factory.availableBikes();
  const auto listOf = [](const std::optional<List>& list) { return list ? *list : List{}; };
  const List available = listOf(c_.tournamentsManager->available());
  const List active = listOf(c_.tournamentsManager->active());
  const List unclaimed = listOf(c_.tournamentsManager->unclaimed());
  for (const auto& t : available) {
    t->userHasBike = !t->selectSuitableBikes(owned, factory).empty();
    // In use means that some owned bike suits the tournament but none of the currently available
    // ones does.
    t->bikeInUse = t->userHasBike && t->selectSuitableBikes(free, factory).empty();
  }
  for (const auto& t : active) t->userHasBike = ownedIds.count(t->bikeInUseId) > 0;
  tournaments_ = unclaimed;
  tournaments_.insert(tournaments_.end(), active.begin(), active.end());
  // Three passes keep the manager's order inside each group: ready to join, suitable bike busy, no
  // suitable bike. If A has no bike, B and D are ready and C is busy, the order A, B, C, D becomes
  // B, D, C, A.
  for (int group = 0; group < 3; ++group) {
    for (const auto& t : available) {
      const bool in = group == 0 ? (t->userHasBike && !t->bikeInUse)
                                 : group == 1 ? (t->userHasBike && t->bikeInUse) : !t->userHasBike;
      if (in) tournaments_.push_back(t);
    }
  }
  updateEndOfTournamentTimer();
}

// Finds the delay until the next tournament end, or nothing if no end lies ahead. The extra second
// makes the timer fire just after the end, not on it: ends in 40 and 90 seconds give 41. One that
// ended 5 seconds ago gives -4 and is skipped, so it cannot cause an endless string of immediate
// downloads.
std::optional<double> FestCanvasTournamentViewController::endTimerSeconds(const List& tournaments) {
  std::optional<double> best;
  for (const auto& t : tournaments) {
    if (!t->expiresAt) continue;
    const double seconds = NSDateNtp::timeIntervalSinceNTPNow(*t->expiresAt) + 1;
    if (seconds > 0 && (!best || seconds < *best)) best = seconds;
  }
  // A distant end is cut to the maximum; the timer then fires early, and the reload after its
  // download works out the remaining delay anew.
  if (best) best = std::min(*best, kMaxEndTimerSeconds);
  return best;
}

void FestCanvasTournamentViewController::updateEndOfTournamentTimer() {
  // The old timer must be stopped before the new one is made, and also when no end lies ahead;
  // otherwise both could start downloads.
  if (tournamentEndedTimer_) tournamentEndedTimer_->invalidate();
  tournamentEndedTimer_.reset();
  const auto seconds = endTimerSeconds(tournaments_);
  if (!seconds) return;
  std::weak_ptr<bool> alive = alive_;
  tournamentEndedTimer_ = platform::Timer::scheduled(*seconds, false, [this, alive](platform::Timer&) {
    if (!alive.expired() && !removedFromStack_) downloadTournaments();
  });
}

bool FestCanvasTournamentViewController::hasUnclaimed() const {
  if (!c_.tournamentsManager) return false;
  const auto& unclaimed = c_.tournamentsManager->unclaimed();
  if (unclaimed && !unclaimed->empty()) return true;
  if (const auto& active = c_.tournamentsManager->active()) {
    for (const auto& t : *active) {
      // An active tournament whose end has passed counts as unclaimed too, since the downloaded
      // lists may not have moved it yet. The comparison uses network time, not the device clock.
      if (t->expiresAt && NSDateNtp::pastNTP(*t->expiresAt)) return true;
    }
  }
  return false;
}

bool FestCanvasTournamentViewController::garageFull() const {
  return c_.resourcesFactory && c_.resourcesFactory->player() && c_.resourcesFactory->player()->slotsFull();
}

void FestCanvasTournamentViewController::warn(const std::string& title, const std::string& message) {
  if (ViewController* h = hub()) DVXAlertView::presentWarningWithTitle(title, message, std::nullopt, *h);
}

// Runs the checks in a fixed order and stops at the first that fails: stamina, garage slots,
// uncollected prizes. A null tournament means the remembered candidate, so a join stopped for lack
// of stamina can be repeated without naming it again.
void FestCanvasTournamentViewController::pressedJoin(const std::shared_ptr<TournamentDescription>& tournament) {
  const auto t = tournament ? tournament : joinCandidate_;
  if (!t || !c_.resourcesFactory || !c_.resourcesFactory->player()) return;
  const auto& player = *c_.resourcesFactory->player();
  if (!player.canAffordTournamentWithFee(t->staminaFee)) {
    joinCandidate_ = t;
    if (c_.presentFillGasPopup) {
      // Passes on the missing amount: a fee of 30 with 12 stamina gives 18. Both values are made
      // signed before the subtraction.
      c_.presentFillGasPopup(static_cast<std::int64_t>(t->staminaFee) - static_cast<std::int64_t>(player.stamina()));
    }
    return;
  }
  if (player.slotsFull()) {
    if (c_.presentGarageIsFullPopup) c_.presentGarageIsFullPopup();
    return;
  }
  if (hasUnclaimed()) {
    warn("Prizes to collect", "Please enter Check Results and collect your prizes before joining this tournament");
    return;
  }
  ViewController* h = hub();
  if (!h || !c_.screens) return;
  JoinPopupValues v;
  v.requirement = t->requirement;
  v.expireDate = t->expiresAt;
  v.worldName = t->name;
  v.staminaCost = static_cast<std::int32_t>(t->staminaFee);
  v.factory = c_.resourcesFactory;
  v.delegate = this;
  // A reward in the description names one particular bike type, shown with its picture and the
  // special event's end; without one the popup gets just the prize category.
  if (t->reward) {
    const std::string type = (*t->reward)["bike_id"].stringValue();
    // The catalogue's name is the bike's own text, never a format.
    v.prizeName = c_.resourcesFactory->nameForBikeType(type).value_or("") + " (bike or part)";
    v.prizeImage = FestBike::imageForType(type);
    v.specialEndDate = t->specialEventEndDate;
  } else {
    v.prizeCategory = t->prizeCategoryWithCatalog(*c_.resourcesFactory);
  }
  std::weak_ptr<bool> alive = alive_;
  // The block holds its own reference to the tournament, so a list reload while the popup is open
  // cannot take it away.
  v.joinBlock = [this, alive, t] {
    if (!alive.expired()) joinTournament(t);
  };
  h->presentViewController(c_.screens->makeJoinPopup(std::move(v)), false);
}

void FestCanvasTournamentViewController::joinTournament(const std::shared_ptr<TournamentDescription>& tournament) {
  ViewController* h = hub();
  if (!h || !c_.screens || !tournament) return;
  // The join popup is dismissed first so that the bike selection can be presented over the hub.
  if (h->presentedViewController()) h->dismissViewController(false);
  joinCandidate_ = tournament;
  // Copies the active tournaments' bike ids and ends. The selectors below capture these copies, so
  // a later download does not alter them while the selection is open.
  std::set<std::string> inUse;
  std::vector<std::pair<std::string, double>> ends;
  if (c_.tournamentsManager && c_.tournamentsManager->active()) {
    for (const auto& t : *c_.tournamentsManager->active()) {
      inUse.insert(t->bikeInUseId);
      ends.emplace_back(t->bikeInUseId, t->expiresAt.value_or(0));
    }
  }
  auto* factory = c_.resourcesFactory;
  const auto requirement = tournament->requirement;
  // Without a factory or a requirement no bike suits. The factory is captured as a plain pointer
  // and must outlive the selectors.
  const auto suits = [factory, requirement](const FestBike& bike) {
    return factory && requirement && requirement->satisfiedByBike(bike, *factory);
  };
  BikeSelectionValues v;
  v.client = c_.client;
  v.resources = factory;
  v.delegate = this;
  // The two selectors split the suitable bikes by use, so no bike falls into both and an
  // unsuitable one falls into neither.
  v.availableBikeSelector = [suits, inUse](const FestBike& bike) {
    return suits(bike) && !inUse.count(bike.uid().value_or(""));
  };
  v.bikeInUseSelector = [suits, inUse](const FestBike& bike) {
    return suits(bike) && inUse.count(bike.uid().value_or("")) > 0;
  };
  // Gives the moment the bike's tournament ends, not the seconds left. It is 0 if that tournament
  // has no end and empty if the bike is in no active tournament.
  v.bikeTimeToFinishMap = [ends](const FestBike& bike) -> std::optional<double> {
    for (const auto& [id, end] : ends) {
      if (id == bike.uid().value_or("")) return end;
    }
    return std::nullopt;
  };
  bikeSelection_ = c_.screens->makeBikeSelection(std::move(v));
  // The hub may still be ending the popup's dismissal; the presentation then follows it.
  h->presentViewController(bikeSelection_->viewController(), false);
}

void FestCanvasTournamentViewController::bikeSelected(const std::shared_ptr<FestBike>& bike) {
  if (!joinCandidate_ || !c_.client || !bike) return;
  if (c_.stack) c_.stack->showMainLoading();
  // The cached tournament lists are dropped before the request, because a join changes them.
  c_.client->invalidateCacheGroup(kFestCacheTournamentLists);
  std::weak_ptr<bool> alive = alive_;
  joinCandidate_->subscribeWithFestClient(
      *c_.client, bike->type(), bike->uid().value_or(""),
      [this, alive] {
        // Success carries no status of its own, so it is passed on as 200, the value finishJoin()
        // tests for.
        if (!alive.expired()) finishJoin(200);
      },
      [this, alive](long status) {
        if (!alive.expired()) finishJoin(status);
      });
}

void FestCanvasTournamentViewController::finishJoin(long status) {
  // This local reference is used throughout the method and keeps the tournament alive even if the
  // member changes during the calls below.
  const auto tournament = joinCandidate_;
  if (tournament && c_.resourcesFactory) {
    FestEvents::increaseCountForKey("numberOfJoinedTournaments");
    const int category = tournament->prizeCategoryWithCatalog(*c_.resourcesFactory);
    FestEvents::sendOneTimeEvent("JoinedTournamentPrize_" + std::to_string(category), 2);
    FestEvents::sendOneTimeEvent(
        "JoinedTournament_" + FestEvents::convertIntToRange(FestEvents::counterForKey("numberOfJoinedTournaments")), 2);
  }
  if (c_.stack) c_.stack->dismissMainLoading();
  ViewController* h = hub();
  // Dismisses just the bike selection; if the hub is presenting something else by now, that stays.
  if (h && bikeSelection_ && h->presentedViewController() == bikeSelection_->viewController().get()) {
    h->dismissViewController(false);
  }
  if (c_.resourcesFactory && c_.client) c_.resourcesFactory->refreshPlayerWithClient(*c_.client);
  if (status != 200) {
    if (c_.client) c_.client->invalidateCacheGroup(kFestCacheTournament);
    downloadTournaments();
    if (bikeSelection_) bikeSelection_->hideActivityIndicator();
    warn("Connection problem", "There was an error processing the request");
  } else if (tournament && c_.resourcesFactory) {
    auto* player = c_.resourcesFactory->player().get();
    if (c_.analytics) {
      const std::string requirement =
          tournament->requirement ? tournament->requirement->descriptionWithResourcesFactory(*c_.resourcesFactory) : "";
      c_.analytics->festJoinTournamentCategory(tournament->category, platform::PlistValue(requirement),
                                               tournament->trackNames);
      const auto fee = static_cast<int>(tournament->staminaFee);
      // Computed before spendStaminaWithFee() below, so the fee is subtracted here: 50 stamina and
      // a fee of 20 report a change of -20 and 30 left. With the order swapped the fee would be
      // taken off twice in the report.
      const int after = player ? static_cast<int>(player->stamina()) - fee : -fee;
      c_.analytics->staminaChange(0, -fee, after);
    }
    if (player) player->spendStaminaWithFee(tournament->staminaFee);
    if (c_.updateTopHud) c_.updateTopHud();
    // The details take this canvas's place in the stack instead of being pushed on top. If they
    // cannot be made, the list is downloaded again.
    if (auto details = makeTournamentDetails(tournament, false); details && c_.stack) {
      c_.stack->replaceController(std::move(details));
    } else {
      downloadTournaments();
    }
  }
  // Cleared last, since the steps above still compare with and dismiss the selection.
  bikeSelection_.reset();
  joinCandidate_.reset();
}

// A race can win a prize, so a full garage is checked first and uncollected prizes second; both
// stop the player before the details open.
void FestCanvasTournamentViewController::pressedRace(const std::shared_ptr<TournamentDescription>& tournament) {
  if (garageFull()) {
    if (c_.presentGarageIsFullPopup) c_.presentGarageIsFullPopup();
    return;
  }
  if (hasUnclaimed()) {
    warn("Prizes to collect", "Please enter Check Results and collect your prizes before joining this tournament");
    return;
  }
  if (auto details = makeTournamentDetails(tournament, false); details && c_.stack) c_.stack->pushController(std::move(details));
}

// Uncollected prizes are not a bar here, as they are in pressedRace(): its warning sends the
// player to the results, and the same check would close that way.
void FestCanvasTournamentViewController::pressedResults(const std::shared_ptr<TournamentDescription>& tournament) {
  if (garageFull()) {
    if (c_.presentGarageIsFullPopup) c_.presentGarageIsFullPopup();
    return;
  }
  if (auto details = makeTournamentDetails(tournament, true); details && c_.stack) c_.stack->pushController(std::move(details));
}

// Builds the details screen for racing, for results and for a finished join. It returns null
// without a screen factory or a tournament, so callers test the result before using the stack.
ViewController::Ptr FestCanvasTournamentViewController::makeTournamentDetails(
    const std::shared_ptr<TournamentDescription>& tournament, bool scrollToResults) {
  if (!c_.screens || !tournament) return nullptr;
  TournamentDetailsValues v;
  v.client = c_.client;
  v.controllerStack = c_.stack;
  v.resourcesFactory = c_.resourcesFactory;
  v.tournamentsManager = c_.tournamentsManager;
  v.tournamentDescription = tournament;
  v.delegate = this;
  // Not owned: the hub's analytics outlive the screens it opens.
  v.analytics = std::shared_ptr<VelkorAnalytics>(std::shared_ptr<VelkorAnalytics>(), c_.analytics);
  v.buttonSound = c_.buttonSound;
  v.scrollToResults = scrollToResults;
  v.raceServices = std::make_shared<const FestRaceServices>(c_.raceServices);
  return c_.screens->makeTournamentDetails(std::move(v));
}

void FestCanvasTournamentViewController::pressedUnmetReqs(const std::shared_ptr<TournamentDescription>& tournament) {
  if (tournament && c_.presentRequirementsNotMetPopup) c_.presentRequirementsNotMetPopup(tournament->requirement);
}

void FestCanvasTournamentViewController::tournamentDescriptionExpired(const std::shared_ptr<TournamentDescription>&) {
  // The cached lists still hold the expired tournament, so they are dropped before the download.
  if (c_.client) c_.client->invalidateCacheGroup(kFestCacheTournamentLists);
  downloadTournaments();
}

void FestCanvasTournamentViewController::removePopup() {
  if (ViewController* h = hub()) h->dismissViewController(false);
}

// Takes over a new position from the details screen without a download. An unchanged position is
// skipped, so neither the cache nor the cards are touched for it.
void FestCanvasTournamentViewController::onTournamentDetailsWithId(const std::string& tournamentId,
                                                                   std::int32_t updatedPlayerPosition) {
  for (const auto& t : tournaments_) {
    if (t->uid != tournamentId || t->playerPosition == static_cast<std::uint64_t>(updatedPlayerPosition)) continue;
    // The stored position is unsigned while the argument is signed: -1 is stored as the largest
    // 64-bit value, and the cast in cellForItem() turns it back into -1. The comparison above uses
    // the same cast, so the two agree.
    t->playerPosition = static_cast<std::uint64_t>(updatedPlayerPosition);
    if (c_.client) c_.client->invalidateCacheGroup(kFestCacheTournamentLists);
    if (!collectionView_) return;
    for (const auto& cell : collectionView_->visibleCells()) {
      auto* card = dynamic_cast<TournamentCard*>(cell.get());
      // Cells are reused, so the card is matched by its present tournament and not by its place in
      // the row.
      if (card && card->tournament() && card->tournament()->uid == tournamentId) card->updatePosition(updatedPlayerPosition);
    }
    return;
  }
}

int FestCanvasTournamentViewController::numberOfItems(CollectionView&, int) {
  return static_cast<int>(tournaments_.size());
}

std::shared_ptr<CollectionViewCell> FestCanvasTournamentViewController::cellForItem(CollectionView& view,
                                                                                   IndexPath indexPath) {
  // One image cache, made with the first cell, is shared by all the cards.
  if (!imageCache_) imageCache_ = std::make_shared<TournamentCardImageCache>();
  auto cell = view.dequeueReusableCell(TournamentCard::kReuseIdentifier, indexPath);
  auto* card = dynamic_cast<TournamentCard*>(cell.get());
  if (!card) return cell;
  const auto index = static_cast<std::size_t>(indexPath.item());
  // An index beyond the current list leaves the cell without a new setup instead of reading past
  // the end.
  if (index < tournaments_.size() && c_.resourcesFactory) {
    const auto& t = tournaments_[index];
    TournamentCard::Setup s;
    s.position = static_cast<std::int32_t>(t->playerPosition);
    s.stars = t->prizeCategoryWithCatalog(*c_.resourcesFactory);
    s.timeToFinish = t->expiresAt;
    s.delegate = this;
    s.requirement = t->requirement;
    s.userJoined = t->userJoined;
    s.userHasBike = t->userHasBike;
    s.bikeInUse = t->bikeInUse;
    s.description = t;
    s.staminaCost = static_cast<std::int32_t>(t->staminaFee);
    s.resourcesFactory = c_.resourcesFactory;
    s.imageCache = imageCache_;
    s.buttonSound = c_.buttonSound;
    card->setup(std::move(s));
  }
  // Pairs with endDisplaying(), which is called when the cell leaves the screen, on removal from
  // the stack and in the destructor.
  card->beginDisplaying();
  return cell;
}

void FestCanvasTournamentViewController::didEndDisplayingCell(CollectionView&, CollectionViewCell& cell, IndexPath) {
  if (auto* card = dynamic_cast<TournamentCard*>(&cell)) card->endDisplaying();
}

}  // namespace velkor
