// Small typed settings and counters kept across runs, in one property list under Preferences/.
// `synchronize` writes the whole file atomically (so does destruction); with auto-save, as the
// shared defaults have, every change is also written soon after on a background queue, so a
// change is not lost to a missing `synchronize`. Registered defaults answer for keys never set
// and are not saved. Safe to use from any thread.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"
#include "platform/foundation/SerialQueue.hpp"

namespace velkor::platform {

class UserDefaults {
 public:
  /// Loads `file` if it exists. A damaged file is reported by `loadError` (which keeps that
  /// report) and replaced on the next `synchronize`.
  enum class AutoSave { Off, On };
  explicit UserDefaults(std::filesystem::path file, AutoSave autoSave = AutoSave::Off);
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  /// The user's defaults, in Preferences/velkor.plist under the data root, auto-saved and
  /// synchronised once more when the process exits.
  static UserDefaults& standard();
  /// Writes the user's defaults when they were made; a process that ends without running its
  /// exit handlers calls it last.
  static Result<void> synchronizeStandard();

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

  /// Writes pending changes; true-valued when the file is up to date. A value the file cannot
  /// hold (see `PropertyList::kMaxDepth`) is left out of it, named on stderr, and the rest written.
  Result<void> synchronize();
  /// Blocks until every auto-save asked for so far has been written.
  void waitForPendingSaves();
  const std::optional<Error>& loadError() const { return loadError_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::mutex writeMutex_;  // one file write at a time
  PlistValue::Dictionary values_;
  PlistValue::Dictionary registered_;
  bool dirty_ = false;
  bool savePending_ = false;
  std::optional<Error> loadError_;
  std::set<std::string> unstorableReported_;  // guarded by writeMutex_
  // Last, so it is stopped (running what it still holds) while everything else is alive.
  std::unique_ptr<SerialQueue> saver_;

  void changedLocked();
  std::optional<Result<void>> writeStorable(const PlistValue::Dictionary& values);
};

}  // namespace velkor::platform
