// The remote-settings engine for a JSON file. JSON null counts as absent: a member holding null
// is left out of the decoded file, so the setting keeps what it held, and nothing null is kept.
#pragma once

#include "config/KTBaseRemoteConfig.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

/// Decodes `data` as JSON; the error's text on failure.
platform::Result<platform::Json> JSONDecode(const std::string& data);
/// A JSON value as a property-list value; null (and members holding null) become none or absent.
platform::PlistValue plistFromJson(const nlohmann::json& value);

class KTJSONRemoteConfig : public KTBaseRemoteConfig {
 public:
  using KTBaseRemoteConfig::KTBaseRemoteConfig;
  /// The decoded object; nullopt (after logging "Parse error: …") when it is not JSON or not an object.
  std::optional<platform::PlistValue::Dictionary> parseDownloadedData(const std::string& data) override;
};

}  // namespace velkor
