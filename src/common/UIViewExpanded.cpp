/*
 * Shrinks a view in two passes: the first measures the common box of the visible subviews, the
 * second shifts the subviews by the box's corner before the view takes the box's size.
 */
#include "common/UIViewExpanded.hpp"

#include <algorithm>
#include <limits>

#include "platform/ui/View.hpp"

namespace velkor {

void UIViewExpanded::resizeToFitSubviews(platform::ui::View& view) {
  double x0 = std::numeric_limits<double>::max(), y0 = x0;
  double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
  bool any = false;
  for (const auto& s : view.subviews()) {
    if (s->isHidden()) continue;
    const platform::ui::Rect f = s->frame();
    x0 = std::min(x0, f.minX());
    y0 = std::min(y0, f.minY());
    x1 = std::max(x1, f.maxX());
    y1 = std::max(y1, f.maxY());
    any = true;
  }
  if (!any) return;
  const platform::ui::Point centre = view.center();
  // Hidden subviews move too and so keep their place relative to the visible ones. Clearing the
  // mask keeps the parent's setFrame below from resizing them.
  for (const auto& s : view.subviews()) {
    s->setAutoresizingMask(platform::ui::AutoresizingNone);
    platform::ui::Rect f = s->frame();
    f.origin.x -= x0;
    f.origin.y -= y0;
    s->setFrame(f);
  }
  platform::ui::Rect frame = view.frame();
  frame.size = {x1 - x0, y1 - y0};
  view.setFrame(frame);
  view.setCenter(centre);
}

}  // namespace velkor
