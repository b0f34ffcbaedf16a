// A view whose content is larger than itself: content size and offset (the bounds origin),
// insets, dragging with inertia and edge bounce, paging, animated offsets, and a delegate told
// about scrolling. A touch that starts on a control inside it and then drags is taken over.
#pragma once

#include <deque>

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView& scrollView) {}
  virtual void scrollViewWillBeginDragging(ScrollView& scrollView) {}
  virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {}
  virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) {}
  virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) {}
};

class ScrollView : public View {
 public:
  /// Speed kept per millisecond while coasting.
  static constexpr double kDecelerationNormal = 0.998;
  static constexpr double kDecelerationFast = 0.99;

  ScrollView();
  explicit ScrollView(const Rect& frame);

  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { contentSize_ = size; }
  Point contentOffset() const { return bounds().origin; }
  void setContentOffset(Point offset, bool animated = false);
  EdgeInsets contentInset() const { return inset_; }
  void setContentInset(const EdgeInsets& inset) { inset_ = inset; }
  bool isPagingEnabled() const { return paging_; }
  void setPagingEnabled(bool on) { paging_ = on; }
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool on) { scrollEnabled_ = on; }
  bool bounces() const { return bounces_; }
  void setBounces(bool on) { bounces_ = on; }
  double decelerationRate() const { return deceleration_; }
  void setDecelerationRate(double rate) { deceleration_ = rate; }
  bool isDragging() const { return dragging_; }
  bool isDecelerating() const { return decelerating_; }
  ScrollViewDelegate* delegate() const { return delegate_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  /// The smallest and largest offsets the content allows.
  Point minimumOffset() const;
  Point maximumOffset() const;
  /// Scrolls the least amount that shows `rect` (content coordinates).
  void scrollRectToVisible(const Rect& rect, bool animated);

  void touchesBegan(const Touch& touch) override;
  void touchesMoved(const Touch& touch) override;
  void touchesEnded(const Touch& touch) override;
  void touchesCancelled(const Touch& touch) override;
  /// Whether a touch that began inside has moved far enough along a scrollable axis to drag.
  bool shouldTakeOverTouch(const Touch& touch) const;
  /// Starts dragging with a touch that began on a subview.
  void takeOverTouch(const Touch& touch);
  /// Whether a touch that lands on the content now belongs to the scroll view from its start: a
  /// finger on coasting content stops it and counts as a drag, not as a press of what is under it.
  /// Only scroll views that ask for it (`setCatchesTouchesWhileCoasting`), so that on the other
  /// screens a tap on a list that is still settling keeps pressing what it lands on.
  bool catchesTouchesWhileMoving() const { return catchesWhileCoasting_ && scrollEnabled_ && decelerating_; }
  void setCatchesTouchesWhileCoasting(bool on) { catchesWhileCoasting_ = on; }

  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  /// Called after every change of the offset.
  virtual void didScroll() {}

 private:
  void moveTo(Point offset);
  void beginDrag(const Touch& touch);
  void endDrag();
  void animateTo(Point target, bool decelerationEnd);
  Point clamp(Point p) const;
  bool canScrollX() const;
  bool canScrollY() const;

  Size contentSize_;
  EdgeInsets inset_;
  bool paging_ = false;
  bool scrollEnabled_ = true;
  bool bounces_ = true;
  bool catchesWhileCoasting_ = false;
  double deceleration_ = kDecelerationNormal;
  bool dragging_ = false;
  bool decelerating_ = false;
  bool tracking_ = false;
  ScrollViewDelegate* delegate_ = nullptr;
  Point dragStartOffset_;
  Point lastTouch_;
  double lastTime_ = 0;
  Point velocity_;  ///< points per second
  int motion_ = 0;  ///< generation of the running coast or offset animation
};

}  // namespace velkor::platform::ui
