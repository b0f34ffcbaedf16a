/*
 * Translates gift types to payload keys and back, and to dialog text; the functions keep no state.
 */
#include "social/GiftUtils.hpp"

namespace velkor {

std::string GiftUtils::getKeyIdentifierOfGift(std::int32_t type) {
  switch (type) {
    case kOneMoreTrack: return "ot";
    case kSpecificTrack: return "st";
    case kAskForTracks: return "at";
    default: return "gift";
  }
}

// Undoes getKeyIdentifierOfGift for the three known types only: type 7 is written as "gift", and
// "gift" is read back as -1.
std::int32_t GiftUtils::getTypeFromString(const std::string& key) {
  if (key == "ot") return kOneMoreTrack;
  if (key == "st") return kSpecificTrack;
  if (key == "at") return kAskForTracks;
  return -1;
}

std::string GiftUtils::getMessageForGiftType(std::int32_t type) {
  switch (type) {
    case kOneMoreTrack: return "Receive one gifted featured track";
    case kSpecificTrack: return "Receive one amazing custom track";
    case kAskForTracks: return "I am out of featured tracks, could you please send me some";
    default: return "Receive this gift";
  }
}

}  // namespace velkor
