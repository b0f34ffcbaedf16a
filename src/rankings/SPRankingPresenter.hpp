// The friends ranking of the current level shown in a container view: the dark style on the pause
// screen, the bright one on the end-of-race panel. Each row is a friend's best; picking a row with a
// recorded race plays it on the race screen, and once that replay ends the presenter has the race
// screen fill its replay result. The presenter lives as long as the ranking it put in the container
// (and, while a replay it started runs, as long as that replay).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rankings/SinglePlayerRanking.hpp"

namespace velkor {

class SPRankingReplayPresenterProtocol;

namespace platform::ui {
class View;
class ViewController;
}  // namespace platform::ui

class SPRankingPresenter : public std::enable_shared_from_this<SPRankingPresenter> {
 public:
  /// Given the completion to run once it has made room for the replay.
  using LoadingBlock = std::function<void(std::function<void()> then)>;
  /// Given whether the replay could be had.
  using WatchBlock = std::function<void(bool success)>;
  using QuitReplayBlock = std::function<void()>;

  static std::shared_ptr<SPRankingPresenter> initWithRankingView(
      std::shared_ptr<platform::ui::View> rankingView, platform::ui::ViewController* rankingViewController,
      SPRankingReplayPresenterProtocol* replayViewController, std::shared_ptr<SinglePlayerRanking> allBikeRanking,
      std::shared_ptr<SinglePlayerRanking> sameBikeRanking);

  /// The bike type whose best times are the player's own row; none: the classic bike.
  void setBikeInUse(std::function<int()> bikeInUse) { bikeInUse_ = std::move(bikeInUse); }

  void setupDarkSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quitReplay);
  void setupBrightSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quitReplay);

  /// The rows shown, in order (the player's own best among them, named by the ranking).
  const std::vector<SPRankingEntry>& rows() const { return rows_; }
  /// Plays the replay of row `index` as a tap on it does.
  void watchRow(std::size_t index);

  SPRankingPresenter(std::shared_ptr<platform::ui::View> rankingView,
                     SPRankingReplayPresenterProtocol* replayViewController,
                     std::shared_ptr<SinglePlayerRanking> allBikeRanking,
                     std::shared_ptr<SinglePlayerRanking> sameBikeRanking);

 private:
  void setup(bool dark, LoadingBlock loading, WatchBlock watch, QuitReplayBlock quitReplay);
  void startReplay(const SPRankingEntry& entry);
  /// Once the replay ends, has the replay result filled.
  void awaitReplayEnd(const SPRankingEntry& entry);
  int bikeInUse() const { return bikeInUse_ ? bikeInUse_() : 0; }

  /// Weak: the rows the presenter puts in it keep the presenter alive.
  std::weak_ptr<platform::ui::View> rankingView_;
  SPRankingReplayPresenterProtocol* replay_;
  std::shared_ptr<SinglePlayerRanking> allBikeRanking_;
  std::shared_ptr<SinglePlayerRanking> sameBikeRanking_;
  std::function<int()> bikeInUse_;
  std::vector<SPRankingEntry> rows_;
  LoadingBlock loading_;
  WatchBlock watch_;
  QuitReplayBlock quitReplay_;
};

}  // namespace velkor
