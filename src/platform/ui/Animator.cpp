/*
 * Moves views over time in two ways: property animations recorded inside animate, and layer
 * animations that views hold themselves. record gives the view's model its final value at once and
 * lets only the presentation travel there, one step per tick. tick steps running animations, then
 * layers, then frame callbacks, and calls completions last. Completions are queued in due_ rather
 * than called on the spot, because they may start or cancel animations while the lists are being
 * walked. A view's animator_ pointer is set while something of it runs and cleared by
 * releaseIfIdle or the destructor.
 */
#include "platform/ui/Animator.hpp"

#include <algorithm>
#include <cmath>

namespace velkor::platform::ui {
namespace {

// Set only while an animate block runs, and per thread, so a block on one thread does not capture
// changes made on another.
thread_local Animator::Transaction* gTransaction = nullptr;
Animator* gCurrent = nullptr;

double lerp(double a, double b, double f) { return a + (b - a) * f; }

/// Transforms interpolate by their parts (scale, rotation, translation), as they look on screen.
AffineTransform lerpTransform(const AffineTransform& a, const AffineTransform& b, double f) {
  if (a == b) return a;
  // Taking sy from the determinant keeps its sign, so mirroring survives: a horizontal flip (a =
  // -1, d = 1) splits into sx = 1, a half turn and sy = -1.
  auto parts = [](const AffineTransform& t, double& sx, double& sy, double& r) {
    sx = std::sqrt(t.a * t.a + t.b * t.b);
    r = std::atan2(t.b, t.a);
    sy = sx != 0 ? t.determinant() / sx : std::sqrt(t.c * t.c + t.d * t.d);
  };
  double sx0, sy0, r0, sx1, sy1, r1;
  parts(a, sx0, sy0, r0);
  parts(b, sx1, sy1, r1);
  // A transform scaled to zero has no angle of its own; borrowing the other one lets a view grow
  // from nothing without spinning.
  if (sx0 == 0) r0 = r1;
  if (sx1 == 0) r1 = r0;
  double r = lerp(r0, r1, f);
  AffineTransform out = AffineTransform::scale(lerp(sx0, sx1, f), lerp(sy0, sy1, f)).concat(AffineTransform::rotation(r));
  out.tx = lerp(a.tx, b.tx, f);
  out.ty = lerp(a.ty, b.ty, f);
  return out;
}

// Writes only the field named by p, so animations of different properties of one view do not
// disturb each other.
void interpolate(View::Animatable& out, View::Property p, const View::Animatable& from, const View::Animatable& to,
                 double f) {
  switch (p) {
    case View::Property::Center:
      out.center = {lerp(from.center.x, to.center.x, f), lerp(from.center.y, to.center.y, f)};
      break;
    case View::Property::Bounds:
      out.bounds = Rect(lerp(from.bounds.origin.x, to.bounds.origin.x, f), lerp(from.bounds.origin.y, to.bounds.origin.y, f),
                        lerp(from.bounds.size.width, to.bounds.size.width, f),
                        lerp(from.bounds.size.height, to.bounds.size.height, f));
      break;
    case View::Property::Transform: out.transform = lerpTransform(from.transform, to.transform, f); break;
    case View::Property::Alpha: out.alpha = lerp(from.alpha, to.alpha, f); break;
    case View::Property::BackgroundColor: {
      auto l = [f](float x, float y) { return static_cast<float>(lerp(x, y, f)); };
      const Color &c0 = from.backgroundColor, &c1 = to.backgroundColor;
      out.backgroundColor = {l(c0.r, c1.r), l(c0.g, c1.g), l(c0.b, c1.b), l(c0.a, c1.a)};
      break;
    }
  }
}

// Bits 16 and 17 of the options hold the curve: 2 << 16 gives EaseOut, and no bits set gives
// EaseInOut.
TimingCurve curveOf(unsigned options) {
  switch ((options >> 16) & 3) {
    case 1: return TimingCurve::EaseIn;
    case 2: return TimingCurve::EaseOut;
    case 3: return TimingCurve::Linear;
    default: return TimingCurve::EaseInOut;
  }
}

}  // namespace

Animator::Animator(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

Animator::~Animator() {
  for (Running& r : running_) {
    if (auto v = r.view.lock()) v->animator_ = nullptr;
  }
  for (Layered& l : layered_) {
    if (auto v = l.view.lock()) v->animator_ = nullptr;
  }
  if (gCurrent == this) gCurrent = nullptr;
}

// Never deleted, so the reference stays valid until the process ends.
Animator& Animator::shared() {
  static Animator* animator = new Animator();
  return *animator;
}

Animator& Animator::current() { return gCurrent ? *gCurrent : shared(); }
void Animator::setCurrent(Animator* animator) { gCurrent = animator; }
Animator::Transaction* Animator::activeTransaction() { return gTransaction; }

double Animator::now() const { return clock_ ? clock_->monotonic() : Clock::shared().monotonic(); }

void Animator::animate(double duration, double delay, unsigned options, const std::function<void()>& animations,
                       Completion completion) {
  auto group = std::make_shared<Group>();
  group->completion = std::move(completion);
  Transaction transaction{this, std::max(0.0, duration), std::max(0.0, delay), options, group};
  // Blocks can nest: the inner one has its own group and timing, and the outer one is restored
  // afterwards, also when the block throws.
  Transaction* outer = gTransaction;
  gTransaction = &transaction;
  try {
    if (animations) animations();
  } catch (...) {
    gTransaction = outer;
    throw;
  }
  gTransaction = outer;
  // With nothing left to wait for, the completion is still not called here but on the next tick.
  if (group->remaining == 0) emptyGroups_.push_back(group);
}

void Animator::record(View& view, View::Property property, const View::Animatable& target, Transaction& t) {
  std::shared_ptr<View> self = view.weak_from_this().lock();
  View::Animatable from = (t.options & AnimationOptionBeginFromCurrentState) ? view.presentation_ : view.model_;
  if (!self) {  // not shared: nothing can follow its lifetime, so it changes at once
    view.model_ = target;
    view.presentation_ = target;
    return;
  }
  bool replaced = false;
  // The value on screen has to be read before finish, which sets the presentation to the model.
  // Replacing the old entry also keeps at most one running animation per view and property.
  // Walking backwards keeps the remaining indexes valid after an erase.
  for (std::size_t i = running_.size(); i-- > 0;) {
    if (running_[i].raw == &view && running_[i].property == property) {
      if (!(t.options & AnimationOptionBeginFromCurrentState)) from = view.presentation_;
      finish(i, false);
      replaced = true;
    }
  }
  (void)replaced;
  Running r;
  r.view = self;
  r.raw = &view;
  r.property = property;
  r.from = from;
  r.to = target;
  r.start = now() + t.delay;
  r.duration = t.duration;
  r.curve = curveOf(t.options);
  r.repeat = (t.options & AnimationOptionRepeat) != 0;
  r.autoreverse = (t.options & AnimationOptionAutoreverse) != 0;
  r.blocksInteraction = (t.options & AnimationOptionAllowUserInteraction) == 0;
  r.group = t.group;
  // finish takes this back, so the count returns to zero once the last blocking animation ends.
  if (r.blocksInteraction) ++view.blockingAnimations_;
  ++t.group->remaining;
  view.animator_ = this;
  view.model_ = target;
  // The presentation keeps showing the starting value until the animation's first step.
  interpolate(view.presentation_, property, from, from, 0);
  running_.push_back(std::move(r));
}

void Animator::cancelProperty(View& view, View::Property property) {
  for (std::size_t i = running_.size(); i-- > 0;) {
    if (running_[i].raw == &view && running_[i].property == property) finish(i, false);
  }
}

void Animator::cancelAnimations(View& view) {
  for (std::size_t i = running_.size(); i-- > 0;) {
    if (running_[i].raw == &view) finish(i, false);
  }
}

bool Animator::isAnimating(const View& view) const {
  return std::any_of(running_.begin(), running_.end(), [&](const Running& r) { return r.raw == &view; });
}

// Takes the entry out of the list first, so releaseIfIdle no longer counts it. The presentation
// then gets the model's value whether the animation ran out or was cancelled, which means a
// cancelled one jumps to its end value.
void Animator::finish(std::size_t index, bool finished) {
  Running r = std::move(running_[index]);
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
  if (auto v = r.view.lock()) {
    if (r.blocksInteraction) --v->blockingAnimations_;
    interpolate(v->presentation_, r.property, v->model_, v->model_, 1);
    releaseIfIdle(*v);
  }
  finishGroup(r.group, finished);
}

void Animator::finishGroup(const std::shared_ptr<Group>& group, bool finished) {
  // One cancelled member marks the whole group: of three properties with one cancelled, the
  // completion gets false, and only after the last of them has ended.
  if (!finished) group->finished = false;
  if (--group->remaining > 0) return;
  if (group->completion) {
    auto completion = std::move(group->completion);
    bool result = group->finished;
    due_.push_back([completion = std::move(completion), result] { completion(result); });
  }
}

void Animator::releaseIfIdle(View& view) {
  // A view forgets its animator once nothing of it runs, so it never refers to one that is gone.
  if (!view.layerAnimations_.empty()) return;
  for (const Running& r : running_) {
    if (r.raw == &view) return;
  }
  if (view.animator_ == this) view.animator_ = nullptr;
}

void Animator::addFrameCallback(std::weak_ptr<void> owner, FrameCallback callback) {
  callbacks_.push_back({std::move(owner), std::move(callback)});
}

void Animator::trackLayers(View& view) {
  for (const Layered& l : layered_) {
    if (l.raw == &view) return;
  }
  std::shared_ptr<View> self = view.weak_from_this().lock();
  if (!self) return;
  view.animator_ = this;
  layered_.push_back({self, &view});
}

void Animator::tick() {
  // Read once, so all animations of this tick are stepped to the same moment.
  double t = now();
  for (auto& g : emptyGroups_) {
    if (g->completion) due_.push_back([c = std::move(g->completion)] { c(true); });
  }
  emptyGroups_.clear();

  for (std::size_t i = 0; i < running_.size();) {
    Running& r = running_[i];
    std::shared_ptr<View> v = r.view.lock();
    if (!v) {
      // finish erases entry i and the next one moves into its place, so i must not advance.
      finish(i, false);
      continue;
    }
    double elapsed = t - r.start;
    // Still within its delay: the starting value stays on screen.
    if (elapsed < 0) {
      ++i;
      continue;
    }
    double f;
    // A repeating animation does not end by itself; it runs until it is cancelled, replaced or its
    // view is gone. With duration 2 and 2.5 s elapsed, cycles is 1.25 and f 0.25; on this odd
    // cycle autoreverse turns it into 0.75.
    if (r.repeat && r.duration > 0) {
      double cycles = elapsed / r.duration;
      f = cycles - std::floor(cycles);
      if (r.autoreverse && static_cast<long long>(std::floor(cycles)) % 2 == 1) f = 1 - f;
    } else if (r.duration <= 0 || elapsed >= r.duration) {
      finish(i, true);
      continue;
    } else {
      f = elapsed / r.duration;
      // Without repeat, the way there and back share one duration: f = 0.75 becomes 0.5 on the way
      // back. When the time is up, finish shows the model's value, the target.
      if (r.autoreverse) f = f < 0.5 ? f * 2 : 2 - f * 2;
    }
    interpolate(v->presentation_, r.property, r.from, r.to, applyTimingCurve(r.curve, f));
    ++i;
  }

  stepLayers(t);

  // A callback may add callbacks (a scroll that ends starts another): those run from the next tick.
  std::vector<Tracked> callbacks;
  callbacks.swap(callbacks_);
  std::vector<Tracked> kept;
  for (auto& c : callbacks) {
    auto owner = c.owner.lock();
    // A callback stays registered while it returns true and its owner lives; the lock keeps the
    // owner alive during the call.
    if (owner && c.callback(t)) kept.push_back(std::move(c));
  }
  kept.insert(kept.end(), std::make_move_iterator(callbacks_.begin()), std::make_move_iterator(callbacks_.end()));
  callbacks_ = std::move(kept);

  // Completions may start new animations; those wait for the next tick.
  std::deque<std::function<void()>> due;
  due.swap(due_);
  for (auto& run : due) run();
}

void Animator::stepLayers(double t) {
  std::vector<std::function<void()>> stops;
  for (std::size_t i = 0; i < layered_.size();) {
    std::shared_ptr<View> v = layered_[i].view.lock();
    if (!v) {
      layered_.erase(layered_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Built anew on each tick from the animations still present, so one that was removed leaves no
    // trace; if two drive the same key, the later entry wins.
    LayerState state;
    auto& entries = v->layerAnimations_;
    for (std::size_t k = 0; k < entries.size();) {
      auto& e = entries[k];
      if (e.start < 0) e.start = t;  // added outside a tick: starts now
      double elapsed = t - e.start - e.animation.beginOffset;
      const std::string& key = e.animation.keyPath;
      // The value handed to valueAt as the view's own: 1 for scales, the shown alpha for opacity,
      // 0 for rotation and translation.
      double current = key.find("scale") != std::string::npos ? 1.0 : key == "opacity" ? v->presentation_.alpha : 0.0;
      bool ended = elapsed >= e.animation.totalDuration();
      double value = e.animation.valueAt(std::max(0.0, elapsed), current);
      // An ended animation that is not removed on completion stays in the list and keeps supplying
      // its value, so its view stays tracked and onStop is not called.
      if (ended && e.animation.removedOnCompletion) {
        if (e.animation.onStop) stops.push_back([f = e.animation.onStop] { f(true); });
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(k));
        continue;
      }
      if (key == "transform.rotation.z" || key == "transform.rotation") state.rotation = value;
      else if (key == "transform.scale") state.scaleX = state.scaleY = value;
      else if (key == "transform.scale.x") state.scaleX = value;
      else if (key == "transform.scale.y") state.scaleY = value;
      else if (key == "transform.translation.x") state.translateX = value;
      else if (key == "transform.translation.y") state.translateY = value;
      else if (key == "opacity") state.opacity = value;
      ++k;
    }
    v->layerState_ = state;
    if (entries.empty()) {
      layered_.erase(layered_.begin() + static_cast<std::ptrdiff_t>(i));
      releaseIfIdle(*v);
      continue;
    }
    ++i;
  }
  // Queued before tick empties due_, so these handlers run at the end of the same tick.
  for (auto& s : stops) due_.push_back(std::move(s));
}

}  // namespace velkor::platform::ui
