/*
 * Keeps a page count and a current index within it, draws one dot per page, and steps the index
 * when a touch ends inside the control. Page values from code and from JSON go through the same
 * clamping setters, while a tap checks the range itself and then sends the event.
 */
#include "platform/ui/PageControl.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"
#include "platform/ui/Touch.hpp"

namespace velkor::platform::ui {

void PageControl::setNumberOfPages(int pages) {
  pages_ = std::max(0, pages);
  // Clamps the current page again: on page 4 of 5, a change to 3 pages leaves page 2.
  setCurrentPage(current_);
}

void PageControl::setCurrentPage(int page) { current_ = std::clamp(page, 0, std::max(0, pages_ - 1)); }

Rect PageControl::dotRect(int page) const {
  const Rect b = bounds();
  // Three pages need 3 * 7 + 2 * 9 = 39 points, so in the default frame the dots start at x = 0,
  // 16 and 32.
  const double row = pages_ * kDotSize + std::max(0, pages_ - 1) * kDotSpacing;
  const double x = b.midX() - row / 2 + page * (kDotSize + kDotSpacing);
  return Rect(x, b.midY() - kDotSize / 2, kDotSize, kDotSize);
}

void PageControl::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  if (pages_ == 0 || (pages_ == 1 && hidesForSinglePage)) return;
  for (int i = 0; i < pages_; ++i) {
    renderer.fillRoundedRect(world, dotRect(i), kDotSize / 2,
                             i == current_ ? currentPageIndicatorTintColor : pageIndicatorTintColor, alpha);
  }
}

void PageControl::endTracking(const Touch& touch) {
  const Point p = touch.locationInView(this);
  if (!pointInside(p) || pages_ < 2) return;
  // The split is the middle of the bounds, wherever the current dot is.
  const int next = p.x >= bounds().midX() ? current_ + 1 : current_ - 1;
  if (next < 0 || next >= pages_) return;
  current_ = next;
  sendActionsForControlEvents(ControlEventValueChanged);
}

bool PageControl::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "numberOfPages") setNumberOfPages(r.integer(v));
  else if (key == "currentPage") setCurrentPage(r.integer(v));
  else if (key == "hidesForSinglePage") hidesForSinglePage = r.boolean(v);
  else if (key == "pageIndicatorTintColor") pageIndicatorTintColor = r.color(v);
  else if (key == "currentPageIndicatorTintColor") currentPageIndicatorTintColor = r.color(v);
  else return Control::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
