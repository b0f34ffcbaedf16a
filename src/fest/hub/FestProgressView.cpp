/*
 * Draws the bar as one child view, rebuilt on each layout pass and progress change so it follows
 * the current bounds; a progress of 0.25 on a 200-wide bar fills 50.
 */
#include "fest/hub/FestProgressView.hpp"

namespace velkor {

using namespace platform::ui;

void FestProgressView::setProgress(double progress) {
  progress_ = progress;
  redrawFill();
}

void FestProgressView::layoutSubviews() {
  View::layoutSubviews();
  redrawFill();
}

void FestProgressView::redrawFill() {
  if (viewProgress_) viewProgress_->removeFromSuperview();
  const Rect b = bounds();
  viewProgress_ = View::make<View>(Rect(0, 0, b.width() * progress_, b.height()));
  viewProgress_->setBackgroundColor(Color::rgba(255 / 255.0f, 215 / 255.0f, 71 / 255.0f, 1));
  viewProgress_->setUserInteractionEnabled(false);
  addSubview(viewProgress_);
}

}  // namespace velkor
