/*
 * Runs the inherited hit test and turns an answer of this view itself into null.
 */
#include "shop/MyViewToPassTouches.hpp"

namespace velkor {

platform::ui::View* MyViewToPassTouches::hitTest(platform::ui::Point point) {
  View* hit = View::hitTest(point);
  return hit == this ? nullptr : hit;
}

}  // namespace velkor
