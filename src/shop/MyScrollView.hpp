// The shop's card row: a scroll view that takes every touch on its coasting content (as the phone's
// scroll views do) and carries a `MyDragGestureRecognizer`, so the buttons of its cards still answer
// a tap while the row is dragging or coasting.
#pragma once

#include <memory>

#include "platform/foundation/Clock.hpp"
#include "platform/ui/ScrollView.hpp"

namespace velkor {

class MyDragGestureRecognizer;

class MyScrollView : public platform::ui::ScrollView {
 public:
  MyScrollView();
  explicit MyScrollView(const platform::ui::Rect& frame);

  /// Installs the recognizer (the interface loader and both constructors call it once).
  void awakeFromNib(std::shared_ptr<const platform::Clock> clock = nullptr);
  /// Our recognisers always see touches together; kept so the row's answer is explicit.
  bool shouldRecognizeSimultaneously(const platform::ui::GestureRecognizer&,
                                     const platform::ui::GestureRecognizer&) const {
    return true;
  }
  MyDragGestureRecognizer* dragRecognizer() const { return drag_.get(); }

 private:
  std::shared_ptr<MyDragGestureRecognizer> drag_;
};

}  // namespace velkor
