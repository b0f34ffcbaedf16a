// The network clock measured against a real time server on loopback.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/net/ServiceSettings.hpp"
#include "common/NetworkClock.hpp"
#include "common/NetworkTimeSource.hpp"
#include "support/LocalServer.hpp"

namespace velkor {
namespace {

// The real clock, `behind` seconds late: a device clock that runs on during the exchange, so a
// slow machine does not change the offset it measures.
class SkewedClock final : public platform::Clock {
 public:
  explicit SkewedClock(double behind) : behind_(behind) {}
  double now() const override { return real_.now() - behind_; }
  double monotonic() const override { return real_.monotonic(); }

 private:
  platform::RealClock real_;
  double behind_;
};

TEST(NetworkClockAgainstTimeServer, CorrectsADeviceClockThatIsOffByAlmostTwoSeconds) {
  auto server = test::LocalServer::timeServer();
  for (double skew : {1.9, -1.9}) {
    SCOPED_TRACE(skew);
    auto device = std::make_shared<SkewedClock>(skew);
    NetworkClock clock(device, std::make_unique<SntpPoolTimeSource>(
                                   std::vector<platform::SntpServer>{{"127.0.0.1", server->port()}}, *device));
    bool answered = false;
    clock.syncTime([&](bool ok) { answered = ok; });
    clock.backgroundNTPQueue().sync([] {});
    ASSERT_TRUE(answered) << server->output();
    EXPECT_NEAR(static_cast<double>(clock.clockOffsetInMs()), skew * 1000, 50);
    const double correction = clock.currentTime() - device->now();
    EXPECT_NEAR(correction, skew > 0 ? 1.0 : -1.0, 0.01);
  }
  // The server goes away: the next measurement fails and the correction is gone.
  const int port = server->port();
  server.reset();
  auto device = std::make_shared<SkewedClock>(1.9);
  NetworkClock clock(device, std::make_unique<SntpPoolTimeSource>(
                                 std::vector<platform::SntpServer>{{"127.0.0.1", port}}, *device));
  clock.setClockOffsetInMs(1990);
  bool answered = true;
  clock.syncTime([&](bool ok) { answered = ok; });
  clock.backgroundNTPQueue().sync([] {});
  EXPECT_FALSE(answered);
  EXPECT_EQ(clock.clockOffsetInMs(), 0);
}

TEST(NetworkClockSettings, NoServersByDefaultAndTheSettingNamesThem) {
  const platform::ServiceSettings defaults;
  EXPECT_TRUE(SntpPoolTimeSource::configuredServers(defaults).empty());

  const auto local = SntpPoolTimeSource::configuredServers(platform::ServiceSettings::load(
      "/nonexistent/services.conf",
      [](const char* name) -> const char* {
        return std::string_view(name) == "VELKOR_NTP_SERVERS" ? "127.0.0.1:1123,localhost" : nullptr;
      }));
  ASSERT_EQ(local.size(), 2u);
  EXPECT_EQ(local[0].port, 1123);
  EXPECT_EQ(local[1].host, "localhost");
}

}  // namespace
}  // namespace velkor
