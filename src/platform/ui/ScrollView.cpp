/*
 * Turns touches and requested offsets into changes of the bounds origin, which is the content
 * offset. Dragging, paging, settling and coasting all go through moveTo, which marks layout as
 * needed and then tells the subclass hook and the delegate. Animations run as frame callbacks that
 * remember the value motion_ had when they started; whatever raises motion_ makes older callbacks
 * quit at their next frame, so two motions never fight over the offset. A touch is tracked first
 * and drags only past a threshold, and endDrag then picks paging, settling at an edge or coasting.
 */
#include "platform/ui/ScrollView.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceReader.hpp"

namespace velkor::platform::ui {
namespace {
constexpr double kDragThreshold = 10;  // points a finger moves before it drags
constexpr double kStopSpeed = 8;       // points per second below which coasting stops
// Shared by animated offsets, page snaps and the return from beyond an edge.
constexpr double kSettleSeconds = 0.3;
}

ScrollView::ScrollView() { setClipsToBounds(true); }
ScrollView::ScrollView(const Rect& frame) : View(frame) { setClipsToBounds(true); }

Point ScrollView::minimumOffset() const { return {-inset_.left, -inset_.top}; }

Point ScrollView::maximumOffset() const {
  Point min = minimumOffset();
  // Content smaller than the view would give a maximum below the minimum: 300 points in a
  // 480-point view gives -180. Raising it to the minimum keeps the range valid for std::clamp and
  // makes that axis unscrollable.
  return {std::max(min.x, contentSize_.width + inset_.right - bounds().width()),
          std::max(min.y, contentSize_.height + inset_.bottom - bounds().height())};
}

Point ScrollView::clamp(Point p) const {
  Point lo = minimumOffset(), hi = maximumOffset();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

bool ScrollView::canScrollX() const { return maximumOffset().x > minimumOffset().x; }
bool ScrollView::canScrollY() const { return maximumOffset().y > minimumOffset().y; }

void ScrollView::moveTo(Point offset) {
  Rect b = bounds();
  // An unchanged offset sends no notification, so a delegate that sets the same offset again from
  // its callback does not recurse.
  if (b.origin == offset) return;
  b.origin = offset;
  setBounds(b);
  setNeedsLayout();
  didScroll();
  if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  ++motion_;
  decelerating_ = false;
  if (!animated) return moveTo(offset);
  animateTo(offset, false);
}

void ScrollView::scrollRectToVisible(const Rect& r, bool animated) {
  Point o = contentOffset();
  Rect b = bounds();
  // The near edge is tested first, so a rectangle sticking out on both sides is aligned by its
  // start. With a height of 100 at offset 50, a rectangle from 120 to 180 gives offset 80.
  if (r.minX() < o.x) o.x = r.minX();
  else if (r.maxX() > o.x + b.width()) o.x = r.maxX() - b.width();
  if (r.minY() < o.y) o.y = r.minY();
  else if (r.maxY() > o.y + b.height()) o.y = r.maxY() - b.height();
  setContentOffset(clamp(o), animated);
}

void ScrollView::animateTo(Point target, bool decelerationEnd) {
  int generation = ++motion_;
  Point from = contentOffset();
  double start = Animator::current().now();
  decelerating_ = decelerationEnd;
  std::weak_ptr<View> weak = weak_from_this();
  if (weak.expired()) return moveTo(target);
  Animator::current().addFrameCallback(weak, [this, generation, from, target, start, decelerationEnd](double now) {
    if (generation != motion_) return false;
    // Each frame interpolates from the fixed starting offset, so uneven frame times do not add up
    // to an error.
    double f = applyTimingCurve(TimingCurve::EaseOut, (now - start) / kSettleSeconds);
    moveTo({from.x + (target.x - from.x) * f, from.y + (target.y - from.y) * f});
    if (f < 1) return true;
    decelerating_ = false;
    if (delegate_) {
      if (decelerationEnd) delegate_->scrollViewDidEndDecelerating(*this);
      else delegate_->scrollViewDidEndScrollingAnimation(*this);
    }
    return false;
  });
}

bool ScrollView::shouldTakeOverTouch(const Touch& t) const {
  if (!scrollEnabled_ || dragging_) return false;
  double dx = t.location.x - t.startLocation.x, dy = t.location.y - t.startLocation.y;
  // Only an axis that can scroll counts: a sideways move of 30 points does nothing in a purely
  // vertical list.
  return (canScrollX() && std::fabs(dx) > kDragThreshold) || (canScrollY() && std::fabs(dy) > kDragThreshold);
}

void ScrollView::takeOverTouch(const Touch& t) {
  // The touch began on a subview, so touchesBegan did not run here; without this flag touchesMoved
  // would pass the moves on to View.
  tracking_ = true;
  beginDrag(t);
}

void ScrollView::beginDrag(const Touch& t) {
  ++motion_;
  decelerating_ = false;
  dragging_ = true;
  dragStartOffset_ = contentOffset();
  // Measuring from the current location keeps the content from jumping by the distance spent on
  // crossing the threshold.
  lastTouch_ = t.location;
  lastTime_ = t.timestamp;
  velocity_ = {};
  if (delegate_) delegate_->scrollViewWillBeginDragging(*this);
}

void ScrollView::touchesBegan(const Touch& t) {
  if (!scrollEnabled_) return View::touchesBegan(t);
  // Has to be read before decelerating_ is cleared below, since the answer depends on it.
  const bool caught = catchesTouchesWhileMoving();
  tracking_ = true;
  ++motion_;  // a touch stops coasting
  decelerating_ = false;
  lastTouch_ = t.location;
  lastTime_ = t.timestamp;
  if (caught) beginDrag(t);
}

void ScrollView::touchesMoved(const Touch& t) {
  if (!tracking_) return View::touchesMoved(t);
  if (!dragging_) {
    if (!shouldTakeOverTouch(t)) return;
    beginDrag(t);
  }
  Point d = t.location - lastTouch_;
  double dt = t.timestamp - lastTime_;
  if (!canScrollX()) d.x = 0;
  if (!canScrollY()) d.y = 0;
  Point o = contentOffset();
  Point want{o.x - d.x, o.y - d.y};
  Point c = clamp(want);
  // Past an edge the content follows the finger at half speed, or not at all without bounce.
  if (want.x != c.x) want.x = bounces_ ? o.x - d.x / 2 : c.x;
  // At offset 0 a finger moving down 20 points wants -20 and gets -10 with bounce, or 0 without.
  if (want.y != c.y) want.y = bounces_ ? o.y - d.y / 2 : c.y;
  // Events with equal timestamps would divide by zero. The newest sample weighs 80 percent: from
  // rest, 10 points in 0.02 s is 500 points per second and stores 400.
  if (dt > 0) {
    Point v{-d.x / dt, -d.y / dt};
    velocity_ = {velocity_.x * 0.2 + v.x * 0.8, velocity_.y * 0.2 + v.y * 0.8};
  }
  lastTouch_ = t.location;
  lastTime_ = t.timestamp;
  moveTo(want);
}

void ScrollView::touchesEnded(const Touch& t) {
  if (!tracking_) return View::touchesEnded(t);
  tracking_ = false;
  if (dragging_) endDrag();
}

void ScrollView::touchesCancelled(const Touch& t) {
  if (!tracking_) return View::touchesCancelled(t);
  tracking_ = false;
  if (dragging_) endDrag();
}

void ScrollView::endDrag() {
  dragging_ = false;
  Point o = contentOffset();
  if (paging_) {
    Size page = bounds().size;
    auto target = [](double offset, double start, double v, double size) {
      if (size <= 0) return offset;
      double p = std::round(offset / size);
      // A flick moves one page from where the drag began, however far the finger went. With
      // 320-point pages, a drag from 320 to 400 returns to 320 when slow, but goes to 640 at 300
      // points per second.
      if (std::fabs(v) > 200) p = std::floor(start / size + 0.5) + (v > 0 ? 1 : -1);
      return p * size;
    };
    Point to = clamp({target(o.x, dragStartOffset_.x, velocity_.x, page.width),
                      target(o.y, dragStartOffset_.y, velocity_.y, page.height)});
    if (delegate_) delegate_->scrollViewDidEndDragging(*this, true);
    animateTo(to, true);
    return;
  }
  Point c = clamp(o);
  // Coasting starts only inside the allowed range; beyond an edge the content settles back
  // whatever its speed.
  bool coast = std::hypot(velocity_.x, velocity_.y) > kStopSpeed && c == o;
  if (delegate_) delegate_->scrollViewDidEndDragging(*this, coast || c != o);
  if (c != o) return animateTo(c, true);
  if (!coast) return;
  int generation = ++motion_;
  decelerating_ = true;
  double last = Animator::current().now();
  std::weak_ptr<View> weak = weak_from_this();
  Animator::current().addFrameCallback(weak, [this, generation, last](double now) mutable {
    if (generation != motion_) return false;
    double dt = now - last;
    last = now;
    // The rate is per millisecond, hence the factor 1000: a 16 ms frame at 0.998 keeps about 97
    // percent of the speed, and the decay does not depend on the frame rate.
    double keep = std::pow(deceleration_, dt * 1000);
    velocity_ = {velocity_.x * keep, velocity_.y * keep};
    Point o = contentOffset();
    Point next{o.x + velocity_.x * dt, o.y + velocity_.y * dt};
    Point c = clamp(next);
    // Hitting an edge stops that axis alone, so a diagonal coast can go on along the other one.
    if (c.x != next.x) velocity_.x = 0;
    if (c.y != next.y) velocity_.y = 0;
    moveTo(c);
    if (std::hypot(velocity_.x, velocity_.y) > kStopSpeed) return true;
    decelerating_ = false;
    if (delegate_) delegate_->scrollViewDidEndDecelerating(*this);
    return false;
  });
}

bool ScrollView::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "contentSize") setContentSize(r.size(v));
  else if (key == "contentOffset") setContentOffset(r.point(v));
  else if (key == "contentInset") setContentInset(r.insets(v));
  else if (key == "pagingEnabled") setPagingEnabled(r.boolean(v));
  else if (key == "scrollEnabled") setScrollEnabled(r.boolean(v));
  else if (key == "bounces") setBounces(r.boolean(v));
  else return View::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
