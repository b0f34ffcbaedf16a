/*
 * Keeps two maps of settings, one set by callers and saved, one of registered fallbacks that stays
 * in memory. A change under mutex_ marks the values dirty and, with auto-save, queues one
 * background save; synchronize then copies the values and writes the copy. writeMutex_ is taken
 * before mutex_ and held across the write, so an older snapshot cannot land on top of a newer one.
 */
#include "platform/foundation/UserDefaults.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {

UserDefaults::UserDefaults(std::filesystem::path file, AutoSave autoSave) : file_(std::move(file)) {
  if (autoSave == AutoSave::On) saver_ = std::make_unique<SerialQueue>("velkor.defaults.save");
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  auto loaded = PropertyList::readFile(file_);
  // On either failure below values_ stays empty and dirty_ false, so the file on disk is not
  // replaced until a change is made.
  if (!loaded) {
    loadError_ = loaded.error();
    return;
  }
  if (!loaded->is(PlistValue::Type::Dictionary)) {
    loadError_ = Error{file_.string(), "is not a dictionary"};
    return;
  }
  values_ = loaded->dictionaryValue();
}

UserDefaults::~UserDefaults() {
  if (auto saved = synchronize(); !saved) {
    std::fprintf(stderr, "velkor: %s\n", saved.error().describe().c_str());
  }
}

namespace {
// Lets synchronizeStandard see whether the shared defaults exist without creating them.
std::atomic<UserDefaults*> gStandard{nullptr};
}  // namespace

UserDefaults& UserDefaults::standard() {
  static auto* defaults = [] {
    auto* d = new UserDefaults(Paths::shared().preferences() / "velkor.plist", AutoSave::On);
    gStandard.store(d);
    // The object is never deleted, so its destructor cannot make the last save; the exit handler
    // does.
    std::atexit([] { (void)standard().synchronize(); });
    return d;
  }();
  return *defaults;
}

Result<void> UserDefaults::synchronizeStandard() {
  UserDefaults* defaults = gStandard.load();
  if (!defaults) return {};
  return defaults->synchronize();
}

// The caller holds mutex_. While a save is pending, further changes join it: ten quick calls to
// set may cost a single write.
void UserDefaults::changedLocked() {
  dirty_ = true;
  if (!saver_ || savePending_) return;
  savePending_ = true;
  saver_->async([this] {
    {
      // Cleared before the write, so a change arriving after the snapshot queues another save
      // instead of counting on this one.
      std::lock_guard lock(mutex_);
      savePending_ = false;
    }
    if (auto saved = synchronize(); !saved) {
      std::fprintf(stderr, "velkor: %s\n", saved.error().describe().c_str());
    }
  });
}

void UserDefaults::waitForPendingSaves() {
  // The queue is serial, so this empty block runs only after the saves queued before it.
  if (saver_) saver_->sync([] {});
}

PlistValue UserDefaults::object(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  if (auto it = registered_.find(key); it != registered_.end()) return it->second;
  return {};
}

bool UserDefaults::contains(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.count(key) > 0 || registered_.count(key) > 0;
}

void UserDefaults::set(const std::string& key, PlistValue value) {
  // Handed over before locking, because remove takes the same non-recursive mutex.
  if (value.isNone()) {
    remove(key);
    return;
  }
  std::lock_guard lock(mutex_);
  values_[key] = std::move(value);
  changedLocked();
}

void UserDefaults::remove(const std::string& key) {
  std::lock_guard lock(mutex_);
  // A registered default for the key answers again afterwards.
  if (values_.erase(key) > 0) changedLocked();
}

void UserDefaults::registerDefaults(const PlistValue::Dictionary& defaults) {
  std::lock_guard lock(mutex_);
  for (const auto& [key, value] : defaults) registered_[key] = value;
}

// The file is written outside the values' lock, so readers and writers on other threads (the
// main thread above all) never wait for the disk.
Result<void> UserDefaults::synchronize() {
  std::lock_guard writing(writeMutex_);
  PlistValue snapshot;
  {
    std::lock_guard lock(mutex_);
    if (!dirty_) return {};
    snapshot = PlistValue(values_);
    // Cleared together with the copy: a change made during the write sets it again and is kept for
    // the next one.
    dirty_ = false;
  }
  auto written = PropertyList::writeFile(file_, snapshot, PropertyList::Format::Binary);
  if (!written) {
    if (auto rest = writeStorable(snapshot.dictionaryValue())) written = std::move(*rest);
  }
  if (!written) {
    std::lock_guard lock(mutex_);
    dirty_ = true;
  }
  return written;
}

// A value the file cannot hold (nested too deeply, a date out of range) must not keep every other
// default off the disk: the rest is written and the value is named once. It stays readable for
// this run. Nothing is answered when every value can be stored (the write failed for another cause).
std::optional<Result<void>> UserDefaults::writeStorable(const PlistValue::Dictionary& values) {
  PlistValue::Dictionary storable;
  for (const auto& [key, value] : values) {
    const auto alone = PropertyList::serialize(PlistValue(PlistValue::Dictionary{{key, value}}),
                                               PropertyList::Format::Binary);
    if (alone) {
      storable.emplace(key, value);
    } else if (unstorableReported_.insert(key).second) {
      std::fprintf(stderr, "velkor: %s: %s is not saved: %s\n", file_.string().c_str(), key.c_str(),
                   alone.error().describe().c_str());
    }
  }
  if (storable.size() == values.size()) return std::nullopt;
  return PropertyList::writeFile(file_, PlistValue(std::move(storable)), PropertyList::Format::Binary);
}

}  // namespace velkor::platform
