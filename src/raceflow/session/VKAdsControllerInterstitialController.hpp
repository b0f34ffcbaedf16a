// The game's display-policy hook for interstitials: none while a race is ready or running. Nothing
// installs it, so the adapters run without a hook.
#pragma once

#include "platform/ads/AdsControllerInterstitialProtocol.hpp"

namespace velkor {

class VKAdsControllerInterstitialController final : public AdsControllerInterstitialController {
 public:
  bool shouldDisplayInterstitial() override;
};

}  // namespace velkor
