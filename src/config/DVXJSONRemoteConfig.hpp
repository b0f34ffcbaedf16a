// A JSON settings file made of a "defaults" section and sections keyed by application versions
// ("2.6" exactly, "2.5+" and later, "2.7-" and earlier); the sections that fit the running version
// are applied after "defaults", in version order, so the nearest one wins.
#pragma once

#include "config/KTJSONRemoteConfig.hpp"

namespace velkor {

class DVXJSONRemoteConfig : public KTJSONRemoteConfig {
 public:
  /// `version` empty: the application's short version.
  DVXJSONRemoteConfig(Environment environment, std::string version = {});

  std::string getVersion() const { return version_; }
  void download() { downloadRemoteFile(); }
  static std::string completeWithZeros(const std::string& text, int nTimes);
  void applyMapping(const platform::PlistValue::Dictionary& file) override;
  /// The section keys of `file` that fit `version`, in the order they are applied.
  static std::vector<std::string> sectionsToApply(const std::vector<std::string>& keys, const std::string& version);

 private:
  std::string version_;
};

}  // namespace velkor
