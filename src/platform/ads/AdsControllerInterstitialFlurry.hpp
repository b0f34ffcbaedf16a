// The interstitial adapter of the Flurry ads network: it shows only over a given screen.
#pragma once

#include <atomic>
#include <string>

#include "platform/ads/AdsControllerInterstitialProtocol.hpp"
#include "platform/ads/FlurryAdsClient.hpp"
#include "platform/ads/MulticastDelegate.hpp"

namespace velkor {

// Shows only through the form that takes a screen, and is the delegate of the client it owns. The
// root controller, listeners and hook are plain pointers it does not own.
class AdsControllerInterstitialFlurry final : public AdsControllerInterstitialProtocol,
                                              public platform::FlurryAdsClientDelegate {
 public:
  static constexpr const char* kProvider = "flurry";
  AdsControllerInterstitialFlurry(platform::ui::ViewController* rootController, bool testMode,
                                  MulticastDelegate<AdsControllerInterstitialDelegate>* multicast,
                                  platform::HouseAdBackend* backend = nullptr);

  void startSession() override;
  // Runs the whole start again on each activation, so the root controller is used then too.
  void didBecomeActive() override { startSession(); }
  void cacheAdAtLocation(const std::string& location) override;
  bool isAdAvailableAtLocation(const std::string& location) override { return client_.adReadyForSpace(location); }
  // Without a screen this adapter shows nothing: it answers false without a fetch or an event, so
  // the caller can tell it only from the answer.
  bool showAdAtLocation(const std::string& location) override { return false; }
  std::optional<bool> showAdAtLocation(const std::string& location, platform::ui::ViewController* controller) override;
  bool acceptsInterstitialController() const override { return true; }
  // Stored atomically because spaceShouldDisplay may read it during the change; null removes the
  // hook.
  void setInterstitialController(AdsControllerInterstitialController* controller) override { controller_ = controller; }
  platform::FlurryAdsClient& client() { return client_; }

  // The network's callbacks.
  bool spaceShouldDisplay(const std::string& space, bool interstitial) override;
  void spaceDidFailToReceiveAd(const std::string& space) override;
  void spaceWillDismiss(const std::string& space) override;
  void spaceDidDismiss(const std::string& space, bool interstitial) override;
  void spaceDidReceiveClick(const std::string& space) override;

 private:
  platform::ui::Rect adFrame(platform::ui::ViewController* controller) const;
  // Must outlive the adapter or at least its last start and fetch, since adFrame calls into it.
  // Null is allowed there and gives a default frame.
  platform::ui::ViewController* rootController_;
  // Fixed at construction, so a later change of the controller's test mode does not reach an
  // adapter already made.
  bool testMode_;
  // May be null; the events are then still sent, but no listener is called.
  MulticastDelegate<AdsControllerInterstitialDelegate>* multicast_;
  std::atomic<AdsControllerInterstitialController*> controller_{nullptr};
  // Last in the class, so it is destroyed before the hook and listener pointers that its callbacks
  // read.
  platform::FlurryAdsClient client_;
};

}  // namespace velkor
