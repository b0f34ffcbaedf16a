// velkor-online's credentials command against the token-vending stand-in: the first run registers
// and fetches, the next reuses; with the host off it takes the failure path at once. Nothing it
// prints is a key, a token or a token-server address.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "servers/TokenVendingServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::string credentials(const test::TempDir& home) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' credentials 2>&1";
}

TEST(OnlineTool, CredentialsRegisterFetchThenReuse) {
  test::TokenVendingServer server;
  server.start();
  test::TempDir home;
  std::ofstream(home / "services.conf") << "credential_host = " << server.host() << "\n";

  const test::ProgramRun first = test::runProgram(credentials(home));
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("requests: 1 registration, 1 token request"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("credentials: fetched"), std::string::npos) << first.output;
  // An hour from the server's answer, less the moments the run took.
  EXPECT_TRUE(std::regex_search(first.output, std::regex("expires: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ \\(in 3[0-9]{3} s\\)")))
      << first.output;

  const test::ProgramRun second = test::runProgram(credentials(home));
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("requests: 0 registrations, 0 token requests"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("credentials: kept from an earlier run"), std::string::npos) << second.output;
  EXPECT_EQ(server.registrations(), 1);
  EXPECT_EQ(server.tokenRequests(), 1);

  ASSERT_EQ(server.devices().size(), 1u);
  for (const std::string& secret : {server.devices()[0], server.lastAccessKey(), server.host(), std::string("gettoken")}) {
    EXPECT_EQ((first.output + second.output).find(secret), std::string::npos) << secret;
  }
}

TEST(OnlineTool, CredentialsWithTheHostOffFailAtOnce) {
  test::TempDir home;
  const test::ProgramRun run = test::runProgram(credentials(home));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("credential_host is off"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("notice: Problem connecting"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("event: AWS: error validating credentials"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velkor
