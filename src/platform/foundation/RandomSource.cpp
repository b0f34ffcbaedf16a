/*
 * Expands one 64-bit seed into four words of state and steps them once per raw draw, under the
 * mutex. The ranged and fractional draws all consume that one stream, so the order of calls
 * decides which value each caller gets.
 */
#include "platform/foundation/RandomSource.hpp"

#include <random>
#include <utility>

namespace velkor::platform {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomSource::RandomSource(std::uint64_t seed) { this->seed(seed); }

RandomSource& RandomSource::shared() {
  static auto* source = [] {
    std::random_device device;
    return new RandomSource((std::uint64_t{device()} << 32) ^ device());
  }();
  return *source;
}

void RandomSource::seed(std::uint64_t seed) {
  std::lock_guard lock(mutex_);
  // Each call also advances the local `seed`, so the four words differ and cannot all be zero, a
  // state the generator would never leave.
  for (auto& s : state_) s = splitmix(seed);
}

std::uint64_t RandomSource::nextLocked() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

std::uint64_t RandomSource::next() {
  std::lock_guard lock(mutex_);
  return nextLocked();
}

std::uint32_t RandomSource::uniform(std::uint32_t bound) {
  if (bound == 0) return 0;
  std::lock_guard lock(mutex_);
  // Lemire's multiply-and-reject: exact uniformity with rarely more than one draw.
  std::uint64_t m = (nextLocked() >> 32) * bound;
  auto low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    // Negation wraps, giving 2^32 mod bound. For bound 6 that is 4, so a low half of 0 to 3 is
    // redrawn.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    while (low < threshold) {
      m = (nextLocked() >> 32) * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

int RandomSource::between(int low, int high) {
  if (low > high) std::swap(low, high);
  // Widened first, since high - low can overflow an int. The full int range gives 2^32, too big
  // for `uniform`, but it divides 2^64 evenly, so the remainder stays unbiased.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  if (span > 0xFFFFFFFFull) return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(next() % span));
  return static_cast<int>(static_cast<std::int64_t>(low) + uniform(static_cast<std::uint32_t>(span)));
}

double RandomSource::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace velkor::platform
