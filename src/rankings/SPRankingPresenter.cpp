/*
 * Puts the ranking panel, or a Facebook login prompt in its place, into a container view and
 * carries a tapped row through to its replay. A tap goes from watch, by way of the popup on the
 * video road, to showReplay, which sets up the results screen and has fetchGhost load the friend's
 * race. The views' blocks hold the presenter weakly, since the holder view already owns it; a
 * replay under way holds it strongly. The long-task queue is blocked in watch and unblocked when
 * the ghost's fetch answers, so the steps depend on one another.
 */
#include "rankings/SPRankingPresenter.hpp"

#include <algorithm>
#include <cstdio>

#include "config/ABTestManagerVelkor.hpp"
#include "config/RemoteConfig.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/ViewController.hpp"
#include "progress/BikeCatalogue.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/RankingReplayPopupViewController.hpp"
#include "rankings/SPRankingMerger.hpp"
#include "rankings/SPRankingReplayPresenterProtocol.hpp"
#include "rankings/SPRankingReport.hpp"
#include "rankings/SPRankingServices.hpp"
#include "rankings/SPRankingView.hpp"
#include "social/DVXFacebookCache.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

using platform::ui::View;

// The panel keeps the presenter alive for as long as it is in the container.
class PresenterHolder : public View {
 public:
  explicit PresenterHolder(std::shared_ptr<SPRankingPresenter> presenter) : presenter_(std::move(presenter)) {}
  std::string className() const override { return "SPRankingPresenterHolder"; }

 private:
  std::shared_ptr<SPRankingPresenter> presenter_;
};

// Covers the container in its own coordinates, hence the origin 0, 0 whatever the container's own
// position.
void fill(View& view, const View& container) {
  view.setFrame({0, 0, container.bounds().width(), container.bounds().height()});
}

}  // namespace

std::shared_ptr<SPRankingPresenter> SPRankingPresenter::initWithRankingView(
    std::shared_ptr<View> rankingView, platform::ui::ViewController* rankingViewController,
    SPRankingReplayPresenterProtocol* replay, std::shared_ptr<SinglePlayerRanking> allBikeRanking,
    std::shared_ptr<SinglePlayerRanking> sameBikeRanking, OrbFacebookManager* facebook, VelkorAnalytics* analytics) {
  // Shared ownership is required: the panels and the replay call shared_from_this.
  return std::make_shared<SPRankingPresenter>(std::move(rankingView), rankingViewController, replay,
                                              std::move(allBikeRanking), std::move(sameBikeRanking), facebook, analytics);
}

SPRankingPresenter::SPRankingPresenter(std::shared_ptr<View> rankingView, platform::ui::ViewController* rankingViewController,
                                       SPRankingReplayPresenterProtocol* replay,
                                       std::shared_ptr<SinglePlayerRanking> allBikeRanking,
                                       std::shared_ptr<SinglePlayerRanking> sameBikeRanking, OrbFacebookManager* facebook,
                                       VelkorAnalytics* analytics)
    : rankingView_(std::move(rankingView)),
      rankingViewController_(rankingViewController),
      replay_(replay),
      allBikeRanking_(std::move(allBikeRanking)),
      sameBikeRanking_(std::move(sameBikeRanking)),
      facebook_(facebook),
      analytics_(analytics) {}

SPRankingServices& SPRankingPresenter::services() const { return services_ ? *services_ : SPRankingServices::shared(); }

OrbFacebookManager& SPRankingPresenter::facebook() const {
  return facebook_ ? *facebook_ : OrbFacebookManager::getInstance();
}

// Style 1 is the dark look and 0 the bright one; the number is passed on to the view loaders and
// the row style.
void SPRankingPresenter::setupDarkSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quit) {
  setupSinglePlayerRanking(1, std::move(loading), std::move(watch), std::move(quit));
}

void SPRankingPresenter::setupBrightSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quit) {
  setupSinglePlayerRanking(0, std::move(loading), std::move(watch), std::move(quit));
}

void SPRankingPresenter::setupSinglePlayerRanking(int style, LoadingBlock loading, WatchBlock watch, QuitReplayBlock quit) {
  // Stored before the branch, because the panel may come much later, after a login, and its
  // replays still need them.
  loading_ = std::move(loading);
  watch_ = std::move(watch);
  quitReplay_ = std::move(quit);
  if (checkIfThereAreMultiplayerGames()) {
    addRankingView(style);
    return;
  }
  const auto container = rankingView_.lock();
  if (!container) return;
  auto prompt = SPRankingLoginToFacebookView::load(style);
  fill(*prompt, *container);
  auto holder = View::make<PresenterHolder>(shared_from_this());
  fill(*holder, *container);
  holder->addSubview(prompt);
  std::weak_ptr<SPRankingPresenter> self = weak_from_this();
  // Weak because the prompt is the holder's subview: a strong reference in the prompt's own block
  // would keep the two alive through each other.
  std::weak_ptr<View> weakHolder = holder;
  prompt->setup(facebook(), rankingViewController_, [self] {
    if (auto p = self.lock()) p->services().goToMultiplayer();
  },
                [self, weakHolder, style] {
                  auto p = self.lock();
                  if (!p) return;
                  // The holder keeps this presenter: hold it until the panel replaced it.
                  auto keep = p;
                  if (auto h = weakHolder.lock()) h->removeFromSuperview();
                  keep->addRankingView(style);
                });
  container->addSubview(holder);
}

void SPRankingPresenter::addRankingView(int style) {
  const auto container = rankingView_.lock();
  // The container is held weakly and may be gone by the time a login ends; without it or without
  // either ranking no panel is made.
  if (!container || !allBikeRanking_ || !sameBikeRanking_) return;
  const std::string myId = allBikeRanking_->currentPlayerID();
  panel_ = SPRankingView::load(style);
  panel_->setupCellStyle(style);
  auto merger = SPRankingMerger::mergerWithAllBikeRanking(allBikeRanking_, sameBikeRanking_);
  panel_->showLoading(SPRankingView::kAllBikes);
  panel_->showLoading(SPRankingView::kSameBikes);
  std::weak_ptr<SPRankingPresenter> self = weak_from_this();
  std::weak_ptr<SPRankingView> weakPanel = panel_;
  auto holder = View::make<PresenterHolder>(shared_from_this());
  fill(*holder, *container);
  fill(*panel_, *container);
  holder->addSubview(panel_);
  container->addSubview(holder);
  // Started last, when the panel is in place and showing its loading state, so an answer that
  // comes at once is not covered by the spinner again. The merger is a local here and lives on
  // through its own blocks.
  merger->retrieveRankingSuccess(
      [self, weakPanel, myId](const SPRankingMerger::Entries& all, const SPRankingMerger::Entries& same) {
        auto p = self.lock();
        auto panel = weakPanel.lock();
        if (!p || !panel) return;
        // The row's block keeps a copy of the list it was shown in, so the replay's results use
        // the rows the player saw. The tab is passed along because showReplay picks the ranking by
        // it.
        panel->setupRanking(SPRankingView::kAllBikes, myId, all, [self, all](const SinglePlayerRankingEntry& e) {
          if (auto q = self.lock()) q->watch(e, SPRankingView::kAllBikes, all);
        });
        panel->setupRanking(SPRankingView::kSameBikes, myId, same, [self, same](const SinglePlayerRankingEntry& e) {
          if (auto q = self.lock()) q->watch(e, SPRankingView::kSameBikes, same);
        });
      },
      [weakPanel] {
        if (auto panel = weakPanel.lock()) {
          // The merger reports one failure for both lists, so both tabs show the error.
          panel->showError(SPRankingView::kAllBikes);
          panel->showError(SPRankingView::kSameBikes);
        }
      });
}

// True when neither the paid edition nor a no-ads purchase applies and the test's value is 0. It
// is evaluated again in fetchGhost, so a no-ads purchase made in between also skips the video.
bool SPRankingPresenter::videoRoad() {
  return !services().paidEdition() && !services().boughtNoAds() &&
         ABTestManagerVelkor::sharedABTestManager().getTestForTestKey(kVideoABTest) == 0;
}

void SPRankingPresenter::watch(const SinglePlayerRankingEntry& entry, int type,
                               const std::vector<SinglePlayerRankingEntry>& list) {
  // The ghost's fetch and the replay's race start must not freeze the queue that fetches it.
  if (sameBikeRanking_) sameBikeRanking_->blockLongTaskQueueSuspension();
  if (videoRoad()) {
    showVideoBeforeReplay(entry, type, list);
  } else {
    showReplay(entry, type, list);
  }
}

// Fills the popup with the friend's time, the no-ads price and at most one bike, then leaves it to
// the popup's block to go on to showReplay.
void SPRankingPresenter::showVideoBeforeReplay(const SinglePlayerRankingEntry& entry, int type,
                                               const std::vector<SinglePlayerRankingEntry>& list) {
  SPRankingServices& s = services();
  const bool paid = s.paidEdition();
  RankingReplayPopupViewController::Offer offer;
  offer.opponentName = entry.name;
  offer.opponentTime = entry.time;
  offer.noAdsPrice = s.priceForProduct(std::string(BikeCatalogue::editionPrefix(paid)) + "noAds");
  const std::vector<int> owned = s.ownedBikes();
  // The first bike of the configured list that the player lacks and the catalogue has an id for is
  // offered. With 5, 9, 12 configured, 5 owned and no id for 9, the offer is 12. If none
  // qualifies, the bike fields keep their defaults.
  for (int bike : RemoteConfig::sharedInstance().bikesToOfferOnFriendReplay()) {
    if (std::find(owned.begin(), owned.end(), bike) != owned.end()) continue;
    const std::string id = BikeCatalogue::bikeIdBasedOnBikeType(bike, paid);
    if (id.empty()) continue;
    offer.bikeName = BikeCatalogue::bikeNameBasedOnId(id, paid);
    offer.bikePrice = s.priceForProduct(id);
    offer.bikeImage = BikeCatalogue::bikeImageNameBasedOnId(id, paid);
    offer.bikeID = id;
    break;
  }
  std::weak_ptr<SPRankingPresenter> self = weak_from_this();
  // The block copies the entry and the list, as the references passed in may be gone when the
  // player answers the popup.
  auto popup = std::make_shared<RankingReplayPopupViewController>(std::move(offer), [self, entry, type, list] {
    if (auto p = self.lock()) p->showReplay(entry, type, list);
  });
  popup->setServices(services_);
  if (!rankingViewController_) return;
  rankingViewController_->setModalPresentationStyle(platform::ui::ModalPresentationStyle::CurrentContext);
  popup->setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
  rankingViewController_->presentViewController(popup, false);
}

// Covers the host with a loading view, starts or hands over the fetch, and then fills the results
// screen. The overlay is created first because the fetch's answer has to remove it.
void SPRankingPresenter::showReplay(const SinglePlayerRankingEntry& entry, int type,
                                    const std::vector<SinglePlayerRankingEntry>& list) {
  SPRankingServices& s = services();
  const int bike = typeFromEntry(entry);
  if (analytics_) analytics_->watchPressedWithRanking(s.world(), s.level(), entry.bikeTypeString);
  // The tapped tab decides which ranking gives the player's name and time; the race itself is
  // fetched through the same-bike ranking in either case.
  SinglePlayerRanking& ranking = type == SPRankingView::kSameBikes ? *sameBikeRanking_ : *allBikeRanking_;
  const float myTime = s.myBestTimeForReplay(ranking, *sameBikeRanking_, bike, type == SPRankingView::kSameBikes);
  std::shared_ptr<SPRankingReport> report;
  if (analytics_) {
    char level[32];
    // World 3, level 7 gives "3_7".
    std::snprintf(level, sizeof level, "%d_%d", s.world(), s.level());
    report = std::make_shared<SPRankingReport>(entry.facebookId, level, bike, entry.time, *analytics_);
  }
  std::shared_ptr<View> overlay;
  // Without a replay host there is no overlay, and the later steps accept a null one.
  if (View* host = replay_ ? replay_->replayHostView() : nullptr) {
    overlay = View::make();
    overlay->setFrame(host->bounds());
    overlay->setBackgroundColor(platform::ui::Color::rgba(0.2f, 0.1f, 0.02f, 0.5f));
    auto spinner = View::make<platform::ui::ActivityIndicatorView>();
    // Centres the 36-point spinner: a 480 by 320 host puts it at 222, 142.
    spinner->setFrame({host->bounds().width() / 2 - 18, host->bounds().height() / 2 - 18, 36, 36});
    spinner->startAnimating();
    overlay->addSubview(spinner);
    host->addSubview(overlay);
  }
  // Held strongly, so the replay carries on even if the panel that owns the presenter is taken out
  // of the container.
  auto self = shared_from_this();
  std::function<void()> fetch = [self, entry, overlay] { self->fetchGhost(entry, overlay); };
  // A loading block receives the fetch and decides when it runs; without one it runs here, before
  // the results screen is set up.
  if (loading_) {
    loading_(std::move(fetch));
  } else {
    fetch();
  }
  if (!replay_) return;
  SPRankingReplayResults r;
  r.friendFacebookId = entry.facebookId;
  r.fbUser = isFacebookFriend(entry.facebookId);
  r.name = entry.name;
  r.time = entry.time;
  r.bike = bike;
  r.myName = ranking.currentUserName();
  r.myFacebookId = allBikeRanking_->currentPlayerID();
  r.myTime = myTime;
  r.ranking = list;
  r.report = report;
  // Ends the race state that fetchGhost began with raceStarted, then tells the owner. The block
  // keeps the presenter alive for as long as the results screen keeps it.
  r.dismiss = [self] {
    if (self->sameBikeRanking_) self->sameBikeRanking_->raceInterrupted();
    if (self->quitReplay_) self->quitReplay_();
  };
  replay_->setupSinglePlayerReplayResults(r);
}

// Shows the video where one is due and requests the race without waiting for it to end. Both
// answers unblock the queue before marking the race as started, and both report to watch_.
void SPRankingPresenter::fetchGhost(const SinglePlayerRankingEntry& entry, std::shared_ptr<View> overlay) {
  bool videoShown = false;
  if (videoRoad()) {
    platform::ui::ViewController* over = replay_ ? replay_->replayViewController() : nullptr;
    // True when there is a controller to show it over and the service reports a video shown;
    // otherwise the replay starts without the delay.
    videoShown = over && services().showRewardedVideo(*over);
  }
  auto self = shared_from_this();
  const int bike = typeFromEntry(entry);
  sameBikeRanking_->retrieveBestRaceForCurrentLevelFrom(
      entry.facebookId, bike,
      [self, entry, overlay, videoShown, bike](std::shared_ptr<DadosCorrida> race) {
        self->sameBikeRanking_->unblockLongTaskQueueSuspension();
        // The replay is a race: the queue stays still until it is left.
        self->sameBikeRanking_->raceStarted();
        // An answer without a race still clears the loading view and reports false to watch_, but
        // plays nothing.
        auto play = [self, entry, overlay, race, bike] {
          if (self->replay_) {
            if (overlay) self->replay_->removeLoadingView(*overlay);
            if (race) self->replay_->watchReplay(*race, entry.name, bike);
          }
          if (self->watch_) self->watch_(race != nullptr);
        };
        // After a video the start is put off by kPlayDelayAfterVideo on the main queue; otherwise
        // it happens within the answer.
        if (videoShown) {
          platform::DispatchQueue::main().after(kPlayDelayAfterVideo, std::move(play));
        } else {
          play();
        }
      },
      [self, overlay] {
        self->sameBikeRanking_->unblockLongTaskQueueSuspension();
        // The race counts as started even without a ghost: the results screen is up all the same,
        // and its dismiss block calls raceInterrupted.
        self->sameBikeRanking_->raceStarted();
        if (self->replay_ && overlay) self->replay_->removeLoadingView(*overlay);
        if (self->watch_) self->watch_(false);
      });
}

bool SPRankingPresenter::checkIfThereAreMultiplayerGames() { return services().hasActiveMultiplayerGames(); }

// Looks the id up in the cached friends list of the logged-in user. An empty id, no login or no
// known user id gives false, and null entries are skipped.
bool SPRankingPresenter::isFacebookFriend(const std::string& facebookId) {
  if (facebookId.empty() || !facebook().checkIfUserIsCurrentlyLoggedIn()) return false;
  const auto me = DVXFacebookSessionWithCache::instance().loggedUserId();
  if (!me) return false;
  for (const auto& user : DVXFacebookCache::instance().getOrderedFriendsListByUserId(*me, true)) {
    if (user && user->profileId() == facebookId) return true;
  }
  return false;
}

// Reads the leading number: "12" and "12a" give 12, while an empty text or "a12" gives 0.
int SPRankingPresenter::typeFromEntry(const SinglePlayerRankingEntry& entry) {
  int bike = 0;
  if (std::sscanf(entry.bikeTypeString.c_str(), "%d", &bike) != 1) return 0;
  return bike;
}

}  // namespace velkor
