/*
 * Counts rewarded videos and trades them for a bonus egg. A report is passed to the main queue,
 * where the count rises and is saved; the screen then asks canCollectEgg and calls collect, which
 * hands the egg to the egg manager and clears the count. collect does not test the count itself,
 * so callers must ask first.
 */
#include "userlevels/EasterEggRewardedVideosManager.hpp"

#include "config/RemoteConfig.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {

EasterEggRewardedVideosManager::EasterEggRewardedVideosManager(platform::UserDefaults& defaults,
                                                               EasterEggsManager& eggs,
                                                               std::function<int()> videosPerEgg,
                                                               MainQueue toMain)
    : defaults_(defaults), eggs_(eggs), videosPerEgg_(std::move(videosPerEgg)), toMain_(std::move(toMain)) {
  if (!toMain_) toMain_ = [](std::function<void()> block) { platform::DispatchQueue::main().async(std::move(block)); };
  const platform::PlistValue stored = defaults_.object(kVideosWatchedKey);
  // A missing or non-numeric stored value starts the count at 0.
  videosWatched_ = stored.isNumber() ? static_cast<int>(stored.intValue()) : 0;
}

EasterEggRewardedVideosManager::EasterEggRewardedVideosManager()
    : EasterEggRewardedVideosManager(platform::UserDefaults::standard(), EasterEggsManager::getInstance(),
                                     [] { return RemoteConfig::sharedInstance().numberOfVideosToWatchForFreeEgg(); }) {}

EasterEggRewardedVideosManager::~EasterEggRewardedVideosManager() = default;

void EasterEggRewardedVideosManager::save() { defaults_.set(kVideosWatchedKey, platform::PlistValue(videosWatched_)); }

void EasterEggRewardedVideosManager::watchedFullVideo() {
  // A report that arrives after the manager has gone counts nothing.
  std::weak_ptr<bool> alive = alive_;
  // The block holds only a weak token, so the expiry test must come before any use of a member.
  toMain_([this, alive] {
    if (alive.expired()) return;
    ++videosWatched_;
    save();
  });
}

// The required number is asked on each call, so a changed remote setting applies to videos already
// counted.
bool EasterEggRewardedVideosManager::canCollectEgg() const { return videosWatched_ >= videosPerEgg_(); }

void EasterEggRewardedVideosManager::collect() {
  eggs_.increaseBonusEggs();
  videosWatched_ = 0;
  save();
}

}  // namespace velkor
