#include "multiplayer/data/AmazonClientManager.hpp"

#include "multiplayer/data/AmazonKeyChainWrapper.hpp"

namespace velkor {

std::recursive_mutex& AmazonClientManager::lock() {
  static std::recursive_mutex mutex;
  return mutex;
}

void AmazonClientManager::clearAllKeychainCredentials(bool paidEdition, platform::Keychain& keychain) {
  std::lock_guard<std::recursive_mutex> guard(lock());
  AmazonKeyChainWrapper::wipeKeyChain(paidEdition, keychain);
}

}  // namespace velkor
