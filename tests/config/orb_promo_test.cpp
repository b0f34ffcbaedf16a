/*
 * Checks how promo campaigns are merged, filtered and drawn, and how their pictures are named and
 * kept, without a network. The Promo fixture builds a controller over a temporary folder and
 * answers its questions about country and chance from plain fields, so a test can change the
 * country between calls. Lists enter through insertCampaigns, which also saves them, and a second
 * controller over the same folder stands for a restart. The cache tests use OrbPromoImageCache
 * alone and move its clock by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/OrbPromoController.hpp"
#include "config/OrbPromoImageCache.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/gl/Bitmap.hpp"
#include "platform/ui/Image.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// One campaign as the settings file would describe it. The file always marks it active, so an
// inactive result comes from the merge's own rules; a count left at 0 means unlimited showings.
PlistValue entry(const std::string& id, double relevance, int count = 0, const std::string& type = "interstitial") {
  return PlistValue(PlistValue::Dictionary{{"id", id},         {"app_id", "1" + id}, {"image", id + ".png"},
                                           {"relevance", relevance}, {"count", count}, {"active", true},
                                           {"type", type}});
}

struct Promo : ::testing::Test {
  test::TempDir dir;
  std::string country = "US";
  std::uint32_t next = 0;
  OrbPromoController::Environment environment() {
    OrbPromoController::Environment e;
    e.documents = dir.path();
    // Reads the field at each call, so a change of country takes effect without building a new
    // controller.
    e.countryCode = [this] { return country; };
    e.isPad = [] { return false; };
    e.appVersion = "2.6";
    e.imageHost = "http://127.0.0.1:1/promo/";
    e.random = [this] { return next; };
    return e;
  }
  // Must stay below the fields above: environment() reads the folder during construction, and
  // members are initialized in the order they are declared.
  OrbPromoController promo{environment()};

  // campaignToShow passes over a campaign without a picture, so tests of the draw call this first.
  // An empty bitmap is enough, as only the presence of an image counts.
  void giveImages() {
    for (auto& c : promo.allCampaigns()) c->campImage = std::make_shared<platform::ui::Image>(platform::Bitmap{}, 1.0);
  }
};

// Relevances 1 and 3 add up to 4, so draws run from 0 to 3. The heavier campaign is met first: 0,
// 1 and 2 fall within b's share of 3, and 3 is left for a.
TEST_F(Promo, TheWeightedDrawFollowsTheRelevances) {
  promo.insertCampaigns(PlistValue(PlistValue::Array{entry("a", 1), entry("b", 3)}));
  EXPECT_EQ(promo.campaignToShow(), nullptr) << "no picture yet";
  giveImages();
  struct Case {
    std::int64_t r;
    const char* chosen;
  };
  for (const Case c : {Case{3, "a"}, Case{0, "b"}, Case{1, "b"}, Case{2, "b"}}) {
    Campaign* chosen = promo.campaignToShow(c.r);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->campaignId, c.chosen) << "r = " << c.r;
  }
}

// Campaign a starts with 5 showings and uses one. The second list says 2, but the remaining 4 is
// kept, so a new file cannot reset a player's count. The entry "gone" is absent from the second
// list and is dropped.
TEST_F(Promo, TheMergeKeepsShowingsDropsTheMissingAndHonoursVersionsAndTypes) {
  auto d = entry("new", 1, 0).dictionaryValue();
  // Above the running 2.6, so the campaign stays in the list but is switched off. An unknown type
  // such as "video" is treated the same way.
  d["min_version"] = "3.0";
  promo.insertCampaigns(PlistValue(PlistValue::Array{entry("a", 1, 5), PlistValue(d), entry("odd", 1, 1, "video"),
                                                     entry("gone", 1, 1)}));
  promo.hasCampaignWithId("a")->decrementCount();
  promo.insertCampaigns(PlistValue(PlistValue::Array{entry("a", 1, 2), PlistValue(d), entry("odd", 1, 1, "video")}));
  EXPECT_EQ(promo.hasCampaignWithId("a")->campaignCount(), 4);
  EXPECT_EQ(promo.hasCampaignWithId("gone"), nullptr);
  ASSERT_NE(promo.hasCampaignWithId("new"), nullptr);
  EXPECT_FALSE(promo.hasCampaignWithId("new")->isActive);
  EXPECT_EQ(promo.hasCampaignWithId("new")->campaignCount(), Campaign::kUnlimited);
  EXPECT_FALSE(promo.hasCampaignWithId("odd")->isActive);

  // The list survives a restart.
  OrbPromoController again{environment()};
  // The three are a, new and odd: inactive campaigns are saved as well, while the dropped one does
  // not come back.
  ASSERT_EQ(again.allCampaigns().size(), 3u);
  EXPECT_EQ(again.hasCampaignWithId("a")->campaignCount(), 4);
}

// A campaign without a country list counts everywhere, so "all" is valid in each case and "de"
// adds one for DE and FR. No pictures are given here: validCampaignsToShow counts campaigns that
// campaignToShow would still pass over.
TEST_F(Promo, CountryListsChooseWhereACampaignShows) {
  auto d = entry("de", 1).dictionaryValue();
  d["country"] = PlistValue::Array{"DE", "FR"};
  promo.insertCampaigns(PlistValue(PlistValue::Array{PlistValue(d), entry("all", 1)}));
  struct Case {
    const char* country;
    std::size_t valid;
  };
  for (const Case c : {Case{"US", 1}, Case{"DE", 2}, Case{"FR", 2}, Case{"", 1}}) {
    country = c.country;
    EXPECT_EQ(promo.validCampaignsToShow().size(), c.valid) << c.country;
  }
  EXPECT_TRUE(OrbPromoController::isInTheRightCountry(std::vector<std::string>{}, "US"));
  EXPECT_FALSE(OrbPromoController::isInTheRightCountry(std::vector<std::string>{"DE"}, "US"));
}

// Id and file name are percent-encoded as single path segments. The slash in "../x" becomes %2F,
// so the dots cannot climb a folder, and an encoded ? or # cannot start a query or a fragment.
TEST_F(Promo, RemoteTextsCannotReshapeThePictureAddress) {
  EXPECT_EQ(promo.imageUrl("7", "a b.png"), "http://127.0.0.1:1/promo/7/iphone/a%20b.png");
  EXPECT_EQ(promo.imageUrl("../x", "?q=1#/"), "http://127.0.0.1:1/promo/..%2Fx/iphone/%3Fq%3D1%23%2F");
}

TEST(OrbPromoImageCache, FilesAreNamedByDigestAndKeptForADay) {
  test::TempDir dir;
  platform::ManualClock clock(800000000, 0);
  OrbPromoImageCache cache(dir.path(), &clock);
  // Addresses that would leave the folder, or give no file name, if any part of them were used as
  // a path. The name has a fixed length of 64 characters plus a 4-character ending, whatever the
  // address.
  for (const std::string url : {"http://h/1/iphone/..", "http://h/1/iphone/../../../etc/passwd", "http://h/x/"}) {
    const auto file = cache.fileFor(url);
    EXPECT_EQ(file.parent_path(), cache.folder()) << url;
    EXPECT_EQ(file.filename().string().size(), 64u + 4u) << url;
  }
  const std::string url = "http://h/1/iphone/a.png";
  EXPECT_TRUE(cache.needsDownload(url)) << "no file";
  cache.store(url, platform::Bytes{1, 2, 3}, 0);
  struct Case {
    double hours;
    bool download;
  };
  // Advances add up, so the second step lands at 25 hours, past the limit of a day.
  for (const Case c : {Case{23, false}, Case{2, true}}) {  // 23 h, then 25 h old
    clock.advance(c.hours * 3600);
    EXPECT_EQ(cache.needsDownload(url), c.download) << c.hours;
  }
  // An older server copy keeps the file; a newer one replaces it.
  cache.store(url, platform::Bytes{9}, 0);
  EXPECT_EQ(std::filesystem::file_size(cache.fileFor(url)), 3u);
  clock.advance(10);
  // The server's date is now later than the kept file's, so the one byte replaces the three; with
  // date 0 above, the three bytes stayed.
  cache.store(url, platform::Bytes{9}, clock.now());
  EXPECT_EQ(std::filesystem::file_size(cache.fileFor(url)), 1u);
}

// An absent or negative length gives the cap of 500000, a small one is used as it is, and a huge
// one (2 to the power 40) is cut down, so a server's header alone cannot cause a large allocation.
TEST(OrbPromoImageCache, TheReceiveBufferIsNeverSizedPastTheCap) {
  EXPECT_EQ(OrbPromoImageCache::initialCapacity(std::nullopt), 500000u);
  EXPECT_EQ(OrbPromoImageCache::initialCapacity(-1), 500000u);
  EXPECT_EQ(OrbPromoImageCache::initialCapacity(1200), 1200u);
  EXPECT_EQ(OrbPromoImageCache::initialCapacity(std::int64_t{1} << 40), 500000u);
}

}  // namespace
}  // namespace velkor
