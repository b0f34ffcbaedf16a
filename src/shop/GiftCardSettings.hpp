// The remote tuning of the gift cards: when each card is earned ("give": seconds since the
// installation, or since the first card) and how long it lasts ("expire"), and the [world, level]
// that earns it at once. Read anew at each use, so a new download takes effect at once.
#pragma once

#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

struct GiftCardSettings {
  double give5 = 259200;
  double expire5 = 604800;
  double give10 = 345600;
  double expire10 = 172800;
  /// [world, level]; any other length never grants the card by position.
  std::vector<int> requirement5{2, 8};
  std::vector<int> requirement10{3, 8};

  /// From the settings "gftc_params" (a dictionary of seconds; a key it lacks, or whose value is
  /// not above 0 and at most a year and a day, keeps its default),
  /// "gftc_first_req" and "gftc_sec_req" (arrays of numbers; none keeps the default).
  static GiftCardSettings fromRemote(const platform::PlistValue& params, const platform::PlistValue& firstRequirement,
                                     const platform::PlistValue& secondRequirement);
};

}  // namespace velkor
