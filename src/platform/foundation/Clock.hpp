// The one source of time for logic: wall time (seconds since 2001-01-01 UTC, the reference date
// used by saved data) and monotonic time (seconds). Tests use ManualClock and move it by hand.
#pragma once

#include <atomic>
#include <memory>

namespace velkor::platform {

/// Seconds between the Unix epoch and the 2001-01-01 00:00:00 UTC reference date.
inline constexpr double kReferenceDateUnixOffset = 978307200.0;

class Clock {
 public:
  virtual ~Clock() = default;
  /// Wall time in seconds since the reference date.
  virtual double now() const = 0;
  /// Monotonic seconds from an arbitrary origin; never goes back.
  virtual double monotonic() const = 0;

  /// The process clock: the real one unless a test installed another.
  static Clock& shared();
  /// The process clock as an owning pointer, for holders that outlive a later `setShared`.
  static std::shared_ptr<Clock> sharedPointer();
  /// Replaces the process clock (nullptr restores the real one). For tests and scripted runs.
  static void setShared(std::shared_ptr<Clock> clock);
};

class RealClock final : public Clock {
 public:
  double now() const override;
  double monotonic() const override;
};

/// Time that moves only when told to. Both readings advance together.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double wallStart = 0.0, double monotonicStart = 0.0)
      : wall_(wallStart), mono_(monotonicStart) {}
  double now() const override { return wall_.load(); }
  double monotonic() const override { return mono_.load(); }
  void advance(double seconds) {
    wall_.store(wall_.load() + seconds);
    mono_.store(mono_.load() + seconds);
  }
  void setNow(double wall) { wall_.store(wall); }

 private:
  std::atomic<double> wall_;
  std::atomic<double> mono_;
};

}  // namespace velkor::platform
