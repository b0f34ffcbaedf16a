// The encrypted key-value store: any archivable object (or plain value) kept in the user defaults
// under a key as a keyed archive, as it is or encrypted with AES-256-CBC (all-zero vector, PKCS#7)
// under the SHA-256 of the per-install identifier. Whether an entry is encrypted is not recorded:
// the owner passes the same choice to store and to read. Every failure answers NO or none; nothing
// is logged and no exception leaves the store. The cipher key is never stored.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/crypto/Bytes.hpp"
#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "common/OrbSecureUDID.hpp"

namespace velkor {

class OrbFileSaver {
 public:
  /// Where entries live and whose identifier keys them; the game's are the standard defaults and
  /// the shared identifier.
  struct Backing {
    platform::UserDefaults& defaults;
    OrbSecureUDID& udid;
    static Backing standard();
  };

  /// YES when the identifier could be made (its only effect is to make it early).
  static bool initializeFileSaver(OrbSecureUDID& udid = OrbSecureUDID::sharedOrbSecureUDID());

  static bool saveObject(const std::shared_ptr<const platform::Archivable>& object, const std::string& key,
                         bool useCryptography, Backing backing = Backing::standard());
  /// A plain property-list value (numbers, text, dates, data, arrays and dictionaries of them).
  static bool saveValue(const platform::PlistValue& value, const std::string& key, bool useCryptography,
                        Backing backing = Backing::standard());

  /// The stored object if it is a T made only of the allowed classes; none on any problem.
  template <class T>
  static std::shared_ptr<T> recoverObjectWithKey(const std::string& key, bool useCryptography,
                                                 platform::KeyedUnarchiver::AllowedClasses allowed,
                                                 Backing backing = Backing::standard()) {
    const auto data = recoverArchive(key, useCryptography, backing);
    if (!data) return nullptr;
    auto object = platform::KeyedUnarchiver::unarchive<T>(*data, std::move(allowed));
    return object ? object.value() : nullptr;
  }
  static std::optional<platform::PlistValue> recoverValueWithKey(const std::string& key, bool useCryptography,
                                                                 Backing backing = Backing::standard());

  /// SHA-256 of the identifier's characters; none without an identifier.
  static std::optional<platform::Bytes> getEncryptDecryptKey(OrbSecureUDID& udid);
  static std::optional<platform::Bytes> encryptData(platform::ByteView data, OrbSecureUDID& udid);
  static std::optional<platform::Bytes> decryptData(platform::ByteView data, OrbSecureUDID& udid);
  /// The raw user-defaults write (synchronised at once) and read.
  static bool saveObjectIndeed(const platform::Bytes& data, const std::string& key, platform::UserDefaults& defaults);
  static std::optional<platform::Bytes> recoverObjectIndeedWithKey(const std::string& key,
                                                                  platform::UserDefaults& defaults);

 private:
  static bool store(const platform::Bytes& archive, const std::string& key, bool useCryptography, Backing backing);
  static std::optional<platform::Bytes> recoverArchive(const std::string& key, bool useCryptography, Backing backing);
};

}  // namespace velkor
