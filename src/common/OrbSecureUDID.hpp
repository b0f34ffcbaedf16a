// The per-install identifier: made once per installation, kept in the user defaults, and read back
// on every later run. The encrypted store derives its key from it.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

class OrbSecureUDID {
 public:
  static constexpr const char* kDefaultsKey = "dvx_op_kliu_opnjul";
  static constexpr const char* kBundleIdentifier = "org.velkor.game";
  /// Makes an identifier text, or none when it cannot.
  using Generator = std::function<std::optional<std::string>()>;

  /// `vendorIdentifier` makes a fresh identifier for a new installation (a random UUID by
  /// default); `fallback` is asked when it gives none (by default one derived from the machine).
  explicit OrbSecureUDID(platform::UserDefaults& defaults, Generator vendorIdentifier = {}, Generator fallback = {});

  static OrbSecureUDID& sharedOrbSecureUDID();
  static std::optional<std::string> identifier() { return sharedOrbSecureUDID().getIdentifier(); }
  /// "%@_%@" of the bundle identifier and "_domainkey".
  static std::string bundleIdentifier();

  /// `currentIdentifier`, computed first when none (once at a time).
  std::optional<std::string> getIdentifier();
  std::optional<std::string> refreshOrGetSavedIdentifier();
  std::optional<std::string> currentIdentifier() const;

 private:
  platform::UserDefaults& defaults_;
  Generator vendor_;
  Generator fallback_;
  mutable std::mutex mutex_;
  std::optional<std::string> current_;
};

}  // namespace velkor
