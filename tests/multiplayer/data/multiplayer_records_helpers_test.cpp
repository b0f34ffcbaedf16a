// The helpers of the multiplayer records: keys, game ids, time texts, timing and the write record.
#include <gtest/gtest.h>

#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/GenericDynamoRequest.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/PerformanceManager.hpp"

using namespace velkor;

// The text is lower-cased before hashing and the digest is written in upper case, so "abc" and
// "ABC" share a key. An empty text has no key at all.
TEST(MultiplayerUtils, Md5KeyAndGameIds) {
  EXPECT_EQ(MultiplayerUtils::md5FromString("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(MultiplayerUtils::md5FromString("ABC"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(MultiplayerUtils::md5FromString(""), std::nullopt);
  EXPECT_EQ(DynamoDao::md5FromString("ABC"), "900150983CD24FB0D6963F7D28E17F72");

  // Both players must arrive at the same game id whichever of them is named first. Numeric ids are
  // ordered by value, so 99 comes before 100 although it sorts after it as text, and an id
  // starting with "b" goes before a numeric one. With equal numbers such as "7" and "007" the
  // order of the arguments decides.
  const std::pair<std::pair<const char*, const char*>, const char*> ids[] = {
      {{"456", "123"}, "123_456"},
      {{"123", "456"}, "123_456"},
      {{"b1a2", "100"}, "b1a2_100"},
      {{"100", "b1a2"}, "b1a2_100"},
      // Ids beyond 64 bits are compared exactly, not through a rounded number.
      {{"100000000000000000001", "100000000000000000000"}, "100000000000000000000_100000000000000000001"},
      {{"99", "100"}, "99_100"},
      {{"100", "99"}, "99_100"},
      {{"b123", "555"}, "b123_555"},
      {{"abc", "abd"}, "abd_abc"},
      {{"7", "007"}, "007_7"},  // equal numbers: the second id first
  };
  for (const auto& [pair, id] : ids) EXPECT_EQ(MultiplayerUtils::getTableItemKey(pair.first, pair.second), id) << id;

  const auto item = DynamoDao::dynamoDBKeyWithHashName("id", "1_2", "md5", "X");
  EXPECT_EQ(item.at("id"), platform::AttributeValue::string("1_2"));
  EXPECT_EQ(item.at("md5"), platform::AttributeValue::string("X"));
}

// A number may have spaces around it and one sign, but needs at least one digit and no gap inside.
TEST(MultiplayerUtils, NumbersLevelIndexesNamesAndGuests) {
  for (const char* yes : {"123", " -42 ", "+7", "0"}) EXPECT_TRUE(MultiplayerUtils::isNumeric(yes)) << yes;
  for (const char* no : {"", " ", "-", "12a", "1 2", "b123"}) EXPECT_FALSE(MultiplayerUtils::isNumeric(no)) << no;

  // Worlds hold eight levels and both numbers start at 1, so the index is (world - 1) * 8 + (level
  // - 1): level 8 of world 6 gives 40 + 7 = 47. Going back, 151 is 18 * 8 + 7, which is level 8 of
  // world 19.
  EXPECT_EQ(MultiplayerUtils::getIndexByLevel(8, 6), 47);
  EXPECT_EQ(MultiplayerUtils::getIndexByLevel(1, 1), 0);
  EXPECT_EQ(MultiplayerUtils::getLevelByIndex(47), (LevelAndWorld{8, 6}));
  EXPECT_EQ(MultiplayerUtils::getLevelByIndex(151), (LevelAndWorld{8, 19}));

  // Names may hold ASCII letters, digits, spaces, hyphens and underscores. An empty name passes,
  // so a caller that needs one has to check for that itself.
  for (const char* yes : {"Ann_B-1 x", "", "Rider 42"}) EXPECT_TRUE(MultiplayerUtils::isValidName(yes)) << yes;
  for (const char* no : {"Jo\xC3\xA9", "a.b", "a&b", "tab\there"}) EXPECT_FALSE(MultiplayerUtils::isValidName(no)) << no;

  EXPECT_TRUE(MultiplayerUtils::isUserIdOfGuest("b1"));
  // The "b" has to be followed by something; on its own it is no guest id.
  EXPECT_FALSE(MultiplayerUtils::isUserIdOfGuest("b"));
  EXPECT_FALSE(MultiplayerUtils::isUserIdOfGuest("123"));
  EXPECT_FALSE(MultiplayerUtils::appShortVersion().empty());
}

// The text is split at "&" and "=" before the escapes are decoded; in the other order the "%26" in
// "A%26B%3D1" would cut the value in two. Of two equal keys the last wins, a part without "=" is
// dropped, and a value ends at a second "=".
TEST(MultiplayerUtils, QueryStringsDecodeAsUtf8AndSkipWhatCannot) {
  using Pairs = std::map<std::string, std::string>;
  EXPECT_EQ(MultiplayerUtils::parseQueryString("id=123&name=Ann%20B.&flag"), (Pairs{{"id", "123"}, {"name", "Ann B."}}));
  EXPECT_EQ(MultiplayerUtils::parseQueryString("id=1&id=2"), (Pairs{{"id", "2"}}));
  EXPECT_EQ(MultiplayerUtils::parseQueryString("name=Jo%C3%A9=extra"), (Pairs{{"name", "Jo\xC3\xA9"}}));
  EXPECT_EQ(MultiplayerUtils::parseQueryString("name=A%26B%3D1&id=9"), (Pairs{{"name", "A&B=1"}, {"id", "9"}}));
  // An escape that is no UTF-8 or no escape at all drops its pair, not the others.
  EXPECT_EQ(MultiplayerUtils::parseQueryString("name=%FF%FE&id=9&x=%G1&y=%4"), (Pairs{{"id", "9"}}));
  EXPECT_EQ(MultiplayerUtils::parseQueryString(""), Pairs{});
}

TEST(MultiplayerUtils, LinksAreCheckedInLinearTime) {
  const std::pair<std::string, bool> cases[] = {
      {"http://short.ly/abc", true},
      {"https://a.b", true},
      {"velkor://newgame", false},  // no separator after the host
      {"velkor://a/b", true},
      {"http://127.0.0.1:8080/s/Ab_9", true},
      {"http://host:/x", false},
      {"http://a.b/x?y=1", false},
      {"ftp://a.b", false},
      {"HTTP://a.b", false},
      {"http://", false},
      {"http://a b.c", false},
      {"abc", false},
  };
  for (const auto& [link, valid] : cases) EXPECT_EQ(MultiplayerUtils::isValidUrl(link), valid) << link;
  // A long hostile header that would make a backtracking matcher run for ages.
  EXPECT_FALSE(MultiplayerUtils::isValidUrl("http://" + std::string(2000, '-') + "!"));
  EXPECT_TRUE(MultiplayerUtils::isValidUrl("http://a/" + std::string(2000, 'x')));
  EXPECT_FALSE(MultiplayerUtils::isValidUrl("http://a/" + std::string(MultiplayerUtils::kMaxUrlLength, 'x')));
}

// Times are seconds since the start of 2001 in UTC, not Unix time. The start of 2015 is 441763200
// on this scale, and adding the offset of 978307200 gives the Unix value 1420070400.
TEST(MultiplayerUtils, UtcTimeTexts) {
  const platform::ManualClock clock(0);
  EXPECT_EQ(MultiplayerUtils::getCurrentTimeAsString(clock), "2001-01-01T00:00:00Z");
  const auto date = MultiplayerUtils::getTimeFromString("2015-01-01T00:00:00Z");
  ASSERT_TRUE(date.has_value());
  EXPECT_DOUBLE_EQ(*date + platform::kReferenceDateUnixOffset, 1420070400);
  EXPECT_EQ(MultiplayerUtils::getStringFromTime(*date), "2015-01-01T00:00:00Z");
  // The text has to match the format exactly; without the "T" and the "Z" no time is returned.
  EXPECT_EQ(MultiplayerUtils::getTimeFromString("2015-01-01 00:00:00"), std::nullopt);
  EXPECT_FALSE(MultiplayerUtils::appVersion().empty());
  EXPECT_FALSE(MultiplayerUtils::deviceType().empty());
}

// The same attribute is seen in two ways: as the number 3 with an Add action when counters are
// raised, and as the string "3" in the other two views. An addition needs a numeric value, so the
// views cannot be swapped.
TEST(GenericDynamoRequest, AttributeViews) {
  const GenericDynamoRequest add("user", std::nullopt, GenericDynamoRequest::kAddToCounters,
                                 GenericDynamoRequest::Attributes{{"werased", "3"}}, 0);
  const auto update = add.getDynamoPropertiesDictionaryToAdd().at("werased");
  EXPECT_EQ(update.action, platform::AttributeValueUpdate::Action::Add);
  EXPECT_EQ(update.value, platform::AttributeValue::number("3"));
  EXPECT_EQ(add.getDynamoPropertiesDictionaryToUpdate().at("werased").value, platform::AttributeValue::string("3"));
  EXPECT_EQ(add.getDynamoPropertiesDictionary().at("werased"), platform::AttributeValue::string("3"));
  EXPECT_EQ(add.genericId, 0);

  // Attributes are optional, and a request without them gives empty views. Code that reads the
  // attributes directly has to check for their absence first.
  const GenericDynamoRequest bare("1_2", "MD5", GenericDynamoRequest::kDeleteGame, std::nullopt, 2);
  EXPECT_TRUE(bare.getDynamoPropertiesDictionary().empty());
  EXPECT_TRUE(bare.getDynamoPropertiesDictionaryToUpdate().empty());
  EXPECT_TRUE(bare.getDynamoPropertiesDictionaryToAdd().empty());
  EXPECT_EQ(bare.errorCount, 2);
}

// The measured times are 1, 2 and 3 seconds, which gives a mean of 2, a longest of 3 and a
// shortest of 1. The last step equals the longest only because the times rise.
TEST(PerformanceManager, CountsMeanLongestShortestAndLast) {
  platform::ManualClock clock(1000);
  PerformanceManager manager(clock);
  for (double seconds : {1.0, 2.0, 3.0}) {
    manager.startMeasure("Get ddb");
    manager.unitFor("Get ddb");  // let the start run before the clock moves
    clock.advance(seconds);
    manager.finishMeasure("Get ddb");
  }
  // No measurement is running at this point, so the count must stay at 3 and the last step at 3.0.
  manager.finishMeasure("Get ddb");  // a second finish counts nothing
  manager.finishMeasure("never started");
  const auto unit = manager.unitFor("Get ddb");
  ASSERT_TRUE(unit.has_value());
  EXPECT_EQ(unit->numberOfRepetitions(), 3);
  EXPECT_NEAR(unit->average(), 2.0, 1e-6);
  EXPECT_DOUBLE_EQ(unit->max(), 3.0);
  EXPECT_DOUBLE_EQ(unit->min(), 1.0);
  EXPECT_DOUBLE_EQ(unit->lastStep(), 3.0);
  // Zero marks that nothing is running; finishing a measurement resets it.
  EXPECT_DOUBLE_EQ(unit->timeStarted, 0.0);
  // Finishing an unknown name does not create a record for it.
  EXPECT_FALSE(manager.unitFor("never started").has_value());
}
