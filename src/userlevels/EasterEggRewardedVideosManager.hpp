// The rewarded videos watched toward one bonus egg of the Easter hunt, counted across runs.
#pragma once

#include <functional>
#include <memory>

namespace velkor {

class EasterEggsManager;

namespace platform {
class UserDefaults;
}

class EasterEggRewardedVideosManager {
 public:
  static constexpr const char* kVideosWatchedKey = "EasterEggRewardedVideosManager_videosWatched";

  /// Where a report of a watched video is counted (the ads may report on their own thread).
  using MainQueue = std::function<void(std::function<void()>)>;

  /// `videosPerEgg` answers the remote number of videos a bonus egg takes; `toMain` runs a block
  /// on the main queue (none: the application's main queue).
  EasterEggRewardedVideosManager(platform::UserDefaults& defaults, EasterEggsManager& eggs,
                                 std::function<int()> videosPerEgg, MainQueue toMain = {});
  ~EasterEggRewardedVideosManager();
  /// Over the standard defaults, the run's egg manager and the remote settings.
  EasterEggRewardedVideosManager();

  /// A rewarded video was watched to its end, on whatever thread the ads report it: the count
  /// and its save happen on the main queue, where the screen reads them.
  void watchedFullVideo();
  bool canCollectEgg() const;
  /// Turns the videos watched into one bonus egg; extra videos are not carried over.
  void collect();
  int videosWatched() const { return videosWatched_; }

 private:
  void save();

  platform::UserDefaults& defaults_;
  EasterEggsManager& eggs_;
  std::function<int()> videosPerEgg_;
  MainQueue toMain_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int videosWatched_ = 0;
};

}  // namespace velkor
