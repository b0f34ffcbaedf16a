/*
 * Decides whether a friend's bike can be offered and builds the popup for it. getBikeOffer asks
 * hasOffer first, which checks ownership, the remote list and the two times, and returns null if
 * one of them rules the offer out.
 */
#include "rankings/SPRankingBikeOffer.hpp"

#include <algorithm>
#include <array>

#include "config/RemoteConfig.hpp"
#include "progress/BikeCatalogue.hpp"
#include "rankings/SPRankingBikeOfferViewController.hpp"
#include "rankings/SPRankingServices.hpp"

namespace velkor {

namespace {

// Only these shop bikes have a product to sell here.
constexpr std::array<int, 13> kOfferableBikes = {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 15, 16};

}  // namespace

bool SPRankingBikeOffer::isOfferableBike(int bike) {
  return std::find(kOfferableBikes.begin(), kOfferableBikes.end(), bike) != kOfferableBikes.end();
}

SPRankingServices& SPRankingBikeOffer::services() const { return services_ ? *services_ : SPRankingServices::shared(); }

bool SPRankingBikeOffer::hasOffer() const {
  SPRankingServices& s = services();
  // The list is checked first, so the shop is not asked about a bike outside it.
  const bool owned =
      !isOfferableBike(bike_) || s.hasBoughtProductWithId(BikeCatalogue::bikeIdBasedOnBikeType(bike_, s.paidEdition()));
  const std::vector<int> listed = RemoteConfig::sharedInstance().bikesToOfferOnFriendReplay();
  if (owned || std::find(listed.begin(), listed.end(), bike_) == listed.end()) return false;
  // An equal time makes no offer: 12.3 against 12.5 does, 12.5 against 12.5 does not.
  return time_ < myTime_;
}

platform::ui::ViewController::Ptr SPRankingBikeOffer::getBikeOffer() const {
  if (!hasOffer()) return nullptr;
  auto popup = std::make_shared<SPRankingBikeOfferViewController>(
      friendName_, BikeCatalogue::bikeIdBasedOnBikeType(bike_, services().paidEdition()), time_, completion_);
  // May be null, in which case the popup uses the shared services.
  popup->setServices(services_);
  return popup;
}

}  // namespace velkor
