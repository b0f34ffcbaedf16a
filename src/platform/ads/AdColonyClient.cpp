/*
 * Runs rewarded videos on the house back end. One configure call must come before any video counts
 * as available, and each attempt is reported to the delegate passed with it.
 */
#include "platform/ads/AdColonyClient.hpp"

#include "platform/ads/HouseAdBackend.hpp"

namespace velkor::platform {

AdColonyClient::AdColonyClient(HouseAdBackend* backend) : backend_(backend) {}

HouseAdBackend& AdColonyClient::backend() const { return backend_ ? *backend_ : HouseAdBackend::shared(); }

void AdColonyClient::configureWithAppID(const std::string&, const std::vector<std::string>&, AdColonyClientDelegate*,
                                        bool) {
  configured_ = true;
}

bool AdColonyClient::isVirtualCurrencyRewardAvailableForZone(const std::string&) const {
  return configured_ && backend().hasVideo(kNetwork);
}

void AdColonyClient::playVideoAdForZone(const std::string& zone, AdColonyAdDelegate* delegate, bool, bool) {
  std::weak_ptr<AdColonyClient*> weak = self_;
  HouseAdBackend::Callbacks callbacks;
  // The close may arrive after this client is gone; the weak pointer then no longer locks and the
  // report is dropped.
  callbacks.closed = [weak, delegate, zone](bool watchedToEnd) {
    if (weak.lock() && delegate) delegate->onAdColonyAdAttemptFinished(watchedToEnd, zone);
  };
  const bool shown = backend().show(HouseAdBackend::Kind::Video, kNetwork, zone, nullptr, std::move(callbacks));
  // A refused video is reported as finished and not shown, so the delegate still gets an answer.
  if (!shown && delegate) delegate->onAdColonyAdAttemptFinished(false, zone);
  else if (delegate) delegate->onAdColonyAdStartedInZone(zone);
}

}  // namespace velkor::platform
