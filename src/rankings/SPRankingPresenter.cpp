#include "rankings/SPRankingPresenter.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/RaceState.hpp"
#include "rankings/SPRankingReplayPresenterProtocol.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {
namespace {

using platform::ui::Color;
using platform::ui::Rect;
using platform::ui::View;

// The ranking's rows keep the presenter alive for as long as they are in the container.
class RankingRowsView : public View {
 public:
  explicit RankingRowsView(std::shared_ptr<SPRankingPresenter> presenter) : presenter_(std::move(presenter)) {}
  std::string className() const override { return "SPRankingRowsView"; }

 private:
  std::shared_ptr<SPRankingPresenter> presenter_;
};

std::string rowText(std::size_t place, const SPRankingEntry& e) {
  char time[32];
  std::snprintf(time, sizeof time, "%.2fs", static_cast<double>(e.time));
  return std::to_string(place) + ". " + (e.name.empty() ? std::string("-") : e.name) + "  " + time;
}

}  // namespace

std::shared_ptr<SPRankingPresenter> SPRankingPresenter::initWithRankingView(
    std::shared_ptr<View> rankingView, platform::ui::ViewController*, SPRankingReplayPresenterProtocol* replay,
    std::shared_ptr<SinglePlayerRanking> allBikeRanking, std::shared_ptr<SinglePlayerRanking> sameBikeRanking) {
  return std::make_shared<SPRankingPresenter>(std::move(rankingView), replay, std::move(allBikeRanking),
                                              std::move(sameBikeRanking));
}

SPRankingPresenter::SPRankingPresenter(std::shared_ptr<View> rankingView, SPRankingReplayPresenterProtocol* replay,
                                       std::shared_ptr<SinglePlayerRanking> allBikeRanking,
                                       std::shared_ptr<SinglePlayerRanking> sameBikeRanking)
    : rankingView_(std::move(rankingView)),
      replay_(replay),
      allBikeRanking_(std::move(allBikeRanking)),
      sameBikeRanking_(std::move(sameBikeRanking)) {}

void SPRankingPresenter::setupDarkSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quit) {
  setup(true, std::move(loading), std::move(watch), std::move(quit));
}

void SPRankingPresenter::setupBrightSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quit) {
  setup(false, std::move(loading), std::move(watch), std::move(quit));
}

void SPRankingPresenter::setup(bool dark, LoadingBlock loading, WatchBlock watch, QuitReplayBlock quit) {
  loading_ = std::move(loading);
  watch_ = std::move(watch);
  quitReplay_ = std::move(quit);
  rows_.clear();
  if (allBikeRanking_) {
    rows_ = allBikeRanking_->friendsRankingForCurrentLevel();
    const float mine = allBikeRanking_->myBestTimeForCurrentLevelWithBike(GameLogic::bikeTypeFromStoreState());
    if (mine > 0) {
      SPRankingEntry me;
      me.name = allBikeRanking_->currentUserName();
      me.facebookId = allBikeRanking_->currentUserFacebookId();
      me.time = mine;
      me.bikeType = GameLogic::bikeTypeFromStoreState();
      me.race = allBikeRanking_->myBestRaceForCurrentLevelWithBike(me.bikeType);
      rows_.push_back(std::move(me));
    }
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  }
  const auto rankingView = rankingView_.lock();
  if (!rankingView) return;
  const Rect area = rankingView->bounds();
  auto list = View::make<RankingRowsView>(shared_from_this());
  list->setFrame({0, 0, area.width(), area.height()});
  if (!dark) {
    list->setBackgroundColor(Color::rgba(1, 0.95f, 0.84f));
    list->setCornerRadius(10);
    list->setBorderWidth(2);
    list->setBorderColor(Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f));
  }
  const Color text = dark ? Color::white() : Color::rgba(133 / 255.0f, 60 / 255.0f, 9 / 255.0f);
  auto title = View::make<platform::ui::Label>();
  title->setFrame({0, 2, area.width(), 22});
  title->setFont(platform::ui::Font::game(18));
  title->setTextColor(text);
  title->setTextAlignment(platform::ui::TextAlignment::Center);
  title->setText(rows_.empty() ? "No friends' times yet" : "Friends ranking");
  list->addSubview(title);
  const double rowHeight = 22;
  std::weak_ptr<SPRankingPresenter> self = weak_from_this();
  for (std::size_t i = 0; i < rows_.size() && 24 + (i + 1) * rowHeight <= area.height(); ++i) {
    auto row = View::make<platform::ui::Button>();
    row->setFrame({4, 24 + static_cast<double>(i) * rowHeight, area.width() - 8, rowHeight});
    row->setTitle(rowText(i + 1, rows_[i]));
    row->setTitleColor(text);
    row->addTarget(
        [self, i](platform::ui::Control&) {
          if (auto p = self.lock()) p->watchRow(i);
        },
        platform::ui::ControlEventTouchUpInside);
    list->addSubview(row);
  }
  rankingView->addSubview(list);
}

void SPRankingPresenter::watchRow(std::size_t index) {
  if (index >= rows_.size() || !replay_) return;
  const SPRankingEntry entry = rows_[index];
  if (!entry.race) {
    if (watch_) watch_(false);
    return;
  }
  auto self = shared_from_this();
  if (loading_) {
    loading_([self, entry] { self->startReplay(entry); });
  } else {
    startReplay(entry);
  }
}

void SPRankingPresenter::startReplay(const SPRankingEntry& entry) {
  std::shared_ptr<View> loadingView;
  if (platform::ui::View* host = replay_->replayHostView()) {
    loadingView = View::make();
    loadingView->setFrame(host->bounds());
    loadingView->setBackgroundColor(Color::rgba(0, 0, 0, 0.5f));
    auto text = View::make<platform::ui::Label>();
    text->setFrame(host->bounds());
    text->setFont(platform::ui::Font::game(24));
    text->setTextColor(Color::white());
    text->setTextAlignment(platform::ui::TextAlignment::Center);
    text->setText("Loading...");
    loadingView->addSubview(text);
    host->addSubview(loadingView);
  }
  replay_->watchReplay(*entry.race, entry.name, entry.bikeType);
  if (watch_) watch_(true);
  if (loadingView) replay_->removeLoadingView(*loadingView);
  awaitReplayEnd(entry);
}

void SPRankingPresenter::awaitReplayEnd(const SPRankingEntry& entry) {
  auto self = shared_from_this();
  replay_->setReplayEndedHandler([self, entry] {
    SinglePlayerRanking* mine = self->allBikeRanking_.get();
    const std::string myId = mine ? mine->currentUserFacebookId() : std::string();
    const float myTime = mine ? mine->myBestTimeForCurrentLevelWithBike(GameLogic::bikeTypeFromStoreState()) : 0;
    self->replay_->setupSinglePlayerReplayResults(entry.facebookId, entry.name, entry.time, entry.bikeType, myId,
                                                  myTime, self->quitReplay_);
  });
}

}  // namespace velkor
