// The remote-settings engine for an XML file, decoded into nested dictionaries: the root
// element's children become members; an element with child elements is a dictionary, one with
// only text is that text, and repeated names make a list. No settings object of the game uses it.
#pragma once

#include "config/KTBaseRemoteConfig.hpp"

namespace velkor {

class KTXMLRemoteConfig : public KTBaseRemoteConfig {
 public:
  using KTBaseRemoteConfig::KTBaseRemoteConfig;
  std::optional<platform::PlistValue::Dictionary> parseDownloadedData(const std::string& data) override;
};

}  // namespace velkor
