// What the menus' banners (and the race screen's) need: the ad-unit id, the remote refresh rate and
// whether the player bought the removal of ads. The defaults: no id, the banners' own rate, ads
// not bought.
#pragma once

#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class MenuBanners {
 public:
  virtual ~MenuBanners() = default;

  /// `MultiplayerConfiguration.adMobId`.
  virtual std::string adMobId() { return {}; }
  /// The remote "gad_banners_refresh_rate" as the file gives it (seconds).
  virtual platform::PlistValue refreshRate() { return {}; }
  /// The shop's `comprouNoAds`: the banners stay hidden.
  virtual bool noAdsBought() { return false; }
};

}  // namespace velkor
