// One string per key and service in the keychain: a generic-password item whose service is the
// service name, whose account and generic attribute are both the key, and whose data is the
// string's UTF-8 bytes, readable at all times. Status numbers are the keychain's own.
#pragma once

#include <optional>
#include <string>

#include "platform/system/Keychain.hpp"

namespace velkor {

class DVXKeyChainWrapper {
 public:
  /// The string, or none on any non-zero status, missing data or bytes that are not UTF-8.
  static std::optional<std::string> stringDataFromKeyChainKey(
      const std::string& key, const std::string& service, int* outStatus,
      platform::Keychain& keychain = platform::Keychain::shared());
  /// Adds or updates the item; a write of none deletes it. YES on success. A write of none where
  /// no item exists adds nothing and answers YES (the keychain already holds no string).
  static bool setKeyChainString(const std::optional<std::string>& string, const std::string& key,
                                const std::string& service, int* outStatus,
                                platform::Keychain& keychain = platform::Keychain::shared());
  static void removeKeyChainStringForKey(const std::string& key, const std::string& service,
                                         platform::Keychain& keychain = platform::Keychain::shared());
};

}  // namespace velkor
