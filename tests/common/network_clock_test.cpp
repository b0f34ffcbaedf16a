/*
 * Feeds a network clock scripted offsets in place of a time server and checks the corrected time
 * it reports. A measurement runs on the clock's background queue, takes the next scripted answer,
 * updates the offset and then reports success or failure. Tests wait by running an empty block on
 * that queue before they look at the result.
 */
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/NSDateNtp.hpp"
#include "common/NetworkClock.hpp"

namespace velkor {
namespace {

// Answers the offsets it was given, one per measurement, then nothing (no network).
class ScriptedSource final : public NetworkTimeSource {
 public:
  explicit ScriptedSource(std::deque<std::optional<std::int32_t>> answers) : answers_(std::move(answers)) {}
  std::optional<std::int32_t> measureOffsetMs() override {
    // Once the script is used up, the answer is the same as for a scripted failure. The list has
    // no lock of its own and relies on measurements running one at a time.
    if (answers_.empty()) return std::nullopt;
    auto a = answers_.front();
    answers_.pop_front();
    return a;
  }

 private:
  std::deque<std::optional<std::int32_t>> answers_;
};

struct Fixture {
  explicit Fixture(std::deque<std::optional<std::int32_t>> answers)
      : device(std::make_shared<platform::ManualClock>(1000.25)),
        clock(device, std::make_unique<ScriptedSource>(std::move(answers))) {}
  // Makes an asynchronous measurement look synchronous: the empty block cannot run until the
  // queued measurement has reported. If no report came, value() throws instead of returning a
  // made-up answer. It must not be called from the clock queue, which would then wait for itself.
  bool measure() {
    std::optional<bool> result;
    clock.syncTime([&](bool ok) {
      EXPECT_TRUE(clock.backgroundNTPQueue().isCurrent()) << "reports run on the clock queue";
      result = ok;
    });
    clock.backgroundNTPQueue().sync([] {});
    return result.value();
  }
  // Kept so that a test can move device time after the clock was built. It comes before the clock,
  // whose initialiser uses it.
  std::shared_ptr<platform::ManualClock> device;
  NetworkClock clock;
};

TEST(NetworkClock, CorrectionIsTheOffsetInWholeSecondsTowardZero) {
  struct Case {
    std::int32_t offsetMs;
    // Division by 1000 drops the fraction: -1999 ms gives -1 s, where rounding down would give -2.
    // The last case is the smallest 32-bit value, which must not overflow.
    double correction;
  } cases[] = {{1999, 1}, {-1999, -1}, {999, 0}, {-999, 0}, {2000, 2}, {0, 0}, {-2147483648, -2147483}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offsetMs);
    Fixture f({c.offsetMs});
    EXPECT_EQ(f.clock.currentTime(), 1000.25) << "no correction before the first measurement";
    ASSERT_TRUE(f.measure());
    EXPECT_EQ(f.clock.clockOffsetInMs(), c.offsetMs);
    EXPECT_EQ(f.clock.currentTime(), 1000.25 + c.correction);
  }
}

TEST(NetworkClock, AFailureAfterASuccessResetsTheOffset) {
  // From 1000.25 the corrected time goes to 1001.25, back to 1000.25 on the failure, then to
  // 999.25. A failure does not keep the last good offset.
  Fixture f({1999, std::nullopt, -1999});
  EXPECT_TRUE(f.measure());
  EXPECT_EQ(f.clock.currentTime(), 1001.25);
  EXPECT_FALSE(f.measure());
  EXPECT_EQ(f.clock.clockOffsetInMs(), 0);
  EXPECT_EQ(f.clock.currentTime(), 1000.25);
  EXPECT_TRUE(f.measure());
  EXPECT_EQ(f.clock.currentTime(), 999.25);
}

TEST(NetworkClock, MeasurementsRunOneAtATimeInCallOrder) {
  Fixture f({1000, 2000, 3000});
  std::mutex m;
  std::vector<std::int64_t> seen;
  for (int i = 0; i < 3; ++i) {
    f.clock.syncTime([&](bool) {
      std::lock_guard lock(m);
      // Reading the offset inside the report shows that it still belongs to this measurement; an
      // overlapping one could already have replaced it.
      seen.push_back(f.clock.clockOffsetInMs());
    });
  }
  // Also keeps the list and the mutex alive until the last report has used them.
  f.clock.backgroundNTPQueue().sync([] {});
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST(NSDateNtp, ComparesWithTheCorrectedNow) {
  Fixture f({1999});
  ASSERT_TRUE(f.measure());
  const double now = NSDateNtp::dateNTP(f.clock);
  EXPECT_EQ(now, 1001.25);
  EXPECT_EQ(NSDateNtp::timeIntervalSinceNTPNow(now - 2.5, f.clock), -2.5);
  EXPECT_TRUE(NSDateNtp::pastNTP(now - 0.001, f.clock));
  EXPECT_FALSE(NSDateNtp::pastNTP(now, f.clock)) << "equal to now is not past";
  EXPECT_TRUE(NSDateNtp::futureNTP(now, f.clock)) << "equal to now counts as future";
  EXPECT_FALSE(NSDateNtp::futureNTP(now - 1, f.clock));
  // The device clock moving on moves the corrected now with it.
  f.device->advance(10);
  EXPECT_EQ(NSDateNtp::dateNTP(f.clock), 1011.25);
}

}  // namespace
}  // namespace velkor
