// The game's settings object without a network: built-in defaults, sub-tree receivers, version
// sections, enciphered dates and the placeholder filling of remote texts.
#include <gtest/gtest.h>

#include <vector>

#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "config/KTXMLRemoteConfig.hpp"
#include "config/RemoteConfig.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DocumentDepth.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// An environment without session, loop or clock: enough to build, parse and apply settings, but
// not to download. Tests declare it before the config objects, which hold pointers to its defaults
// and center.
struct Offline {
  test::TempDir dir;
  platform::UserDefaults defaults{dir.path() / "defaults.plist"};
  platform::NotificationCenter center;
  KTBaseRemoteConfig::Environment env() {
    KTBaseRemoteConfig::Environment e;
    e.defaults = &defaults;
    e.notifications = &center;
    return e;
  }
};

TEST(RemoteConfig, AFreshRunHasEveryBuiltInDefault) {
  Offline o;
  RemoteConfig remote(o.env());
  // An exact count, so adding or removing a binding means changing this number as well.
  EXPECT_EQ(remote.bindingCount(), 130u);
  EXPECT_EQ(remote.status(), KTBaseRemoteConfig::kIdle);
  EXPECT_EQ(remote.percentageToShowEggOnMultiplayer(), 30);
  EXPECT_EQ(remote.numberOfVideosToWatchForFreeEgg(), 5);
  EXPECT_TRUE(remote.shouldHideEasterBike());
  EXPECT_FALSE(remote.boolValue("shouldHide4thJulyBike"));
  // Read through a named getter like its neighbours; the value checked is the built-in one, before
  // any file is applied.
  EXPECT_TRUE(remote.sklhfhGoibifDhkels());
  EXPECT_FALSE(remote.useStoreKit());
  EXPECT_DOUBLE_EQ(remote.doubleValue("gadBannersRefreshRate"), 60.0);
  EXPECT_EQ(remote.value("wcBikeLikelihoods").size(), 13u);
  EXPECT_EQ(remote.value("wcPromotionOrderOfPromotion").size(), 14u);
  EXPECT_EQ(remote.value("giftCardParams")["gftc_10_give"].intValue(), 345600);
  EXPECT_EQ(remote.ratingTitle(), "Congratulations!\nYou won 3 stars!");
  // Every built-in date decodes under the configured key.
  const auto wc = remote.dateValue("finalWorldCupDate");
  ASSERT_TRUE(wc);
  // Split into parts in UTC, so the result does not depend on the time zone of the machine.
  const auto c = platform::Calendar::utc().components(wc->seconds);
  EXPECT_EQ((std::vector<int>{c.year, c.month, c.day, c.hour, c.minute, c.second}),
            (std::vector<int>{2014, 8, 31, 23, 59, 59}));
  for (const char* p : {"initialHalloweenBikeDate", "final4thJulyBikeDate", "finalFestDate"}) {
    EXPECT_TRUE(remote.dateValue(p)) << p;
    // The text reader returns the enciphered form and the date reader decodes it. A date of 19
    // characters takes 28 in Base64: seven groups of three bytes, the last one padded, each
    // written as four characters.
    EXPECT_EQ(remote.stringValue(p).size(), 28u) << p;
  }
}

// A reader asked for another type than the one sent gives a plain value instead of failing: lists
// and dictionaries read as 0, false and empty text. Each case replaces the value left by the one
// before.
TEST(RemoteConfig, ReadersAreTotal) {
  Offline o;
  RemoteConfig remote(o.env());
  struct Case {
    PlistValue sent;
    std::int64_t asInt;
    bool asBool;
    std::string asText;
  };
  const Case cases[] = {
      {PlistValue(std::string("75")), 75, true, "75"},
      {PlistValue(std::string("three")), 0, true, "three"},  // text reads yes from a leading t/y/1-9
      {PlistValue(PlistValue::Array{PlistValue(std::int64_t{1})}), 0, false, ""},
      {PlistValue(PlistValue::Dictionary{}), 0, false, ""},
      {PlistValue(std::int64_t{0}), 0, false, "0"},
  };
  for (const Case& c : cases) {
    remote.applyMapping({{"defaults", PlistValue(PlistValue::Dictionary{{"videos_to_watch", c.sent}})}});
    EXPECT_EQ(remote.intValue("numberOfVideosToWatchForFreeEgg"), c.asInt);
    EXPECT_EQ(remote.boolValue("numberOfVideosToWatchForFreeEgg"), c.asBool);
    EXPECT_EQ(remote.stringValue("numberOfVideosToWatchForFreeEgg"), c.asText);
  }
}

TEST(RemoteConfig, SettingsFilesNestedPastTheLimitAreRefusedAsDamaged) {
  Offline o;
  KTJSONRemoteConfig json(o.env());
  KTXMLRemoteConfig xml(o.env());
  // A depth of 2 gives {"a":{"a":1}}, so the argument is the number of nested containers.
  const auto nestedJson = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
  };
  const auto nestedXml = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
  };
  // The limit itself is still accepted, so it is inclusive for both formats.
  EXPECT_TRUE(json.parseDownloadedData(nestedJson(platform::kMaxDocumentDepth)));
  EXPECT_TRUE(xml.parseDownloadedData(nestedXml(platform::kMaxDocumentDepth)));
  // One depth just past the limit and one far beyond it. The second must be refused as well and
  // not use up the stack, which an unchecked recursive reader could do.
  for (const int depth : {platform::kMaxDocumentDepth + 2, 20000}) {
    EXPECT_FALSE(json.parseDownloadedData(nestedJson(depth))) << depth;
    EXPECT_FALSE(xml.parseDownloadedData(nestedXml(depth))) << depth;
  }
}

TEST(RemoteConfig, AReceiverGetsItsDefaultsAtOnceThenOnlyItsKeysSubTree) {
  Offline o;
  RemoteConfig remote(o.env());
  std::vector<std::string> got;
  // Registering calls the receiver at once with the default, so it has a value before any file
  // arrives. Later it hears about its own key only: PromotionList is in the same file but adds
  // nothing to the list.
  remote.mapRemoteKeyPath(
      "EasterEggs", [&](const PlistValue& v, const std::string& key) { got.push_back(key + "=" + v.stringValue()); },
      PlistValue("defaults"));
  ASSERT_EQ(got, std::vector<std::string>{"EasterEggs=defaults"});
  remote.applyMapping({{"defaults", PlistValue(PlistValue::Dictionary{{"EasterEggs", PlistValue("remote")},
                                                                      {"PromotionList", PlistValue("other")}})}});
  EXPECT_EQ(got, (std::vector<std::string>{"EasterEggs=defaults", "EasterEggs=remote"}));
}

TEST(RemoteConfig, ObserversAreToldOldAndNewValue) {
  Offline o;
  RemoteConfig remote(o.env());
  std::vector<std::string> seen;
  remote.addObserver("useStoreKit", [&](const std::string& p, const PlistValue& before, const PlistValue& after) {
    seen.push_back(p + ":" + before.stringValue() + "->" + after.stringValue());
  });
  const PlistValue::Dictionary file{{"defaults", PlistValue(PlistValue::Dictionary{{"use_storekit", PlistValue(true)}})}};
  remote.applyMapping(file);
  // The same file again, on purpose: an observer is called for each applied value even when it is
  // unchanged, which gives the "1->1" entry. An observer that needs real changes has to compare
  // the two values itself.
  remote.applyMapping(file);
  EXPECT_EQ(seen, (std::vector<std::string>{"useStoreKit:0->1", "useStoreKit:1->1"}));
}

// A plain key fits an equal version, "+" that version or a later one, "-" that version or an
// earlier one. Missing parts count as zero, so 2.6 equals 2.6.0 but not 2.6.1. A key without
// numbers compares as version 0: "beta+" fits 2.6, "x.y-" does not, and "beta" fits only 0.0.
TEST(DVXJSONRemoteConfig, SectionsThatFitTheRunningVersion) {
  struct Case {
    std::vector<std::string> keys;
    std::string version;
    std::vector<std::string> applied;
  };
  const Case cases[] = {
      {{"2.5+", "2.6", "2.6.1-", "2.7-", "3.0+"}, "2.6", {"2.5+", "2.6", "2.6.1-", "2.7-"}},
      {{"2.6"}, "2.6", {"2.6"}},
      {{"2.6"}, "2.6.0", {"2.6"}},
      {{"2.6"}, "2.6.1", {}},
      {{"2.6-", "1.0.0"}, "2.6.0", {"2.6-"}},
      {{"2.6-", "1.0.0"}, "2.5.9", {"2.6-"}},
      {{"2.6-", "1.0.0"}, "2.6.1", {}},
      {{"2.6", "2.6+", "2.6-"}, "2.6", {"2.6", "2.6+", "2.6-"}},
      {{"beta", "beta+", "x.y-"}, "2.6", {"beta+"}},
      {{"beta"}, "0.0", {"beta"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DVXJSONRemoteConfig::sectionsToApply(c.keys, c.version), c.applied) << c.version << " " << c.keys.front();
  }
  Offline o;
  RemoteConfig remote(o.env(), false, "2.6");
  // Every section sets the same key to a different number, so the final value names the section
  // that won. At 2.6 both "2.5+" and "2.7-" fit and replace the 1 from the defaults, the 3 stays,
  // and "3.0+" is left out.
  auto section = [](int n) { return PlistValue(PlistValue::Dictionary{{"videos_to_watch", PlistValue(std::int64_t{n})}}); };
  remote.applyMapping({{"defaults", section(1)}, {"2.5+", section(2)}, {"2.7-", section(3)}, {"3.0+", section(4)}});
  EXPECT_EQ(remote.numberOfVideosToWatchForFreeEgg(), 3) << "the nearest fitting section wins";
}

TEST(DateForSpecialHolidaysDecrypter, DecodesItsKeyAndRejectsBadText) {
  // Shorter than the date, so it has to repeat. The first character '2' (0x32) xor 0x01 gives '3';
  // the seventh, '1' (0x31), meets 0x01 again and gives '0'.
  const platform::Bytes key = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
  // "2020/01/02 03:04:05" xor 010203040506, Base64.
  const std::string vector = "MzIxNCo2MC0zNiU2MjgzMD82NA==";
  EXPECT_EQ(DateForSpecialHolidaysDecrypter::encipherDate("2020/01/02 03:04:05", key), vector);
  const auto date = DateForSpecialHolidaysDecrypter::decryptDate(vector, key);
  ASSERT_TRUE(date);
  const auto c = platform::Calendar::utc().components(date->seconds);
  EXPECT_EQ((std::vector<int>{c.year, c.month, c.day, c.hour, c.minute, c.second}), (std::vector<int>{2020, 1, 2, 3, 4, 5}));
  // Covers failure at different stages: text that is not Base64, and text that deciphers properly
  // but holds month 13 or no date at all. Each gives an empty result, not a wrong date.
  for (const std::string& bad : std::vector<std::string>{"not base64!!", "", DateForSpecialHolidaysDecrypter::encipherDate("2020/13/02 03:04:05", key),
                                DateForSpecialHolidaysDecrypter::encipherDate("soon", key)}) {
    EXPECT_FALSE(DateForSpecialHolidaysDecrypter::decryptDate(bad, key)) << bad;
  }
  EXPECT_FALSE(DateForSpecialHolidaysDecrypter::decryptDate(vector, {})) << "no key, no date";
}

// Only the named placeholder is replaced, from left to right, and other percent signs stay as they
// are, so a remote text never acts as a format string. Inserted values are not searched again: a
// player called "%@%n" appears as written. A mask without a placeholder falls back to the built-in
// text, and with too few values the remaining placeholders stay.
TEST(RemoteConfig, RemoteTextsAreFilledNeverFormatted) {
  struct Case {
    std::string mask, placeholder;
    std::vector<std::string> values;
    std::string expected;
  };
  const std::string builtIn = "%@ just defeated %@ in Velkor.";
  const Case cases[] = {
      {"%@ beat %@!", "%@", {"Ann", "Bo"}, "Ann beat Bo!"},
      {"%@ won 100% %s %n", "%@", {"Ann"}, "Ann won 100% %s %n"},
      {"%@ won", "%@", {"%@%n"}, "%@%n won"},
      {"Nobody won", "%@", {"Ann", "Bo"}, "Ann just defeated Bo in Velkor."},
      {"%d races %d", "%d", {"3"}, "3 races %d"},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoteConfig::fillMask(c.mask, c.placeholder, c.values, builtIn), c.expected) << c.mask;
}

}  // namespace
}  // namespace velkor
