// A screen of the hub's stack (or a canvas) is shown by being placed in the canvas area, not
// presented, so it hears no appearance calls. This invisible view, added to the screen's view,
// says when that view comes into a window and when it leaves it.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/View.hpp"

namespace velkor {

class FestAppearanceWatch final : public platform::ui::View {
 public:
  using Changed = std::function<void(bool inWindow)>;
  /// Adds a watch to `view`; `changed` runs at every change of window.
  static void watch(platform::ui::View& view, Changed changed);
  explicit FestAppearanceWatch(Changed changed);
  void didMoveToWindow() override;

 private:
  Changed changed_;
  bool inWindow_ = false;
};

}  // namespace velkor
