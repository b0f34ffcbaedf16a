// Device time corrected by an offset measured against network-time servers. Measurements run one
// at a time on the clock's own serial queue; the offset is one atomic value read from any thread.
// A failed measurement puts the offset back to 0, so time rules fall back on the device clock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "common/NetworkTimeSource.hpp"

namespace velkor {

class NetworkClock {
 public:
  /// Posted (no object) on the clock queue after every successful measurement.
  static constexpr const char* kNtpTimeUpdated = "NTP_TIME_UPDATED";
  /// Runs on the clock queue after each measurement; success says whether it answered.
  using Measured = std::function<void(bool success)>;

  NetworkClock(std::shared_ptr<const platform::Clock> device, std::unique_ptr<NetworkTimeSource> source);

  /// The clock the program's time rules use: the one a running AppDelegate installed, else one
  /// with no offset over the process clock.
  static NetworkClock& shared();
  static void setShared(NetworkClock* clock);

  /// Starts one measurement on the clock queue and returns at once.
  void syncTime(Measured measured = {});

  std::int64_t clockOffsetInMs() const { return offsetMs_.load(); }
  void setClockOffsetInMs(std::int64_t offset) { offsetMs_.store(offset); }
  /// Device now (seconds since the reference date) plus the offset in whole seconds, the
  /// remainder dropped toward zero.
  double currentTime() const;

  platform::SerialQueue& backgroundNTPQueue() { return queue_; }
  const platform::Clock& deviceClock() const { return *device_; }

 private:
  std::shared_ptr<const platform::Clock> device_;
  std::unique_ptr<NetworkTimeSource> source_;
  std::atomic<std::int64_t> offsetMs_{0};
  platform::SerialQueue queue_{"velkor.ntp"};
};

}  // namespace velkor
