// An animation of one of a layer's key paths, added to a view under a key: a basic one (from, to
// or by) or a keyframe one (values at key times), with duration, start delay, repeat count and
// autoreverse. It changes only what is drawn, never the view's model values.
//
// Key paths: "transform.rotation.z" (= "transform.rotation"), "transform.scale", "transform.scale.x",
// "transform.scale.y", "transform.translation.x", "transform.translation.y", "opacity".
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velkor::platform::ui {

enum class TimingCurve { EaseInOut, EaseIn, EaseOut, Linear };

/// The eased fraction of a linear fraction t in [0, 1].
double applyTimingCurve(TimingCurve curve, double t);

struct LayerAnimation {
  std::string keyPath;
  std::optional<double> fromValue;  ///< default: the layer's current value
  std::optional<double> toValue;
  std::optional<double> byValue;    ///< used when toValue is absent: from + by
  std::vector<double> values;       ///< keyframes; when set, from/to/by are ignored
  std::vector<double> keyTimes;     ///< fractions 0..1 per value; evenly spread when empty
  double duration = 0.25;
  double beginOffset = 0;           ///< seconds after adding before it starts
  double repeatCount = 0;           ///< extra cycles beyond the first, inf for forever (0 = once)
  bool autoreverses = false;
  bool removedOnCompletion = true;  ///< false keeps the final value drawn until removed
  TimingCurve timing = TimingCurve::Linear;
  std::function<void(bool finished)> onStop;

  static constexpr double kForever = std::numeric_limits<double>::infinity();

  /// Seconds from its start to its end (infinite for forever).
  double totalDuration() const;
  /// The value at `elapsed` seconds after its start (before any delay it is the first value).
  double valueAt(double elapsed, double current) const;
  /// Whether the key path is one the layer understands.
  static bool isKnownKeyPath(const std::string& keyPath);
};

/// What running layer animations change in a view's drawing, relative to its presentation state.
struct LayerState {
  double rotation = 0;  ///< radians, added to the view's transform
  double scaleX = 1, scaleY = 1;
  double translateX = 0, translateY = 0;
  std::optional<double> opacity;  ///< replaces the view's alpha when set
  bool isIdentity() const {
    return rotation == 0 && scaleX == 1 && scaleY == 1 && translateX == 0 && translateY == 0 && !opacity;
  }
};

}  // namespace velkor::platform::ui
