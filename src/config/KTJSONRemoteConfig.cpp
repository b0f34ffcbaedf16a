/*
 * Turns a downloaded settings file into the dictionary the base class works with.
 * parseDownloadedData refuses bad input before converting, then plistFromJson walks the decoded
 * tree by recursion, choosing a property-list type for each JSON type.
 */
#include "config/KTJSONRemoteConfig.hpp"

#include <cstdio>

namespace velkor {

using platform::PlistValue;

platform::Result<platform::Json> JSONDecode(const std::string& data) { return platform::Json::parse(data); }

PlistValue plistFromJson(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::boolean:
      return PlistValue(value.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return PlistValue(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return PlistValue(static_cast<std::int64_t>(value.get<std::uint64_t>()));
    case nlohmann::json::value_t::number_float:
      return PlistValue(value.get<double>());
    case nlohmann::json::value_t::string:
      return PlistValue(value.get<std::string>());
    case nlohmann::json::value_t::array: {
      PlistValue::Array out;
      // A list keeps its positions: a null element stays as an empty text rather than shifting the rest.
      for (const auto& e : value) out.push_back(e.is_null() ? PlistValue(std::string()) : plistFromJson(e));
      return PlistValue(std::move(out));
    }
    case nlohmann::json::value_t::object: {
      PlistValue::Dictionary out;
      for (const auto& [k, v] : value.items()) {
        if (!v.is_null()) out[k] = plistFromJson(v);
      }
      return PlistValue(std::move(out));
    }
    // Reached by a null at the top of the value; nulls inside a list or an object are caught
    // before the recursive call.
    default:
      return PlistValue();
  }
}

std::optional<PlistValue::Dictionary> KTJSONRemoteConfig::parseDownloadedData(const std::string& data) {
  const auto decoded = JSONDecode(data);
  if (!decoded) {
    std::fprintf(stderr, "Parse error: %s\n", decoded.error().describe().c_str());
    return std::nullopt;
  }
  // Text such as [1,2] or 5 is valid JSON but has no members for key paths to look up, so it is
  // refused here. The conversion below then always yields a dictionary.
  if (!decoded->isObject()) {
    std::fprintf(stderr, "Parse error: the settings file is not a JSON object\n");
    return std::nullopt;
  }
  return plistFromJson(decoded->raw()).dictionaryValue();
}

}  // namespace velkor
