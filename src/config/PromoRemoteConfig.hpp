// The cross-promotion's settings file: one plain JSON file applied whole (no defaults or version
// sections), asked for again once a day, whose "campaigns" array the promo controller merges.
#pragma once

#include <functional>
#include <string>

#include "config/KTJSONRemoteConfig.hpp"

namespace velkor {

class PromoRemoteConfig : public KTJSONRemoteConfig {
 public:
  /// `configUrl` answers the file's address at each download (the controller's, which may change).
  PromoRemoteConfig(Environment environment, std::function<std::string()> configUrl);

  std::string remoteFileLocation() const override { return configUrl_ ? configUrl_() : std::string(); }
  void setupMapping() override;
  double redownloadRate() const override { return 86400.0; }
  double timeoutInterval() const override { return 10.0; }
  std::string defaultsKeyStoredValues() const override { return "is.dvx.CrossPromo.config"; }
  std::string defaultsKeyLastDownload() const override { return "is.dvx.CrossPromo.lastDownload"; }

  platform::PlistValue campaignArray() const { return value("campaignArray"); }
  /// Downloads when the kept file is more than a day old (or there is none).
  void downloadIfNeeded();

 private:
  std::function<std::string()> configUrl_;
};

}  // namespace velkor
