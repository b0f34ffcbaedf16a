/*
 * Turns one ad happening into two deliveries: a tag with a dictionary of attributes, and a log
 * call with an ordered parameter list. A track call drops the event when it has no provider code,
 * then copies the stored back ends, asks for the country, builds the names and values and hands
 * them to deliver. The back ends are the shared state, kept behind a mutex, and each callback in
 * them may be unset. An absent value reads "(null)" in attributes and names, but cuts the
 * parameter list short.
 */
#include "platform/ads/AdsControllerEvents.hpp"

#include <mutex>

#include "platform/ads/Campaign.hpp"

namespace velkor {

namespace {

// Guards the object stored() returns. setBackEnds and backEnds hold it while they touch that
// object, and any new caller of stored() must do the same.
std::mutex backEndsMutex;
AdsEventBackEnds& stored() {
  static AdsEventBackEnds b;
  return b;
}

// Values are written as text the way a format's "%@" writes them: an absent one reads "(null)".
std::string text(const std::optional<std::string>& value) { return value ? *value : std::string("(null)"); }

// Without a campaign neither key is added, so the attributes show whether there was one; with a
// campaign both keys are present, an absent id as "(null)".
void addCampaign(platform::PlistValue::Dictionary& attributes, const Campaign* campaign) {
  if (!campaign) return;
  attributes["campaign_id"] = text(campaign->campaignId);
  attributes["campaign_app_id"] = text(campaign->appId);
}

// An unset isPad callback counts as a phone.
std::string device(const AdsEventBackEnds& b) { return b.isPad && b.isPad() ? "ipad" : "iphone"; }

// The service's parameter list ends at the first absent value.
AdsEventBackEnds::Parameters parameters(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
  AdsEventBackEnds::Parameters out;
  for (const auto& [name, value] : values) {
    // Stops instead of skipping, so the order of the list matters: location "menu" with no country
    // gives just the location, and the device that follows is left out too.
    if (!value) break;
    out.emplace_back(name, *value);
  }
  return out;
}

void deliver(const AdsEventBackEnds& b, const std::string& sessionName, const platform::PlistValue::Dictionary& attributes,
             const std::string& serviceName, const AdsEventBackEnds::Parameters& params) {
  // The two callbacks are tested separately, so a program may set one back end without the other.
  if (b.tagEvent) b.tagEvent(sessionName, attributes);
  if (b.logEvent) b.logEvent(serviceName, params);
}

}  // namespace

void AdsControllerEvents::setBackEnds(AdsEventBackEnds backEnds) {
  std::lock_guard lock(backEndsMutex);
  stored() = std::move(backEnds);
}

AdsEventBackEnds AdsControllerEvents::backEnds() {
  std::lock_guard lock(backEndsMutex);
  // The copy is made under the lock but used after its release, so a callback may call setBackEnds
  // without deadlocking on this non-recursive mutex.
  return stored();
}

// Matches the whole key, case included. An unknown key gives none, which makes the track functions
// drop the event, so a new network needs a row here before its events are sent. The "global" key
// gives "any", under which the adapters report a show a second time, whatever the network.
std::optional<std::string> AdsControllerEvents::providerCode(const std::string& provider) {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"chartboost", "cb"}, {"flurry", "fl"}, {"heyzap", "hz"}, {"orbpromo", "op"}, {"inmobi", "im"},
      {"mopub", "mp"},      {"iads", "ia"},   {"leadbolt", "lb"}, {"admob", "am"},  {"global", "any"},
      {"adcolony", "ac"},   {"applovin", "al"}, {"vungle", "vu"},
  };
  for (const auto& [key, code] : kCodes) {
    if (provider == key) return std::string(code);
  }
  return std::nullopt;
}

// Serves interstitials and, through bannerEventCode, banners. Numbers outside 0 to 4 give "u" and
// the event is still sent.
std::string AdsControllerEvents::eventCode(int event) {
  switch (event) {
    case 0: return "r";
    case 1: return "i";
    case 2: return "f";
    case 3: return "c";
    case 4: return "d";
    default: return "u";
  }
}

// Numbered differently from eventCode: "f" is 3 here but 2 there, and "c" is 6 here but 3 there,
// so an event number must not be passed from one kind to the other.
std::string AdsControllerEvents::videoEventCode(int event) {
  switch (event) {
    case 0: return "r";
    case 1: return "i";
    case 2: return "v";
    case 3: return "f";
    case 4: return "rs";
    case 5: return "rf";
    case 6: return "c";
    case 7: return "d";
    default: return "u";
  }
}

void AdsControllerEvents::trackInterstitialAdEvent(int event, const std::optional<std::string>& location,
                                                   const std::optional<std::string>& code, const Campaign* campaign) {
  if (!code) return;
  const auto b = backEnds();
  const auto country = b.countryCode ? b.countryCode() : std::nullopt;
  const std::string ev = eventCode(event);
  platform::PlistValue::Dictionary attributes{{"ad_type", "i"},
                                              {"ad_provider", *code},
                                              {"ad_event", ev},
                                              {"ad_location", text(location)},
                                              {"ad_country", text(country)}};
  addCampaign(attributes, campaign);
  // The tag name carries location and country while the service name stops at the event: a show at
  // "menu" in "US" on Chartboost is tagged "ad:i:cb:i:menu:US" and logged as "ad:i:cb:i", with
  // those values as parameters.
  deliver(b, "ad:i:" + *code + ":" + ev + ":" + text(location) + ":" + text(country), attributes,
          "ad:i:" + *code + ":" + ev, parameters({{"location", location}, {"country", country}, {"device", device(b)}}));
}

void AdsControllerEvents::trackBannerAdEvent(int event, const std::optional<std::string>& location,
                                             const std::optional<std::string>& code, const Campaign* campaign) {
  if (!code) return;
  const auto b = backEnds();
  const auto country = b.countryCode ? b.countryCode() : std::nullopt;
  const std::string ev = bannerEventCode(event);
  platform::PlistValue::Dictionary attributes{{"ad_type", "b"},
                                              {"ad_provider", *code},
                                              {"ad_event", ev},
                                              {"ad_location", text(location)},
                                              {"ad_country", text(country)}};
  addCampaign(attributes, campaign);
  const std::string name = "ad:b:" + *code + ":" + ev;
  // Both back ends get the same short name here; the location reaches only the attributes, not the
  // name or the service's parameters.
  deliver(b, name, attributes, name, parameters({{"country", country}, {"device", device(b)}}));
}

void AdsControllerEvents::trackVideoAdEvent(int event, const std::optional<std::string>& code) {
  if (!code) return;
  const auto b = backEnds();
  const auto country = b.countryCode ? b.countryCode() : std::nullopt;
  const std::string ev = videoEventCode(event);
  platform::PlistValue::Dictionary attributes{
      {"ad_type", "v"}, {"ad_provider", *code}, {"ad_event", ev}, {"ad_country", text(country)}};
  const std::string name = "ad:v:" + *code + ":" + ev;
  deliver(b, name, attributes, name, parameters({{"country", country}, {"device", device(b)}}));
}

// Has no provider code, so nothing filters it; the key is part of the name and both calls go out
// with no attributes or parameters.
void AdsControllerEvents::sendRemoteConfigErrorOnParam(const std::string& key) {
  const auto b = backEnds();
  const std::string name = "RemoteConfig_WrongType_" + key;
  if (b.tagEvent) b.tagEvent(name, {});
  if (b.logEvent) b.logEvent(name, {});
}

}  // namespace velkor
