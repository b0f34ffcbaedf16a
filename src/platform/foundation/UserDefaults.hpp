// Small typed settings and counters kept across runs, in one property list under Preferences/.
// Changes live in memory until `synchronize` writes the whole file atomically (also on
// destruction). Registered defaults answer for keys never set and are not saved.
// Safe to use from any thread.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class UserDefaults {
 public:
  /// Loads `file` if it exists. A damaged file is reported by `loadError` and replaced on the
  /// next `synchronize`.
  explicit UserDefaults(std::filesystem::path file);
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  /// The user's defaults, in Preferences/velkor.plist under the data root.
  static UserDefaults& standard();

  PlistValue object(const std::string& key) const;
  std::string string(const std::string& key) const { return object(key).stringValue(); }
  std::int64_t integer(const std::string& key) const { return object(key).intValue(); }
  double real(const std::string& key) const { return object(key).doubleValue(); }
  float floatValue(const std::string& key) const { return object(key).floatValue(); }
  bool boolean(const std::string& key) const { return object(key).boolValue(); }
  Bytes data(const std::string& key) const { return object(key).dataValue(); }
  PlistValue::Array array(const std::string& key) const { return object(key).arrayValue(); }
  PlistValue::Dictionary dictionary(const std::string& key) const { return object(key).dictionaryValue(); }
  bool contains(const std::string& key) const;

  /// Setting a none value removes the key.
  void set(const std::string& key, PlistValue value);
  void remove(const std::string& key);
  void registerDefaults(const PlistValue::Dictionary& defaults);

  /// Writes pending changes; true-valued when the file is up to date.
  Result<void> synchronize();
  const std::optional<Error>& loadError() const { return loadError_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  PlistValue::Dictionary values_;
  PlistValue::Dictionary registered_;
  bool dirty_ = false;
  std::optional<Error> loadError_;
};

}  // namespace velkor::platform
