// The build's settings for outside services, in one place: the address of every remote host the
// game talks to and every per-edition id or key. Every host defaults to empty, which turns its
// service off: no request is made and the caller's failure path runs at once. A settings file
// under the data root ("services.conf": `name = value` lines, `#` comments) overrides the
// defaults, and the environment (`VELKOR_` + the name in upper case) overrides the file.
// Secret values are never written to logs or error texts; `describe` masks them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class ServiceSettings {
 public:
  struct Setting {
    const char* name;
    const char* defaultValue;
    bool secret;        // a key: never logged
    bool isHost;        // an address, checked by `Url::isAllowed`
    const char* meaning;
  };
  /// Every setting the game knows, with its default.
  static const std::vector<Setting>& known();

  /// The settings file's name under the data root.
  static constexpr const char* kFileName = "services.conf";

  /// The defaults only.
  ServiceSettings();
  /// Defaults, then `file` (when it exists), then the environment as `lookup` answers it.
  using EnvironmentLookup = std::function<const char*(const char* name)>;
  static ServiceSettings load(const std::filesystem::path& file, const EnvironmentLookup& lookup);

  /// The settings of this run: loaded on first use from the data root's file and the process
  /// environment. `setShared` replaces them (tests, the program after choosing its data root).
  static const ServiceSettings& shared();
  static void setShared(std::shared_ptr<const ServiceSettings> settings);
  /// Forgets the shared settings so that the next `shared` loads them again.
  static void resetShared();

  /// The value of a known setting ("" for an unknown name).
  std::string value(std::string_view name) const;
  void set(std::string_view name, std::string value);
  /// Whether a host setting is empty (the service is off).
  bool isOff(std::string_view hostSetting) const;
  /// The address of `path` on the host of `hostSetting` (the host's value may carry a leading
  /// path of its own). An error when the host is off or not an allowed address.
  Result<std::string> url(std::string_view hostSetting, std::string_view path) const;

  /// Problems met while loading (unknown names, malformed lines, refused addresses), for the
  /// program to print; they never quote a secret value.
  const std::vector<Error>& problems() const { return problems_; }
  /// `name = value` for every setting, secrets masked.
  std::string describe() const;

 private:
  void assign(std::string_view name, std::string value, const std::string& source);
  std::map<std::string, std::string, std::less<>> values_;
  std::vector<Error> problems_;
};

}  // namespace velkor::platform
