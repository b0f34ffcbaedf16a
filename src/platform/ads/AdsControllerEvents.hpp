// Every ad happening of the ads library (an interstitial, banner or rewarded video shown, failed,
// clicked or dismissed) as one analytics event with compact provider and event codes, sent
// straight to both analytics back ends. The back ends sit above this library, so the program
// hands them in (`setBackEnds`); until then events go nowhere. An event whose provider has no
// code is dropped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class Campaign;

struct AdsEventBackEnds {
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  /// The in-house session's `tagEvent:attributes:`.
  std::function<void(const std::string& name, const platform::PlistValue::Dictionary& attributes)> tagEvent;
  /// The analytics service's log-event call, its parameters in order.
  std::function<void(const std::string& name, const Parameters& parameters)> logEvent;
  /// The country code of the current locale, none when it names none.
  std::function<std::optional<std::string>()> countryCode;
  /// Whether the device is a tablet.
  std::function<bool()> isPad;
};

class AdsControllerEvents {
 public:
  static void setBackEnds(AdsEventBackEnds backEnds);
  static AdsEventBackEnds backEnds();

  static std::optional<std::string> providerCode(const std::string& provider);
  static std::string eventCode(int event);
  static std::string bannerEventCode(int event) { return eventCode(event); }
  static std::string videoEventCode(int event);

  static void trackInterstitialAdEvent(int event, const std::optional<std::string>& location,
                                       const std::optional<std::string>& providerCode, const Campaign* campaign);
  static void trackBannerAdEvent(int event, const std::optional<std::string>& location,
                                 const std::optional<std::string>& providerCode, const Campaign* campaign);
  static void trackVideoAdEvent(int event, const std::optional<std::string>& providerCode);

  // The forms that take a provider key.
  static void trackInterstitialAdEventWithProvider(int event, const std::optional<std::string>& location,
                                                   const std::string& provider, const Campaign* campaign = nullptr) {
    trackInterstitialAdEvent(event, location, providerCode(provider), campaign);
  }
  static void trackBannerAdEventWithProvider(int event, const std::optional<std::string>& location,
                                             const std::string& provider, const Campaign* campaign = nullptr) {
    trackBannerAdEvent(event, location, providerCode(provider), campaign);
  }
  static void trackVideoAdEventWithProvider(int event, const std::string& provider) {
    trackVideoAdEvent(event, providerCode(provider));
  }

  /// "RemoteConfig_WrongType_<key>" to both back ends: a remote value of the wrong type.
  static void sendRemoteConfigErrorOnParam(const std::string& key);
};

}  // namespace velkor
