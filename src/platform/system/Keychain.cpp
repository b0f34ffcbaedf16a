/*
 * Stores each item as one binary file: a four-byte magic, then five length-prefixed fields in the
 * order service, account, generic, accessible, data. The public operations take the mutex, get the
 * file name from fileFor and go through read and write, which do no locking themselves. find,
 * update and remove compare the stored identity with the requested one before they hand out,
 * replace or delete anything.
 */
#include "platform/system/Keychain.hpp"

#include <cstring>
#include <system_error>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Paths.hpp"

namespace velkor::platform {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[4] = {'V', 'K', 'C', '1'};

// Writes the length as four bytes, highest first, then the raw bytes: a field of 300 bytes starts
// with 00 00 01 2C. takeField must read the same order.
void putField(std::string& out, std::string_view field) {
  const auto n = static_cast<std::uint32_t>(field.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((n >> shift) & 0xff));
  out.append(field);
}

// Each size check comes before the bytes are used, so a truncated file gives false and no read
// past the end. On success `in` is left at the next field.
bool takeField(std::string_view& in, std::string& field) {
  if (in.size() < 4) return false;
  std::uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n = (n << 8) | static_cast<std::uint8_t>(in[i]);
  in.remove_prefix(4);
  if (in.size() < n) return false;
  field.assign(in.substr(0, n));
  in.remove_prefix(n);
  return true;
}

}  // namespace

Keychain::Keychain(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // Runs for an existing folder too; `replace` strips any group and other access it had.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);
}

Keychain& Keychain::shared() {
  // Never deleted, so it stays usable while other static objects are being destroyed at exit.
  static Keychain* keychain = new Keychain(Paths::shared().keychain());
  return *keychain;
}

fs::path Keychain::fileFor(const std::string& service, const std::string& account) const {
  std::string identity = service;
  // The NUL keeps pairs apart: without it "ab" + "c" and "a" + "bc" would hash to the same name.
  // The generic attribute is not hashed, so items differing only in it share one file and add
  // reports a duplicate.
  identity.push_back('\0');
  identity += account;
  return folder_ / (Hex::encode(Digest::sha256(std::string_view(identity))) + ".item");
}

int Keychain::read(const fs::path& file, Item* out) const {
  std::error_code ec;
  if (!fs::exists(file, ec)) return kItemNotFound;
  const Result<std::string> bytes = AtomicFile::read(file);
  if (!bytes) return kIoError;
  std::string_view in = *bytes;
  if (in.size() < sizeof kMagic || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0) return kDecode;
  in.remove_prefix(sizeof kMagic);
  Item item;
  std::string data;
  // The order must match write. Bytes left after the fifth field also make the file undecodable.
  if (!takeField(in, item.service) || !takeField(in, item.account) || !takeField(in, item.generic) ||
      !takeField(in, item.accessible) || !takeField(in, data) || !in.empty()) {
    return kDecode;
  }
  item.data = bytesOf(data);
  // `out` is touched only on success; add passes null because it needs just the status.
  if (out) *out = std::move(item);
  return kSuccess;
}

int Keychain::write(const fs::path& file, const Item& item) const {
  std::string bytes(kMagic, sizeof kMagic);
  putField(bytes, item.service);
  putField(bytes, item.account);
  putField(bytes, item.generic);
  putField(bytes, item.accessible);
  putField(bytes, std::string_view(reinterpret_cast<const char*>(item.data.data()), item.data.size()));
  return AtomicFile::write(file, bytes, 0600) ? kSuccess : kIoError;
}

int Keychain::find(const std::string& service, const std::string& account, const std::string& generic,
                   Item* out) const {
  std::lock_guard lock(mutex_);
  Item item;
  const int status = read(fileFor(service, account), &item);
  if (status != kSuccess) return status;
  // A digest collision or a moved file must not hand out another item's data.
  if (item.service != service || item.account != account || item.generic != generic) return kItemNotFound;
  if (out) *out = std::move(item);
  return kSuccess;
}

int Keychain::add(const Item& item) {
  std::lock_guard lock(mutex_);
  const fs::path file = fileFor(item.service, item.account);
  const int status = read(file, nullptr);
  if (status == kSuccess) return kDuplicateItem;
  // A file that cannot be decoded is replaced by the new item, while one that failed to read is
  // left alone and its status returned.
  if (status != kItemNotFound && status != kDecode) return status;
  return write(file, item);
}

int Keychain::update(const std::string& service, const std::string& account, const std::string& generic,
                     const Bytes& data) {
  std::lock_guard lock(mutex_);
  const fs::path file = fileFor(service, account);
  Item item;
  const int status = read(file, &item);
  if (status != kSuccess) return status;
  if (item.service != service || item.account != account || item.generic != generic) return kItemNotFound;
  // Only the data changes; the other fields go back as they were read.
  item.data = data;
  return write(file, item);
}

int Keychain::remove(const std::string& service, const std::string& account, const std::string& generic) {
  std::lock_guard lock(mutex_);
  const fs::path file = fileFor(service, account);
  Item item;
  const int status = read(file, &item);
  if (status != kSuccess) return status;
  if (item.service != service || item.account != account || item.generic != generic) return kItemNotFound;
  std::error_code ec;
  return fs::remove(file, ec) ? kSuccess : kIoError;
}

}  // namespace velkor::platform
