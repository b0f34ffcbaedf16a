#include <gtest/gtest.h>

#include "platform/system/SntpClient.hpp"

namespace velkor::platform {
namespace {

TEST(SntpTimestamps, RoundTripAcrossTheEraBoundary) {
  // Reference-date seconds: 2001, 2026, and 2040 (past the 2036 NTP era rollover).
  for (double t : {0.0, 851212800.5, 1230768000.25}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(SntpClient::fromNtp(SntpClient::toNtp(t)), t, 1e-6);
  }
  // 2001-01-01 is 3,187,296,000 s after the NTP epoch.
  EXPECT_EQ(SntpClient::toNtp(0.0) >> 32, 3187296000u);
}

TEST(SntpServers, ParseHostAndOptionalPort) {
  EXPECT_EQ(SntpServer::parse("0.pool.ntp.org").host, "0.pool.ntp.org");
  EXPECT_EQ(SntpServer::parse("0.pool.ntp.org").port, 123);
  EXPECT_EQ(SntpServer::parse("127.0.0.1:11123").host, "127.0.0.1");
  EXPECT_EQ(SntpServer::parse("127.0.0.1:11123").port, 11123);
}

}  // namespace
}  // namespace velkor::platform
