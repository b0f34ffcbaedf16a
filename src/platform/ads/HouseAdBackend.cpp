/*
 * Keeps the set of cached network and location pairs, which a cache request fills and a show uses
 * up. A show checks availability, finds the front screen, then presents a new ad controller that
 * is remembered only weakly, so this object does not keep it alive. While that ad is unfinished,
 * further shows are refused.
 */
#include "platform/ads/HouseAdBackend.hpp"

#include <atomic>

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor::platform {

namespace {
std::atomic<HouseAdBackend*> sharedBackend{nullptr};
}

HouseAdBackend& HouseAdBackend::shared() {
  static HouseAdBackend app;
  HouseAdBackend* b = sharedBackend.load();
  return b ? *b : app;
}

// Passing null brings the built-in instance back, because shared() falls back to it.
HouseAdBackend* HouseAdBackend::setShared(HouseAdBackend* backend) { return sharedBackend.exchange(backend); }

void HouseAdBackend::cacheInterstitial(const std::string& network, const std::string& location,
                                       std::function<void(bool)> answer) {
  const Script s = script(network);
  // A scripted load failure wins over fill: with both set, nothing is cached and the answer is
  // false.
  const bool loaded = s.fill && !s.loadFails;
  if (loaded) cached_.insert({network, location});
  // A network without fill stays silent; a failing one says so.
  if (!answer || (!loaded && !s.loadFails)) return;
  DispatchQueue::main().async([answer = std::move(answer), loaded] { answer(loaded); });
}

bool HouseAdBackend::hasInterstitial(const std::string& network, const std::string& location) const {
  return cached_.count({network, location}) > 0;
}

bool HouseAdBackend::show(Kind kind, const std::string& network, const std::string& location, ui::ViewController* over,
                          Callbacks callbacks) {
  if (kind == Kind::Interstitial ? !hasInterstitial(network, location) : !hasVideo(network)) return false;
  if (!over && (over = rootViewController())) {
    while (over->presentedViewController()) over = over->presentedViewController();
  }
  if (!over || shownAd()) return false;
  // Used up only after every refusal above, so a show without a screen, or during another ad,
  // leaves the interstitial cached for a later try.
  if (kind == Kind::Interstitial) cached_.erase({network, location});
  auto ad = std::make_shared<HouseAdViewController>(kind, network, location, videoSeconds_, std::move(callbacks));
  shown_ = ad;
  ++shownCount_;
  over->presentViewController(ad, false);
  return true;
}

HouseAdViewController* HouseAdBackend::shownAd() const {
  auto ad = shown_.lock();
  // A finished ad may still be alive while it is dismissed; not counting it lets a closed callback
  // show the next one.
  return ad && !ad->isFinished() ? ad.get() : nullptr;
}

}  // namespace velkor::platform
