/*
 * Stores archives in the user defaults, optionally encrypted, and reads them back. Saving archives
 * the object or value, encrypts it if asked, then writes and synchronises; recovering runs the
 * same steps backwards. The cipher key is derived again from the install identifier on each use,
 * so an entry can be decrypted only while that identifier stays the same. A failure at any step
 * ends the chain with false or none.
 */
#include "common/OrbFileSaver.hpp"

#include <exception>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/foundation/KeyedArchiver.hpp"

namespace velkor {
namespace {

// Encryption and decryption must use the same vector, and none is stored with an entry, so
// changing this would make existing encrypted entries unreadable.
const platform::Bytes kZeroIv(platform::AesCbc::kBlockSize, 0);

}  // namespace

OrbFileSaver::Backing OrbFileSaver::Backing::standard() {
  return {platform::UserDefaults::standard(), OrbSecureUDID::sharedOrbSecureUDID()};
}

bool OrbFileSaver::initializeFileSaver(OrbSecureUDID& udid) { return udid.getIdentifier().has_value(); }

std::optional<platform::Bytes> OrbFileSaver::getEncryptDecryptKey(OrbSecureUDID& udid) {
  const auto identifier = udid.getIdentifier();
  if (!identifier) return std::nullopt;
  // The digest is always 32 bytes, the key length of AES-256, whatever the length of the
  // identifier.
  return platform::Digest::sha256(std::string_view(*identifier));
}

std::optional<platform::Bytes> OrbFileSaver::encryptData(platform::ByteView data, OrbSecureUDID& udid) {
  const auto key = getEncryptDecryptKey(udid);
  if (!key) return std::nullopt;
  auto result = platform::AesCbc::encrypt(*key, kZeroIv, data);
  if (!result) return std::nullopt;
  return std::move(result).bytes();
}

std::optional<platform::Bytes> OrbFileSaver::decryptData(platform::ByteView data, OrbSecureUDID& udid) {
  const auto key = getEncryptDecryptKey(udid);
  if (!key) return std::nullopt;
  auto result = platform::AesCbc::decrypt(*key, kZeroIv, data);
  if (!result) return std::nullopt;
  return std::move(result).bytes();
}

bool OrbFileSaver::saveObjectIndeed(const platform::Bytes& data, const std::string& key,
                                    platform::UserDefaults& defaults) {
  defaults.set(key, platform::PlistValue(data));
  // The value is already set in the defaults at this point; false means only that synchronising
  // them failed.
  return static_cast<bool>(defaults.synchronize());
}

std::optional<platform::Bytes> OrbFileSaver::recoverObjectIndeedWithKey(const std::string& key,
                                                                       platform::UserDefaults& defaults) {
  const platform::PlistValue value = defaults.object(key);
  // A missing key or an entry of another type ends here, so dataValue is read only from data.
  if (!value.is(platform::PlistValue::Type::Data)) return std::nullopt;
  return value.dataValue();
}

bool OrbFileSaver::store(const platform::Bytes& archive, const std::string& key, bool useCryptography,
                         Backing backing) {
  std::optional<platform::Bytes> data = archive;
  if (useCryptography) data = encryptData(archive, backing.udid);
  // Covers both a failed encryption and an empty archive. Nothing is written in either case, so an
  // earlier entry under the key remains.
  if (!data || data->empty()) return false;
  return saveObjectIndeed(*data, key, backing.defaults);
}

bool OrbFileSaver::saveObject(const std::shared_ptr<const platform::Archivable>& object, const std::string& key,
                              bool useCryptography, Backing backing) {
  // Archiving, key derivation and the write all run inside the block, so an exception derived from
  // std::exception becomes false for the caller.
  try {
    if (!object) return false;
    const auto archive = platform::KeyedArchiver::archivedData(object);
    return archive && store(*archive, key, useCryptography, backing);
  } catch (const std::exception&) {
    return false;
  }
}

bool OrbFileSaver::saveValue(const platform::PlistValue& value, const std::string& key, bool useCryptography,
                             Backing backing) {
  try {
    const auto archive = platform::KeyedArchiver::archivedValue(value);
    return archive && store(*archive, key, useCryptography, backing);
  } catch (const std::exception&) {
    return false;
  }
}

// The shared first half of both recover functions: it returns the archive bytes, still to be
// unarchived. Reading with a different useCryptography than the entry was saved with hands the
// unarchiver ciphertext, or tries to decrypt a plain archive.
std::optional<platform::Bytes> OrbFileSaver::recoverArchive(const std::string& key, bool useCryptography,
                                                            Backing backing) {
  try {
    auto data = recoverObjectIndeedWithKey(key, backing.defaults);
    if (!data) return std::nullopt;
    // A failed decryption leaves data empty, and that is returned as none.
    if (useCryptography) data = decryptData(*data, backing.udid);
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<platform::PlistValue> OrbFileSaver::recoverValueWithKey(const std::string& key, bool useCryptography,
                                                                      Backing backing) {
  try {
    const auto data = recoverArchive(key, useCryptography, backing);
    if (!data) return std::nullopt;
    // Unarchiving happens outside recoverArchive, so this function needs its own try block to turn
    // exceptions into none.
    auto value = platform::KeyedUnarchiver::unarchiveValue(*data);
    if (!value) return std::nullopt;
    return value.value();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace velkor
