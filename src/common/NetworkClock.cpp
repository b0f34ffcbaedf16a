/*
 * Keeps a device clock and a millisecond offset, and adds the two whenever the time is asked for.
 * Measurements run on the queue and replace the offset atomically, so readers never wait for the
 * network.
 */
#include "common/NetworkClock.hpp"

#include "common/ProcessClock.hpp"

namespace velkor {
namespace {

std::atomic<NetworkClock*> gInstalled{nullptr};

class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

}  // namespace

NetworkClock::NetworkClock(std::shared_ptr<const platform::Clock> device, std::unique_ptr<NetworkTimeSource> source)
    : device_(std::move(device)), source_(std::move(source)) {}

NetworkClock& NetworkClock::shared() {
  if (NetworkClock* installed = gInstalled.load()) return *installed;
  // A program without the application keeps the process's own time.
  static NetworkClock fallback(std::make_shared<ProcessClock>(), std::make_unique<NoNetwork>());
  return fallback;
}

void NetworkClock::setShared(NetworkClock* clock) { gInstalled.store(clock); }

void NetworkClock::syncTime(Measured measured) {
  queue_.async([this, measured = std::move(measured)] {
    const std::optional<std::int32_t> offset = source_->measureOffsetMs();
    // Stored before the callback runs, so the callback already sees the new offset.
    offsetMs_.store(offset ? static_cast<std::int64_t>(*offset) : 0);
    if (measured) measured(offset.has_value());
  });
}

double NetworkClock::currentTime() const {
  // Integer division comes before the conversion: 1999 ms adds 1 second, -1999 ms subtracts 1, and
  // 999 ms changes nothing.
  return device_->now() + static_cast<double>(offsetMs_.load() / 1000);
}

}  // namespace velkor
