// The SNTP client against a real network-time server on loopback, and against servers that
// never answer.
#include <chrono>
#include <cmath>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/system/SntpClient.hpp"
#include "support/LocalServer.hpp"

namespace velkor::platform {
namespace {

// A UDP port on loopback that swallows every request.
class SilentServer {
 public:
  // The address is zeroed, so the port is 0 and the system picks a free one, which getsockname()
  // then reports. Nothing reads from the socket. Because the port is bound, the sender gets no
  // "port unreachable" error and has to wait out its time-out.
  SilentServer() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentServer() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// The real clock, `behind` seconds late: a device clock that runs on during the exchange, so a
// slow machine does not change the offset it measures.
class SkewedClock final : public Clock {
 public:
  explicit SkewedClock(double behind) : behind_(behind) {}
  // A clock that is `behind` seconds late measures a positive offset to the server: 1.999 gives
  // about +1999 ms.
  double now() const override { return real_.now() - behind_; }
  // Not shifted, so the skew touches the time of day and leaves measured durations alone.
  double monotonic() const override { return real_.monotonic(); }

 private:
  RealClock real_;
  double behind_;
};

class Sntp : public ::testing::Test {
 protected:
  // One server serves the whole suite. It is kept as a raw pointer, so TearDownTestSuite() has to
  // delete it.
  static void SetUpTestSuite() { server_ = test::LocalServer::timeServer().release(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // Built on each call, because the port is known only once the server is running.
  static SntpServer chrony() { return {"127.0.0.1", server_->port()}; }
  static test::LocalServer* server_;
};
test::LocalServer* Sntp::server_ = nullptr;

TEST_F(Sntp, MeasuresTheDeviceClockOffsetInBothDirections) {
  for (double skew : {1.999, -1.999, 0.0}) {
    SCOPED_TRACE(skew);
    SkewedClock device(skew);
    SntpClient client({chrony()}, 0.2, device);
    std::string error;
    const auto sample = client.query(&error);
    ASSERT_TRUE(sample) << error << "\n" << server_->output();
    // The 50 ms margin leaves room for the exchange on a busy machine and is still far below the
    // 1999 ms being measured, so a wrong sign would fail.
    EXPECT_NEAR(sample->offsetMs, skew * 1000.0, 50.0);
    EXPECT_EQ(sample->address, "127.0.0.1");
    EXPECT_EQ(sample->stratum, 8);
  }
}

TEST_F(Sntp, AsksTheServersInOrderAndSkipsOnesThatFail) {
  RealClock real;
  SilentServer silent;
  // Names under .invalid are reserved and never resolve, so the first entry fails on lookup, the
  // second by time-out, and the third answers.
  SntpClient client({{"no-such-host.invalid", 123}, {"127.0.0.1", silent.port()}, chrony()}, 0.2, real);
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  const auto sample = client.query(&error);
  ASSERT_TRUE(sample) << error;
  EXPECT_LT(std::abs(sample->offsetMs), 50);
  // The time-out is 200 ms; 190 allows for coarse timers. A shorter run would mean that the silent
  // server was skipped or asked last.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190))
      << "the silent server must have been given its whole time-out first";
}

TEST(SntpSilent, AServerThatNeverAnswersFailsAfterItsTimeOut) {
  RealClock real;
  SilentServer silent;
  SntpClient client({{"127.0.0.1", silent.port()}}, 0.2, real);
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  EXPECT_FALSE(client.query(&error));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(190));
  // The upper bound catches a wait that goes on far beyond the single 200 ms time-out, and leaves
  // slack for a slow machine.
  EXPECT_LT(took, std::chrono::milliseconds(1500));
  // The time-out is given in seconds, 0.2, and reported in milliseconds.
  EXPECT_NE(error.find("no answer within 200 ms"), std::string::npos) << error;
}

}  // namespace
}  // namespace velkor::platform
