#include "config/OrbAnalyticsRecords.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velkor {

std::string OrbAnalyticsRecords::escapeString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\u%04x", c);
          out += hex;
        } else {
          out += ch;
        }
    }
  }
  return out;
}

std::string OrbAnalyticsRecords::formatAttributeWithName(std::string_view name, const std::optional<std::string>& value,
                                                         bool first) {
  std::string out = first ? "\"" : ",\"";
  out += name;
  out += "\":";
  if (value) {
    out += '"';
    out += escapeString(*value);
    out += '"';
  } else {
    out += "null";
  }
  return out;
}

std::string OrbAnalyticsRecords::bareAttribute(std::string_view name, std::string_view bare) {
  std::string out = ",\"";
  out += name;
  out += "\":";
  out += bare;
  return out;
}

std::string OrbAnalyticsRecords::decimalText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  // The shortest text that reads back as the same double.
  char text[32];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string OrbAnalyticsRecords::describe(const platform::PlistValue& value) {
  using Type = platform::PlistValue::Type;
  switch (value.type()) {
    case Type::Integer: return std::to_string(value.intValue());
    case Type::Real: return decimalText(value.doubleValue());
    case Type::Boolean: return value.boolValue() ? "1" : "0";
    case Type::Array: {
      std::string out = "(";
      bool first = true;
      for (const auto& item : value.arrayValue()) {
        out += first ? "" : ", ";
        out += describe(item);
        first = false;
      }
      return out + ")";
    }
    case Type::Dictionary: {
      std::string out = "{";
      for (const auto& [key, item] : value.dictionaryValue()) out += key + " = " + describe(item) + "; ";
      return out + "}";
    }
    case Type::None: return "";
    default: return value.stringValue();
  }
}

std::string OrbAnalyticsRecords::tail(const Tail& tail) {
  std::string out;
  for (const auto& [index, text] : tail.customDimensions) {
    out += formatAttributeWithName("c" + std::to_string(index), text);
  }
  if (tail.latitude != 0 && tail.longitude != 0) {
    char number[48];
    std::snprintf(number, sizeof number, "%.6f", tail.latitude);
    out += bareAttribute("lat", number);
    std::snprintf(number, sizeof number, "%.6f", tail.longitude);
    out += bareAttribute("lng", number);
  }
  return out;
}

std::string OrbAnalyticsRecords::openRecord(const Open& open, const Tail& t) {
  std::string out = "{" + formatAttributeWithName("dt", "s", true);
  out += formatAttributeWithName("u", open.uuid);
  out += bareAttribute("ct", std::to_string(open.start));
  out += bareAttribute("nth", std::to_string(open.sessionNumber));
  if (open.daysOfUse) out += formatAttributeWithName("dd", open.daysOfUse);
  out += formatAttributeWithName("sl", open.sinceLastSession);
  out += tail(t);
  return out + "}\n";
}

std::string OrbAnalyticsRecords::closeRecord(const Close& close, const Tail& t) {
  std::string out = "{" + formatAttributeWithName("dt", "c", true);
  out += formatAttributeWithName("su", close.sessionUuid);
  out += formatAttributeWithName("u", close.uuid);
  out += bareAttribute("ss", std::to_string(close.start));
  out += bareAttribute("cta", std::to_string(close.activeSeconds));
  out += bareAttribute("ct", std::to_string(close.now));
  const std::int64_t length = close.now - close.start;
  if (length >= 1 && length <= 399999) out += bareAttribute("ctl", std::to_string(length));
  out += bareAttribute("fl", "[" + close.screens + "]");
  out += tail(t);
  return out + "}\n";
}

std::string OrbAnalyticsRecords::eventRecord(const Event& event, const Tail& t) {
  std::string out = "{" + formatAttributeWithName("dt", "e", true);
  out += formatAttributeWithName("u", event.uuid);
  out += formatAttributeWithName("au", event.applicationKey);
  out += formatAttributeWithName("su", event.sessionUuid);
  out += formatAttributeWithName("n", event.name);
  if (event.valueBefore) out += formatAttributeWithName("sv", event.valueBefore);
  out += formatAttributeWithName("v", event.valueIncrease);
  out += bareAttribute("ct", std::to_string(event.now));
  out += tail(t);
  if (event.attributes) {
    std::string attrs = "{";
    bool first = true;
    for (const auto& [key, value] : *event.attributes) {
      attrs += first ? "\"" : ",\"";
      attrs += escapeString(key) + "\":\"" + escapeString(describe(value)) + "\"";
      first = false;
    }
    out += bareAttribute("attrs", attrs + "}");
  }
  return out + "}\n";
}

std::string OrbAnalyticsRecords::flowEntry(std::string_view type, std::string_view name) {
  return "{\"" + std::string(type) + "\":\"" + escapeString(name) + "\"}";
}

std::string OrbAnalyticsRecords::flowRecord(const std::string& uuid, std::int64_t start, const std::string& unstaged,
                                            const std::string& staged) {
  std::string out = "{" + formatAttributeWithName("dt", "f", true);
  out += formatAttributeWithName("u", uuid);
  out += bareAttribute("ss", std::to_string(start));
  out += bareAttribute("nw", "[" + unstaged + "]");
  out += bareAttribute("od", "[" + staged + "]");
  return out + "}\n";
}

std::string OrbAnalyticsRecords::optRecord(const std::string& uuid, bool optOut, std::int64_t now) {
  std::string out = "{" + formatAttributeWithName("dt", "o", true);
  out += formatAttributeWithName("u", uuid);
  out += bareAttribute("out", optOut ? "true" : "false");
  out += bareAttribute("ct", std::to_string(now));
  return out + "}\n";
}

std::string OrbAnalyticsRecords::headerRecord(std::int64_t sequence, std::int64_t created, const std::string& uuid,
                                              const Device& d,
                                              const std::optional<std::map<std::string, std::string>>& identifiers) {
  std::string out = "{\"seq\":" + std::to_string(sequence);
  out += bareAttribute("pa", std::to_string(created));
  out += formatAttributeWithName("dt", "h");
  out += formatAttributeWithName("u", uuid);
  std::string attrs = "{" + formatAttributeWithName("dt", "a", true);
  attrs += formatAttributeWithName("iu", d.installId);
  attrs += formatAttributeWithName("au", d.applicationKey);
  attrs += formatAttributeWithName("av", d.appVersion);
  attrs += formatAttributeWithName("lv", d.libraryVersion);
  if (d.advertisingId) attrs += formatAttributeWithName("adid", d.advertisingId);
  attrs += formatAttributeWithName("dp", d.model);
  attrs += formatAttributeWithName("dov", d.systemVersion);
  attrs += formatAttributeWithName("dmo", d.hardwareModel);
  attrs += bareAttribute("dmem", std::to_string(d.freeMemory));
  attrs += formatAttributeWithName("dll", d.language);
  attrs += formatAttributeWithName("dlc", d.countryName);
  attrs += formatAttributeWithName("dc", d.countryCode);
  attrs += bareAttribute("tz", std::to_string(d.timeZoneOffset));
  attrs += formatAttributeWithName("wmac", d.macHash);
  out += bareAttribute("attrs", attrs + "}");
  if (identifiers && !identifiers->empty()) {
    std::string ids = "{";
    bool first = true;
    for (const auto& [key, value] : *identifiers) {
      ids += first ? "\"" : ",\"";
      ids += escapeString(key) + "\":\"" + escapeString(value) + "\"";
      first = false;
    }
    out += bareAttribute("ids", ids + "}");
  }
  return out + "}\n";
}

}  // namespace velkor
