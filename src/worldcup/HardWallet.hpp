// The World Cup gem wallet ("gem"; changes posted as "WC_NOTIFICATION_HARD_CHANGED"), filled by
// gem packs bought in the shop.
#pragma once

#include "worldcup/CurrencyWallet.hpp"

namespace velkor {

class HardWallet : public CurrencyWallet {
 public:
  static constexpr const char* kNotification = "WC_NOTIFICATION_HARD_CHANGED";
  /// The game's wallet over the standard encrypted store and the default notification centre.
  HardWallet();
  HardWallet(OrbFileSaver::Backing store, platform::NotificationCenter& notifications)
      : CurrencyWallet("gem", kNotification, store, notifications) {}
};

}  // namespace velkor
