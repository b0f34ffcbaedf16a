// The one ad back end of the desktop, behind every network client of the ads library: the house
// ads. An interstitial is cached per network and location and shown full screen over the screen
// in front; a rewarded video is a short countdown. Nothing is fetched from anywhere: a cache
// request fills at once unless the network is scripted to have no fill or to fail its loads, and
// the answers come on the main queue like a network's would. Tests script availability, load
// failures, clicks, completion and skipping per network key.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/ads/HouseAdViewController.hpp"

namespace velkor::platform {

namespace ui {
class ViewController;
}

class HouseAdBackend {
 public:
  /// How one network behaves.
  struct Script {
    /// A cache request finds an ad, a video is ready.
    bool fill = true;
    /// A cache request ends in the network's load failure instead of "no fill" silence.
    bool loadFails = false;
  };
  using Callbacks = HouseAdViewController::Callbacks;
  using Kind = HouseAdViewController::Kind;

  HouseAdBackend() = default;
  /// The back end of the run; `setShared` replaces it (tests) and answers the previous one.
  static HouseAdBackend& shared();
  static HouseAdBackend* setShared(HouseAdBackend* backend);

  /// The screen the ads are shown over when no view controller is given.
  void setRootViewController(ui::ViewController* controller) {
    root_ = controller;
    rootProvider_ = nullptr;
  }
  /// The root asked at each show, for a program whose root screen comes later.
  void setRootProvider(std::function<ui::ViewController*()> provider) { rootProvider_ = std::move(provider); }
  ui::ViewController* rootViewController() const { return rootProvider_ ? rootProvider_() : root_; }

  Script& script(const std::string& network) { return scripts_[network]; }
  /// Seconds a house video counts down (whole seconds).
  double videoSeconds() const { return videoSeconds_; }
  void setVideoSeconds(double seconds) { videoSeconds_ = seconds; }

  /// Asks for an interstitial of `network` at `location`; `answer(loaded)` on the main queue.
  void cacheInterstitial(const std::string& network, const std::string& location, std::function<void(bool loaded)> answer);
  bool hasInterstitial(const std::string& network, const std::string& location) const;
  bool hasVideo(const std::string& network) { return script(network).fill; }

  /// Shows a cached interstitial (used up by showing) or a video over `over` (the root's front
  /// screen when none). NO, and nothing shown, when there is nothing to show or no screen.
  bool show(Kind kind, const std::string& network, const std::string& location, ui::ViewController* over,
            Callbacks callbacks);

  /// The ad on screen now, if any.
  HouseAdViewController* shownAd() const;
  /// How many ads were shown so far.
  int shownCount() const { return shownCount_; }

 private:
  ui::ViewController* root_ = nullptr;
  std::function<ui::ViewController*()> rootProvider_;
  std::map<std::string, Script> scripts_;
  std::set<std::pair<std::string, std::string>> cached_;
  std::weak_ptr<HouseAdViewController> shown_;
  double videoSeconds_ = 5;
  int shownCount_ = 0;
};

}  // namespace velkor::platform
