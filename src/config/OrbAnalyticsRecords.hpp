// The text records of the in-house analytics: one JSON object per line, built by appending
// attributes in a fixed order so that the service reads them as it always has. Every text value
// is escaped (backslash, quote and control characters), so no value can break a record or a line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class OrbAnalyticsRecords {
 public:
  /// Backslash, quote, \b \t \n \f \r as two-character escapes, other bytes below 0x20 as \u00xx.
  static std::string escapeString(std::string_view text);
  /// `"name":"value"` (escaped), or `"name":null` without a value; a comma first unless `first`.
  static std::string formatAttributeWithName(std::string_view name, const std::optional<std::string>& value,
                                             bool first = false);
  /// `,"name":` followed by the bare text (a number, true, false, an array or an object).
  static std::string bareAttribute(std::string_view name, std::string_view bare);
  /// The text description of a parameter value: numbers in their shortest decimal form.
  static std::string describe(const platform::PlistValue& value);
  /// The shortest plain decimal text of a number (2.5 → "2.5", 3.0 → "3").
  static std::string decimalText(double value);

  /// The custom dimensions (index → text) and the location that end the open, close and event
  /// records.
  struct Tail {
    std::map<int, std::string> customDimensions;
    double latitude = 0;
    double longitude = 0;
  };
  static std::string tail(const Tail& tail);

  struct Open {
    std::string uuid;
    std::int64_t start = 0;
    std::int64_t sessionNumber = 0;
    std::optional<std::string> daysOfUse;
    std::string sinceLastSession;
  };
  static std::string openRecord(const Open& open, const Tail& tail);

  struct Close {
    std::string sessionUuid;
    std::string uuid;
    std::int64_t start = 0;
    std::int64_t activeSeconds = 0;
    std::int64_t now = 0;
    /// The screen names, already quoted and comma-separated.
    std::string screens;
  };
  static std::string closeRecord(const Close& close, const Tail& tail);

  struct Event {
    std::string uuid;
    std::string applicationKey;
    std::string sessionUuid;
    std::string name;
    /// The cumulative value before the event, only with a value increase.
    std::optional<std::string> valueBefore;
    std::string valueIncrease = "0.00";
    std::int64_t now = 0;
    std::optional<platform::PlistValue::Dictionary> attributes;
  };
  static std::string eventRecord(const Event& event, const Tail& tail);

  /// `{"type":"name"}`, the name escaped.
  static std::string flowEntry(std::string_view type, std::string_view name);
  static std::string flowRecord(const std::string& uuid, std::int64_t start, const std::string& unstaged,
                                const std::string& staged);
  static std::string optRecord(const std::string& uuid, bool optOut, std::int64_t now);

  /// The device attributes of a header, in order; "adid" only when given.
  struct Device {
    std::string installId;
    std::string applicationKey;
    std::string appVersion;
    std::string libraryVersion;
    std::optional<std::string> advertisingId;
    std::string model;
    std::string systemVersion;
    std::string hardwareModel;
    std::int64_t freeMemory = 0;
    std::string language;
    std::string countryName;
    std::string countryCode;
    long timeZoneOffset = 0;
    std::string macHash;
  };
  static std::string headerRecord(std::int64_t sequence, std::int64_t created, const std::string& uuid,
                                  const Device& device,
                                  const std::optional<std::map<std::string, std::string>>& identifiers);
};

}  // namespace velkor
