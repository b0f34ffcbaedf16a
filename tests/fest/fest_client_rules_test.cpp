// The tournaments client's rules that need no server: reply ages, the response cache and cached
// resources on the network clock, server dates, the analytics names and buckets, and the
// error event's cleaned addresses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/NSNumberOrdinalize.hpp"
#include "common/NetworkClock.hpp"
#include "fest/FestCache.hpp"
#include "fest/FestCachedResource.hpp"
#include "fest/FestDates.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestRequestOperation.hpp"
#include "fest/FestTokenizedExecutor.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

constexpr double kNow = 800000000.0;

// Gives no offset, so the network clock starts level with the manual clock; one test below then
// sets an offset by hand.
class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

// The rules under test read the time through the shared network clock, so it is installed for each
// test and removed before the member it points to is destroyed.
class FestRulesTest : public ::testing::Test {
 protected:
  FestRulesTest() { NetworkClock::setShared(&network); }
  ~FestRulesTest() override { NetworkClock::setShared(nullptr); }
  // Counts from the fixed kNow, not from the clock's present reading, so the two agree only while
  // a test has not advanced the clock.
  std::string in(double seconds) const { return FestDates::isoMessageWithDate(kNow + seconds); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock network{clock, std::make_unique<NoNetwork>()};
};

// Each rule reads a raw reply and returns how many seconds it may be cached. The result can be
// zero or negative, which the cache then treats as already expired.
TEST_F(FestRulesTest, ReplyAges) {
  struct Case {
    const char* name;
    double (*rule)(const std::string&);
    std::string reply;
    double age;
  };
  // The soonest expiry decides, capped at 120: entries at 60 and 45 give 45, and one without a
  // date is skipped. If any entry has already expired the age is at most 10, so -5 and 60 give 10.
  // An empty list is a valid answer and keeps 120, while a reply without a list gets 20.
  const auto list = &FestRequestOperation::tournamentListMaxAge;
  // Capped at 30, which is also the value when there is no date. There is no lower limit: a
  // tournament that ended 4 seconds ago gives -4.
  const auto one = &FestRequestOperation::tournamentMaxAge;
  // The age runs until the next gas release. Null means nothing is due and gives 300, but a date
  // that cannot be read gives 0, so a reply that was not understood is not kept.
  const auto player = &FestRequestOperation::playerMaxAge;
  const auto t = [](const std::string& expires) { return "{\"expires_at\": \"" + expires + "\"}"; };
  // The dates are built from kNow and the clock is never advanced, so the expected ages are exact
  // differences.
  const std::vector<Case> cases = {
      {"all past 120 s", list, "{\"tournaments\": [" + t(in(500)) + ", " + t(in(130)) + "]}", 120},
      {"one expired, none within 10 s", list, "{\"tournaments\": [" + t(in(-5)) + ", " + t(in(60)) + "]}", 10},
      {"the soonest", list, "{\"tournaments\": [" + t(in(60)) + ", " + t(in(45)) + ", {}]}", 45},
      {"empty list", list, "{\"tournaments\": []}", 120},
      {"no list", list, "{\"other\": 1}", 20},
      {"not an object", list, "[1]", 20},
      {"no reply", list, "", 20},
      {"tournament in 12 s", one, "{\"tournament\": " + t(in(12)) + "}", 12},
      {"tournament in an hour", one, "{\"tournament\": " + t(in(3600)) + "}", 30},
      {"expired tournament", one, "{\"tournament\": " + t(in(-4)) + "}", -4},
      {"no expires_at", one, "{\"tournament\": {}}", 30},
      {"gas in 45 s", player, "{\"player\": {\"next_stamina_releases_at\": \"" + in(45) + "\"}}", 45},
      {"gas null", player, "{\"player\": {\"next_stamina_releases_at\": null}}", 300},
      {"gas past", player, "{\"player\": {\"next_stamina_releases_at\": \"" + in(-30) + "\"}}", -30},
      {"gas unreadable", player, "{\"player\": {\"next_stamina_releases_at\": \"soon\"}}", 0},
      {"gas with a Z", player, "{\"player\": {\"next_stamina_releases_at\": \"2026-05-09T14:13:25.000Z\"}}",
       FestDates::dateWithISOMessage("2026-05-09T14:13:25.000+0000").value() - kNow},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.rule(c.reply), c.age) << c.name;
  }
}

// Every spelling of the zone must give the same instant: 12:20:30 at +0200 and 08:20:30 at -02:00
// are both 10:20:30 UTC. Writing uses one form only, +0000 with milliseconds.
TEST_F(FestRulesTest, ServerDatesInEveryZoneForm) {
  const double date = FestDates::dateWithISOMessage("2015-03-01T10:20:30.250+0000").value();
  EXPECT_EQ(FestDates::dateWithISOMessage("2015-03-01T10:20:30.250Z"), date);
  EXPECT_EQ(FestDates::dateWithISOMessage("2015-03-01T10:20:30.250+00:00"), date);
  EXPECT_EQ(FestDates::dateWithISOMessage("2015-03-01T12:20:30.250+0200"), date);
  EXPECT_EQ(FestDates::dateWithISOMessage("2015-03-01T08:20:30.250-02:00"), date);
  EXPECT_EQ(FestDates::isoMessageWithDate(date), "2015-03-01T10:20:30.250+0000");
  // Date and time without the milliseconds are refused as well, not just incomplete or meaningless
  // text.
  for (const char* bad : {"", "2015-03-01", "2015-03-01T10:20:30+0000", "yesterday"}) {
    EXPECT_FALSE(FestDates::dateWithISOMessage(bad)) << bad;
  }
}

// The replies of a group share one expiry, the earliest among them, so a list can disappear before
// its own age is up.
TEST_F(FestRulesTest, CacheGroupsExpireTogetherAtTheirEarliestReply) {
  FestCache cache;
  cache.saveObject("a", "u/a", kFestCacheTournamentLists, 120);
  cache.saveObject("b", "u/b", kFestCacheTournamentLists, 30);
  cache.saveObject("p", "u/p", kFestCachePlayer, 300);
  cache.saveObject("z", "u/z", kFestCacheNone, 300);
  // At 29 seconds the group is still good, because its limit is the 30 of "u/b". A look-up needs
  // both the address and the right group, and whatever is saved under kFestCacheNone is not found
  // again.
  clock->advance(29);
  EXPECT_EQ(cache.responseObjectForRequestURL("u/a", kFestCacheTournamentLists), "a");
  EXPECT_EQ(cache.responseObjectForRequestURL("u/a", kFestCachePlayer), std::nullopt);  // another group
  EXPECT_EQ(cache.responseObjectForRequestURL("u/z", kFestCacheNone), std::nullopt);
  // Now at 31 seconds: "u/a" had 89 seconds of its own left, but goes together with "u/b".
  clock->advance(2);
  EXPECT_EQ(cache.responseObjectForRequestURL("u/a", kFestCacheTournamentLists), std::nullopt);
  EXPECT_EQ(cache.responseObjectForRequestURL("u/b", kFestCacheTournamentLists), std::nullopt);
  // The group went as a whole: a new reply starts it afresh.
  cache.saveObject("a2", "u/a", kFestCacheTournamentLists, 120);
  // Now at 131 seconds. "a2" was saved at 31 with an age of 120 and lasts until 151; had the old
  // limit of 30 survived, it would be gone. The player's reply, saved at 0, is good until 300.
  clock->advance(100);
  EXPECT_EQ(cache.responseObjectForRequestURL("u/a", kFestCacheTournamentLists), "a2");
  EXPECT_EQ(cache.responseObjectForRequestURL("u/p", kFestCachePlayer), "p");
  // Drops the player's reply long before its time; the groups to empty are given as a list.
  cache.invalidateGroups({kFestCachePlayer, 9});
  EXPECT_EQ(cache.responseObjectForRequestURL("u/p", kFestCachePlayer), std::nullopt);
  // A negative age, as the reply rules can return for something already past, must not leave an
  // entry that can be found.
  cache.saveObject("gone", "u/g", kFestCacheTournament, -1);
  EXPECT_EQ(cache.responseObjectForRequestURL("u/g", kFestCacheTournament), std::nullopt);
}

// With the offset of 5 seconds the age is 299 after the first advance and 301 after the second, on
// either side of the default limit of 300. On the device's clock it would be only 296 and the last
// check would fail.
TEST_F(FestRulesTest, CachedResourcesAgeOnTheNetworkClock) {
  FestCachedResource resource;
  network.setClockOffsetInMs(5000);  // the corrected clock, not the device's, decides
  clock->advance(294);
  EXPECT_FALSE(resource.dirty());
  clock->advance(2);
  EXPECT_TRUE(resource.isExpired());
  FestCachedResource marked(300);
  EXPECT_FALSE(marked.dirty());
  // Marking works regardless of age: no time has passed for this resource when it turns dirty.
  marked.setDirty();
  EXPECT_TRUE(marked.dirty());
}

TEST_F(FestRulesTest, EventNamesBucketsAndCounters) {
  EXPECT_EQ(FestEvents::eventName("Erro chamada servidor", FestEvents::kIssues), "[CHAMPS][Issues] Erro chamada servidor");
  // A type number without a suffix of its own falls back to NONE, whether it is too high or
  // negative.
  EXPECT_EQ(FestEvents::completeSuffixByType(12), "[CHAMPS][NONE]");
  EXPECT_EQ(FestEvents::suffixByType(-1), "NONE");
  // The label is the lower bound of the bucket, so 4 falls under "2" and 49 under "20". Everything
  // below 1 joins the first bucket, and 5000 itself already counts as ">5000".
  const std::vector<std::pair<long long, std::string>> ranges = {
      {-3, "1"}, {1, "1"}, {4, "2"}, {5, "5"}, {19, "10"}, {49, "20"}, {99, "50"}, {499, "100"}, {999, "500"},
      {4999, "1000"}, {5000, ">5000"}};
  for (const auto& [n, label] : ranges) EXPECT_EQ(FestEvents::convertIntToRange(n), label) << n;
  // Below 10 the number is its own label, negative ones included; from there on buckets are named
  // by their lower bound, and 200 is already ">200".
  const std::vector<std::pair<long long, std::string>> detailed = {
      {-2, "-2"}, {9, "9"}, {10, "10"}, {15, "15"}, {49, "20"}, {50, "50"}, {199, "100"}, {200, ">200"}};
  for (const auto& [n, label] : detailed) EXPECT_EQ(FestEvents::convertIntToRangeDetailed(n), label) << n;

  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  FestEvents::increaseCountForKey("spins", &defaults);
  FestEvents::increaseCountForKey("spins", &defaults);
  // Reads the stored key directly to pin its prefix: renaming it would lose the counts already
  // saved on devices.
  EXPECT_EQ(defaults.integer("fest_events_spins"), 2);
  FestEvents::zeroCountForKey("spins", &defaults);
  EXPECT_EQ(FestEvents::counterForKey("spins", &defaults), 0);
  EXPECT_EQ(FestEvents::counterForKey("never", &defaults), 0);

  // The last digit picks the ending, except that 11, 12 and 13 take "th"; 111 and 112 show that
  // the exception looks at the last two digits, not at the whole number.
  for (const auto& [n, text] : std::vector<std::pair<unsigned long, std::string>>{
           {0, "0th"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
           {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {111, "111th"}, {112, "112th"}}) {
    EXPECT_EQ(NSNumberOrdinalize::ordinalize(n), text);
  }
  EXPECT_DOUBLE_EQ(NSNumberOrdinalize::days(3), 259200);
  EXPECT_DOUBLE_EQ(NSNumberOrdinalize::hours(2), 7200);
}

// Cleaning masks UUIDs in either letter case and the long hexadecimal device token, and cuts off
// the query. Short ids such as "r9" or "t-weekend" stay, as does the ".json" after a masked id.
TEST_F(FestRulesTest, ErrorEventAddressesHideIdsAndTokens) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://t.example/players/0b1e9f52-6c1d-4a7e-9c3b-2f4e8a1d5c70.json",
       "https://t.example/players/{uuid}.json"},
      {"https://t.example/players/0B1E9F52-6C1D-4A7E-9C3B-2F4E8A1D5C70/apns_devices/"
       "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
       "https://t.example/players/{uuid}/apns_devices/{token}"},
      {"https://t.example/players/0b1e9f52-6c1d-4a7e-9c3b-2f4e8a1d5c70/member_rewards/r9?pay_on_ads=true",
       "https://t.example/players/{uuid}/member_rewards/r9"},
      {"/access_token", "/access_token"},
      {"https://t.example/tournaments/t-weekend.json", "https://t.example/tournaments/t-weekend.json"},
  };
  for (const auto& [url, cleaned] : cases) EXPECT_EQ(FestTokenizedExecutor::stringByRemovingUUIDsFromString(url), cleaned);
  // The length and the digits are right, but an "x" stands where the first hyphen belongs, so the
  // separators are checked too.
  EXPECT_FALSE(FestTokenizedExecutor::isValidUUID("0b1e9f52x6c1d-4a7e-9c3b-2f4e8a1d5c70"));
}

}  // namespace
}  // namespace velkor
