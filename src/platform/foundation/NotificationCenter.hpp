// Named notifications posted to every matching observer, synchronously, on the posting thread,
// in the order the observers were added. An observer may watch one name or all, one sender or any.
// Removing an observer, even from inside a delivery, stops its later deliveries at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/Notification.hpp"

namespace velkor::platform {

class NotificationCenter {
 public:
  using Observer = std::function<void(const Notification&)>;
  using Token = std::uint64_t;

  NotificationCenter() = default;
  /// The process-wide centre, made on first use and never destroyed.
  static NotificationCenter& defaultCenter();

  /// Watches `name` (empty: every name) from `sender` (nullptr: any sender). `owner` groups
  /// observers for `removeObserver(owner)`; it may be nullptr.
  Token addObserver(const void* owner, std::string name, const void* sender, Observer observer);
  void removeObserver(Token token);
  /// Removes every observer added with `owner`, or only those for `name` when one is given.
  void removeObserver(const void* owner, const std::string& name = {});

  void post(const std::string& name, const void* sender = nullptr, Notification::UserInfo userInfo = {});
  void post(const Notification& notification);

  std::size_t observerCount() const;

 private:
  struct Entry {
    Token token;
    const void* owner;
    std::string name;
    const void* sender;
    Observer observer;
    bool removed = false;  // guarded by mutex_
  };

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Entry>> entries_;
  Token nextToken_ = 1;
};

}  // namespace velkor::platform
