// The fixture of tests that talk to the local tournaments server: a manual clock shared by the
// process clock, the network clock and the server, a run loop, the encrypted store in a temp
// folder, and a player made on the server.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/NetworkClock.hpp"
#include "common/OrbFileSaver.hpp"
#include "common/OrbSecureUDID.hpp"
#include "fest/FestClient.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "servers/TournamentsServer.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

class FestServerTest : public ::testing::Test {
 protected:
  static constexpr double kNow = 800000000.0;

  class NoNetwork final : public NetworkTimeSource {
   public:
    std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
  };

  /// `onMainLoop`: everything runs on the main run loop (the payment queue tells its observers
  /// there); otherwise on a loop of the test's own.
  /// `fixtures`: the server's fixture folder (the default one when empty).
  explicit FestServerTest(bool onMainLoop = false, std::filesystem::path fixtures = {})
      : ownLoop_(onMainLoop ? nullptr : std::make_unique<platform::RunLoop>(clock)),
        loop(ownLoop_ ? *ownLoop_ : platform::RunLoop::main()) {
    platform::Clock::setShared(clock);
    NetworkClock::setShared(&network);
    platform::ServiceSettings::setShared(std::make_shared<platform::ServiceSettings>());
    if (fixtures.empty()) fixtures = TournamentsServer::fixtureFolder();
    server = std::make_unique<TournamentsServer>(*TournamentsServer::loadFixture(fixtures, nullptr));
    server->setClock([c = clock] { return c->now() + platform::kReferenceDateUnixOffset; });
    server->start();
  }
  ~FestServerTest() override {
    server->stop();
    platform::ServiceSettings::setShared(nullptr);
    NetworkClock::setShared(nullptr);
    platform::Clock::setShared(nullptr);
  }

  std::shared_ptr<DVXSecureClient> httpClient() {
    return std::make_shared<DVXSecureClient>(server->host(), server->options().consumerKey,
                                             server->options().consumerSecret, &session, &loop.queue());
  }
  FestTokenizedExecutor::Collaborators executor() {
    FestTokenizedExecutor::Collaborators c;
    c.threads = &threads;
    c.mainQueue = &loop.queue();
    c.store = &store;
    c.clock = &network;
    c.errorEvent = [](const platform::PlistValue::Dictionary&) {};
    return c;
  }
  /// A player made on the server; its id (empty when the creation failed).
  std::string createPlayer(const std::string& name = "Rider") {
    std::string id;
    bool done = false;
    FestClient::createPlayerWithName(name, std::nullopt, httpClient().get(),
                                     [&](const platform::Json& p) { id = p["id"].stringValue(), done = true; },
                                     [&](long) { done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return done; }, 30));
    return id;
  }

  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  OrbFileSaver::Backing store{defaults, udid};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock network{clock, std::make_unique<NoNetwork>()};

 private:
  std::unique_ptr<platform::RunLoop> ownLoop_;

 protected:
  platform::RunLoop& loop;
  platform::HttpSession session;
  GameThreadManager threads;
  std::unique_ptr<TournamentsServer> server;
};

}  // namespace velkor::test
