// The store and rating addresses of the game's applications, built from the remote link masks
// (RemoteConfig) and the App Store ids of the build's settings. The older address forms apply
// only where the remote white lists say so for the running system version.
#pragma once

#include <string>

namespace velkor {

class RemoteConfig;

class LinksManager {
 public:
  /// The rating page of the running edition.
  static std::string getRatingLink(bool paidEdition);
  /// The store page of the application with that App Store id.
  static std::string getStoreLinkForAppId(const std::string& appId);
  static bool shouldDisplayRatingForPreiOS7();

  /// The same, with the settings and the system's facts handed in.
  static bool shouldDisplayRatingForPreiOS7(const RemoteConfig& config, bool systemPreiOS7,
                                            const std::string& systemVersion);
  static std::string getRatingLink(const RemoteConfig& config, bool olderForms, const std::string& appId);
  static std::string getStoreLinkForAppId(const RemoteConfig& config, bool olderForms, const std::string& appId);
  /// The App Store id of an edition (a build setting).
  static std::string appStoreId(bool paidEdition);
};

}  // namespace velkor
