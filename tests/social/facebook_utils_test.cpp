/*
 * Checks which friends answers give users and which are refused whole, and which strings pass the
 * two id checks, each through a table of literal cases.
 */
#include <gtest/gtest.h>

#include "social/DVXFacebookUtils.hpp"

namespace velkor {
namespace {

TEST(FacebookUtilsTest, FriendsAnswersAreReadByKind) {
  struct Case {
    const char* answer;
    std::optional<std::vector<std::string>> ids;  // none: the reader answers none
  };
  using Ids = std::vector<std::string>;
  // Faults count at two levels. An entry without both a string id and a string name is dropped and
  // its neighbours stay, so the third case keeps only "4". A "data" that is not an array, or an
  // array holding something other than an object, makes the whole answer none.
  for (const Case& c : {
           Case{R"({"data":[{"id":"1","name":"Ann"},{"id":"2","name":"Bob"}]})", Ids{"1", "2"}},
           Case{R"({"data":[{"id":1,"name":"Ann"},{"id":"2","name":7}]})", Ids{}},
           Case{R"({"data":[{"id":"3"},{"name":"Nobody"},{"id":"4","name":"Dee","extra":[1]}]})", Ids{"4"}},
           Case{R"({"paging":{}})", Ids{}},
           Case{R"({"data":[]})", Ids{}},
           Case{R"({"data":{"id":"1","name":"Ann"}})", std::nullopt},
           Case{R"({"data":"friends"})", std::nullopt},
           Case{R"({"data":null})", std::nullopt},
           Case{R"({"data":[{"id":"1","name":"Ann"},"not an entry"]})", std::nullopt},
           Case{R"(["data"])", std::nullopt},
       }) {
    const auto parsed = platform::Json::parse(c.answer);
    // Every case is valid JSON, so a none further down comes from the reader and not from the
    // parser.
    ASSERT_TRUE(parsed) << c.answer;
    const auto users = DVXFacebookUtils::deserializeFacebookFriendsData(parsed.value());
    ASSERT_EQ(users.has_value(), c.ids.has_value()) << c.answer;
    if (!users) continue;
    Ids ids;
    for (const auto& u : *users) ids.push_back(u->profileId());
    EXPECT_EQ(ids, *c.ids) << c.answer;
  }
  // A default-made Json counts as no friends, not as an unreadable answer.
  EXPECT_TRUE(DVXFacebookUtils::deserializeFacebookFriendsData(platform::Json())->empty());
}

TEST(FacebookUtilsTest, OnlyDigitIdsGoIntoGraphPaths) {
  // A request id may join digit groups with an underscore, a Facebook id may not. The lengths
  // differ too: 33 digits are too long for a Facebook id but pass as a request id. Digits outside
  // ASCII fail both.
  for (const auto& [id, facebookId, requestId] :
       {std::tuple{"100001", true, true}, std::tuple{"3001_100001", false, true}, std::tuple{"", false, false},
        std::tuple{"../me", false, false}, std::tuple{"1%2F2", false, false}, std::tuple{"12 3", false, false},
        std::tuple{"١٢٣", false, false}, std::tuple{"123456789012345678901234567890123", false, true}}) {
    EXPECT_EQ(DVXFacebookUtils::isValidFacebookId(id), facebookId) << id;
    EXPECT_EQ(DVXFacebookUtils::isValidRequestId(id), requestId) << id;
  }
}

}  // namespace
}  // namespace velkor
