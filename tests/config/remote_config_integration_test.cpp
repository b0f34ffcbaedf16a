// The settings download against a local file server: what each answer does to the values, the
// status, the blocks and the kept copy.
#include <gtest/gtest.h>

#include <atomic>

#include "config/RemoteConfig.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/net/UrlCache.hpp"
#include "support/Gate.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// The field "answer" steers the server: "404" and "503" give that status, "hang" holds the reply
// until the gate opens, and any other text is sent as the body.
class RemoteConfigDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server().Get(R"(/(velkor|velkorpro)/remote-config.json)", [this](const httplib::Request& req, httplib::Response& res) {
      // Counted before the wait below, so a test can see that a request has arrived while its
      // answer is still held back.
      ++hits;
      paths.push_back(req.path);
      if (answer == "hang") release.waitFor(20);
      if (answer == "404" || answer == "503") {
        res.status = std::stoi(answer);
        return;
      }
      // The tag is derived from the body, so the same answer always gets the same tag and a
      // changed one gets another.
      const std::string tag = "\"" + std::to_string(std::hash<std::string>{}(answer)) + "\"";
      res.set_header("ETag", tag);
      if (req.get_header_value("If-None-Match") == tag) {
        // A 304 carries no body; the client has to take the text from its own cache.
        res.status = 304;
        return;
      }
      res.set_content(answer, "application/json");
    });
    server.start();
    // Done after start(), when the server's address is known. The settings are shared by the whole
    // process, which is why TearDown resets them for later tests.
    auto settings = std::make_shared<platform::ServiceSettings>();
    settings->set("file_host", server.endpoint());
    platform::ServiceSettings::setShared(settings);
  }
  void TearDown() override {
    // The gate opens before the server stops, so that a handler still waiting on it can finish.
    // One test has already stopped the server itself, so stop() may run a second time here.
    release.open();
    server.stop();
    platform::ServiceSettings::resetShared();
  }
  std::unique_ptr<RemoteConfig> make(bool paid = false) {
    KTBaseRemoteConfig::Environment e;
    e.session = &session;
    e.loop = &loop;
    e.defaults = &defaults;
    e.notifications = &center;
    e.clock = clock;
    return std::make_unique<RemoteConfig>(e, paid, "2.6");
  }
  // Runs one download to its end; "ok" or "failed:CODE".
  std::string download(RemoteConfig& remote) {
    std::string outcome;
    remote.executeBlockWhenDownloaded([&] { outcome = "ok"; },
                                      [&](const platform::UrlError& e) { outcome = "failed:" + std::to_string(e.code); });
    loop.runUntil([&] { return !outcome.empty(); }, 20);
    return outcome;
  }

  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(500000000.0);
  platform::RunLoop loop{clock};
  // Unlike a session without cache room, this one can keep a body, which the 304 answer relies on.
  platform::HttpSession session{std::make_shared<platform::UrlCache>(2097152, 10485760, dir.path() / "Caches")};
  platform::UserDefaults defaults{dir.path() / "defaults.plist"};
  platform::NotificationCenter center;
  test::LocalHttpServer server;
  test::Gate release;
  std::atomic<int> hits{0};
  std::vector<std::string> paths;
  // Made to show the choice of sections at version 2.6: the "2.6" section applies and gives 55,
  // while "3.0+" would give 1 if it were wrongly applied.
  std::string answer = R"({"defaults": {"videos_to_watch": 9, "use_storekit": true, "fest_override_text": null},
                           "2.6": {"percentage_show_egg_mult": 55}, "3.0+": {"percentage_show_egg_mult": 1}})";
};

TEST_F(RemoteConfigDownload, AppliedKeptAndAppliedAgainAtTheNextStartWithoutNetwork) {
  auto remote = make();
  EXPECT_EQ(download(*remote), "ok");
  EXPECT_EQ(remote->status(), KTBaseRemoteConfig::kDownloaded);
  EXPECT_EQ(remote->numberOfVideosToWatchForFreeEgg(), 9);
  EXPECT_EQ(remote->percentageToShowEggOnMultiplayer(), 55);
  EXPECT_TRUE(remote->useStoreKit());
  EXPECT_EQ(remote->overrideFestText(), "") << "a null in the file counts as absent";
  // Equal to the manual clock's start, so the time of the download comes from the injected clock
  // and not from the system.
  EXPECT_EQ(defaults.object("is.dvx.RemoteConfig.lastDownload").dateValue().seconds, 500000000.0);
  EXPECT_EQ(paths, std::vector<std::string>{"/velkor/remote-config.json"});

  server.stop();
  auto restarted = make();
  // Ready before any request: the constructor applies the copy kept in the defaults, which is why
  // the values below are right with the server stopped.
  EXPECT_EQ(restarted->status(), KTBaseRemoteConfig::kReady);
  EXPECT_EQ(restarted->numberOfVideosToWatchForFreeEgg(), 9);
  EXPECT_EQ(restarted->percentageToShowEggOnMultiplayer(), 55);
  // The code for a host that cannot be reached. The success block does not run here, unlike after
  // an error status from a server that does answer.
  EXPECT_EQ(download(*restarted), "failed:-1004");
  EXPECT_EQ(restarted->status(), KTBaseRemoteConfig::kFailed);
  EXPECT_EQ(restarted->numberOfVideosToWatchForFreeEgg(), 9) << "a failure keeps what is held";
}

// Any answer from the server counts as a finished request, so the success blocks run even for a
// 404 or unreadable text. The status tells the difference: kReady for an answer that was not
// applied, kDownloaded for one that was. "[1, 2]" is valid JSON but not a dictionary, so it is
// refused too.
TEST_F(RemoteConfigDownload, ServerErrorsAndBadBodiesRunTheSuccessBlocksAndKeepTheCopy) {
  auto remote = make();
  ASSERT_EQ(download(*remote), "ok");
  const PlistValue kept = defaults.object("is.dvx.RemoteConfig.config");
  for (const char* a : {"404", "503", "{not json", "[1, 2]"}) {
    answer = a;
    EXPECT_EQ(download(*remote), "ok") << a;
    EXPECT_EQ(remote->status(), KTBaseRemoteConfig::kReady) << a;
    EXPECT_EQ(defaults.object("is.dvx.RemoteConfig.config"), kept) << a;
    EXPECT_EQ(remote->numberOfVideosToWatchForFreeEgg(), 9) << a;
  }
}

TEST_F(RemoteConfigDownload, AnUnchangedFileIsServedFromTheUrlCache) {
  auto remote = make();
  ASSERT_EQ(download(*remote), "ok");
  // Overwrites the held value with 1, so that the 9 checked below can only come from applying the
  // file a second time.
  remote->applyMapping({{"defaults", PlistValue(PlistValue::Dictionary{{"videos_to_watch", PlistValue(std::int64_t{1})}})}});
  ASSERT_EQ(download(*remote), "ok");
  EXPECT_EQ(remote->status(), KTBaseRemoteConfig::kDownloaded);
  EXPECT_EQ(remote->numberOfVideosToWatchForFreeEgg(), 9);
  // The second download still asks the server. When the tag it sends matches, the reply has no
  // body and the cached one is applied.
  EXPECT_EQ(hits.load(), 2);
}

// The first request is still under way when the second is made, so the second joins it; both
// success blocks run from the one answer.
TEST_F(RemoteConfigDownload, TwoRequestsShareOneConnection) {
  answer = "hang";
  auto remote = make();
  int first = 0, second = 0;
  remote->executeBlockWhenDownloaded([&] { ++first; }, nullptr);
  remote->executeBlockWhenDownloaded([&] { ++second; }, nullptr);
  // Waits until the server holds the request, so that the gate opens on a connection that is
  // really in progress.
  ASSERT_TRUE(loop.runUntil([&] { return hits.load() == 1; }, 10));
  release.open();
  ASSERT_TRUE(loop.runUntil([&] { return first == 1 && second == 1; }, 20));
  EXPECT_EQ(hits.load(), 1);
}

TEST_F(RemoteConfigDownload, EditionPathsAndAServiceThatIsOff) {
  auto paid = make(true);
  ASSERT_EQ(download(*paid), "ok");
  EXPECT_EQ(paths.back(), "/velkorpro/remote-config.json");

  // Settings without a file_host mean there is no address to ask. Each request then fails with
  // -1000 and nothing is sent, so the hit count stays at the one made by the paid edition.
  platform::ServiceSettings::setShared(std::make_shared<platform::ServiceSettings>());
  auto off = make();
  EXPECT_EQ(download(*off), "failed:-1000");
  EXPECT_EQ(off->status(), KTBaseRemoteConfig::kFailed);
  EXPECT_EQ(download(*off), "failed:-1000") << "a later request is not ignored";
  EXPECT_EQ(hits.load(), 1);
}

}  // namespace
}  // namespace velkor
