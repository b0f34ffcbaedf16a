#include "shop/MyScrollView.hpp"

#include "shop/MyDragGestureRecognizer.hpp"

namespace velkor {

MyScrollView::MyScrollView() {
  setCatchesTouchesWhileCoasting(true);
  awakeFromNib();
}

MyScrollView::MyScrollView(const platform::ui::Rect& frame) : ScrollView(frame) {
  setCatchesTouchesWhileCoasting(true);
  awakeFromNib();
}

void MyScrollView::awakeFromNib(std::shared_ptr<const platform::Clock> clock) {
  if (drag_) removeGestureRecognizer(drag_.get());
  // The action is never sent: the recogniser does its work in its touch handlers.
  drag_ = std::make_shared<MyDragGestureRecognizer>([](platform::ui::GestureRecognizer&) {}, this, std::move(clock));
  drag_->minimumPressDuration = 0.05;
  addGestureRecognizer(drag_);
}

}  // namespace velkor
