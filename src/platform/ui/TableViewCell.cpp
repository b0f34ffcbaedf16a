/*
 * Lays out a table row, tracks a press on it and reports a tap through `onTap`. The first layout
 * pass puts the content view and its label into the tree; later passes only resize them.
 * `pressed_` pairs a release with its own press, while drawing looks at `selected_` and
 * `highlighted_`.
 */
#include "platform/ui/TableViewCell.hpp"

#include "platform/ui/Renderer.hpp"

namespace velkor::platform::ui {

TableViewCell::TableViewCell(std::string reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier)), contentView_(View::make()), textLabel_(View::make<Label>()) {
  textLabel_->setUserInteractionEnabled(false);
}

void TableViewCell::layoutSubviews() {
  if (contentView_->superview() != this) {
    insertSubview(contentView_, 0);
    contentView_->addSubview(textLabel_);
  }
  contentView_->setFrame(bounds());
  // The label keeps 15 points free on both sides: a 320 wide cell gives it 290, and one under 30
  // gives 0, not a negative width.
  textLabel_->setFrame(Rect(15, 0, std::max(0.0, bounds().width() - 30), bounds().height()));
}

void TableViewCell::touchesBegan(const Touch&) {
  pressed_ = true;
  highlighted_ = true;
}

void TableViewCell::touchesEnded(const Touch& touch) {
  // The flags are cleared before `onTap` runs, so the callback sees the cell already released.
  bool wasPressed = pressed_;
  pressed_ = false;
  highlighted_ = false;
  if (wasPressed && pointInside(touch.locationInView(this)) && onTap) onTap(*this);
}

void TableViewCell::touchesCancelled(const Touch&) {
  pressed_ = false;
  highlighted_ = false;
}

void TableViewCell::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  if (selected_ || highlighted_) renderer.fillRect(world, bounds(), selectedBackgroundColor, alpha);
}

}  // namespace velkor::platform::ui
