// A stack of screens in one place: push slides a screen in over the top one, pop takes it away.
// Only the top screen's view is in the navigation controller's view, and only it shares the
// navigation controller's appearance calls. No navigation bar is drawn.
#pragma once

#include <vector>

#include "platform/ui/ViewController.hpp"

namespace velkor::platform::ui {

class NavigationController : public ViewController {
 public:
  explicit NavigationController(Ptr root);

  void pushViewController(Ptr controller, bool animated);
  /// Pops the top screen (never the root); answers it, or nullptr at the root.
  Ptr popViewController(bool animated);
  void popToRootViewController(bool animated);
  const std::vector<Ptr>& viewControllers() const { return stack_; }
  ViewController* topViewController() const { return stack_.empty() ? nullptr : stack_.back().get(); }

  void loadView() override;

 protected:
  std::vector<ViewController*> appearanceChildren() const override;

 private:
  void show(const Ptr& incoming, const Ptr& outgoing, bool forward, bool animated);
  std::vector<Ptr> stack_;
};

}  // namespace velkor::platform::ui
