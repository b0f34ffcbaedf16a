// A seedable source of pseudo-random numbers (xoshiro256**), the same sequence for the same seed
// on every machine, so draws can be replayed in tests. Safe to share between threads.
#pragma once

#include <cstdint>
#include <mutex>

namespace velkor::platform {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);
  /// The process-wide source, seeded from the system's entropy (`seed` makes it replayable).
  static RandomSource& shared();
  void seed(std::uint64_t seed);

  std::uint64_t next();
  /// Uniform in [0, bound), without bias; 0 when bound is 0.
  std::uint32_t uniform(std::uint32_t bound);
  /// Uniform in [low, high], both included (swapped if given the wrong way round).
  int between(int low, int high);
  /// Uniform in [0, 1).
  double unit();
  bool chance(double probability) { return unit() < probability; }

 private:
  std::uint64_t nextLocked();
  std::mutex mutex_;
  std::uint64_t state_[4];
};

}  // namespace velkor::platform
