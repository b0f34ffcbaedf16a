// The kinds of track gift: their keys in the payload and the messages of their request dialogs.
#pragma once

#include <cstdint>
#include <string>

namespace velkor {

class GiftUtils {
 public:
  enum GiftType : std::int32_t {
    kOneMoreTrack = 0,
    kSpecificTrack = 1,
    kAskForTracks = 2,
  };

  /// "ot", "st", "at"; "gift" for any other type.
  static std::string getKeyIdentifierOfGift(std::int32_t type);
  /// The type of a key; -1 for an unknown one.
  static std::int32_t getTypeFromString(const std::string& key);
  static std::string getMessageForGiftType(std::int32_t type);
};

}  // namespace velkor
