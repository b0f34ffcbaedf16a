/*
 * Turns a ranking entry into a property-list dictionary and back, and formats it as one line of
 * text. Both directions must use the same four key names, since a key that differs reads back as
 * an empty text or a time of 0.
 */
#include "rankings/SinglePlayerRankingEntry.hpp"

#include <cstdio>

namespace velkor {

namespace {

std::string textOf(const platform::PlistValue::Dictionary& dictionary, const char* key) {
  const auto it = dictionary.find(key);
  return it != dictionary.end() && it->second.is(platform::PlistValue::Type::String) ? it->second.stringValue() : "";
}

}  // namespace

SinglePlayerRankingEntry SinglePlayerRankingEntry::entryWithDictionaryRepresentation(
    const platform::PlistValue::Dictionary& dictionary) {
  const auto time = dictionary.find("time");
  // Filled by position in the struct's field order: swapping two of the texts would still compile.
  return {textOf(dictionary, "name"), textOf(dictionary, "bikeType"),
          time != dictionary.end() && time->second.isNumber() ? time->second.floatValue() : 0.0f,
          textOf(dictionary, "facebookId")};
}

platform::PlistValue::Dictionary SinglePlayerRankingEntry::dictionaryRepresentation() const {
  return {{"name", name}, {"facebookId", facebookId}, {"time", time}, {"bikeType", bikeTypeString}};
}

std::string SinglePlayerRankingEntry::description() const {
  char timeText[32];
  // 83.5 prints as "83.5000"; snprintf cuts a number too long for the buffer.
  std::snprintf(timeText, sizeof timeText, "%.04f", static_cast<double>(time));
  return "[Name: " + name + "][Bike: " + bikeTypeString + "][Time: " + timeText + "]";
}

}  // namespace velkor
