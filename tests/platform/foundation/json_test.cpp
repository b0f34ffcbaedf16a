/*
 * Pins down two sides of Json: parsing is strict and reports errors, while reading a parsed value
 * is lenient and answers zero, false or empty text where nothing fits. Values are views that can
 * be chained through missing keys and indexes without a check at each step.
 */
#include <gtest/gtest.h>

#include "platform/foundation/DocumentDepth.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor::platform {
namespace {

TEST(Json, NullMissingAndWrongKindsAnswerZeroNoOrEmpty) {
  auto doc = Json::parse(R"({"player": {"name": "Ana", "rubies": 12, "level": "7", "ratio": 2.75,
                             "vip": true, "chest": null, "items": [1, "2", null, {"id": 9}]}})");
  ASSERT_TRUE(doc.ok());
  const Json p = (*doc)["player"];
  struct Case {
    Json value;
    std::int64_t i;
    double d;
    bool b;
    std::string s;
  };
  // Each row gives the answers of the four accessors for one value. Numbers in text are converted,
  // so "7" reads as 7 and true; 2.75 is cut to 2 as an integer; and a lookup inside null, such as
  // chest, deeper, index 3, gives another empty value.
  const Case cases[] = {
      {p["name"], 0, 0.0, false, "Ana"},
      {p["rubies"], 12, 12.0, true, "12"},
      {p["level"], 7, 7.0, true, "7"},
      {p["ratio"], 2, 2.75, true, "2.75"},
      {p["vip"], 1, 1.0, true, "1"},
      {p["chest"], 0, 0.0, false, ""},
      {p["chest"]["deeper"].at(3), 0, 0.0, false, ""},
      {p["missing"], 0, 0.0, false, ""},
      {p["items"], 0, 0.0, false, ""},
      {p["items"].at(2), 0, 0.0, false, ""},
      {p["items"].at(99), 0, 0.0, false, ""},
      {p["name"]["not an object"], 0, 0.0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(c.value.intValue(), c.i);
    EXPECT_DOUBLE_EQ(c.value.doubleValue(), c.d);
    EXPECT_EQ(c.value.boolValue(), c.b);
    EXPECT_EQ(c.value.stringValue(), c.s);
  }
  EXPECT_EQ(p["items"].at(3)["id"].unsignedIntegerValue(), 9u);
  EXPECT_EQ(p["items"].size(), 4u);
  EXPECT_EQ(p["chest"].size(), 0u);
  // Null and missing read alike through the accessors; these two calls tell them apart. A key
  // holding null still counts among the seven keys.
  EXPECT_TRUE(p["chest"].isNull());
  EXPECT_FALSE(p["chest"].isMissing());
  EXPECT_TRUE(p["missing"].isMissing());
  EXPECT_EQ(p.keys().size(), 7u);
}

TEST(Json, ViewsOutliveTheDocumentTheyCameFrom) {
  Json item;
  {
    // doc is destroyed at the end of this block, so item has to keep the parsed data alive by
    // itself.
    auto doc = Json::parse(R"({"a": [{"b": "kept"}]})");
    item = (*doc)["a"].at(0);
  }
  EXPECT_EQ(item["b"].stringValue(), "kept");
}

TEST(Json, MalformedDocumentsAreErrorsWithAPosition) {
  const std::string cases[] = {"", "{", R"({"a": })", "[1, 2,]", "nul", "{\"a\":1} trailing", "\"\xff\""};
  for (const auto& c : cases) {
    auto r = Json::parse(c);
    ASSERT_FALSE(r.ok()) << c;
    EXPECT_NE(r.error().message.find("parse"), std::string::npos) << r.error().message;
  }
}

TEST(Json, DocumentsNestedPastTheLimitAreRefused) {
  // Wraps inside in depth arrays: depth 2 around 1 gives [[1]].
  const auto nested = [](int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
  };
  EXPECT_TRUE(Json::parse(nested(kMaxDocumentDepth)).ok());
  // Brackets in text are not containers.
  EXPECT_TRUE(Json::parse(nested(kMaxDocumentDepth, R"("[[{\"[")")).ok());
  // Both depths give the same message, because the refusal comes at the 65th bracket, at offset
  // 64, however much follows.
  for (const int depth : {kMaxDocumentDepth + 1, 20000}) {
    const auto refused = Json::parse(nested(depth));
    ASSERT_FALSE(refused.ok()) << depth;
    EXPECT_NE(refused.error().message.find("nested deeper than 64 levels at byte 64"), std::string::npos)
        << refused.error().message;
  }
  std::string deepObject;
  // Running up to and including the limit opens 65 objects, one too many; objects count towards
  // the depth just as arrays do.
  for (int i = 0; i <= kMaxDocumentDepth; ++i) deepObject += "{\"a\":";
  deepObject += "1" + std::string(kMaxDocumentDepth + 1, '}');
  EXPECT_FALSE(Json::parse(deepObject).ok());
}

TEST(Json, DumpSurvivesBadUtf8) {
  // The JSON library's own dump throws on invalid UTF-8 by default, so the wrapper has to handle
  // the bad byte for dump to be usable in logs and messages.
  Json value(nlohmann::json{{"name", std::string("bad \xff byte")}});
  EXPECT_NE(value.dump().find("bad"), std::string::npos);
  EXPECT_EQ(Json().dump(), "null");
}

}  // namespace
}  // namespace velkor::platform
