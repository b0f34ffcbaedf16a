/*
 * Notes the interstitial among the race end's popups, then asks the ads controller to show it at
 * one fixed location.
 */
#include "raceflow/RaceEndInterstitial.hpp"

#include "platform/ads/AdsController.hpp"
#include "raceflow/RaceEndReport.hpp"

namespace velkor {

void RaceEndInterstitial::request(RaceEndReport& report) {
  report.popups.push_back(std::string("interstitial ") + kLocation);
  AdsController::instance().showInterstitialAtLocation(kLocation);
}

}  // namespace velkor
