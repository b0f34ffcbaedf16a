/*
 * Loads one tournament and keeps two side-by-side pages, tracks and results, in step with it.
 * Appearing starts downloadTournament; its reply goes through takeDetails into onTournamentReady,
 * which sets up and redraws both pages and arms a timer for the end of the tournament. When that
 * time comes, onTournamentExpired drops the cached data, redraws the results and may offer to
 * scroll to them. Replies, timers and delayed blocks capture a weak alive_ token next to this and
 * return when it has expired. After removeFromStack the controller stack is null, so hub() is null
 * and festOpen() false, which stops further downloads.
 */
#include "fest/screens/TournamentDetailsViewController.hpp"

#include <cmath>

#include "common/DVXAlertView.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "common/NSDateNtp.hpp"
#include "common/Utils.hpp"
#include "fest/FestCache.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestRewardClaimer.hpp"
#include "fest/TournamentDescription.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/hub/FestAppearanceWatch.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestPlayerLevelUpAnimationViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/TournamentDetailsPositionView.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Shared by all details screens, so leaving a tournament and opening another does not reset the
// spacing between real refreshes.
double lastRefresh = 0;
constexpr double kWidthSlack = 2.22e-16;
constexpr double kPositionRedrawDelay = 0.5;
constexpr double kScrollToResultsSeconds = 0.3;
}  // namespace

double TournamentDetailsViewController::lastRefreshTime() { return lastRefresh; }
void TournamentDetailsViewController::setLastRefreshTime(double time) { lastRefresh = time; }

TournamentDetailsViewController::TournamentDetailsViewController(TournamentDetailsValues values)
    : values_(std::move(values)), scrollToResults_(values_.scrollToResults) {
  registerFestScreens();
}

// The timer, the observer and the mediator can outlive the screen, so they are stopped or told
// here.
TournamentDetailsViewController::~TournamentDetailsViewController() {
  if (timerEndOfTournament_) timerEndOfTournament_->invalidate();
  if (tracksView_) tracksView_->invalidateTimer();
  if (observing_) platform::NotificationCenter::defaultCenter().removeObserver(this);
  if (raceMediator_) raceMediator_->tournamentDetailsRemoved();
}

void TournamentDetailsViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("scrollView", scrollView);
  b.outlet("pageControl", pageControl);
}

FestStackHost* TournamentDetailsViewController::hub() const {
  return values_.controllerStack ? values_.controllerStack->mainController() : nullptr;
}

// Also false without a hub, which lets callers use it as their check that the stack is still
// there.
bool TournamentDetailsViewController::festOpen() const {
  const FestStackHost* h = hub();
  return h && h->isFestOpen();
}

bool TournamentDetailsViewController::inWindow() const { return isViewLoaded() && const_cast<TournamentDetailsViewController*>(this)->view().window(); }

void TournamentDetailsViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  std::weak_ptr<bool> alive = alive_;
  // Appearance follows the view's entry into and exit from a window. Both appear steps run back to
  // back on entry, so viewWillAppear has already started the download when viewDidAppear hands the
  // details on.
  FestAppearanceWatch::watch(view(), [this, alive](bool inWindow) {
    if (alive.expired()) return;
    if (inWindow) {
      viewWillAppear(false);
      viewDidAppear(false);
    } else {
      viewWillDisappear(false);
    }
  });
  if (pageControl) {
    pageControl->setNumberOfPages(2);
    pageControl->addTarget([this](Control&) { pageChanged(); }, ControlEventValueChanged, "pageChanged:");
  }
  buildContent();
}

// The content is two pages wide, each page as wide as getScreenHeight(). Pages narrower than that
// are centred in their halves; the page pointers kept here point into contentView_, which owns the
// views.
void TournamentDetailsViewController::buildContent() {
  contentView_ = InterfaceLoader::load(kContentInterfaceName, nullptr);
  View& content = *contentView_;
  const double w = 2.0 * Utils::getScreenHeight();
  const auto pages = content.subviews();
  if (content.frame().width() < w - kWidthSlack && pages.size() >= 2) {
    const Rect a = pages[0]->frame(), b = pages[1]->frame();
    // The free width is split into four equal margins, one on either side of each page. With w =
    // 1136 and two pages of 480, m is 44: the first page spans 44 to 524 and the second starts at
    // 3 * 44 + 480 = 612 and ends at 1092.
    const double m = (w - a.width() - b.width()) / 4;
    pages[0]->setFrame(Rect(m, a.minY(), a.width(), a.height()));
    pages[1]->setFrame(Rect(3 * m + a.width(), b.minY(), b.width(), b.height()));
  }
  content.setFrame(Rect(0, 0, w, content.frame().height()));
  for (const auto& page : pages) {
    // The pages are told apart by type, so their order in the interface file matters for the
    // layout above but not here.
    if (auto* tracks = dynamic_cast<TournamentDetailsTracksView*>(page.get())) tracksView_ = tracks;
    if (auto* position = dynamic_cast<TournamentDetailsPositionView*>(page.get())) positionView_ = position;
  }
  if (tracksView_) tracksView_->loadContents();
  if (positionView_) {
    positionView_->loadContents();
    std::weak_ptr<bool> alive = alive_;
    TournamentDetailsPositionView::Services services;
    services.buttonSound = values_.buttonSound;
    // Takes the address of the member and not its value, so that showLevelUp sees the null written
    // by removeFromStack and goes straight to done().
    FestControllerStack** stack = &values_.controllerStack;
    services.isFestOpen = [this, alive] { return !alive.expired() && festOpen(); };
    services.showLevelUp = [stack, sound = values_.buttonSound](std::int32_t level, std::function<void()> done) {
      if (!*stack) return done();
      FestControllerStack& s = **stack;
      // The dismiss callback has to exist before the controller it dismisses, so it reads the
      // controller from this holder, filled right after construction. The inner pointer is weak
      // because the controller keeps the callback, and a strong one would make the two own each
      // other.
      std::shared_ptr<std::weak_ptr<ViewController>> shown = std::make_shared<std::weak_ptr<ViewController>>();
      auto levelUp = std::make_shared<FestPlayerLevelUpAnimationViewController>(
          1, static_cast<std::uint64_t>(std::max(level, 0)),
          [shown, done] {
            auto controller = shown->lock();
            if (!controller) return done();
            controller->dismissViewController(false, done);
          },
          sound);
      *shown = levelUp;
      s.showOnTopControllerWithTransparency(levelUp);
    };
    positionView_->setServices(std::move(services));
  }
  if (scrollView) {
    scrollView->addSubview(contentView_);
    scrollView->setContentSize(content.frame().size);
    scrollView->setDelegate(this);
  }
  // Keeps the empty slots and the title out of sight until updateOutlets has details to show.
  if (tracksView_) tracksView_->setOutletsHidden(true);
}

void TournamentDetailsViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // Guards against a second registration if the screen appears twice without disappearing in
  // between.
  if (!observing_) {
    observing_ = true;
    std::weak_ptr<bool> alive = alive_;
    platform::NotificationCenter::defaultCenter().addObserver(this, kWillEnterForeground, nullptr,
                                                              [this, alive](const platform::Notification&) {
                                                                if (!alive.expired()) appWillEnterForeground();
                                                              });
  }
  if (tracksView_) tracksView_->setupUpdateLabel();
  downloadTournament();
}

// Passes on whatever is held at this point, which is null while the first download is still
// running; onTournamentReady hands the details over again when they arrive.
void TournamentDetailsViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (tracksView_) tracksView_->updateTournamentDetails(tournamentDetails_);
  if (positionView_) positionView_->updateTournamentDetails(tournamentDetails_);
}

void TournamentDetailsViewController::viewWillDisappear(bool animated) {
  if (FestStackHost* h = hub()) h->hideDeltaXP();
  // The next appearance arms this timer again through downloadTournament and onTournamentReady.
  // The countdown of the tracks page is not stopped here, so the race mediator still gets the time
  // left.
  if (timerEndOfTournament_) timerEndOfTournament_->invalidate();
  timerEndOfTournament_.reset();
  if (observing_) {
    observing_ = false;
    platform::NotificationCenter::defaultCenter().removeObserver(this);
  }
  BaseViewController::viewWillDisappear(animated);
}

void TournamentDetailsViewController::removeFromStack() {
  if (tracksView_) tracksView_->invalidateTimer();
  // Has to come before controllerStack is cleared, since hub() reaches the hub through it.
  if (FestStackHost* h = hub()) h->hideDeltaXP();
  removedFromStack_ = true;
  values_.controllerStack = nullptr;
  if (raceMediator_) raceMediator_->tournamentDetailsRemoved();
}

void TournamentDetailsViewController::warn(const std::string& message) {
  if (FestStackHost* h = hub()) DVXAlertView::presentWarningWithTitle("Connection error", message, std::nullopt, h->hubController());
}

// Later replies update the same object in place, so the pages and a race mediator that share it
// see the new values. Only the first reply creates one.
void TournamentDetailsViewController::takeDetails(const platform::Json& tournament) {
  if (tournamentDetails_) {
    tournamentDetails_->updateWithDictionary(tournament);
  } else {
    tournamentDetails_ = TournamentDetails::tournamentDetailsWithDictionary(tournament);
  }
}

// Tells the delegate the player's current place; without a player the place is looked up for an
// empty id.
void TournamentDetailsViewController::reportPosition() {
  if (!festOpen() || removedFromStack_ || !values_.delegate || !tournamentDetails_) return;
  const auto& player = values_.resourcesFactory ? values_.resourcesFactory->player() : nullptr;
  values_.delegate->onTournamentDetailsWithId(
      tournamentDetails_->uid(),
      static_cast<std::int32_t>(tournamentDetails_->positionForPlayer(player ? player->uid : std::string())));
}

void TournamentDetailsViewController::downloadTournament() {
  if (!festOpen() || removedFromStack_) return;
  if (values_.controllerStack) values_.controllerStack->showMainLoading();
  // Details that are held and not dirty are shown again without a request. onTournamentReady takes
  // the loading view down on this path too.
  if (tournamentDetails_ && !tournamentDetails_->dirty()) {
    onTournamentReady();
    return;
  }
  if (!values_.client || !values_.tournamentDescription) return;
  std::weak_ptr<bool> alive = alive_;
  values_.client->tournamentWithId(
      values_.tournamentDescription->uid,
      [this, alive](const platform::Json& tournament) {
        if (alive.expired()) return;
        // The details are stored first because the XP and the place below are read from them.
        takeDetails(tournament);
        if (FestStackHost* h = hub()) {
          const auto& expires = tournamentDetails_->expiresAt();
          // The XP gain is shown once the end has been reached, zero seconds left included; a
          // running tournament hides it.
          if (expires && NSDateNtp::timeIntervalSinceNTPNow(*expires) <= 0) {
            const auto& player = values_.resourcesFactory ? values_.resourcesFactory->player() : nullptr;
            h->showDeltaXP(tournamentDetails_->xpForPlayer(player ? player->uid : std::string()));
          } else {
            h->hideDeltaXP();
          }
        }
        onTournamentReady();
        reportPosition();
      },
      [this, alive](long) {
        if (alive.expired()) return;
        FestStackHost* h = hub();
        if (!h) return;
        // The loading blocks the hub's canvas: it goes even when no warning can be shown here.
        h->dismissLoading();
        if (values_.controllerStack) values_.controllerStack->dismissMainLoading();
        if (!inWindow()) return;
        warn("We couldn't process your request right now");
        h->updateCanvasTo(FestCanvasTournaments);
      });
}

// Builds a new claimer on each call. Without a tournaments manager or a player the claimer stays
// null, and the page is still set up with the rest.
void TournamentDetailsViewController::setupPositionView() {
  if (!positionView_ || !tournamentDetails_) return;
  std::shared_ptr<FestRewardClaimer> claimer;
  auto* factory = values_.resourcesFactory;
  if (values_.tournamentsManager && factory && factory->player()) {
    claimer = FestRewardClaimer::claimerWithManager(*values_.tournamentsManager, tournamentDetails_->uid(), *factory,
                                                    *factory->player(), values_.analytics.get());
  }
  positionView_->setupWithTournamentDetails(tournamentDetails_, values_.tournamentDescription, factory,
                                            values_.controllerStack, values_.client, values_.analytics, claimer);
}

void TournamentDetailsViewController::onTournamentReady() {
  // A reply after the screen left the stack only updates the details it holds.
  if (!isViewLoaded() || removedFromStack_) return;
  // Both pages are given their data before updateOutlets runs, since that draws from what they
  // have stored.
  if (tracksView_) tracksView_->setupWithResourcesFactory(values_.resourcesFactory, tournamentDetails_, this);
  setupPositionView();
  if (values_.controllerStack) values_.controllerStack->dismissMainLoading();
  hideActivityIndicator();
  if (tracksView_) tracksView_->updateOutlets();
  if (positionView_) positionView_->updateOutlets();
  // The request to open on the results is honoured once; later refreshes leave the page where the
  // player has it.
  if (scrollToResults_) {
    scrollRight();
    scrollToResults_ = false;
  }
  if (!tournamentDetails_) return;
  // When the manager already has a reward for this tournament, its end has been dealt with and
  // needs neither timer nor popup.
  if (values_.tournamentsManager && values_.tournamentsManager->hasRewardForTournamentId(tournamentDetails_->uid())) return;
  const auto& expires = tournamentDetails_->expiresAt();
  if (!expires) return;
  if (NSDateMissingFunctions::future(*expires, platform::Clock::shared().now())) {
    // Each refresh comes through here, so the earlier timer is dropped to keep a single one
    // running.
    if (timerEndOfTournament_) timerEndOfTournament_->invalidate();
    std::weak_ptr<bool> alive = alive_;
    timerEndOfTournament_ = platform::Timer::scheduled(
        std::max(0.0, NSDateNtp::timeIntervalSinceNTPNow(*expires)), false, [this, alive](platform::Timer&) {
          if (!alive.expired()) onTournamentExpired();
        });
  } else {
    onTournamentExpired();
  }
}

// The spinner shows on each accepted press, but a request is sent only when the last successful
// refresh is long enough ago. Otherwise the spinner runs for kFakeRefreshSeconds and the ranking
// returns unchanged. refreshing_ makes presses in between do nothing beyond the button sound, and
// each of the three endings clears it.
void TournamentDetailsViewController::pressedRefresh(View&) {
  if (values_.buttonSound) values_.buttonSound();
  if (refreshing_) return;
  refreshing_ = true;
  showActivityIndicator();
  hideRanking();
  std::weak_ptr<bool> alive = alive_;
  const double now = platform::Clock::shared().now();
  // The absolute value keeps a clock that was set back from blocking refreshes: with lastRefresh
  // at 1000 and now at 400 the gap counts as 600, not -600.
  if (std::fabs(now - lastRefresh) > kRefreshSpacingSeconds && values_.client && values_.tournamentDescription) {
    // The cached tournament is dropped before the request, as a refresh is meant to bring new
    // standings.
    values_.client->invalidateCacheGroup(kFestCacheTournament);
    values_.client->tournamentWithId(
        values_.tournamentDescription->uid,
        [this, alive](const platform::Json& tournament) {
          if (alive.expired()) return;
          takeDetails(tournament);
          // Set on success alone, so a failed refresh can be tried again at once.
          lastRefresh = platform::Clock::shared().now();
          onTournamentReady();
          refreshing_ = false;
          if (!festOpen() || removedFromStack_) return;
          showRanking();
          reportPosition();
        },
        [this, alive](long) {
          if (alive.expired()) return;
          if (FestStackHost* h = hub()) {
            DVXAlertView::presentWarningWithTitle("Connection error", "Could not refresh right now. Please try again later.",
                                                  std::nullopt, h->hubController());
          }
          hideActivityIndicator();
          refreshing_ = false;
          showRanking();
        });
    return;
  }
  platform::RunLoop::main().after(kFakeRefreshSeconds, platform::DispatchQueue::main(), [this, alive] {
    if (alive.expired()) return;
    hideActivityIndicator();
    refreshing_ = false;
    showRanking();
  });
}

void TournamentDetailsViewController::onTournamentExpired() {
  // The caches are dropped before any of the returns below, so that the details and the lists are
  // not served from before the end, even when no popup appears.
  if (values_.client) {
    values_.client->invalidateCacheGroup(kFestCacheTournament);
    values_.client->invalidateCacheGroup(kFestCacheTournamentLists);
  }
  std::weak_ptr<bool> alive = alive_;
  platform::RunLoop::main().after(kPositionRedrawDelay, platform::DispatchQueue::main(), [this, alive] {
    if (!alive.expired() && positionView_) positionView_->updateOutlets();
  });
  if (!festOpen() || !inWindow()) return;
  // A ride in progress is not interrupted by the popup; a mediator whose race has finished does
  // not hold it back.
  if (raceMediator_ && raceMediator_->inRace() && !raceMediator_->hasFinished()) return;
  // No popup for a player already looking at the results. The flag also breaks a loop: OK
  // downloads again, onTournamentReady finds the tournament over and calls back into this method.
  if (isScrollToRight() || endOfTourneyPopupDisplayed_ || !values_.controllerStack) return;
  endOfTourneyPopupDisplayed_ = true;
  ViewController* top = values_.controllerStack->topmostController();
  if (!top) return;
  DVXAlertView::presentAlertWithTitle(
      "End of tournament", "Check out the results", {}, DVXAction{"OK", [this, alive] {
        if (alive.expired() || !inWindow()) return;
        // The download comes first and the popups close next, so the results are in view when the
        // scroll starts.
        downloadTournament();
        if (FestStackHost* h = hub()) h->closePopups();
        View::animate(kScrollToResultsSeconds, [this] { scrollRight(); });
      }},
      *top);
}

// A timer does not fire while the app is suspended, so an end that passed in the background is
// picked up here. If the end is still ahead, the timer already set stays in charge.
void TournamentDetailsViewController::appWillEnterForeground() {
  if (!tournamentDetails_ || !tournamentDetails_->expiresAt()) return;
  if (!NSDateNtp::pastNTP(*tournamentDetails_->expiresAt())) return;
  if (values_.tournamentsManager && values_.tournamentsManager->hasRewardForTournamentId(tournamentDetails_->uid())) return;
  onTournamentExpired();
}

bool TournamentDetailsViewController::isScrollToRight() const {
  if (!scrollView) return false;
  // Past the middle of the scroll range counts as the results page: with a content width of 1136
  // and 568 visible, the range is 568 and the answer turns true above 284.
  const double span = std::fabs(scrollView->contentSize().width - scrollView->bounds().width());
  return scrollView->contentOffset().x > span / 2;
}

void TournamentDetailsViewController::scrollRight() {
  // Content width less visible width is the largest offset, which puts the right edge of the
  // results page at the edge of the screen.
  if (scrollView) scrollView->setContentOffset({scrollView->contentSize().width - scrollView->bounds().width(), 0});
}

void TournamentDetailsViewController::scrollLeft() {
  if (scrollView) scrollView->setContentOffset({0, 0});
}

void TournamentDetailsViewController::scrollViewDidScroll(ScrollView& scroll) {
  if (!pageControl || !tracksView_) return;
  const float offset = static_cast<float>(scroll.contentOffset().x);
  if (offset > static_cast<float>(tracksView_->frame().width() / 2)) {
    // This runs on each scroll movement, so the page shown before is read ahead of setCurrentPage;
    // otherwise the results page would be set up again with every step of the drag.
    const bool wasOnTracks = pageControl->currentPage() == 0;
    pageControl->setCurrentPage(1);
    // A fresh claimer each time the player comes to the prizes.
    if (wasOnTracks) setupPositionView();
  } else {
    pageControl->setCurrentPage(0);
  }
}

void TournamentDetailsViewController::pageChanged() {
  // The page control has already taken its new value when this runs; the scroll view only has to
  // follow.
  if (!pageControl) return;
  if (pageControl->currentPage() == 0) {
    scrollLeft();
  } else {
    scrollRight();
  }
}

void TournamentDetailsViewController::pressedTrack(View& sender) {
  if (!tournamentDetails_) return;
  const auto& tracks = tournamentDetails_->tracks();
  if (sender.tag() < 0 || static_cast<std::size_t>(sender.tag()) >= tracks.size()) {
    // The tracks page switched its buttons off before calling, so turning a tag away has to switch
    // them on again.
    enableButtons();
    return;
  }
  const auto& track = tracks[static_cast<std::size_t>(sender.tag())];
  FestRaceMediator::Ingredients in;
  in.track = track;
  in.tournamentDetails = tournamentDetails_;
  in.userHasBike = values_.tournamentDescription && values_.tournamentDescription->userHasBike;
  in.controllerStack = values_.controllerStack;
  in.resourcesFactory = values_.resourcesFactory;
  in.client = values_.client;
  // shared_from_this needs the screen to be owned by a shared_ptr already.
  in.controllerDetails = std::dynamic_pointer_cast<FestRaceMediatorOwner>(shared_from_this());
  in.analytics = values_.analytics;
  if (values_.raceServices) in.services = *values_.raceServices;
  // An earlier mediator is told that its details are gone before it is replaced, so it does not
  // act for a race this screen no longer follows.
  if (raceMediator_) raceMediator_->tournamentDetailsRemoved();
  raceMediator_ = FestRaceMediator::make(std::move(in));
  // The tracks page keeps a weak pointer; raceMediator_ here is what the screen holds the mediator
  // by.
  if (tracksView_) tracksView_->setRaceMediator(raceMediator_);
  if (const auto& expires = tournamentDetails_->expiresAt()) {
    // Gives the mediator a time before its first popup instead of leaving it to the next tick of
    // the countdown, which also brings the red colour when little time is left.
    raceMediator_->updateExpiresIn(NSDateMissingFunctions::timeLeftString(*expires, platform::Clock::shared().now()),
                                   Color::black());
  }
  raceMediator_->pressedTrack(track);
}

void TournamentDetailsViewController::enableButtons() {
  if (tracksView_) tracksView_->enableButtons();
}

void TournamentDetailsViewController::onRaceMediatorFinished(FestRaceMediator& mediator) {
  // A mediator that was replaced can still report its end; comparing addresses keeps it from
  // clearing the newer one.
  if (raceMediator_.get() != &mediator) return;
  if (tracksView_) tracksView_->setRaceMediator({});
  // This may release the last reference to the mediator that is calling, so nothing here may use
  // it afterwards.
  raceMediator_.reset();
}

// Both pages change together, here and in the three methods below, so that scrolling during a
// refresh shows the same state on either page.
void TournamentDetailsViewController::showRanking() {
  if (tracksView_) tracksView_->showRanking();
  if (positionView_) positionView_->showRanking();
}

void TournamentDetailsViewController::hideRanking() {
  if (tracksView_) tracksView_->hideRanking();
  if (positionView_) positionView_->hideRanking();
}

void TournamentDetailsViewController::showActivityIndicator() {
  if (tracksView_) tracksView_->showActivityIndicator();
  if (positionView_) positionView_->showActivity();
}

void TournamentDetailsViewController::hideActivityIndicator() {
  if (tracksView_) tracksView_->hideActivityIndicator();
  if (positionView_) positionView_->hideActivity();
}

}  // namespace velkor
