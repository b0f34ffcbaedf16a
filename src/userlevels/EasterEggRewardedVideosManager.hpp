// The rewarded videos watched toward one bonus egg of the Easter hunt, counted across runs.
#pragma once

#include <atomic>
#include <functional>

namespace velkor {

class EasterEggsManager;

namespace platform {
class UserDefaults;
}

class EasterEggRewardedVideosManager {
 public:
  static constexpr const char* kVideosWatchedKey = "EasterEggRewardedVideosManager_videosWatched";

  /// `videosPerEgg` answers the remote number of videos a bonus egg takes.
  EasterEggRewardedVideosManager(platform::UserDefaults& defaults, EasterEggsManager& eggs,
                                 std::function<int()> videosPerEgg);
  /// Over the standard defaults, the run's egg manager and the remote settings.
  EasterEggRewardedVideosManager();

  /// A rewarded video was watched to its end (on whatever thread the ads report it).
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
  std::atomic<int> videosWatched_{0};
};

}  // namespace velkor
