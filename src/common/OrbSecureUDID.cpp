/*
 * Reads a saved identifier from the user defaults, or makes one and saves it. The copy in memory
 * comes first, then the saved text, then the first generator, then the second, and a new text is
 * written back before it is returned. One mutex covers the copy in memory and, in getIdentifier,
 * the whole lookup behind it.
 */
#include "common/OrbSecureUDID.hpp"

#include <fstream>
#include <sstream>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/SecureRandom.hpp"

namespace velkor {
namespace {

std::optional<std::string> randomUuid() {
  try {
    // An exception becomes no value, so the caller can go on to the fallback.
    return platform::SecureRandom::uuid();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A stable UUID-shaped text from the machine's id and the bundle domain.
std::optional<std::string> machineDerived() {
  std::ifstream in("/etc/machine-id");
  std::stringstream id;
  id << in.rdbuf();
  if (id.str().empty()) return std::nullopt;
  const std::string hex =
      platform::Hex::encode(platform::Digest::sha256(OrbSecureUDID::bundleIdentifier() + "/" + id.str()));
  // Takes the first 32 of the 64 hex digits, cut 8-4-4-4-12 like a UUID.
  std::string text = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
                     "-" + hex.substr(20, 12);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Calling an empty std::function throws, so a missing generator is replaced by a built-in one.
OrbSecureUDID::OrbSecureUDID(platform::UserDefaults& defaults, Generator vendorIdentifier, Generator fallback)
    : defaults_(defaults),
      vendor_(vendorIdentifier ? std::move(vendorIdentifier) : Generator(randomUuid)),
      fallback_(fallback ? std::move(fallback) : Generator(machineDerived)) {}

OrbSecureUDID& OrbSecureUDID::sharedOrbSecureUDID() {
  static OrbSecureUDID* shared = [] {
    auto* udid = new OrbSecureUDID(platform::UserDefaults::standard());
    udid->getIdentifier();
    return udid;
  }();
  return *shared;
}

std::string OrbSecureUDID::bundleIdentifier() { return std::string(kBundleIdentifier) + "_" + "_domainkey"; }

std::optional<std::string> OrbSecureUDID::getIdentifier() {
  std::lock_guard lock(mutex_);
  // A failed attempt leaves current_ empty, so the next call tries again. The generators run with
  // the lock held and must not call getIdentifier or currentIdentifier.
  if (!current_) current_ = refreshOrGetSavedIdentifier();
  return current_;
}

std::optional<std::string> OrbSecureUDID::currentIdentifier() const {
  std::lock_guard lock(mutex_);
  return current_;
}

std::optional<std::string> OrbSecureUDID::refreshOrGetSavedIdentifier() {
  const platform::PlistValue saved = defaults_.object(kDefaultsKey);
  if (saved.is(platform::PlistValue::Type::String) && !saved.stringValue().empty()) return saved.stringValue();
  std::optional<std::string> made = vendor_();
  if (!made || made->empty()) made = fallback_();
  if (!made || made->empty()) return std::nullopt;
  defaults_.set(kDefaultsKey, platform::PlistValue(*made));
  defaults_.synchronize();
  return made;
}

}  // namespace velkor
