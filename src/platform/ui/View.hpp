// A rectangle on screen and the base of everything the UI draws: geometry (frame, bounds, centre,
// transform), look (alpha, hidden, clipping, background, corner radius, border), identity (tag,
// outlet name), the view tree (subviews, superview, window), hit testing, touches through the
// responder chain, gesture recognisers, animatable properties and layer animations by key.
//
// Geometry follows the phone platform: the model is centre + bounds + transform, and the frame is
// derived from them; a view's bounds origin is the offset of its content (scroll views move it).
// While an animation block runs (Animator), property changes become animations; what is drawn is
// the presentation state, which equals the model once no animation runs.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/ui/Color.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/LayerAnimation.hpp"
#include "platform/ui/Responder.hpp"

namespace velkor::platform {
class EAGLDrawable;
}

namespace velkor::platform::ui {

class Window;
class ViewController;
class GestureRecognizer;
class Renderer;
class Image;
class InterfaceReader;
class Animator;

/// How a view follows its superview's size changes.
enum AutoresizingMask : unsigned {
  AutoresizingNone = 0,
  AutoresizingFlexibleLeftMargin = 1 << 0,
  AutoresizingFlexibleWidth = 1 << 1,
  AutoresizingFlexibleRightMargin = 1 << 2,
  AutoresizingFlexibleTopMargin = 1 << 3,
  AutoresizingFlexibleHeight = 1 << 4,
  AutoresizingFlexibleBottomMargin = 1 << 5,
};

class View : public Responder, public std::enable_shared_from_this<View> {
 public:
  using Ptr = std::shared_ptr<View>;

  /// The values that animate; the model holds targets, the presentation what is on screen.
  struct Animatable {
    Point center;
    Rect bounds;
    AffineTransform transform;
    double alpha = 1;
    Color backgroundColor = Color::clear();
  };
  enum class Property { Center, Bounds, Transform, Alpha, BackgroundColor };

  View();
  explicit View(const Rect& frame);
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  template <class T = View, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }

  /// The class name shown by dumps and used for interface files (the C++ class, without namespaces).
  virtual std::string className() const;

  // Geometry (model values).
  Rect frame() const;
  void setFrame(const Rect& frame);
  Rect bounds() const { return model_.bounds; }
  void setBounds(const Rect& bounds);
  Point center() const { return model_.center; }
  void setCenter(Point center);
  AffineTransform transform() const { return model_.transform; }
  void setTransform(const AffineTransform& transform);
  unsigned autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
  bool autoresizesSubviews() const { return autoresizesSubviews_; }
  void setAutoresizesSubviews(bool on) { autoresizesSubviews_ = on; }

  // Look.
  double alpha() const { return model_.alpha; }
  void setAlpha(double alpha);
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  bool clipsToBounds() const { return clipsToBounds_; }
  void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
  Color backgroundColor() const { return model_.backgroundColor; }
  void setBackgroundColor(const Color& color);
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius) { cornerRadius_ = radius; }
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width) { borderWidth_ = width; }
  Color borderColor() const { return borderColor_; }
  void setBorderColor(const Color& color) { borderColor_ = color; }

  // Identity.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// The outlet name an interface file gave this view ("" when none).
  const std::string& outletName() const { return outletName_; }
  void setOutletName(std::string name) { outletName_ = std::move(name); }
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool on) { userInteractionEnabled_ = on; }
  /// A view with exclusive touch takes no touch while another finger is down, and while it has
  /// a finger no other view takes one.
  bool isExclusiveTouch() const { return exclusiveTouch_; }
  void setExclusiveTouch(bool on) { exclusiveTouch_ = on; }

  // The tree.
  const std::vector<Ptr>& subviews() const { return subviews_; }
  View* superview() const { return superview_; }
  /// The window this view is in, or nullptr.
  Window* window() const;
  void addSubview(const Ptr& view);
  void insertSubview(const Ptr& view, std::size_t index);
  void insertSubviewAbove(const Ptr& view, const View* sibling);
  void insertSubviewBelow(const Ptr& view, const View* sibling);
  void removeFromSuperview();
  void bringSubviewToFront(const View* view);
  void sendSubviewToBack(const View* view);
  bool isDescendantOf(const View* ancestor) const;
  /// This view or the first descendant (depth first) with the tag.
  View* viewWithTag(int tag);

  // Layout.
  void setNeedsLayout() { needsLayout_ = true; }
  bool needsLayout() const { return needsLayout_; }
  /// Lays out this view and its subtree where asked.
  void layoutIfNeeded();
  virtual void layoutSubviews() {}
  virtual Size sizeThatFits(Size size) const { return bounds().size; }
  void sizeToFit();

  // Coordinates.
  /// The transform from this view's bounds coordinates to its superview's (model values).
  AffineTransform transformToSuperview() const;
  /// The transform from this view's bounds coordinates to the window's (identity for a window).
  AffineTransform transformToWindow() const;
  /// `point` in this view's coordinates converted to `other`'s (the window's for nullptr).
  Point convertPointToView(Point point, const View* other) const;
  Point convertPointFromView(Point point, const View* other) const;
  Rect convertRectToView(const Rect& rect, const View* other) const;

  // Touches.
  /// The deepest visible, interactive view under `point` (in this view's coordinates), or nullptr.
  virtual View* hitTest(Point point);
  virtual bool pointInside(Point point) const;
  Responder* nextResponder() const override;
  /// Set by a controller for its root view; the view's next responder is then that controller.
  void setViewController(ViewController* controller) { controller_ = controller; }
  ViewController* viewController() const { return controller_; }
  void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
  void removeGestureRecognizer(const GestureRecognizer* recognizer);
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
  /// Whether a running animation without "allow user interaction" holds touches off this view.
  bool isInteractionBlockedByAnimation() const { return blockingAnimations_ > 0; }

  // Animation.
  /// Runs `animations` as an animated change (see Animator::animate) on the current animator.
  static void animate(double duration, std::function<void()> animations,
                      std::function<void(bool finished)> completion = {});
  static void animate(double duration, double delay, unsigned options, std::function<void()> animations,
                      std::function<void(bool finished)> completion = {});
  const Animatable& presentation() const { return presentation_; }
  const Animatable& model() const { return model_; }
  /// Adds (or replaces) the layer animation under `key`; a replaced one stops unfinished.
  void addAnimation(LayerAnimation animation, const std::string& key);
  void removeAnimation(const std::string& key);
  /// Removes every layer animation and cancels this view's property animations (their completions
  /// receive false).
  void removeAllAnimations();
  const LayerAnimation* animationForKey(const std::string& key) const;
  std::vector<std::string> animationKeys() const;
  /// What the running layer animations add on top of the presentation state.
  const LayerState& layerState() const { return layerState_; }

  // Drawing and inspection.
  /// Draws the view's own content (not background, border or subviews) in bounds coordinates;
  /// `world` maps them to window points and `alpha` is the accumulated opacity.
  virtual void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {}
  /// The images drawContent would draw as the view stands now, so they can be decoded ahead of
  /// the draw; it changes nothing.
  virtual void imagesToDraw(std::vector<const Image*>& images) const {}
  /// The drawable layer whose picture is all the content shows, opaque over the bounds (a GL
  /// layer with a picture); nullptr when the content is anything else. Views wholly under such a
  /// view are not drawn, and one that covers the whole window may be drawn straight into it.
  virtual const EAGLDrawable* opaqueDrawable() const { return nullptr; }
  /// The text the view shows (labels, buttons, fields), for scripted checks; "" when none.
  virtual std::string displayedText() const { return {}; }
  /// Whether the control is enabled (plain views always are).
  virtual bool isEnabledForDisplay() const { return true; }

  /// Applies one property of an interface file; false when the key is not one of this class's.
  virtual bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader);

  /// Called after the view joined or left a window (or its window changed).
  virtual void didMoveToWindow() {}
  virtual void didMoveToSuperview() {}

 protected:
  /// Called when the bounds size changes, before the autoresizing of subviews.
  virtual void boundsSizeChanged(Size oldSize) {}

 private:
  friend class Animator;
  void setAnimatable(Property property, const Animatable& target);
  void resizeSubviews(Size oldSize);
  void notifyWindowChange(Window* before);

  Animatable model_;
  Animatable presentation_;
  LayerState layerState_;
  struct LayerEntry {
    std::string key;
    LayerAnimation animation;
    double start = 0;
  };
  std::vector<LayerEntry> layerAnimations_;
  int blockingAnimations_ = 0;
  Animator* animator_ = nullptr;  ///< the animator running this view's animations, if any

  bool hidden_ = false;
  bool clipsToBounds_ = false;
  double cornerRadius_ = 0;
  double borderWidth_ = 0;
  Color borderColor_ = Color::black();
  int tag_ = 0;
  std::string outletName_;
  bool userInteractionEnabled_ = true;
  bool exclusiveTouch_ = false;
  unsigned autoresizingMask_ = AutoresizingNone;
  bool autoresizesSubviews_ = true;
  bool needsLayout_ = true;

  std::vector<Ptr> subviews_;
  View* superview_ = nullptr;
  ViewController* controller_ = nullptr;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
};

}  // namespace velkor::platform::ui
