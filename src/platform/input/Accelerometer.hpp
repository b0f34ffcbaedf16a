// The device's accelerometer: readings handed to its delegate at the update interval. On the
// desktop its readings come from the lean keys or a gamepad stick (DesktopInput).
#pragma once

namespace velkor::platform {

struct Acceleration {
  double timestamp = 0;  ///< monotonic seconds
  double x = 0;
  double y = 0;  ///< the race's tilt: positive leans back
  double z = 0;
};

class Accelerometer;

class AccelerometerDelegate {
 public:
  virtual ~AccelerometerDelegate() = default;
  /// `accelerometer:didAccelerate:`: one reading.
  virtual void accelerometer(Accelerometer& accelerometer, const Acceleration& didAccelerate) = 0;
};

class Accelerometer {
 public:
  Accelerometer() = default;
  static Accelerometer& sharedAccelerometer();

  double updateInterval() const { return updateInterval_; }
  /// Seconds between readings; the platform's default is 0.1 (ten a second).
  void setUpdateInterval(double seconds) { updateInterval_ = seconds > 0 ? seconds : 0.1; }
  AccelerometerDelegate* delegate() const { return delegate_; }
  void setDelegate(AccelerometerDelegate* delegate) { delegate_ = delegate; }

  /// Called every frame with the current acceleration: hands one reading to the delegate when an
  /// update interval has passed since the last (keeping the cadence), none without a delegate.
  void sample(const Acceleration& current);

 private:
  double updateInterval_ = 0.1;
  AccelerometerDelegate* delegate_ = nullptr;
  bool started_ = false;
  double due_ = 0;
};

}  // namespace velkor::platform
