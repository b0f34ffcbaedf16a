// The one gateway to the cloud table and queue services, with the temporary credentials they run
// on. So far the class lock and the full wipe of the stored credentials, which the help screen
// offers the player.
#pragma once

#include <mutex>

#include "platform/system/Keychain.hpp"

namespace velkor {

class AmazonClientManager {
 public:
  /// Under the class lock, wipes every stored credential: the temporary ones and the device's
  /// registration, so the next cloud call registers afresh.
  static void clearAllKeychainCredentials(bool paidEdition, platform::Keychain& keychain = platform::Keychain::shared());

 private:
  static std::recursive_mutex& lock();
};

}  // namespace velkor
