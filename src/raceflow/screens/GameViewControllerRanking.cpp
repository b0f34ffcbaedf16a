// The race screen's friends rankings: the pause with the ranking, the ranking on the race result,
// the friend's replay it plays and the replay result with its wall post.
#include <algorithm>
#include <cstdio>

#include "config/RemoteConfig.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/View.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceState.hpp"
#include "progress/DadosCorrida.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "rankings/SPRankingPresenter.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"
#include "raceflow/screens/PauseViewController.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {
namespace {

// Where the wall post of a replay result points.
constexpr const char* kWallImageURL = "https://files.velkor.example/icon-512.png";
constexpr const char* kWallLink = "https://velkor.example/";

void removeSubviews(platform::ui::View& view) {
  const auto subviews = view.subviews();
  for (const auto& v : subviews) v->removeFromSuperview();
}

// The width the dark ranking panel and its connect prompt are drawn for: their tablet interface
// files are picked by the screen's idiom, so the width is too.
double rankingWidth() {
  return platform::ui::Screen::main().idiom() == platform::ui::UserInterfaceIdiom::Pad ? 306 : 170;
}

// The pause screen's ranking area is narrower than what goes in it: the pause panel moves left so
// the two sit side by side in the middle, as on the end panel, and nothing runs off the screen.
void makeRoomForRanking(PauseViewController& pause) {
  if (!pause.viewRanking || !pause.panelBackground) return;
  const platform::ui::Rect area = pause.viewRanking->frame();
  const platform::ui::Rect panel = pause.panelBackground->frame();
  const double width = rankingWidth();
  if (area.width() >= width) return;
  const double gap = std::max(0.0, area.minX() - panel.maxX());
  const double left = (pause.view().bounds().width() - (panel.width() + gap + width)) / 2;
  const double dx = std::min(0.0, left - panel.minX());
  for (const auto& v : pause.view().subviews()) {
    if (v == pause.viewRanking || v->className().find("Banner") != std::string::npos) continue;
    const platform::ui::Rect f = v->frame();
    v->setFrame({f.minX() + dx, f.minY(), f.width(), f.height()});
  }
  pause.viewRanking->setFrame({panel.maxX() + dx + gap, area.minY(), width, area.height()});
}

}  // namespace

bool GameViewController::rankingEnabled() const {
  const bool on = c_.enableRanking ? c_.enableRanking() : RemoteConfig::sharedInstance().enableRanking();
  return on && isMultiplayerUnlocked();
}

std::shared_ptr<SinglePlayerRanking> GameViewController::allBikeRanking() const {
  return allBikeRanking_ ? allBikeRanking_ : GameLogic::race().allBikesRanking;
}

std::shared_ptr<SinglePlayerRanking> GameViewController::sameBikeRanking() const {
  return sameBikeRanking_ ? sameBikeRanking_ : GameLogic::race().sameBikeRanking;
}

OrbFacebookManager& GameViewController::facebook() const {
  return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance();
}

void GameViewController::showDownloadError(std::function<void()> then) {
  warning("Download Error", "The replay couldn't be downloaded. Please try again later.", "OK", std::move(then));
}

void GameViewController::showSinglePlayerPauseWithCompletion(std::function<void()> completion) {
  auto pause = std::make_shared<PauseViewController>();
  connectPause(*pause);
  pause->loadViewIfNeeded();
  makeRoomForRanking(*pause);
  auto presenter = SPRankingPresenter::initWithRankingView(pause->viewRanking, pause.get(), this, allBikeRanking(),
                                                           sameBikeRanking(), &facebook(), analyticsObject());
  std::weak_ptr<ViewController> self = weak_from_this();
  std::weak_ptr<PauseViewController> weakPause = pause;
  presenter->setupDarkSinglePlayerRanking(
      [weakPause](std::function<void()> fetch) {
        auto p = weakPause.lock();
        if (!p) return;
        // The pause screen goes before the ghost is fetched; its ranking goes with it.
        auto area = p->viewRanking;
        p->dismissViewController(false, [area, fetch = std::move(fetch)] {
          if (area) removeSubviews(*area);
          if (fetch) fetch();
        });
      },
      [this, self](bool success) {
        if (success || !self.lock()) return;
        showDownloadError([this, self] {
          if (!self.lock()) return;
          if (isAppearing() && !presentedViewController()) {
            pauseWithCompletion({});
          } else {
            pendingPause_ = true;
          }
        });
      },
      [this, self] {
        if (!self.lock()) return;
        retry();
        pauseWithCompletion({});
      });
  presentViewController(pause, true, std::move(completion));
}

void GameViewController::resetFimDaFaseFrame() {
  if (fimDaFaseRaceView && fimDaFaseReference_) fimDaFaseRaceView->setFrame(*fimDaFaseReference_);
  if (fimDaFaseWatchView && fimDaFaseWatchReference_) fimDaFaseWatchView->setFrame(*fimDaFaseWatchReference_);
  // An empty ranking area must not take the panel's touches.
  if (rankingView) rankingView->setHidden(true);
}

void GameViewController::setupSinglePlayerRanking() {
  if (!rankingEnabled() || !rankingView) return;
  resetFimDaFaseFrame();
  removeSubviews(*rankingView);
  // The result panel and the ranking share the middle of the screen.
  if (fimDaFaseRaceView && fimDaFaseView) {
    const platform::ui::Rect panel = fimDaFaseRaceView->frame();
    const double gap = panel.width() / 36;
    const double width = panel.width() + gap + rankingView->frame().width();
    const double x = (fimDaFaseView->bounds().width() - width) / 2;
    fimDaFaseRaceView->setFrame({x, panel.minY(), panel.width(), panel.height()});
    // A replay's result shows in the race result's place, beside the same ranking.
    if (fimDaFaseWatchView) {
      const platform::ui::Rect watch = fimDaFaseWatchView->frame();
      fimDaFaseWatchView->setFrame({x, watch.minY(), watch.width(), watch.height()});
    }
    rankingView->setFrame({x + panel.width() + gap, panel.minY(), rankingView->frame().width(), panel.height()});
  }
  rankingView->setHidden(false);
  auto presenter = SPRankingPresenter::initWithRankingView(rankingView, this, this, allBikeRanking(), sameBikeRanking(),
                                                           &facebook(), analyticsObject());
  std::weak_ptr<ViewController> self = weak_from_this();
  presenter->setupBrightSinglePlayerRanking(
      {},
      [this, self](bool success) {
        if (!success && self.lock()) showDownloadError({});
      },
      [self] {
        if (self.lock()) GameLogic::returnFimDaFaseSinglePlayer();
      });
}

void GameViewController::watchReplay(const DadosCorrida& race, const std::string& name, int) {
  GameLogic::carregaWatchSingleplayerFase(GameLogic::getLevel(), GameLogic::getWorld(), race.frames().data(),
                                          race.tempo(), name, race.bikeType(), std::string());
}

void GameViewController::removeLoadingView(platform::ui::View& loadingView) {
  loadingView.removeFromSuperview();
  startAnimation();
}

std::string GameViewController::replayWallText(float myTime, const std::string& level) {
  char text[256];
  if (myTime < 0.1f) {
    std::snprintf(text, sizeof text, "I just watched your replay on %s! #velkor", level.c_str());
  } else {
    std::snprintf(text, sizeof text, "I did %.2fs on %s! #velkor", static_cast<double>(myTime), level.c_str());
  }
  return text;
}

void GameViewController::setupSinglePlayerReplayResults(const SPRankingReplayResults& r) {
  if (!fimDaFaseWatchView) return;
  // The player's own replay has no friend's name.
  std::optional<std::string> shownName;
  if (r.friendFacebookId.empty() || r.friendFacebookId != r.myFacebookId) shownName = r.name;
  std::weak_ptr<ViewController> self = weak_from_this();
  auto dismissWith = [this, self](int action) {
    if (!self.lock()) return false;
    if (VelkorAnalytics* a = analyticsObject()) a->endOfReplayDismissedWithAction(action);
    return true;
  };
  const std::string friendFacebookId = r.friendFacebookId;
  const float myTime = r.myTime;
  const float time = r.time;
  const int bike = r.bike;
  const auto dismiss = r.dismiss;
  fimDaFaseWatchView->setupReplayResults(
      shownName, time, myTime,
      [this, dismissWith] {
        if (dismissWith(2)) goToMultiplayer();
      },
      [dismissWith] {
        if (dismissWith(0)) GameLogic::replayWatchSinglePlayer();
      },
      [this, dismissWith, bike, time, shownName, myTime, dismiss] {
        if (dismissWith(1)) showFriendBikeOffer(bike, time, shownName.value_or(std::string()), myTime, dismiss);
      },
      [this, self, friendFacebookId, myTime] {
        if (!self.lock()) return;
        facebook().postMessage("Velkor", friendFacebookId, kWallImageURL, kWallLink,
                               "Available on App Store and Google Play",
                               replayWallText(myTime, GameLogic::getCurrentLevelDescription()), *this);
      },
      r.fbUser, r.report, this, [this, self] {
        if (self.lock()) startAnimation();
      });
  // The result is ready before the ghost arrives; it shows once the replay has ended.
  setReplayEndedHandler([this, self] {
    if (!self.lock() || !fimDaFaseWatchView) return;
    showFimDaFaseView();
    if (fimDaFaseRaceView) fimDaFaseRaceView->setHidden(true);
    fimDaFaseWatchView->setHidden(false);
  });
}

void GameViewController::handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool posted) {
  if (posted) {
    warning("Facebook Share Succeded", "Your share was posted successfully on Facebook.");
  } else {
    warning("Facebook Share Failed", "Your message was not posted on Facebook.");
  }
}

void GameViewController::handleDialogExhibitionFailed() {
  warning("Error", "Sorry but there was an error while processing your request.");
}

}  // namespace velkor
