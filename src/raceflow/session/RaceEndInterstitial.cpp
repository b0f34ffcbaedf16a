/*
 * Appends "interstitial EndGame" to the report's popups before asking the ads controller, so the
 * entry records a request.
 */
#include "raceflow/session/RaceEndInterstitial.hpp"

#include "platform/ads/AdsController.hpp"
#include "raceflow/session/RaceEndReport.hpp"

namespace velkor {

void RaceEndInterstitial::request(RaceEndReport& report) {
  report.popups.push_back(std::string("interstitial ") + kLocation);
  AdsController::instance().showInterstitialAtLocation(kLocation);
}

}  // namespace velkor
