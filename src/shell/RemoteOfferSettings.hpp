// The remote settings the offers read (gift-card tuning, failed-level offer thresholds, the
// holiday-bike windows), kept as the remote settings deliver them, each with its built-in default.
// Bound to the remote settings once; the values are read anew at every question, so a download
// takes effect at once. Holiday settings are also answered by their setting names
// (`shouldHideEasterBike`, `initialEasterBikeDate`…), as the windows ask for them.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "shop/GiftCardSettings.hpp"
#include "shop/OfferBikeManager.hpp"

namespace velkor {

class RemoteConfig;

class RemoteOfferSettings {
 public:
  /// Starts with the built-in defaults; `bind` follows the downloads.
  RemoteOfferSettings();
  /// Registers for every key with the remote settings.
  void bind(RemoteConfig& remote);

  /// The value of a remote key (its default until a download brings one); none for an unknown key.
  platform::PlistValue value(const std::string& remoteKey) const;
  /// A holiday setting by its setting name; none for a name it does not know.
  platform::PlistValue setting(const std::string& settingName) const;

  GiftCardSettings giftCardSettings() const;
  OfferBikeManager::Settings offerBikeSettings() const;

 private:
  struct State {
    std::mutex mutex;
    std::map<std::string, platform::PlistValue> values;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace velkor
