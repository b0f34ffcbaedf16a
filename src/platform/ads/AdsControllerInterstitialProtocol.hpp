// What the interstitial mediation asks of each network's adapter, the display-policy hook the
// adapters may consult, and the listeners told when the player closes or taps an interstitial.
#pragma once

#include <optional>
#include <string>

namespace velkor {

namespace platform::ui {
class ViewController;
}

class AdsControllerInterstitialController {
 public:
  virtual ~AdsControllerInterstitialController() = default;
  virtual bool shouldDisplayInterstitial() = 0;
};

class AdsControllerInterstitialDelegate {
 public:
  virtual ~AdsControllerInterstitialDelegate() = default;
  virtual void userDismiss(const std::string& location) {}
  virtual void userClicked(const std::string& location) {}
};

class AdsControllerBannerDelegate {
 public:
  virtual ~AdsControllerBannerDelegate() = default;
};

class AdsControllerInterstitialProtocol {
 public:
  virtual ~AdsControllerInterstitialProtocol() = default;
  virtual void startSession() = 0;
  virtual void didBecomeActive() = 0;
  virtual void cacheAdAtLocation(const std::string& location) = 0;
  virtual bool isAdAvailableAtLocation(const std::string& location) = 0;
  virtual bool showAdAtLocation(const std::string& location) = 0;
  /// Showing over a given screen: none when the adapter cannot.
  virtual std::optional<bool> showAdAtLocation(const std::string& location, platform::ui::ViewController* controller) {
    return std::nullopt;
  }
  /// Whether the adapter takes a display-policy hook.
  virtual bool acceptsInterstitialController() const { return false; }
  virtual void setInterstitialController(AdsControllerInterstitialController* controller) {}
};

}  // namespace velkor
