/*
 * Keeps a tree of rectangles with their geometry, stacking order and animations. Parents own their
 * children through shared pointers, while the link back up is a raw pointer that each tree change
 * must keep in step. Setters for animatable values copy the model, change one field and pass
 * through setAnimatable, which either records an animation or writes model and presentation
 * together. A size change then runs on from setBounds into the autoresizing of the children, which
 * set their own frames in turn. Coordinate conversion and hit testing read the model, not the
 * presentation.
 */
#include "platform/ui/View.hpp"

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/ui/Animator.hpp"
#include "platform/ui/GestureRecognizer.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform::ui {

// Keeps what follows the last "::", so velkor::platform::ui::View becomes "View". If demangling
// fails the raw type name is used, and freeing a null pointer is harmless.
std::string demangledClassName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && name ? name : type.name();
  std::free(name);
  auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

View::View() = default;

// The position goes into the centre and the bounds start at zero: a frame at (10, 20) sized 100 by
// 50 gives centre (60, 45). The presentation is copied too, so both states start equal.
View::View(const Rect& frame) {
  model_.center = frame.center();
  model_.bounds = Rect(0, 0, frame.width(), frame.height());
  presentation_ = model_;
}

// Someone else may still hold a child, so its raw link to this view is cleared before it can
// dangle.
View::~View() {
  for (auto& sub : subviews_) sub->superview_ = nullptr;
}

std::string View::className() const { return demangledClassName(typeid(*this)); }

// Works on a box centred on zero, so the bounds origin, and thus scrolling, has no effect. With
// bounds 100 by 50, centre (60, 45) and a scale of 2, the frame is at (-40, -5), sized 200 by 100.
Rect View::frame() const {
  Size s = model_.bounds.size;
  Rect local(-s.width / 2, -s.height / 2, s.width, s.height);
  AffineTransform t = model_.transform;
  t.tx += model_.center.x;
  t.ty += model_.center.y;
  return t.applyToRect(local);
}

void View::setFrame(const Rect& frame) {
  Animatable target = model_;
  target.center = frame.center();
  setAnimatable(Property::Center, target);
  if (frame.size != model_.bounds.size) {
    // Starts from the current bounds so that the content offset in their origin survives the
    // resize.
    Rect b = model_.bounds;
    b.size = frame.size;
    setBounds(b);
  }
}

// The new value is set first because resizeSubviews takes the new size from the model and only
// gets the old one as an argument. A change of origin alone, as in scrolling, causes no layout or
// autoresizing.
void View::setBounds(const Rect& bounds) {
  Size old = model_.bounds.size;
  Animatable target = model_;
  target.bounds = bounds;
  setAnimatable(Property::Bounds, target);
  if (old != bounds.size) {
    needsLayout_ = true;
    boundsSizeChanged(old);
    if (autoresizesSubviews_) resizeSubviews(old);
  }
}

void View::setCenter(Point center) {
  Animatable target = model_;
  target.center = center;
  setAnimatable(Property::Center, target);
}

void View::setTransform(const AffineTransform& transform) {
  Animatable target = model_;
  target.transform = transform;
  setAnimatable(Property::Transform, target);
}

void View::setAlpha(double alpha) {
  Animatable target = model_;
  target.alpha = std::clamp(alpha, 0.0, 1.0);
  setAnimatable(Property::Alpha, target);
}

void View::setBackgroundColor(const Color& color) {
  Animatable target = model_;
  target.backgroundColor = color;
  setAnimatable(Property::BackgroundColor, target);
}

// Only the field named by `property` is written here; the rest of `target` is just the caller's
// copy of the model. Inside an animation block the change is handed to that block's animator
// instead.
void View::setAnimatable(Property property, const Animatable& target) {
  if (auto* t = Animator::activeTransaction()) {
    t->animator->record(*this, property, target, *t);
    return;
  }
  // Cancelling comes before the write so that the value set directly is the last one to land.
  if (animator_) animator_->cancelProperty(*this, property);
  switch (property) {
    case Property::Center: model_.center = presentation_.center = target.center; break;
    case Property::Bounds: model_.bounds = presentation_.bounds = target.bounds; break;
    case Property::Transform: model_.transform = presentation_.transform = target.transform; break;
    case Property::Alpha: model_.alpha = presentation_.alpha = target.alpha; break;
    case Property::BackgroundColor: model_.backgroundColor = presentation_.backgroundColor = target.backgroundColor; break;
  }
}

void View::resizeSubviews(Size old) {
  double dw = model_.bounds.size.width - old.width, dh = model_.bounds.size.height - old.height;
  for (auto& sub : subviews_) {
    unsigned m = sub->autoresizingMask_;
    if (m == AutoresizingNone) continue;
    Rect f = sub->frame();
    // Splits a size change among the flexible parts in proportion to their old lengths. If the
    // superview grows from 200 to 300 and a child has left 40, width 120 and right 40, with width
    // and right flexible, the width gains 75 and the right margin 25.
    auto share = [](double delta, bool flexA, double a, bool flexB, double b, bool flexC, double c, double out[3]) {
      double total = (flexA ? a : 0) + (flexB ? b : 0) + (flexC ? c : 0);
      int count = flexA + flexB + flexC;
      double parts[3] = {a, b, c};
      bool flex[3] = {flexA, flexB, flexC};
      for (int i = 0; i < 3; ++i) {
        // Parts adding up to zero or less give no usable proportion, so the change is split
        // evenly. The count cannot be zero here, as this part is itself flexible.
        out[i] = !flex[i] ? 0 : total > 0 ? delta * parts[i] / total : delta / count;
      }
    };
    double h[3], v[3];
    share(dw, m & AutoresizingFlexibleLeftMargin, f.minX(), m & AutoresizingFlexibleWidth, f.width(),
          m & AutoresizingFlexibleRightMargin, old.width - f.maxX(), h);
    share(dh, m & AutoresizingFlexibleTopMargin, f.minY(), m & AutoresizingFlexibleHeight, f.height(),
          m & AutoresizingFlexibleBottomMargin, old.height - f.maxY(), v);
    // Going through setFrame carries the resize down to the child's own subviews.
    sub->setFrame(Rect(f.minX() + h[0], f.minY() + v[0], f.width() + h[1], f.height() + v[1]));
  }
}

// Climbs to the topmost view, which counts only if it is a Window; a detached tree gives nullptr,
// and a window at the top gives itself.
Window* View::window() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  return const_cast<Window*>(dynamic_cast<const Window*>(v));
}

// `before` is the window from before the move; if it is unchanged the whole subtree is left alone.
// The children are copied because a hook may add or remove some during the loop.
void View::notifyWindowChange(Window* before) {
  if (window() == before) return;
  didMoveToWindow();
  for (auto& sub : std::vector<Ptr>(subviews_)) sub->notifyWindowChange(before);
}

void View::addSubview(const Ptr& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const Ptr& view, std::size_t index) {
  if (!view || view.get() == this) return;
  Ptr keep = view;
  // Must be read before the view is unlinked, since window() follows the superview links.
  Window* before = view->window();
  if (view->superview_) {
    auto& siblings = view->superview_->subviews_;
    auto it = std::find(siblings.begin(), siblings.end(), view);
    // Removing the view from an earlier place in the same list shifts the later ones down. Moving
    // A to index 2 in A, B, C becomes index 1 in B, C, giving B, A, C.
    if (view->superview_ == this && it != siblings.end() && static_cast<std::size_t>(it - siblings.begin()) < index) --index;
    if (it != siblings.end()) siblings.erase(it);
  }
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
  view->superview_ = this;
  needsLayout_ = true;
  view->didMoveToSuperview();
  view->notifyWindowChange(before);
}

// An unknown sibling puts the view at the front. The index is counted with the view still in the
// list; insertSubview corrects for that.
void View::insertSubviewAbove(const Ptr& view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const Ptr& p) { return p.get() == sibling; });
  insertSubview(view, it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

// An unknown sibling puts the view at the back.
void View::insertSubviewBelow(const Ptr& view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const Ptr& p) { return p.get() == sibling; });
  insertSubview(view, it == subviews_.end() ? 0 : static_cast<std::size_t>(it - subviews_.begin()));
}

void View::removeFromSuperview() {
  if (!superview_) return;
  // The superview may hold the last reference, so this one keeps the object alive until the hooks
  // have run.
  Ptr keep = shared_from_this();
  Window* before = window();
  auto& siblings = superview_->subviews_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
  superview_ = nullptr;
  didMoveToSuperview();
  notifyWindowChange(before);
}

// The end of the list is the front. Only the order changes: no hook runs and no layout is
// requested.
void View::bringSubviewToFront(const View* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const Ptr& p) { return p.get() == view; });
  if (it == subviews_.end()) return;
  Ptr keep = *it;
  subviews_.erase(it);
  subviews_.push_back(keep);
}

void View::sendSubviewToBack(const View* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const Ptr& p) { return p.get() == view; });
  if (it == subviews_.end()) return;
  Ptr keep = *it;
  subviews_.erase(it);
  subviews_.insert(subviews_.begin(), keep);
}

// A view counts as its own descendant; a null ancestor gives false.
bool View::isDescendantOf(const View* ancestor) const {
  for (const View* v = this; v; v = v->superview_) {
    if (v == ancestor) return true;
  }
  return false;
}

// Views start with tag 0, so a search for 0 stops at the first untagged view, often this one.
View* View::viewWithTag(int tag) {
  if (tag_ == tag) return this;
  for (auto& sub : subviews_) {
    if (View* found = sub->viewWithTag(tag)) return found;
  }
  return nullptr;
}

void View::layoutIfNeeded() {
  if (needsLayout_) {
    // Cleared before the call so that a layout requested from within layoutSubviews is kept for
    // the next pass.
    needsLayout_ = false;
    layoutSubviews();
  }
  // Children are visited even when this view needed no layout, as they carry their own flags. The
  // copy is taken after layoutSubviews, so views it added are included.
  for (auto& sub : std::vector<Ptr>(subviews_)) sub->layoutIfNeeded();
}

void View::sizeToFit() {
  Size s = sizeThatFits(bounds().size);
  Rect f = frame();
  setFrame(Rect(f.origin, s));
}

// Moves the middle of the bounds to zero, applies the transform, then moves to the centre. With
// bounds at (0, 30) sized 100 by 50, centre (60, 45) and no transform, the point (0, 30) lands on
// (10, 20).
AffineTransform View::transformToSuperview() const {
  const Rect& b = model_.bounds;
  return AffineTransform::translation(-(b.origin.x + b.size.width / 2), -(b.origin.y + b.size.height / 2))
      .concat(model_.transform)
      .concat(AffineTransform::translation(model_.center.x, model_.center.y));
}

// The topmost view adds no transform of its own, so in a detached tree the result is in that
// view's coordinates. Conversions between two views therefore need both in the same tree.
AffineTransform View::transformToWindow() const {
  AffineTransform t;
  for (const View* v = this; v && v->superview_; v = v->superview_) t = t.concat(v->transformToSuperview());
  return t;
}

Point View::convertPointToView(Point point, const View* other) const {
  Point inWindow = transformToWindow().apply(point);
  if (!other) return inWindow;
  return other->transformToWindow().inverted().apply(inWindow);
}

Point View::convertPointFromView(Point point, const View* other) const {
  Point inWindow = other ? other->transformToWindow().apply(point) : point;
  return transformToWindow().inverted().apply(inWindow);
}

// Both steps are joined into one transform before the rectangle is mapped; boxing it twice could
// enlarge it under rotation.
Rect View::convertRectToView(const Rect& rect, const View* other) const {
  AffineTransform t = transformToWindow();
  if (other) t = t.concat(other->transformToWindow().inverted());
  return t.applyToRect(rect);
}

bool View::pointInside(Point point) const { return model_.bounds.contains(point); }

// Tries children from the front backwards and falls back to this view. A point outside these
// bounds never reaches the children, whether or not the view clips.
View* View::hitTest(Point point) {
  if (hidden_ || !userInteractionEnabled_ || model_.alpha < 0.01 || blockingAnimations_ > 0) return nullptr;
  if (!pointInside(point)) return nullptr;
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    View* sub = it->get();
    bool ok = true;
    AffineTransform inv = sub->transformToSuperview().inverted(&ok);
    // A transform without an inverse, such as a scale of zero, cannot map the point into the
    // child.
    if (!ok) continue;
    if (View* hit = sub->hitTest(inv.apply(point))) return hit;
  }
  return this;
}

Responder* View::nextResponder() const {
  if (controller_) return controller_;
  return superview_;
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
  if (!recognizer) return;
  recognizer->view_ = this;
  recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer* recognizer) {
  std::erase_if(recognizers_, [&](const auto& r) {
    if (r.get() != recognizer) return false;
    // Others may still share the recogniser, so its raw link to this view is cleared.
    r->view_ = nullptr;
    return true;
  });
}

void View::animate(double duration, std::function<void()> animations, std::function<void(bool)> completion) {
  Animator::current().animate(duration, 0, 0, animations, std::move(completion));
}

void View::animate(double duration, double delay, unsigned options, std::function<void()> animations,
                   std::function<void(bool)> completion) {
  Animator::current().animate(duration, delay, options, animations, std::move(completion));
}

void View::addAnimation(LayerAnimation animation, const std::string& key) {
  Animator& animator = animator_ ? *animator_ : Animator::current();
  // Clearing the key first keeps keys unique, and the replaced animation's onStop is queued with
  // false.
  removeAnimation(key);
  layerAnimations_.push_back({key, std::move(animation), animator.now()});
  animator.trackLayers(*this);
}

void View::removeAnimation(const std::string& key) {
  auto it = std::find_if(layerAnimations_.begin(), layerAnimations_.end(), [&](const LayerEntry& e) { return e.key == key; });
  if (it == layerAnimations_.end()) return;
  if (it->animation.onStop) {
    Animator& animator = animator_ ? *animator_ : Animator::current();
    // The callback is copied and queued rather than called here, so it cannot change the list
    // while `it` is in use, and it outlives the erased entry.
    animator.due_.push_back([f = it->animation.onStop] { f(false); });
  }
  layerAnimations_.erase(it);
  if (layerAnimations_.empty()) layerState_ = LayerState{};
}

void View::removeAllAnimations() {
  while (!layerAnimations_.empty()) removeAnimation(layerAnimations_.front().key);
  if (animator_) animator_->cancelAnimations(*this);
}

const LayerAnimation* View::animationForKey(const std::string& key) const {
  for (const auto& e : layerAnimations_) {
    if (e.key == key) return &e.animation;
  }
  return nullptr;
}

std::vector<std::string> View::animationKeys() const {
  std::vector<std::string> keys;
  for (const auto& e : layerAnimations_) keys.push_back(e.key);
  return keys;
}

bool View::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "frame") setFrame(r.rect(v));
  else if (key == "backgroundColor") setBackgroundColor(r.color(v));
  else if (key == "alpha") setAlpha(r.number(v));
  else if (key == "hidden") setHidden(r.boolean(v));
  else if (key == "clipsToBounds") setClipsToBounds(r.boolean(v));
  else if (key == "cornerRadius") setCornerRadius(r.number(v));
  else if (key == "borderWidth") setBorderWidth(r.number(v));
  else if (key == "borderColor") setBorderColor(r.color(v));
  else if (key == "tag") setTag(r.integer(v));
  else if (key == "userInteractionEnabled") setUserInteractionEnabled(r.boolean(v));
  else if (key == "autoresizing") {
    static const std::pair<const char*, unsigned> names[] = {
        {"flexibleLeftMargin", AutoresizingFlexibleLeftMargin}, {"flexibleWidth", AutoresizingFlexibleWidth},
        {"flexibleRightMargin", AutoresizingFlexibleRightMargin}, {"flexibleTopMargin", AutoresizingFlexibleTopMargin},
        {"flexibleHeight", AutoresizingFlexibleHeight}, {"flexibleBottomMargin", AutoresizingFlexibleBottomMargin}};
    if (!v.is_array()) r.fail("expected a list of autoresizing flags, found " + v.dump());
    unsigned mask = 0;
    for (const auto& flag : v) {
      std::string name = r.string(flag);
      auto it = std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return name == n.first; });
      if (it == std::end(names)) r.fail("unknown autoresizing flag \"" + name + "\"");
      // Flags combine as bits: flexibleWidth (2) and flexibleHeight (16) give 18, and an empty
      // list gives no autoresizing.
      mask |= it->second;
    }
    setAutoresizingMask(mask);
  } else return false;
  return true;
}

}  // namespace velkor::platform::ui
