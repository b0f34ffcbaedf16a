// The root view of a canvas loaded from an interface file: a canvas sits in the hub's canvas area
// rather than being presented, so it learns that it came on screen or left it from its view.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/View.hpp"

namespace velkor {

class FestCanvasView final : public platform::ui::View {
 public:
  using View::View;
  std::string className() const override { return "FestCanvasView"; }
  std::function<void(bool inWindow)> windowChanged;
  void didMoveToWindow() override {
    if (windowChanged) windowChanged(window() != nullptr);
  }
};

}  // namespace velkor
