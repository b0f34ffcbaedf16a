#include "userlevels/EasterEggRewardedVideosManager.hpp"

#include "config/RemoteConfig.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {

EasterEggRewardedVideosManager::EasterEggRewardedVideosManager(platform::UserDefaults& defaults,
                                                               EasterEggsManager& eggs,
                                                               std::function<int()> videosPerEgg)
    : defaults_(defaults), eggs_(eggs), videosPerEgg_(std::move(videosPerEgg)) {
  const platform::PlistValue stored = defaults_.object(kVideosWatchedKey);
  videosWatched_ = stored.isNumber() ? static_cast<int>(stored.intValue()) : 0;
}

EasterEggRewardedVideosManager::EasterEggRewardedVideosManager()
    : EasterEggRewardedVideosManager(platform::UserDefaults::standard(), EasterEggsManager::getInstance(),
                                     [] { return RemoteConfig::sharedInstance().numberOfVideosToWatchForFreeEgg(); }) {}

void EasterEggRewardedVideosManager::save() { defaults_.set(kVideosWatchedKey, platform::PlistValue(videosWatched_.load())); }

void EasterEggRewardedVideosManager::watchedFullVideo() {
  ++videosWatched_;
  save();
}

bool EasterEggRewardedVideosManager::canCollectEgg() const { return videosWatched_ >= videosPerEgg_(); }

void EasterEggRewardedVideosManager::collect() {
  eggs_.increaseBonusEggs();
  videosWatched_ = 0;
  save();
}

}  // namespace velkor
