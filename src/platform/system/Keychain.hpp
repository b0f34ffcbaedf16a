// Generic-password items kept in owner-only files (folder 0700, files 0600) under the data root's
// Keychain/ folder. An item is found by service and account (and, when asked, its generic
// attribute); its data is opaque bytes. File names are digests of the item's identity, so no key
// text reaches a path. This layer never logs: item data and keys stay out of every message.
// Answers use the platform's status numbers, so callers can report them as they are.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/crypto/Bytes.hpp"

namespace velkor::platform {

class Keychain {
 public:
  static constexpr int kSuccess = 0;
  static constexpr int kItemNotFound = -25300;
  static constexpr int kDuplicateItem = -25299;
  static constexpr int kParam = -50;
  static constexpr int kIoError = -36;
  static constexpr int kDecode = -26275;

  /// The accessibility class of items readable at all times, also while the device is locked.
  static constexpr const char* kAccessibleAlways = "always";

  struct Item {
    std::string service;
    std::string account;
    std::string generic;
    std::string accessible = kAccessibleAlways;
    Bytes data;
  };

  /// Items live in `folder`, which is created owner-only when missing.
  explicit Keychain(std::filesystem::path folder);
  /// The user's keychain under the data root.
  static Keychain& shared();

  /// The item with this service and account whose generic attribute equals `generic`.
  int find(const std::string& service, const std::string& account, const std::string& generic, Item* out) const;
  /// Adds a new item; kDuplicateItem when one with this service and account exists.
  int add(const Item& item);
  /// Replaces the data of an existing item.
  int update(const std::string& service, const std::string& account, const std::string& generic, const Bytes& data);
  int remove(const std::string& service, const std::string& account, const std::string& generic);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path fileFor(const std::string& service, const std::string& account) const;
  int read(const std::filesystem::path& file, Item* out) const;
  int write(const std::filesystem::path& file, const Item& item) const;
  std::filesystem::path folder_;
  mutable std::mutex mutex_;
};

}  // namespace velkor::platform
