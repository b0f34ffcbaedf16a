// Runs the UI's animations on the main thread, stepped once per frame by the frame loop (`tick`),
// with time read from a Clock: view property animations made by animation blocks, layer
// animations by key, and per-frame callbacks (scroll deceleration, transitions).
//
// An animation block's property changes set the model at once and animate the presentation from
// its old value. The completion receives true when every animation of the block ran to its end,
// false when one was cancelled (removeAllAnimations, a new animation or a direct change of the same
// property, or the view's end). Completions run from `tick`, never inside the call that cancelled.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

enum AnimationOptions : unsigned {
  AnimationOptionLayoutSubviews = 1 << 0,
  AnimationOptionAllowUserInteraction = 1 << 1,
  AnimationOptionBeginFromCurrentState = 1 << 2,
  AnimationOptionRepeat = 1 << 3,
  AnimationOptionAutoreverse = 1 << 4,
  AnimationOptionCurveEaseInOut = 0 << 16,
  AnimationOptionCurveEaseIn = 1 << 16,
  AnimationOptionCurveEaseOut = 2 << 16,
  AnimationOptionCurveLinear = 3 << 16,
};

class Animator {
 public:
  using Completion = std::function<void(bool finished)>;
  /// Called every tick with the time; answering false removes it.
  using FrameCallback = std::function<bool(double now)>;

  /// `clock` nullptr follows the process clock.
  explicit Animator(std::shared_ptr<Clock> clock = nullptr);
  ~Animator();
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  /// The program's animator, made on first use.
  static Animator& shared();
  /// The animator views use: the one installed with setCurrent, else the shared one.
  static Animator& current();
  /// Installs an animator for views to use (tests); nullptr returns to the shared one.
  static void setCurrent(Animator* animator);

  void animate(double duration, double delay, unsigned options, const std::function<void()>& animations,
               Completion completion);
  /// Advances everything to the clock's time and runs due completions.
  void tick();
  double now() const;

  /// View property animations under way (delayed ones included).
  std::size_t runningCount() const { return running_.size(); }
  bool isAnimating(const View& view) const;
  /// Cancels the view's property animations (their completions receive false).
  void cancelAnimations(View& view);
  /// Runs `callback` every tick while `owner` lives and the callback answers true.
  void addFrameCallback(std::weak_ptr<void> owner, FrameCallback callback);

  struct Group {
    Completion completion;
    int remaining = 0;
    bool finished = true;
  };
  /// The animation block being run on this thread.
  struct Transaction {
    Animator* animator;
    double duration;
    double delay;
    unsigned options;
    std::shared_ptr<Group> group;
  };

 private:
  friend class View;
  struct Running {
    std::weak_ptr<View> view;
    View* raw = nullptr;
    View::Property property;
    View::Animatable from;
    View::Animatable to;
    double start = 0;
    double duration = 0;
    TimingCurve curve = TimingCurve::EaseInOut;
    bool repeat = false;
    bool autoreverse = false;
    bool blocksInteraction = true;
    std::shared_ptr<Group> group;
  };
  struct Layered {
    std::weak_ptr<View> view;
    View* raw;
  };
  struct Tracked {
    std::weak_ptr<void> owner;
    FrameCallback callback;
  };

  static Transaction* activeTransaction();
  /// A change made inside an animation block.
  void record(View& view, View::Property property, const View::Animatable& target, Transaction& transaction);
  /// A direct change: running animations of that property are cancelled.
  void cancelProperty(View& view, View::Property property);
  void trackLayers(View& view);
  void finish(std::size_t index, bool finished);
  void finishGroup(const std::shared_ptr<Group>& group, bool finished);
  void stepLayers(double t);
  void releaseIfIdle(View& view);

  std::shared_ptr<Clock> clock_;
  std::vector<Running> running_;
  std::vector<Layered> layered_;
  std::vector<Tracked> callbacks_;
  std::vector<std::shared_ptr<Group>> emptyGroups_;
  std::deque<std::function<void()>> due_;
};

}  // namespace velkor::platform::ui
