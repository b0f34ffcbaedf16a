// Whether the installed application is new enough for the tournaments: the remote setting
// "festrequiredappversion" (by default the application's own version) against the version the
// application was built as, compared part by part as dotted numbers.
#pragma once

#include <string>

namespace velkor {

class RemoteConfig;

class Version {
 public:
  static Version versionWithString(std::string version) { return Version(std::move(version)); }
  explicit Version(std::string version) : version_(std::move(version)) {}

  const std::string& version() const { return version_; }
  /// The first differing part (as integers) as this one's minus the other's; with every shared
  /// part equal, this one's part count minus the other's ("2.0" against "2.0.1" is -1).
  long long compareTo(const std::string& other) const;
  bool newerThanVersion(const Version& other) const { return compareTo(other.version()) > 0; }

 private:
  std::string version_;
};

class FestUpdateManager {
 public:
  /// The run's remote setting against the built version.
  static bool updateRequired();
  static bool updateRequired(const RemoteConfig& settings);
  static bool updateRequired(const std::string& requiredVersion, const std::string& applicationVersion) {
    return Version(requiredVersion).newerThanVersion(Version(applicationVersion));
  }
};

}  // namespace velkor
