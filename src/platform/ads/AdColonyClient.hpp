// The client of the AdColony rewarded-video network, with the calls and callbacks the ads library
// uses. On the desktop it runs on the house back end under the network key "adcolony"; an attempt
// reports the ad shown only when the house video ran to its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velkor::platform {

class HouseAdBackend;

class AdColonyClientDelegate {
 public:
  virtual ~AdColonyClientDelegate() = default;
  virtual void onAdColonyAdAvailabilityChange(bool available, const std::string& zone) {}
  virtual void onAdColonyV4VCReward(bool success, const std::string& zone) {}
};

class AdColonyAdDelegate {
 public:
  virtual ~AdColonyAdDelegate() = default;
  virtual void onAdColonyAdStartedInZone(const std::string& zone) {}
  virtual void onAdColonyAdAttemptFinished(bool shown, const std::string& zone) {}
};

class AdColonyClient {
 public:
  static constexpr const char* kNetwork = "adcolony";
  explicit AdColonyClient(HouseAdBackend* backend = nullptr);

  void configureWithAppID(const std::string& appId, const std::vector<std::string>& zoneIds,
                          AdColonyClientDelegate* delegate, bool logging);
  bool isConfigured() const { return configured_; }
  /// The desktop has no vendor identifier.
  std::string vendorIdentifier() const { return {}; }
  void setCustomID(const std::string& id) { customId_ = id; }
  bool isVirtualCurrencyRewardAvailableForZone(const std::string& zone) const;
  void playVideoAdForZone(const std::string& zone, AdColonyAdDelegate* delegate, bool showPrePopup, bool showPostPopup);

 private:
  HouseAdBackend& backend() const;
  HouseAdBackend* backend_;
  bool configured_ = false;
  std::string customId_;
  std::shared_ptr<AdColonyClient*> self_ = std::make_shared<AdColonyClient*>(this);
};

}  // namespace velkor::platform
