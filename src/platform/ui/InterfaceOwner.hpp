// What an interface file binds to: an object that names its outlets (typed view slots) and its
// actions (called with the sending view). A controller is the usual owner; a cell can own its file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class InterfaceBindings {
 public:
  using Action = std::function<void(View& sender)>;
  /// Offers `slot` under `name`; the loaded view must be a T (or derived from it).
  template <class T>
  void outlet(const std::string& name, std::shared_ptr<T>& slot) {
    outlets_[name] = [&slot](const std::shared_ptr<View>& view) {
      auto typed = std::dynamic_pointer_cast<T>(view);
      if (!typed) return false;
      slot = typed;
      return true;
    };
  }
  void action(const std::string& name, Action action) { actions_[name] = std::move(action); }

  /// Assigns a loaded view to its outlet; false when the type does not fit. Throws nothing.
  bool hasOutlet(const std::string& name) const { return outlets_.count(name) > 0; }
  bool assign(const std::string& name, const std::shared_ptr<View>& view) const { return outlets_.at(name)(view); }
  const Action* findAction(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, std::function<bool(const std::shared_ptr<View>&)>> outlets_;
  std::map<std::string, Action> actions_;
};

class InterfaceOwner {
 public:
  virtual ~InterfaceOwner() = default;
  /// Names the outlets and actions an interface file may bind.
  virtual void bindInterface(InterfaceBindings& bindings) {}
};

}  // namespace velkor::platform::ui
