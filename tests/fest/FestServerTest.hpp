// The fixture of tests that talk to the local tournaments server: a manual clock shared by the
// process clock, the network clock and the server, a run loop, the encrypted store in a temp
// folder, and a player made on the server with a client and a catalogue of its own, who may join
// a tournament and download its details.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/NetworkClock.hpp"
#include "common/OrbFileSaver.hpp"
#include "common/OrbSecureUDID.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentDetails.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "progress/DadosCorrida.hpp"
#include "servers/TournamentsServer.hpp"
#include "support/NoNetworkTime.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

/// The item catalogue the game ships.
inline platform::Json shippedCatalogue() {
  std::ifstream in(VELKOR_FEST_ITEMS);
  std::stringstream text;
  text << in.rdbuf();
  return platform::Json::parse(text.str()).value();
}

/// A recorded race of twenty frames that took `time` seconds.
inline std::shared_ptr<DadosCorrida> recordedRace(float time) {
  std::vector<MotoFantasma> frames;
  for (int i = 0; i < 20; ++i) frames.push_back({{1.0f + static_cast<float>(i), 2.5f}, 0.1f});
  return std::make_shared<DadosCorrida>(frames, time, 40);
}

class FestServerTest : public ::testing::Test {
 protected:
  static constexpr double kNow = 800000000.0;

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
  // A test may end with requests still under way. Their answers would come later on the loop
  // (the main one outlives the fixture) and reach, through this test's callbacks, objects that
  // are gone or the next test's; so they are let finish while the whole fixture still stands.
  void TearDown() override { finishRequests(); }
  void finishRequests() {
    EXPECT_TRUE(loop.runUntil([&] { return !platform::QueueActivity::anyBusy() && loop.pump() == 0; }, 30))
        << "requests still under way at the end of the test";
  }

  ~FestServerTest() override {
    // The player's client and catalogue go while the clocks and the server they use still stand.
    factory.reset();
    client.reset();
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
  /// Makes a player on the server, its client, and a catalogue of `items` holding the player as
  /// the server has it.
  void signIn(const platform::Json& items = shippedCatalogue(), FestResourcesFactory::Collaborators c = {},
              VelkorAnalytics* analytics = nullptr) {
    playerId = createPlayer();
    client = std::make_unique<FestClient>(httpClient(), playerId, executor());
    c.defaults = &defaults;
    factory = std::make_shared<FestResourcesFactory>(items, nullptr, analytics, std::move(c));
    bool loaded = false;
    factory->refreshPlayerWithClient(*client, [&] { loaded = true; });
    EXPECT_TRUE(loop.runUntil([&] { return loaded; }, 30));
  }
  /// Joins `tournament` with the player's first bike.
  void joinTournament(const std::string& tournament) {
    std::optional<bool> joined;
    const auto& [uid, bike] = *factory->player()->bikes.begin();
    client->subscribeToTournamentWithId(tournament, bike->bikeType(), uid, [&](const platform::Json&) { joined = true; },
                                        [&](long) { joined = false; });
    EXPECT_TRUE(loop.runUntil([&] { return joined.has_value(); }, 30));
    EXPECT_TRUE(joined.value_or(false));
  }
  /// The details of `tournament` as the server has them now; null when the download failed.
  std::shared_ptr<TournamentDetails> downloadDetails(const std::string& tournament) {
    std::shared_ptr<TournamentDetails> out;
    bool done = false;
    client->tournamentWithId(
        tournament,
        [&](const platform::Json& value) {
          out = TournamentDetails::tournamentDetailsWithDictionary(value, &network);
          done = true;
        },
        [&](long) { done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return done; }, 30));
    return out;
  }

  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  OrbFileSaver::Backing store{defaults, udid};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock network{clock, std::make_unique<NoNetworkTime>()};

 private:
  std::unique_ptr<platform::RunLoop> ownLoop_;

 protected:
  platform::RunLoop& loop;
  platform::HttpSession session;
  GameThreadManager threads;
  std::unique_ptr<TournamentsServer> server;
  /// The player `signIn` made, its client and its catalogue.
  std::string playerId;
  std::unique_ptr<FestClient> client;
  std::shared_ptr<FestResourcesFactory> factory;
};

}  // namespace velkor::test
