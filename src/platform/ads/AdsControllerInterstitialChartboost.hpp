// The interstitial adapter of the Chartboost network.
#pragma once

#include <atomic>
#include <string>

#include "platform/ads/AdsControllerInterstitialProtocol.hpp"
#include "platform/ads/ChartboostClient.hpp"
#include "platform/ads/MulticastDelegate.hpp"

namespace velkor {

// Holds its own client and acts as that client's delegate, so requests go down and callbacks come
// back through one object. The listeners and the policy hook are plain pointers it does not own;
// whoever sets them must keep them alive while callbacks can arrive.
class AdsControllerInterstitialChartboost final : public AdsControllerInterstitialProtocol,
                                                  public platform::ChartboostClientDelegate {
 public:
  static constexpr const char* kProvider = "chartboost";
  AdsControllerInterstitialChartboost(std::string chartboostId, std::string chartboostSignature,
                                      MulticastDelegate<AdsControllerInterstitialDelegate>* multicast,
                                      platform::HouseAdBackend* backend = nullptr);

  void startSession() override;
  // Starts the session again on each activation, with the same ids and the same check for empty
  // ones.
  void didBecomeActive() override { startSession(); }
  void cacheAdAtLocation(const std::string& location) override;
  bool isAdAvailableAtLocation(const std::string& location) override;
  // The form that takes a screen is not overridden, so a call to it through the protocol answers
  // none, meaning this adapter cannot show over a given screen.
  bool showAdAtLocation(const std::string& location) override;
  bool acceptsInterstitialController() const override { return true; }
  // An atomic store, so the hook may be replaced while a callback reads it; null removes the hook
  // and lets every display through. The atomic protects the pointer, not the lifetime of the
  // object behind it.
  void setInterstitialController(AdsControllerInterstitialController* controller) override { controller_ = controller; }
  AdsControllerInterstitialController* interstitialController() const { return controller_; }
  platform::ChartboostClient& client() { return client_; }

  // The network's callbacks.
  bool shouldRequestInterstitial(const std::string& location) override { return true; }
  bool shouldDisplayInterstitial(const std::string& location) override;
  void didCloseInterstitial(const std::string& location) override;
  void didClickInterstitial(const std::string& location) override;
  void didFailToLoadInterstitial(const std::string& location) override;

 private:
  std::string chartboostId_;
  std::string chartboostSignature_;
  MulticastDelegate<AdsControllerInterstitialDelegate>* multicast_;
  std::atomic<AdsControllerInterstitialController*> controller_{nullptr};
  // Declared last and so destroyed first, while the members its callbacks use still exist.
  platform::ChartboostClient client_;
};

}  // namespace velkor
