/*
 * Shows an interstitial for a named space over the screen it is given, then fetches the next one,
 * or fetches one and answers false when none is ready. The root controller given at construction
 * serves to start the client and to size fetches made ahead of time, while a fetch after a miss is
 * sized by the screen of that request. Callbacks from the client become events and listener calls,
 * with the dismissal split over two of them.
 */
#include "platform/ads/AdsControllerInterstitialFlurry.hpp"

#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

AdsControllerInterstitialFlurry::AdsControllerInterstitialFlurry(
    platform::ui::ViewController* rootController, bool testMode,
    MulticastDelegate<AdsControllerInterstitialDelegate>* multicast, platform::HouseAdBackend* backend)
    : rootController_(rootController), testMode_(testMode), multicast_(multicast), client_(backend) {}

// Needs no ids, so nothing is checked; didBecomeActive repeats all three calls, which sets the
// test mode and the delegate anew each time.
void AdsControllerInterstitialFlurry::startSession() {
  client_.initialize(rootController_);
  client_.setTestAdsMode(testMode_);
  client_.setAdDelegate(this);
}

platform::ui::Rect AdsControllerInterstitialFlurry::adFrame(platform::ui::ViewController* controller) const {
  // With no controller, or one whose view is not loaded yet, the fetch gets a default Rect instead
  // of asking for the view.
  return controller && controller->isViewLoaded() ? controller->view().frame() : platform::ui::Rect{};
}

void AdsControllerInterstitialFlurry::cacheAdAtLocation(const std::string& location) {
  if (!client_.adReadyForSpace(location)) {
    client_.fetchAdForSpace(location, adFrame(rootController_), platform::FlurryAdsClient::AdSize::FullScreen);
  }
}

// Answers true or false but not none: false says that nothing was ready, while none in the
// protocol says the adapter cannot show over a screen.
std::optional<bool> AdsControllerInterstitialFlurry::showAdAtLocation(const std::string& location,
                                                                      platform::ui::ViewController* controller) {
  if (client_.adReadyForSpace(location)) {
    client_.displayAdForSpace(location, controller);
    // This refill is sized by the root controller, not by the screen just used.
    cacheAdAtLocation(location);
    AdsControllerEvents::trackInterstitialAdEventWithProvider(1, location, kProvider);
    AdsControllerEvents::trackInterstitialAdEventWithProvider(1, location, "global");
    return true;
  }
  client_.fetchAdForSpace(location, adFrame(controller), platform::FlurryAdsClient::AdSize::FullScreen);
  AdsControllerEvents::trackInterstitialAdEventWithProvider(2, location, kProvider);
  return false;
}

bool AdsControllerInterstitialFlurry::spaceShouldDisplay(const std::string&, bool interstitial) {
  auto* hook = controller_.load();
  // The hook decides on interstitials only; other ads, and all ads while no hook is set, may
  // display.
  if (!interstitial || !hook) return true;
  return hook->shouldDisplayInterstitial();
}

void AdsControllerInterstitialFlurry::spaceDidFailToReceiveAd(const std::string& space) {
  AdsControllerEvents::trackInterstitialAdEventWithProvider(2, space, kProvider);
}

void AdsControllerInterstitialFlurry::spaceWillDismiss(const std::string& space) {
  // Listeners hear of the dismissal here, and the "d" event follows from spaceDidDismiss. Doing
  // either in both callbacks would count one dismissal twice.
  if (multicast_) multicast_->send([space](AdsControllerInterstitialDelegate& d) { d.userDismiss(space); });
}

void AdsControllerInterstitialFlurry::spaceDidDismiss(const std::string& space, bool) {
  AdsControllerEvents::trackInterstitialAdEventWithProvider(4, space, kProvider);
}

void AdsControllerInterstitialFlurry::spaceDidReceiveClick(const std::string& space) {
  AdsControllerEvents::trackInterstitialAdEventWithProvider(3, space, kProvider);
  if (multicast_) multicast_->send([space](AdsControllerInterstitialDelegate& d) { d.userClicked(space); });
}

}  // namespace velkor
