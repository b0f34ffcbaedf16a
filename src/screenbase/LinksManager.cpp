#include "screenbase/LinksManager.hpp"

#include "config/RemoteConfig.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/DeviceFacts.hpp"

namespace velkor {

bool LinksManager::shouldDisplayRatingForPreiOS7(const RemoteConfig& config, bool systemPreiOS7,
                                                 const std::string& systemVersion) {
  const platform::PlistValue version(systemVersion);
  if (systemPreiOS7 && !config.isIniOS7WhiteList(version)) return true;
  return config.isInPreiOS7WhiteList(version);
}

bool LinksManager::shouldDisplayRatingForPreiOS7() {
  // The desktop's system is never one of the older phone systems; only the white list can ask
  // for the older forms.
  return shouldDisplayRatingForPreiOS7(RemoteConfig::sharedInstance(), false, platform::DeviceFacts::systemVersion());
}

// The masks are remote texts: the id goes in as plain text, never through a format.
std::string LinksManager::getRatingLink(const RemoteConfig& config, bool olderForms, const std::string& appId) {
  return config.filled(olderForms ? "linkForRatingMaskPreiOS7" : "linkForRatingMask", "%@", {appId});
}

std::string LinksManager::getStoreLinkForAppId(const RemoteConfig& config, bool olderForms, const std::string& appId) {
  return config.filled(olderForms ? "linkForStoreMaskPreiOS7" : "linkForStoreMask", "%@", {appId});
}

std::string LinksManager::appStoreId(bool paidEdition) {
  return platform::ServiceSettings::shared().value(paidEdition ? "app_store_id_paid" : "app_store_id_free");
}

std::string LinksManager::getRatingLink(bool paidEdition) {
  return getRatingLink(RemoteConfig::sharedInstance(), shouldDisplayRatingForPreiOS7(), appStoreId(paidEdition));
}

std::string LinksManager::getStoreLinkForAppId(const std::string& appId) {
  return getStoreLinkForAppId(RemoteConfig::sharedInstance(), shouldDisplayRatingForPreiOS7(), appId);
}

}  // namespace velkor
