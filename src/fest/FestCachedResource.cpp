#include "fest/FestCachedResource.hpp"

#include "common/NSDateNtp.hpp"

namespace velkor {

FestCachedResource::FestCachedResource(double maxAge, const NetworkClock* clock)
    : clock_(clock), createdAt_(NSDateNtp::dateNTP(clock ? *clock : NetworkClock::shared())), maxAge_(maxAge) {}

bool FestCachedResource::isExpired() const {
  return -NSDateNtp::timeIntervalSinceNTPNow(createdAt_, clock_ ? *clock_ : NetworkClock::shared()) > maxAge_;
}

}  // namespace velkor
