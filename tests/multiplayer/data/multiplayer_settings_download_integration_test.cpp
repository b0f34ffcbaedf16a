// The multiplayer settings downloaded over loopback through the shared request channel, as the
// game asks for them at every activation.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/UrlCache.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// The test waits on this count, so it must rise only when the configuration tells its host about a
// change.
struct ButtonHost : MultiplayerConfigurationHost {
  void updateMultiplayerButton() override { ++updates; }
  std::atomic<int> updates{0};
};

TEST(MultiplayerSettingsDownload, TheFileOnTheHostIsAppliedWithItsEntityTagAndAFailureIsRetriedQuietly) {
  test::LocalHttpServer server;
  std::atomic<int> requests{0};
  server.server().Get("/velkor/config_prod.json", [&](const httplib::Request&, httplib::Response& res) {
    // One request on the channel makes a first try and then up to kRetries repeats. Were kRetries
    // 2, requests 1 to 3 would get the 500 and request 4 the settings, so the whole first channel
    // request fails.
    if (++requests <= AsyncronousConnection::kRetries + 1) {
      res.status = 500;  // every try of the channel: one retry of ours
      return;
    }
    res.set_header("Etag", "\"v2\"");
    res.set_content(R"({"multiplayer": false, "version": 9, "retention": [3, 14]})", "application/json");
  });
  server.start();

  test::TempDir dir;
  auto clock = std::make_shared<platform::ManualClock>();
  platform::RunLoop loop{clock};
  platform::HttpSession session{std::make_shared<platform::UrlCache>(0, 0, "")};
  AsyncronousConnection channel{session, loop};
  ButtonHost host;
  MultiplayerConfiguration::Environment e;
  e.documents = dir.path();
  e.channel = &channel;
  e.loop = &loop;
  e.address = server.endpoint() + MultiplayerConfiguration::kRemotePath;
  MultiplayerConfiguration configuration(e);
  configuration.setHost(&host);

  configuration.updateConfigurationFromServer();
  // The predicate wants exactly one update. Had the failed download refreshed the button too, the
  // loop would stop there and the checks below would still see the old settings.
  ASSERT_TRUE(loop.runUntil([&] { return host.updates.load() == 1; }, 600));
  // Failures are counted per channel request, not per HTTP try: kRetries + 1 answers of 500 make
  // one.
  EXPECT_EQ(configuration.failedDownloads(), 1);
  EXPECT_FALSE(configuration.shouldUseMultiplayer());
  EXPECT_EQ(configuration.minMultiplayerVersion(), 9);
  EXPECT_EQ(configuration.retentionDays(), (std::vector<int>{3, 14}));
  // The quotes belong to the tag and are kept as the server sent them.
  EXPECT_EQ(configuration.lastEtag(), "\"v2\"");
  const auto stored = platform::PropertyList::readFile(dir / MultiplayerConfiguration::kFileName);
  ASSERT_TRUE(stored);
  // The file has its own key names: "multiplayer" in the download is stored as
  // "shouldUseMultiplayer".
  EXPECT_FALSE((*stored)["shouldUseMultiplayer"].boolValue());
  configuration.setHost(nullptr);
}

}  // namespace
}  // namespace velkor
