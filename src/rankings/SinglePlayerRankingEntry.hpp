// One row of a single-player ranking as the panels, the merger and the overtake pushes see it,
// with the dictionary form the last fetched ranking is kept in (user defaults). A missing name,
// bike or id is an empty text, in both forms.
#pragma once

#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

struct SinglePlayerRankingEntry {
  std::string name;
  /// The bike type number in decimal, as the row's "bike" holds it.
  std::string bikeTypeString;
  float time = 0;
  /// The row's "player_id": a Facebook id or a guest id.
  std::string facebookId;

  static SinglePlayerRankingEntry entryWithName(std::string name, std::string bike, float time, std::string facebookId) {
    return {std::move(name), std::move(bike), time, std::move(facebookId)};
  }
  /// Values of the wrong kind read as empty texts and a time of 0.
  static SinglePlayerRankingEntry entryWithDictionaryRepresentation(const platform::PlistValue::Dictionary& dictionary);
  /// "name", "facebookId", "time" (a number), "bikeType".
  platform::PlistValue::Dictionary dictionaryRepresentation() const;
  /// "[Name: %@][Bike: %@][Time: %.04f]".
  std::string description() const;

  bool operator==(const SinglePlayerRankingEntry&) const = default;
};

}  // namespace velkor
