/*
 * Turns touches into taps: `onTap` runs only if a touch that highlighted the cell also ends inside
 * it, uncancelled.
 */
#include "platform/ui/CollectionViewCell.hpp"

namespace velkor::platform::ui {

void CollectionViewCell::touchesBegan(const Touch&) { highlighted_ = true; }

void CollectionViewCell::touchesEnded(const Touch& touch) {
  bool was = highlighted_;
  highlighted_ = false;
  if (was && pointInside(touch.locationInView(this)) && onTap) onTap(*this);
}

void CollectionViewCell::touchesCancelled(const Touch&) { highlighted_ = false; }

}  // namespace velkor::platform::ui
