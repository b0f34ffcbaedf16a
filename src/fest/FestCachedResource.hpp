// A model object that knows its age on the network-corrected clock and whether its users marked it
// stale, so screens can tell when to download it again.
#pragma once

namespace velkor {

class NetworkClock;

class FestCachedResource {
 public:
  static constexpr double kDefaultMaxAge = 300;
  /// `clock` none: the run's network clock.
  explicit FestCachedResource(double maxAge = kDefaultMaxAge, const NetworkClock* clock = nullptr);
  virtual ~FestCachedResource() = default;

  double createdAt() const { return createdAt_; }
  double maxAge() const { return maxAge_; }
  bool isDirty() const { return isDirty_; }
  bool isExpired() const;
  bool dirty() const { return isDirty_ || isExpired(); }
  void setDirty() { isDirty_ = true; }

 private:
  const NetworkClock* clock_;
  double createdAt_;
  double maxAge_;
  bool isDirty_ = false;
};

}  // namespace velkor
