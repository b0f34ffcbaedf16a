// The cloud credential state of the installation in the keychain: the device id and key registered
// with the token server and the current temporary credentials. One generic-password item per key,
// without a service name, whose account and generic attribute are both the key. So far the key
// names and the two wipes.
#pragma once

#include <string>

#include "platform/system/Keychain.hpp"

namespace velkor {

class AmazonKeyChainWrapper {
 public:
  /// The names of the six values, in the order the full wipe deletes them.
  static constexpr const char* kAccessKey = "AWSAccessKey";
  static constexpr const char* kSecretKey = "AWSSecretKey";
  static constexpr const char* kSecurityToken = "AWSSecurityToken";
  static constexpr const char* kExpirationDate = "AWSExpirationDate";
  static constexpr const char* kDeviceId = "UID";
  static constexpr const char* kDeviceKey = "KEY";

  /// The item key of a value: the prefix, ".pro" in the paid edition, then the name.
  static std::string keyFor(const std::string& name, bool paidEdition);
  /// Deletes the four temporary-credential items; a missing item is no failure.
  static void wipeCredentialsFromKeyChain(bool paidEdition, platform::Keychain& keychain = platform::Keychain::shared());
  /// Deletes the temporary credentials and the device registration.
  static void wipeKeyChain(bool paidEdition, platform::Keychain& keychain = platform::Keychain::shared());
};

}  // namespace velkor
