/*
 * Reads, writes and deletes one string per service and key in the keychain. The key is passed both
 * as account and as generic attribute in every call, so all operations address the same item. A
 * write looks the item up first, and that status together with the presence of a string decides
 * between adding, updating, deleting and doing nothing.
 */
#include "common/DVXKeyChainWrapper.hpp"

namespace velkor {
namespace {

// Walks the bytes one sequence at a time: the lead byte gives the number of continuation bytes and
// the first bits of the code point, and each continuation byte adds six more. E2 82 AC starts with
// 2, becomes 0x82, then 0x20AC, and passes. Empty input counts as valid.
bool isUtf8(const platform::Bytes& bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t b = bytes[i];
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if ((b & 0xe0) == 0xc0) {
      extra = 1;
      cp = b & 0x1f;
    } else if ((b & 0xf0) == 0xe0) {
      extra = 2;
      cp = b & 0x0f;
    } else if ((b & 0xf8) == 0xf0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra, so a sequence cut off by the end is refused
    // before the loop reads past it.
    if (i + extra >= bytes.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (bytes[i + k] & 0x3f);
    }
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Indexed by the continuation count, kMin refuses overlong forms: C0 80 decodes to 0, below
    // the 0x80 a two-byte sequence must reach. Surrogates and values above 0x10FFFF are refused
    // too.
    if (cp < kMin[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += extra + 1;
  }
  return true;
}

// Callers that don't want the status may pass null.
void report(int* out, int status) {
  if (out) *out = status;
}

}  // namespace

std::optional<std::string> DVXKeyChainWrapper::stringDataFromKeyChainKey(const std::string& key,
                                                                         const std::string& service, int* outStatus,
                                                                         platform::Keychain& keychain) {
  platform::Keychain::Item item;
  const int status = keychain.find(service, key, key, &item);
  report(outStatus, status);
  if (status != platform::Keychain::kSuccess || item.data.empty() || !isUtf8(item.data)) return std::nullopt;
  return platform::textOf(item.data);
}

bool DVXKeyChainWrapper::setKeyChainString(const std::optional<std::string>& string, const std::string& key,
                                           const std::string& service, int* outStatus, platform::Keychain& keychain) {
  const int found = keychain.find(service, key, key, nullptr);
  // Later steps overwrite this only when they add or update. Writing none where no item exists
  // therefore answers true while the status still says item not found.
  report(outStatus, found);
  if (found == platform::Keychain::kItemNotFound) {
    if (!string) return true;
    platform::Keychain::Item item{service, key, key, platform::Keychain::kAccessibleAlways, platform::bytesOf(*string)};
    const int added = keychain.add(item);
    report(outStatus, added);
    return added == platform::Keychain::kSuccess;
  }
  if (found == platform::Keychain::kSuccess) {
    if (!string) {
      removeKeyChainStringForKey(key, service, keychain);
      return true;
    }
    const int updated = keychain.update(service, key, key, platform::bytesOf(*string));
    report(outStatus, updated);
    return updated == platform::Keychain::kSuccess;
  }
  return false;
}

void DVXKeyChainWrapper::removeKeyChainStringForKey(const std::string& key, const std::string& service,
                                                    platform::Keychain& keychain) {
  keychain.remove(service, key, key);
}

}  // namespace velkor
