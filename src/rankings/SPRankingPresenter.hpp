// Puts the friends ranking of the current level into a container view (the dark style on the
// pause screen, the bright one under the end-of-level view) and runs what follows a tap on a
// friend: the replay popup with a rewarded video (free edition, by A/B group), the download of the
// friend's ghost from the same-bike ranking, the ghost race and its result panel. Without an
// active multiplayer game the container gets the connect prompt instead. The presenter lives as
// long as the panel it put in the container (and, while a replay it started runs, that replay).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rankings/SinglePlayerRanking.hpp"

namespace velkor {

class OrbFacebookManager;
class SPRankingReplayPresenterProtocol;
class SPRankingServices;
class SPRankingView;
class VelkorAnalytics;

namespace platform::ui {
class View;
class ViewController;
}  // namespace platform::ui

class SPRankingPresenter : public std::enable_shared_from_this<SPRankingPresenter> {
 public:
  /// Given the block that fetches the ghost, to run once it has made room for the replay.
  using LoadingBlock = std::function<void(std::function<void()> fetch)>;
  /// YES when a replay starts, NO when its ghost could not be had.
  using WatchBlock = std::function<void(bool success)>;
  using QuitReplayBlock = std::function<void()>;
  static constexpr const char* kVideoABTest = "kABTest_video_ad_ranking";
  static constexpr double kPlayDelayAfterVideo = 3.0;

  /// `facebook` unset: the application's; `analytics` unset: no reports or watch events.
  static std::shared_ptr<SPRankingPresenter> initWithRankingView(
      std::shared_ptr<platform::ui::View> rankingView, platform::ui::ViewController* rankingViewController,
      SPRankingReplayPresenterProtocol* replayViewController, std::shared_ptr<SinglePlayerRanking> allBikeRanking,
      std::shared_ptr<SinglePlayerRanking> sameBikeRanking, OrbFacebookManager* facebook = nullptr,
      VelkorAnalytics* analytics = nullptr);

  /// Unset: the application's.
  void setServices(SPRankingServices* services) { services_ = services; }

  void setupDarkSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quitReplay);
  void setupBrightSinglePlayerRanking(LoadingBlock loading, WatchBlock watch, QuitReplayBlock quitReplay);
  void setupSinglePlayerRanking(int style, LoadingBlock loading, WatchBlock watch, QuitReplayBlock quitReplay);
  void addRankingView(int style);

  /// What a tap on `entry` of the list of `type` (0 all bikes, 1 same group) does.
  void watch(const SinglePlayerRankingEntry& entry, int type, const std::vector<SinglePlayerRankingEntry>& list);
  void showVideoBeforeReplay(const SinglePlayerRankingEntry& entry, int type,
                             const std::vector<SinglePlayerRankingEntry>& list);
  void showReplay(const SinglePlayerRankingEntry& entry, int type, const std::vector<SinglePlayerRankingEntry>& list);

  bool checkIfThereAreMultiplayerGames();
  bool isFacebookFriend(const std::string& facebookId);
  static int typeFromEntry(const SinglePlayerRankingEntry& entry);

  /// The panel put in the container; none while the connect prompt shows.
  const std::shared_ptr<SPRankingView>& rankingPanel() const { return panel_; }

  SPRankingPresenter(std::shared_ptr<platform::ui::View> rankingView, platform::ui::ViewController* rankingViewController,
                     SPRankingReplayPresenterProtocol* replayViewController,
                     std::shared_ptr<SinglePlayerRanking> allBikeRanking,
                     std::shared_ptr<SinglePlayerRanking> sameBikeRanking, OrbFacebookManager* facebook,
                     VelkorAnalytics* analytics);

 private:
  SPRankingServices& services() const;
  OrbFacebookManager& facebook() const;
  /// The video road: the free edition without the no-ads product, in A/B group 0.
  bool videoRoad();
  void fetchGhost(const SinglePlayerRankingEntry& entry, std::shared_ptr<platform::ui::View> overlay);

  /// Weak: the panel the presenter puts in it keeps the presenter alive.
  std::weak_ptr<platform::ui::View> rankingView_;
  platform::ui::ViewController* rankingViewController_;
  SPRankingReplayPresenterProtocol* replay_;
  std::shared_ptr<SinglePlayerRanking> allBikeRanking_;
  std::shared_ptr<SinglePlayerRanking> sameBikeRanking_;
  OrbFacebookManager* facebook_;
  VelkorAnalytics* analytics_;
  SPRankingServices* services_ = nullptr;
  std::shared_ptr<SPRankingView> panel_;
  LoadingBlock loading_;
  WatchBlock watch_;
  QuitReplayBlock quitReplay_;
};

}  // namespace velkor
