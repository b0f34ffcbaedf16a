/*
 * Keeps a list of observers behind one mutex and calls the matching ones for each post. post()
 * copies the matches under the lock and calls them with it released, so an observer may itself
 * add, remove or post without deadlock. The copy shares its entries with the list, and their
 * removed flag tells a delivery under way that an observer has been taken out.
 */
#include "platform/foundation/NotificationCenter.hpp"

#include <algorithm>

namespace velkor::platform {

NotificationCenter& NotificationCenter::defaultCenter() {
  static auto* center = new NotificationCenter();
  return *center;
}

NotificationCenter::Token NotificationCenter::addObserver(const void* owner, std::string name,
                                                          const void* sender, Observer observer) {
  std::lock_guard lock(mutex_);
  const Token token = nextToken_++;
  entries_.push_back(std::make_shared<Entry>(
      Entry{token, owner, std::move(name), sender, std::move(observer)}));
  return token;
}

void NotificationCenter::removeObserver(Token token) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const auto& e) {
    if (e->token != token) return false;
    e->removed = true;
    return true;
  });
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const auto& e) {
    // With a name given, an observer of every name stays, as its stored name is empty. A null
    // owner matches the observers added without one.
    if (e->owner != owner || (!name.empty() && e->name != name)) return false;
    e->removed = true;
    return true;
  });
}

void NotificationCenter::post(const std::string& name, const void* sender,
                              Notification::UserInfo userInfo) {
  post(Notification{name, sender, std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
  // Observers added during the delivery are not in this copy and first hear the next matching
  // post.
  std::vector<std::shared_ptr<Entry>> matching;
  {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
      // A post without a sender does not reach an observer tied to one.
      if ((e->name.empty() || e->name == notification.name) &&
          (!e->sender || e->sender == notification.sender)) {
        matching.push_back(e);
      }
    }
  }
  for (const auto& e : matching) {
    {
      std::lock_guard lock(mutex_);
      if (e->removed) continue;
    }
    e->observer(notification);
  }
}

std::size_t NotificationCenter::observerCount() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace velkor::platform
