// The ads library makes each network's adapter by looking its class up by name, so a network
// whose adapter the program lacks is a name that is not found: the mediation logs it and goes
// on without it. A registry maps class names to factories taking the adapter's arguments.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velkor {

template <typename Adapter, typename Arguments>
class AdapterRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Adapter>(const Arguments&)>;

  void registerClass(const std::string& className, Factory factory) { factories_[className] = std::move(factory); }
  void unregisterClass(const std::string& className) { factories_.erase(className); }
  bool hasClass(const std::string& className) const { return factories_.count(className) > 0; }

  /// The adapter made by the class of that name, or none when the program has no such class.
  std::shared_ptr<Adapter> make(const std::string& className, const Arguments& arguments) const {
    auto found = factories_.find(className);
    if (found == factories_.end()) return nullptr;
    return found->second(arguments);
  }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace velkor
