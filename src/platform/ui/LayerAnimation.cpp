/*
 * Computes the value an animation gives at a moment, without keeping any state between calls.
 * valueAt folds the elapsed time into one cycle, bends that progress with the timing curve and
 * then interpolates between key values or from start to end.
 */
#include "platform/ui/LayerAnimation.hpp"

#include <algorithm>
#include <cmath>

namespace velkor::platform::ui {

double applyTimingCurve(TimingCurve curve, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (curve) {
    case TimingCurve::Linear: return t;
    case TimingCurve::EaseIn: return t * t;
    case TimingCurve::EaseOut: return 1 - (1 - t) * (1 - t);
    case TimingCurve::EaseInOut: return t * t * (3 - 2 * t);
  }
  return t;
}

// The repeats come on top of the first run: 2 seconds, reversing, with a repeat count of 1 last 4
// * 2 = 8 seconds.
double LayerAnimation::totalDuration() const {
  if (std::isinf(repeatCount)) return kForever;
  double cycle = duration * (autoreverses ? 2 : 1);
  return cycle * (1 + std::max(0.0, repeatCount));
}

double LayerAnimation::valueAt(double elapsed, double current) const {
  double t = 0;
  if (duration > 0) {
    double total = totalDuration();
    double e = std::clamp(elapsed, 0.0, std::isinf(total) ? elapsed : total);
    double cycle = duration * (autoreverses ? 2 : 1);
    double inCycle = std::fmod(e, cycle);
    // fmod gives 0 at the end, which would jump back to the start; a 2 second run without reversal
    // must finish at progress 1.
    if (e > 0 && inCycle == 0 && e >= total) inCycle = cycle;  // the very end of the last cycle
    t = inCycle / duration;
    // The way back mirrors the way out: with a duration of 2, 3 seconds give 1.5, folded to 0.5.
    if (autoreverses && t > 1) t = 2 - t;
    t = std::clamp(t, 0.0, 1.0);
  } else {
    t = elapsed >= 0 ? 1 : 0;
  }
  t = applyTimingCurve(timing, t);
  if (!values.empty()) {
    if (values.size() == 1) return values[0];
    std::size_t n = values.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      // Key times count when there is one per value; otherwise three values fall at 0, 0.5 and 1.
      double k0 = keyTimes.size() == n ? keyTimes[i] : static_cast<double>(i) / (n - 1);
      double k1 = keyTimes.size() == n ? keyTimes[i + 1] : static_cast<double>(i + 1) / (n - 1);
      if (t <= k1 || i + 2 == n) {
        // Two equal key times make a jump straight to the later value.
        double f = k1 > k0 ? std::clamp((t - k0) / (k1 - k0), 0.0, 1.0) : 1.0;
        return values[i] + (values[i + 1] - values[i]) * f;
      }
    }
    return values.back();
  }
  double from = fromValue.value_or(current);
  // An explicit end wins over an offset; with neither, the animation runs to the current value.
  double to = toValue ? *toValue : byValue ? from + *byValue : current;
  return from + (to - from) * t;
}

bool LayerAnimation::isKnownKeyPath(const std::string& k) {
  return k == "transform.rotation.z" || k == "transform.rotation" || k == "transform.scale" ||
         k == "transform.scale.x" || k == "transform.scale.y" || k == "transform.translation.x" ||
         k == "transform.translation.y" || k == "opacity";
}

}  // namespace velkor::platform::ui
