// The root view of a canvas the hub shows by putting it into its canvas area: entering and
// leaving the window are the canvas's appearing and disappearing, which the hub does not send.
#pragma once

#include <functional>

#include "platform/ui/View.hpp"

namespace velkor {

class FestCanvasRootView final : public platform::ui::View {
 public:
  FestCanvasRootView() = default;
  explicit FestCanvasRootView(const platform::ui::Rect& frame) : View(frame) {}
  std::string className() const override { return "FestCanvasRootView"; }
  std::function<void(bool inWindow)> windowChanged;
  void didMoveToWindow() override {
    if (windowChanged) windowChanged(window() != nullptr);
  }
};

}  // namespace velkor
