// The remote settings the offers read (gift-card tuning, failed-level offer thresholds, the
// holiday-bike windows), read from the remote settings at every question, so a download takes
// effect at once. Holiday settings are answered by their setting names (`shouldHideEasterBike`,
// `initialEasterBikeDate`…), as the windows ask for them.
#pragma once

#include <functional>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "shop/GiftCardSettings.hpp"
#include "shop/OfferBikeManager.hpp"

namespace velkor {

class RemoteConfig;

class RemoteOfferSettings {
 public:
  /// Reads `remote` at each question; none reads the application's remote settings.
  explicit RemoteOfferSettings(std::function<const RemoteConfig&()> remote = {});

  /// A holiday setting by its setting name; none for a name that is not a holiday setting.
  platform::PlistValue setting(const std::string& settingName) const;

  GiftCardSettings giftCardSettings() const;
  OfferBikeManager::Settings offerBikeSettings() const;

 private:
  const RemoteConfig& remote() const { return remote_(); }
  std::function<const RemoteConfig&()> remote_;
};

}  // namespace velkor
