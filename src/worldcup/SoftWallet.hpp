// The World Cup coin wallet ("coin"; changes posted as "WC_NOTIFICATION_SOFT_CHANGED").
#pragma once

#include "worldcup/CurrencyWallet.hpp"

namespace velkor {

class SoftWallet : public CurrencyWallet {
 public:
  static constexpr const char* kNotification = "WC_NOTIFICATION_SOFT_CHANGED";
  /// The game's wallet over the standard encrypted store and the default notification centre.
  SoftWallet();
  SoftWallet(OrbFileSaver::Backing store, platform::NotificationCenter& notifications)
      : CurrencyWallet("coin", kNotification, store, notifications) {}
};

}  // namespace velkor
