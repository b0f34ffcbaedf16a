/*
 * Asks GameLogic afresh at each call and inverts its answer, keeping no state.
 */
#include "raceflow/session/VKAdsControllerInterstitialController.hpp"

#include "raceflow/session/GameLogic.hpp"

namespace velkor {

bool VKAdsControllerInterstitialController::shouldDisplayInterstitial() { return !GameLogic::isReadyToPlayOrPlaying(); }

}  // namespace velkor
