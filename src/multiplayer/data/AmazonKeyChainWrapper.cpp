#include "multiplayer/data/AmazonKeyChainWrapper.hpp"

namespace velkor {

namespace {
void remove(const char* name, bool paid, platform::Keychain& keychain) {
  const std::string key = AmazonKeyChainWrapper::keyFor(name, paid);
  keychain.remove("", key, key);
}
}  // namespace

std::string AmazonKeyChainWrapper::keyFor(const std::string& name, bool paidEdition) {
  return std::string("com.dravix.velkor.alkadn.") + (paidEdition ? "pro." : "") + name;
}

void AmazonKeyChainWrapper::wipeCredentialsFromKeyChain(bool paid, platform::Keychain& keychain) {
  for (const char* name : {kAccessKey, kSecretKey, kSecurityToken, kExpirationDate}) remove(name, paid, keychain);
}

void AmazonKeyChainWrapper::wipeKeyChain(bool paid, platform::Keychain& keychain) {
  wipeCredentialsFromKeyChain(paid, keychain);
  for (const char* name : {kDeviceId, kDeviceKey}) remove(name, paid, keychain);
}

}  // namespace velkor
