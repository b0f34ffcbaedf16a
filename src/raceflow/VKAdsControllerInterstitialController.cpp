/*
 * Holds interstitials back while a race is ready to start or being played.
 */
#include "raceflow/VKAdsControllerInterstitialController.hpp"

#include "raceflow/GameLogic.hpp"

namespace velkor {

bool VKAdsControllerInterstitialController::shouldDisplayInterstitial() { return !GameLogic::isReadyToPlayOrPlaying(); }

}  // namespace velkor
