/*
 * Converts window points into a view's own coordinates; the null source view passed to
 * `convertPointFromView` stands for the window.
 */
#include "platform/ui/Touch.hpp"

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

Point Touch::locationInView(const View* v) const { return v ? v->convertPointFromView(location, nullptr) : location; }

Point Touch::previousLocationInView(const View* v) const {
  return v ? v->convertPointFromView(previousLocation, nullptr) : previousLocation;
}

}  // namespace velkor::platform::ui
