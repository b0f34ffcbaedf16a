/*
 * Maps the campaign list, empty by default, and downloads the file only when the base class calls
 * for it.
 */
#include "config/PromoRemoteConfig.hpp"

namespace velkor {

PromoRemoteConfig::PromoRemoteConfig(Environment environment, std::function<std::string()> configUrl)
    : KTJSONRemoteConfig(std::move(environment)), configUrl_(std::move(configUrl)) {
  // Called here because this class's overrides are not reachable from the base constructor.
  start();
}

void PromoRemoteConfig::setupMapping() {
  mapRemoteKeyPath("campaigns", "campaignArray", platform::PlistValue(platform::PlistValue::Array{}));
}

void PromoRemoteConfig::downloadIfNeeded() {
  if (needsToDownloadRemoteFile()) downloadRemoteFile();
}

}  // namespace velkor
