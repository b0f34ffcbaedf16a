/*
 * Stores and reads the credential values through a cache in front of the keychain. Both reads and
 * writes build the item key from the current edition, so cache entries of the two editions stay
 * apart as well. Expiry is kept as text in milliseconds and judged at each request, which lets
 * getCredentialsFromKeyChain refuse values that are present but too old. The cache lock covers the
 * map only and is released around keychain calls.
 */
#include "multiplayer/data/AmazonKeyChainWrapper.hpp"

#include <cctype>
#include <limits>

namespace velkor {

// Keychain and clock are held by reference and must outlive the wrapper.
AmazonKeyChainWrapper::AmazonKeyChainWrapper(platform::Keychain& keychain, std::function<bool()> paidEdition,
                                             const platform::Clock& clock)
    : keychain_(keychain), paidEdition_(std::move(paidEdition)), clock_(clock) {}

// With the paid edition, UID becomes the prefix followed by pro.UID. Changing the prefix would
// leave items already stored unfound.
std::string AmazonKeyChainWrapper::keyFor(const std::string& name, bool paidEdition) {
  return std::string("com.dravix.velkor.alkadn.") + (paidEdition ? "pro." : "") + name;
}

std::optional<std::string> AmazonKeyChainWrapper::getValueFromKeyChain(const std::string& key) {
  {
    std::lock_guard lock(cacheLock_);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  }
  platform::Keychain::Item item;
  // A miss is not cached, so the next call asks the keychain again.
  if (keychain_.find("", key, key, &item) != platform::Keychain::kSuccess) return std::nullopt;
  std::string value = platform::textOf(item.data);
  std::lock_guard lock(cacheLock_);
  cache_[key] = value;
  return value;
}

void AmazonKeyChainWrapper::storeValueInKeyChain(const std::string& value, const std::string& key) {
  if (key.empty()) return;
  {
    std::lock_guard lock(cacheLock_);
    cache_[key] = value;
  }
  const platform::Keychain::Item item{"", key, key, kAccessibleWhenUnlockedThisDeviceOnly, platform::bytesOf(value)};
  // An add does not overwrite, so an existing item is removed first and the new one added in its
  // place.
  if (keychain_.add(item) == platform::Keychain::kDuplicateItem) {
    keychain_.remove("", key, key);
    keychain_.add(item);
  }
}

void AmazonKeyChainWrapper::registerDeviceId(const std::string& uid, const std::string& deviceKey) {
  storeValueInKeyChain(uid, key(kDeviceId));
  storeValueInKeyChain(deviceKey, key(kDeviceKey));
}

std::optional<std::string> AmazonKeyChainWrapper::getUidForDevice() { return getValueFromKeyChain(key(kDeviceId)); }

std::optional<std::string> AmazonKeyChainWrapper::getKeyForDevice() { return getValueFromKeyChain(key(kDeviceKey)); }

// The expiration is written last: after a wipe, the credentials count as expired until the other
// three values are in place.
void AmazonKeyChainWrapper::storeCredentialsInKeyChain(const std::string& accessKey, const std::string& secretKey,
                                                       const std::string& securityToken,
                                                       const std::string& expiration) {
  storeValueInKeyChain(accessKey, key(kAccessKey));
  storeValueInKeyChain(secretKey, key(kSecretKey));
  storeValueInKeyChain(securityToken, key(kSecurityToken));
  storeValueInKeyChain(expiration, key(kExpirationDate));
}

std::optional<platform::CloudCredentials> AmazonKeyChainWrapper::getCredentialsFromKeyChain() {
  auto access = getValueFromKeyChain(key(kAccessKey));
  auto secret = getValueFromKeyChain(key(kSecretKey));
  auto token = getValueFromKeyChain(key(kSecurityToken));
  if (!access || !secret || !token || areCredentialsExpired()) return std::nullopt;
  return platform::CloudCredentials{*access, *secret, *token};
}

bool AmazonKeyChainWrapper::areCredentialsExpired() {
  const auto expiration = getValueFromKeyChain(key(kExpirationDate));
  if (!expiration) return true;
  return isExpired(convertStringToDate(*expiration));
}

bool AmazonKeyChainWrapper::isExpired(std::int64_t unixSeconds) const {
  // The clock's time is shifted to seconds since 1970 before the comparison. With now at
  // 1,000,000, an expiry of 1,000,900 is still good and 1,000,899 is expired.
  return clock_.now() + platform::kReferenceDateUnixOffset + kExpiryMargin > static_cast<double>(unixSeconds);
}

// For example, "1700000000999" gives 1700000000 and "-1500" gives -1. Text without a number gives
// 0, which isExpired takes as long past.
std::int64_t AmazonKeyChainWrapper::convertStringToDate(const std::string& expiration) {
  std::size_t i = 0;
  while (i < expiration.size() && std::isspace(static_cast<unsigned char>(expiration[i]))) ++i;
  bool negative = false;
  if (i < expiration.size() && (expiration[i] == '-' || expiration[i] == '+')) negative = expiration[i++] == '-';
  // Digits beyond what 64 bits hold stop the number where it is, far in the future anyway.
  std::int64_t milliseconds = 0;
  for (; i < expiration.size() && std::isdigit(static_cast<unsigned char>(expiration[i])); ++i) {
    // The bound leaves room for one more digit of up to 9, so the next line cannot overflow. Of
    // twenty nines, the first eighteen are kept.
    if (milliseconds > (std::numeric_limits<std::int64_t>::max() - 9) / 10) break;
    milliseconds = milliseconds * 10 + (expiration[i] - '0');
  }
  return (negative ? -milliseconds : milliseconds) / 1000;
}

// The key is built once, so cache and keychain lose the same edition's item; the other edition's
// stays.
void AmazonKeyChainWrapper::forget(const char* name) {
  const std::string k = key(name);
  {
    std::lock_guard lock(cacheLock_);
    cache_.erase(k);
  }
  keychain_.remove("", k, k);
}

void AmazonKeyChainWrapper::wipeCredentialsFromKeyChain() {
  for (const char* name : {kAccessKey, kSecretKey, kSecurityToken, kExpirationDate}) forget(name);
}

void AmazonKeyChainWrapper::wipeKeyChain() {
  wipeCredentialsFromKeyChain();
  for (const char* name : {kDeviceId, kDeviceKey}) forget(name);
}

}  // namespace velkor
