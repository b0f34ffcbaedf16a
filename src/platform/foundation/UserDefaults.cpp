#include "platform/foundation/UserDefaults.hpp"

#include <cstdio>
#include <system_error>

#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  auto loaded = PropertyList::readFile(file_);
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

UserDefaults& UserDefaults::standard() {
  static auto* defaults = new UserDefaults(Paths::shared().preferences() / "velkor.plist");
  return *defaults;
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
  if (value.isNone()) {
    remove(key);
    return;
  }
  std::lock_guard lock(mutex_);
  values_[key] = std::move(value);
  dirty_ = true;
}

void UserDefaults::remove(const std::string& key) {
  std::lock_guard lock(mutex_);
  if (values_.erase(key) > 0) dirty_ = true;
}

void UserDefaults::registerDefaults(const PlistValue::Dictionary& defaults) {
  std::lock_guard lock(mutex_);
  for (const auto& [key, value] : defaults) registered_[key] = value;
}

Result<void> UserDefaults::synchronize() {
  std::lock_guard lock(mutex_);
  if (!dirty_) return {};
  auto written = PropertyList::writeFile(file_, PlistValue(values_), PropertyList::Format::Binary);
  if (written) {
    dirty_ = false;
    loadError_.reset();
  }
  return written;
}

}  // namespace velkor::platform
