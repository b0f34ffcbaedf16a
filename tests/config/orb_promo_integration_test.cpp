// The cross-promotion against a local file server: the settings file merged, the pictures fetched
// and kept for a day, the full-screen promo shown and closed, and a picture download's buffer and
// dates.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>

#include "config/OrbPromoBannerView.hpp"
#include "config/OrbPromoController.hpp"
#include "config/PromoRemoteConfig.hpp"
#include "config/URLCacheConnection.hpp"
#include "platform/gl/Bitmap.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/net/UrlCache.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;
namespace ui = platform::ui;

// An HTTP date in its fixed GMT form. It lies about 300,000,000 s before the test clock's start at
// 800000000, so the served pictures look much older than any file kept during a test.
constexpr const char* kPictureDate = "Sun, 06 Nov 2016 08:49:37 GMT";

// A 4 by 2 picture with every byte 255, so white and fully opaque. The width of 4 is what the
// first test reads back from a campaign's picture, which shows that the served bytes were really
// decoded.
std::string png() {
  platform::Bitmap b(4, 2);
  for (auto& byte : b.rgba) byte = 255;
  const auto bytes = platform::PngCodec::encode(b, platform::PngCodec::Alpha::Keep);
  return std::string(bytes.begin(), bytes.end());
}

// Searches the direct subviews only, not deeper levels. The returned reference belongs to the view
// tree, so it must not be used once the root has let go of that button. A missing outlet throws,
// and so does one that is not a button, because the cast is to a reference; either way the test
// fails instead of going on with a null.
ui::Button& button(ui::View& root, const std::string& outlet) {
  for (const auto& v : root.subviews()) {
    if (v->outletName() == outlet) return dynamic_cast<ui::Button&>(*v);
  }
  throw std::runtime_error("no " + outlet);
}

// Holds what a controller borrows by raw pointer: the session, loop, defaults, notification center
// and clock. Tests keep their controllers as locals, so these are destroyed before the fixture's
// members and the pointers stay valid.
class PromoServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handlers capture the fixture and read its fields when a request arrives, so the settings
    // text is the one held at that moment and not the one at registration.
    server.server().Get("/promo/campaigns.json", [this](const httplib::Request&, httplib::Response& res) {
      ++settingsHits;
      res.set_content(settingsFile, "application/json");
    });
    // Any path below /pictures/ gets the same image. Hits are counted under the full path, so a
    // test can check the folder and file name that the controller built, not just the number of
    // requests.
    server.server().Get(R"(/pictures/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      ++pictureHits[req.path];
      res.set_header("Last-Modified", kPictureDate);
      res.set_content(png(), "image/png");
    });
    server.start();
  }

  // Each call builds a new controller over the same documents folder, defaults and clock, so a
  // second call acts as a restart of the game. The caller still has to call start(), and may
  // replace the address before that.
  std::unique_ptr<OrbPromoController> make() {
    OrbPromoController::Environment e;
    e.documents = dir.path();
    e.countryCode = [] { return std::string("US"); };
    // Not a pad, hence the "iphone" folder in the picture paths: host + "7" + "/iphone/" +
    // "big.png".
    e.isPad = [] { return false; };
    e.appVersion = "2.6";
    e.imageHost = server.endpoint() + "/pictures/";
    // A constant draw makes the choice among campaigns the same on every run.
    e.random = [] { return 0u; };
    e.remote.session = &session;
    e.remote.loop = &loop;
    e.remote.defaults = &defaults;
    e.remote.notifications = &center;
    e.remote.clock = clock;
    // The screens take a plain pointer to the clock while the remote settings share ownership; the
    // fixture's own shared pointer keeps it alive for both.
    e.screens.clock = clock.get();
    e.screens.session = &session;
    e.screens.screenSize = [] { return ui::Size{480, 320}; };
    e.hostView = [this] { return host.get(); };
    auto promo = std::make_unique<OrbPromoController>(e);
    promo->setConfigURL(server.endpoint() + "/promo/campaigns.json");
    return promo;
  }

  // Runs one round of new campaigns to its end: the file and every picture it asks for.
  bool checkAndWait(OrbPromoController& promo) {
    imagesReceived = 0;
    // Registered before the check starts, so that no notification of this round can be missed.
    auto token = center.addObserver(nullptr, kAllImagesReceived, nullptr, [this](const auto&) { ++imagesReceived; });
    promo.checkForNewCampaigns();
    // Both conditions are needed: the settings download may be over while pictures are still on
    // their way. A failed download also ends the wait, since only kDownloading holds it up, so
    // true means "finished" and not "succeeded".
    const bool done = loop.runUntil(
        [&] { return promo.promoRemoteConfig().status() != KTBaseRemoteConfig::kDownloading && promo.promoView()->connectionCount() == 0; },
        20);
    // The condition is never true, so this simply turns the loop a little longer and lets work
    // queued by the last connection run before the observer is removed.
    loop.runUntil([] { return false; }, 0.05);
    center.removeObserver(token);
    return done;
  }

  // Declared first and so destroyed last: the defaults file and the controllers' documents lie in
  // this folder.
  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(800000000.0);
  platform::RunLoop loop{clock};
  // A URL cache with no room. When a picture is not asked for again, it must therefore come from
  // the promo's own kept files and not from the session.
  platform::HttpSession session{std::make_shared<platform::UrlCache>(0, 0, std::filesystem::path())};
  platform::UserDefaults defaults{dir.path() / "defaults.plist"};
  platform::NotificationCenter center;
  test::LocalHttpServer server;
  // As large as the screenSize given to the controller, so a full-screen promo should cover it
  // exactly.
  std::shared_ptr<ui::View> host = ui::View::make<ui::View>(ui::Rect{0, 0, 480, 320});
  // Atomic because the server answers on a thread of its own while the test reads the count.
  std::atomic<int> settingsHits{0};
  std::map<std::string, int> pictureHits;
  int imagesReceived = 0;
  // One campaign of each type, so the full-screen promo and the banner each have a single
  // candidate. Campaign 7 may be shown twice; a count of 0, as for 8, means no limit.
  std::string settingsFile = R"({"campaigns": [
      {"id": "7", "app_id": "100", "image": "big.png", "relevance": 1, "count": 2, "active": true, "type": "interstitial"},
      {"id": "8", "app_id": "200", "image": "strip.png", "relevance": 1, "count": 0, "active": true, "type": "banner"}]})";
};

TEST_F(PromoServer, TheFileIsMergedThePicturesFetchedAndThePromoShownAndClosed) {
  auto promo = make();
  promo->start();
  ASSERT_TRUE(checkAndWait(*promo));
  EXPECT_EQ(settingsHits, 1);
  // Comparing the whole map also rules out a second request for a picture and a request for any
  // other path.
  EXPECT_EQ(pictureHits, (std::map<std::string, int>{{"/pictures/7/iphone/big.png", 1}, {"/pictures/8/iphone/strip.png", 1}}));
  EXPECT_GE(imagesReceived, 1);
  // An ASSERT, because the lines below index the list and would read past its end if it were
  // short.
  ASSERT_EQ(promo->allCampaigns().size(), 2u);
  for (const auto& c : promo->allCampaigns()) ASSERT_TRUE(c->campImage) << *c->campaignId;
  EXPECT_EQ(promo->allCampaigns()[0]->campImage->size().width, 4);

  std::vector<std::string> seen;
  // Notes are kept as name:location, or the name alone when the notification carries no location.
  center.addObserver(nullptr, "", nullptr, [&](const platform::Notification& n) {
    const auto* location = n.info<std::string>("location");
    seen.push_back(n.name + (location ? ":" + *location : ""));
  });
  std::string shown;
  // The block has to run before the call returns, since the next line already reads what it
  // stored.
  EXPECT_TRUE(promo->showPromoViewAtLocation("EndGame", [&](Campaign& c) { shown = *c.campaignId; }, [] { FAIL(); }));
  EXPECT_EQ(shown, "7");
  // Showing the promo uses up one of the two showings in the file: 2 - 1 = 1.
  EXPECT_EQ(promo->hasCampaignWithId("7")->campaignCount(), 1);
  ASSERT_EQ(host->subviews().size(), 1u);
  EXPECT_EQ(host->subviews()[0]->frame().size, (ui::Size{480, 320}));

  // The order of the presses is the order expected in the list. As the comparison is exact, it
  // also shows that putting the promo on screen sent no notification.
  button(promo->promoView()->view(), "btnInstall").sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  button(promo->promoView()->view(), "btnClose").sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(seen, (std::vector<std::string>{"orbPromoIntClicked:EndGame", "orbPromoClosed:EndGame"}));
  EXPECT_TRUE(host->subviews().empty());

  // The banner takes the banner campaign; its click is told with the banner's location.
  auto banner = promo->bannerViewWithSize({320, 50}, {0, 270}, "LevelList");
  ASSERT_TRUE(banner->campaign());
  EXPECT_EQ(*banner->campaign()->campaignId, "8");
  EXPECT_TRUE(banner->isBannerLoaded("US"));
  // Cleared so that the next comparison sees only what the banner's button causes.
  seen.clear();
  banner->installButton().sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(seen, (std::vector<std::string>{"orbPromoBannerClicked:LevelList"}));

  // The saved list survives a restart with its counts.
  auto restarted = make();
  ASSERT_NE(restarted->hasCampaignWithId("7"), nullptr);
  EXPECT_EQ(restarted->hasCampaignWithId("7")->campaignCount(), 1);
}

// Steps one shared clock forward and builds a new controller each time, so nothing held in memory
// can hide a missing file. The hit counts are running totals that include the first download:
// still 1 after 23 hours, then 2 once 25 have passed.
TEST_F(PromoServer, PicturesAreAskedForAgainOnlyOnceADayHasPassed) {
  auto promo = make();
  promo->start();
  ASSERT_TRUE(checkAndWait(*promo));
  struct Case {
    double hoursLater;
    int hits;
  };
  for (const Case c : {Case{23, 1}, Case{2, 2}}) {  // 23 h, then 25 h after the first download
    clock->advance(c.hoursLater * 3600);
    auto again = make();
    again->start();
    ASSERT_TRUE(checkAndWait(*again));
    EXPECT_EQ(pictureHits["/pictures/7/iphone/big.png"], c.hits) << c.hoursLater;
    // In the 23-hour case no request was made, so this picture can only have been read from the
    // kept file.
    EXPECT_TRUE(again->hasCampaignWithId("7")->campImage) << c.hoursLater;
  }
}

// The failure comes without any request being sent, and checkAndWait still returns true because
// kFailed is an end state too. With no campaigns the failure block runs before
// showPromoViewAtLocation returns, as the flag is read straight away.
TEST_F(PromoServer, WithoutAnAddressNothingIsAskedForAndNothingShows) {
  auto promo = make();
  promo->setConfigURL("");
  promo->start();
  ASSERT_TRUE(checkAndWait(*promo));
  EXPECT_EQ(promo->promoRemoteConfig().status(), KTBaseRemoteConfig::kFailed);
  EXPECT_EQ(settingsHits, 0);
  EXPECT_TRUE(promo->allCampaigns().empty());
  bool failed = false;
  EXPECT_FALSE(promo->showPromoViewAtLocation("EndGame", [](Campaign&) { FAIL(); }, [&] { failed = true; }));
  EXPECT_TRUE(failed);
}

// Counts both outcomes separately, so a test can tell that a connection ended exactly once and in
// which way.
struct Recorder : URLCacheConnectionDelegate {
  int finished = 0, failed = 0;
  void connectionDidFail(URLCacheConnection&) override { ++failed; }
  void connectionDidFinish(URLCacheConnection&, const std::string&) override { ++finished; }
};

TEST_F(PromoServer, ADownloadReadsLastModifiedAndCapsItsBufferWhateverTheLengthSays) {
  // More than twice the 500000 cap, so the starting buffer must be smaller than the body and grow
  // while data arrives.
  const std::string big(1200000, 'x');
  server.server().Get("/big", [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "application/octet-stream"); });
  struct Case {
    const char* path;
    double lastModified;
    std::size_t capacityAtMost;
    std::size_t size;
  };
  // 2016-11-06 08:49:37 UTC is 500,114,977 s after the reference date.
  for (const Case c : {Case{"/pictures/7/iphone/a.png", 500114977, 500000, png().size()}, Case{"/big", 0, 500000, big.size()}}) {
    // Declared before the connection, which holds a plain pointer to it, so that it is destroyed
    // after the connection.
    Recorder recorder;
    URLCacheConnection connection(server.endpoint() + c.path, &recorder, session, loop);
    // Waits for either outcome, so a failure shows up at once in the checks below instead of using
    // up the whole time limit. The download starts in the constructor; there is no separate start
    // call.
    ASSERT_TRUE(loop.runUntil([&] { return recorder.finished + recorder.failed > 0; }, 20)) << c.path;
    EXPECT_EQ(recorder.finished, 1) << c.path;
    EXPECT_DOUBLE_EQ(connection.lastModified(), c.lastModified) << c.path;
    EXPECT_LE(connection.initialCapacity(), c.capacityAtMost) << c.path;
    EXPECT_EQ(connection.receivedData().size(), c.size) << c.path;
  }
  Recorder refused;
  // Nothing is expected to listen on this local port, so the connection is refused and the failure
  // path runs without a server.
  URLCacheConnection connection("http://127.0.0.1:1/none.png", &refused, session, loop);
  ASSERT_TRUE(loop.runUntil([&] { return refused.failed > 0; }, 20));
  EXPECT_EQ(refused.finished, 0);
}

}  // namespace
}  // namespace velkor
