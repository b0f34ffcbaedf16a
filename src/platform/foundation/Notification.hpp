// One posted notification: its name, the object that posted it (compared by identity only) and
// any user info.
#pragma once

#include <any>
#include <map>
#include <string>

namespace velkor::platform {

struct Notification {
  using UserInfo = std::map<std::string, std::any>;

  std::string name;
  const void* sender = nullptr;
  UserInfo userInfo;

  /// The user-info entry under `key` if it holds a `T`, else nullptr.
  template <class T>
  const T* info(const std::string& key) const {
    const auto it = userInfo.find(key);
    return it == userInfo.end() ? nullptr : std::any_cast<T>(&it->second);
  }
};

}  // namespace velkor::platform
