/*
 * Answers a campaign's time questions by reading the clock afresh on each call, so no state has to
 * be updated.
 */
#include "shop/FRPromoCampaign.hpp"

#include <algorithm>

#include "common/NetworkClock.hpp"

namespace velkor {

double FRPromoEnvironment::now() const { return (clock ? *clock : NetworkClock::shared()).currentTime(); }

bool FRPromoCampaign::isRunning() const {
  const double t = now();
  return initialDate_ < t && finalDate_ > t;
}

double FRPromoCampaign::timeLeftOnCampaign() const { return std::max(0.0, finalDate_ - now()); }

bool FRPromoCampaign::isExpired() const {
  // Negated so that a final date that is not a number counts as expired.
  if (!(finalDate_ > now())) return true;
  return env_ && env_->hasBoughtProductWithId && env_->hasBoughtProductWithId(productId_);
}

}  // namespace velkor
