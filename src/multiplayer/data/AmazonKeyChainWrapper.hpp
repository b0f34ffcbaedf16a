// The cloud credential state of the installation in the keychain: the device id and key registered
// with the token server and the current temporary credentials with their expiry. One
// generic-password item per key, without a service name, whose account and generic attribute are
// both the key; the paid edition's keys carry ".pro", and the edition is asked at each access, so
// the editions never read each other's items. Every value read or stored is also kept in a cache
// of the run under its own lock, so the keychain is read at most once per key and run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/CloudCredentials.hpp"
#include "platform/foundation/Clock.hpp"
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
  /// Credentials this close to their expiry (seconds) count as expired.
  static constexpr double kExpiryMargin = 900;
  /// The items' accessibility: only while the device is unlocked, and never carried to another.
  static constexpr const char* kAccessibleWhenUnlockedThisDeviceOnly = "whenUnlockedThisDeviceOnly";

  /// `paidEdition` is asked at every access (unset: the free edition).
  AmazonKeyChainWrapper(platform::Keychain& keychain, std::function<bool()> paidEdition,
                        const platform::Clock& clock = platform::Clock::shared());

  /// The item key of a value: the prefix, ".pro" in the paid edition, then the name.
  static std::string keyFor(const std::string& name, bool paidEdition);

  /// The cached value, else the item's (then cached); none when missing or unreadable.
  std::optional<std::string> getValueFromKeyChain(const std::string& key);
  /// Caches the value and writes its item, replacing an item of the same key. Failures other than
  /// a duplicate leave the value in the cache for the rest of the run.
  void storeValueInKeyChain(const std::string& value, const std::string& key);

  void registerDeviceId(const std::string& uid, const std::string& key);
  std::optional<std::string> getUidForDevice();
  std::optional<std::string> getKeyForDevice();
  void storeCredentialsInKeyChain(const std::string& accessKey, const std::string& secretKey,
                                  const std::string& securityToken, const std::string& expiration);
  /// None when one of the three values is missing or the credentials count as expired.
  std::optional<platform::CloudCredentials> getCredentialsFromKeyChain();

  /// True without a stored expiration, or when it is less than 900 s away.
  bool areCredentialsExpired();
  /// Whether now plus 900 s is later than `unixSeconds`.
  bool isExpired(std::int64_t unixSeconds) const;
  /// Milliseconds since 1970 as whole seconds (truncated); text without leading digits is 0.
  static std::int64_t convertStringToDate(const std::string& expiration);

  /// Forgets and deletes the four temporary-credential values.
  void wipeCredentialsFromKeyChain();
  /// Forgets and deletes all six values, the device registration too.
  void wipeKeyChain();

 private:
  std::string key(const char* name) const { return keyFor(name, paidEdition_ && paidEdition_()); }
  void forget(const char* name);

  platform::Keychain& keychain_;
  std::function<bool()> paidEdition_;
  const platform::Clock& clock_;
  std::mutex cacheLock_;
  std::map<std::string, std::string> cache_;
};

}  // namespace velkor
