/*
 * Serves a show request from the client's store of loaded interstitials and refills that store
 * afterwards, or requests an ad when there is none. The client's callbacks come back to the same
 * object, which reports clicks, closings and load failures as events and passes the first two on
 * to the listeners. A display question goes to the policy hook if one is set. startSession must
 * run with both ids present before the client is started with this object as its delegate.
 */
#include "platform/ads/AdsControllerInterstitialChartboost.hpp"

#include "platform/ads/AdsControllerEvents.hpp"

namespace velkor {

AdsControllerInterstitialChartboost::AdsControllerInterstitialChartboost(
    std::string chartboostId, std::string chartboostSignature,
    MulticastDelegate<AdsControllerInterstitialDelegate>* multicast, platform::HouseAdBackend* backend)
    : chartboostId_(std::move(chartboostId)),
      chartboostSignature_(std::move(chartboostSignature)),
      multicast_(multicast),
      client_(backend) {}

void AdsControllerInterstitialChartboost::startSession() {
  // With either id empty the client is not started, and a later didBecomeActive comes to the same
  // result, as the ids are fixed at construction.
  if (!chartboostId_.empty() && !chartboostSignature_.empty()) client_.startWithAppId(chartboostId_, chartboostSignature_, this);
}

void AdsControllerInterstitialChartboost::cacheAdAtLocation(const std::string& location) {
  if (!client_.hasInterstitial(location)) client_.cacheInterstitial(location);
}

bool AdsControllerInterstitialChartboost::isAdAvailableAtLocation(const std::string& location) {
  return client_.hasInterstitial(location);
}

bool AdsControllerInterstitialChartboost::showAdAtLocation(const std::string& location) {
  if (client_.hasInterstitial(location)) {
    client_.showInterstitial(location);
    // Runs after the show and checks the store again, so it requests a new ad only if none is held
    // for the location now.
    cacheAdAtLocation(location);
    AdsControllerEvents::trackInterstitialAdEventWithProvider(1, location, kProvider);
    // A show is reported twice, as "cb" and as "any"; a miss below is reported for this network
    // alone.
    AdsControllerEvents::trackInterstitialAdEventWithProvider(1, location, "global");
    return true;
  }
  client_.cacheInterstitial(location);
  AdsControllerEvents::trackInterstitialAdEventWithProvider(2, location, kProvider);
  return false;
}

bool AdsControllerInterstitialChartboost::shouldDisplayInterstitial(const std::string&) {
  // Read once, so the test and the call use the same pointer even if the hook is changed in
  // between. No hook means the ad may be shown.
  auto* hook = controller_.load();
  return hook ? hook->shouldDisplayInterstitial() : true;
}

void AdsControllerInterstitialChartboost::didCloseInterstitial(const std::string& location) {
  AdsControllerEvents::trackInterstitialAdEventWithProvider(4, location, kProvider);
  if (multicast_) multicast_->send([location](AdsControllerInterstitialDelegate& d) { d.userDismiss(location); });
}

void AdsControllerInterstitialChartboost::didClickInterstitial(const std::string& location) {
  AdsControllerEvents::trackInterstitialAdEventWithProvider(3, location, kProvider);
  if (multicast_) multicast_->send([location](AdsControllerInterstitialDelegate& d) { d.userClicked(location); });
}

void AdsControllerInterstitialChartboost::didFailToLoadInterstitial(const std::string& location) {
  // Gives the same "f" code as a miss in showAdAtLocation, so that count covers both cases.
  // Listeners are not told of failures.
  AdsControllerEvents::trackInterstitialAdEventWithProvider(2, location, kProvider);
}

}  // namespace velkor
