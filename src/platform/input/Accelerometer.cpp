#include "platform/input/Accelerometer.hpp"

namespace velkor::platform {

Accelerometer& Accelerometer::sharedAccelerometer() {
  static Accelerometer instance;
  return instance;
}

void Accelerometer::sample(const Acceleration& current) {
  if (delegate_ == nullptr) {
    started_ = false;
    return;
  }
  // Frame times carry rounding; a reading a hair early still belongs to this frame.
  constexpr double kSlack = 1e-6;
  if (started_ && current.timestamp + kSlack < due_) return;
  // Keep the cadence, unless frames stalled for longer than an interval.
  due_ = (!started_ || current.timestamp - due_ > updateInterval_) ? current.timestamp + updateInterval_
                                                                   : due_ + updateInterval_;
  started_ = true;
  delegate_->accelerometer(*this, current);
}

}  // namespace velkor::platform
