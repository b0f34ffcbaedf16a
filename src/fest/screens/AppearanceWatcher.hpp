// The hub's stack shows a screen by putting its view in the canvas area and sends it no appearance
// calls, so a screen that refreshes whenever it is shown again keeps this small view among its
// subviews: it calls back each time the screen's view enters a window.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/View.hpp"

namespace velkor {

class AppearanceWatcher final : public platform::ui::View {
 public:
  /// Adds a watcher to `root` that runs `appeared` each time `root` enters a window.
  static void watch(platform::ui::View& root, std::function<void()> appeared) {
    auto w = platform::ui::View::make<AppearanceWatcher>();
    w->setHidden(true);
    w->setUserInteractionEnabled(false);
    w->appeared_ = std::move(appeared);
    root.addSubview(w);
  }
  void didMoveToWindow() override {
    if (window() && appeared_) appeared_();
  }

 private:
  std::function<void()> appeared_;
};

}  // namespace velkor
