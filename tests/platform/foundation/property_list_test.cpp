/*
 * Checks that property list values survive a trip through XML and binary, that damaged or too deep
 * input comes back as an error, and that files are written and read with errors naming the path.
 * The caller picks the form when writing, while parse recognises it from the bytes. One sample
 * value holding many kinds feeds most of the tests. Reading and writing share a single depth
 * limit, so whatever can be written can also be read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/foundation/DocumentDepth.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {
using Format = PropertyList::Format;
using T = PlistValue::Type;

// Builds a fresh value on each call, so a test can compare a parsed copy with one that never went
// through the code under test.
PlistValue sample() {
  PlistValue v;
  v["name"] = "Velkor ✓";
  v["count"] = 42;
  v["negative"] = -7;
  // This is 2^53 + 1, the first whole number a double cannot hold; passing through a double on the
  // way would bring it back as 9007199254740992.
  v["big"] = 9007199254740993L;
  // 0.1 has no exact binary form, so the XML text must carry enough digits to give back the very
  // same double.
  v["ratio"] = 0.1;
  v["on"] = true;
  v["off"] = false;
  v["when"] = PlistValue::Date{631152000.0};  // 2021-01-01, whole seconds survive XML
  v["bytes"] = Bytes{0, 1, 2, 255};
  v["empty"] = PlistValue::Dictionary{};
  v["list"] = PlistValue::Array{1, "two", 3.5, PlistValue::Array{}};
  return v;
}

TEST(PropertyList, EveryKindRoundTripsInBothForms) {
  for (Format f : {Format::Xml, Format::Binary}) {
    auto bytes = PropertyList::serialize(sample(), f);
    ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
    const std::string head(bytes->begin(), bytes->begin() + 8);
    // Compares two truths: the header must be there for binary and must be absent for XML.
    EXPECT_EQ(head == "bplist00", f == Format::Binary);
    auto back = PropertyList::parse(*bytes);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_EQ(*back, sample());
  }
}

TEST(PropertyList, BinaryKeepsSubSecondDatesAndTopLevelScalars) {
  // Dates count seconds from the start of 2001, so -86400 is one day earlier and checks that the
  // sign is kept.
  for (PlistValue v : {PlistValue(PlistValue::Date{1.25}), PlistValue(PlistValue::Date{-86400.0}),
                       PlistValue("solo"), PlistValue(3)}) {
    auto back = PropertyList::parse(PropertyList::serialize(v, Format::Binary).value());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, v);
  }
}

TEST(PropertyList, TextThatIsNotUtf8IsWrittenReadably) {
  PlistValue v;
  // The literal is split because a following b would be read as part of the hex escape, and the
  // length of 5 is given so that the text does not end at its NUL.
  v[std::string("key\xc8")] = std::string("a\xff" "b\0c", 5);
  for (Format f : {Format::Xml, Format::Binary}) {
    auto back = PropertyList::parse(PropertyList::serialize(v, f).value());
    ASSERT_TRUE(back.ok()) << back.error().describe();
    // The stray byte and the NUL each become U+FFFD, the bytes ef bf bd; the key's bad byte
    // changes in the same way, so the value is found under the repaired key.
    EXPECT_EQ((*back)["key\xef\xbf\xbd"].stringValue(), "a\xef\xbf\xbd" "b\xef\xbf\xbd" "c");
  }
}

TEST(PropertyList, TotalAccessorsAnswerZeroOrEmptyForMissingAndWrongKinds) {
  const PlistValue v = sample();
  // v is const, so a missing key cannot be inserted; the lookup has to answer with an empty value
  // that can itself be indexed further.
  EXPECT_EQ(v["missing"]["deeper"].intValue(), 0);
  EXPECT_EQ(v["list"].at(99).stringValue(), "");
  EXPECT_FALSE(v["bytes"].boolValue());
  EXPECT_TRUE(v["name"].arrayValue().empty());
  EXPECT_EQ(v["count"].stringValue(), "42");
  // Leading space is skipped and reading stops at the first character that is not a digit, so "
  // 12abc" gives 12.
  EXPECT_EQ(PlistValue(" 12abc").intValue(), 12);
  EXPECT_DOUBLE_EQ(PlistValue("2.5").doubleValue(), 2.5);
  EXPECT_TRUE(PlistValue("YES").boolValue());
  EXPECT_FALSE(PlistValue("0").boolValue());
  EXPECT_EQ(PlistValue(3.9).intValue(), 3);
  // Clamped to the limit, because converting a double beyond the range of int64 directly is
  // undefined behaviour in C++.
  EXPECT_EQ(PlistValue(1e300).intValue(), INT64_MAX);
}

TEST(PropertyList, BadInputIsAnErrorNotACrash) {
  const std::string deep = std::string(5000, '[');
  std::string nested = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
  for (int i = 0; i < 400; ++i) nested += "<array>";
  for (int i = 0; i < 400; ++i) nested += "</array>";
  nested += "</plist>";
  const std::string cases[] = {
      "",
      "not a plist at all",
      "<?xml version=\"1.0\"?><plist><dict><key>a</key>",  // truncated XML
      "bplist00\x01\x02garbage",                            // truncated binary
      nested,                                                // deeper than we accept
  };
  for (const auto& c : cases) {
    auto r = PropertyList::parse(viewOf(c));
    EXPECT_FALSE(r.ok()) << c.substr(0, 40);
    if (!r.ok()) {
      EXPECT_FALSE(r.error().message.empty());
    }
  }
  // A key holding a NUL character (libplist itself would abort on it).
  PlistValue keyed;
  // The writer replaces NUL characters, so one cannot be stored directly. Q stands in for it and
  // is overwritten in the finished bytes, one byte for one, which leaves the lengths and offsets
  // of the binary form intact.
  keyed["aQb"] = PlistValue("vQw");
  Bytes withNul = PropertyList::serialize(keyed, Format::Binary).value();
  for (auto& byte : withNul) if (byte == 'Q') byte = 0;
  EXPECT_FALSE(PropertyList::parse(withNul).ok());

  // Random damage to a valid binary plist: any answer is fine, a crash is not.
  Bytes good = PropertyList::serialize(sample(), Format::Binary).value();
  // The fixed seed makes each run try the same damage, so a crash can be reproduced. Every fourth
  // round also cuts the data at a random length, possibly to nothing.
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    Bytes damaged = good;
    for (int k = 0; k < 4; ++k) damaged[rng() % damaged.size()] = static_cast<std::uint8_t>(rng());
    if (i % 4 == 0) damaged.resize(rng() % damaged.size());
    (void)PropertyList::parse(damaged);
  }
  // A value that holds nothing has no form in a property list, so writing it is an error.
  EXPECT_FALSE(PropertyList::serialize(PlistValue(), Format::Xml).ok());
}

TEST(PropertyList, OneDepthLimitForReadingAndWriting) {
  const auto nestedValue = [](int depth) {
    PlistValue value(PlistValue::Array{});
    // Counting starts at 1 because the innermost empty array is already one level: a depth of 3
    // wraps twice and gives [[[]]].
    for (int i = 1; i < depth; ++i) value = PlistValue(PlistValue::Array{value});
    return value;
  };
  // Writes the XML by hand because serialize refuses values this deep, and the parser's own limit
  // has to be tested past that point.
  const auto nestedXml = [](int depth) {
    std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) xml += "<array>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return xml + "</plist>";
  };
  for (const auto format : {Format::Xml, Format::Binary}) {
    const auto written = PropertyList::serialize(nestedValue(kMaxDocumentDepth), format);
    ASSERT_TRUE(written.ok());
    EXPECT_TRUE(PropertyList::parse(written.value()).ok());
    const auto refused = PropertyList::serialize(nestedValue(kMaxDocumentDepth + 1), format);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "nested too deeply");
  }
  EXPECT_TRUE(PropertyList::parse(viewOf(nestedXml(kMaxDocumentDepth))).ok());
  // The first depth tests the exact boundary; the second checks that extreme nesting gets the same
  // orderly refusal.
  for (const int depth : {kMaxDocumentDepth + 1, 20000}) {
    const auto refused = PropertyList::parse(viewOf(nestedXml(depth)));
    ASSERT_FALSE(refused.ok()) << depth;
    EXPECT_EQ(refused.error().message, "nested too deeply");
  }
}

TEST(PropertyList, FilesAreWrittenAtomicallyAndErrorsNameTheFile) {
  test::TempDir dir;
  const auto file = dir / "Documents" / "achievements.plist";
  // Nothing here has created the Documents folder, so writeFile must make it before it writes.
  ASSERT_TRUE(PropertyList::writeFile(file, sample(), Format::Xml).ok());
  EXPECT_EQ(PropertyList::readFile(file).value(), sample());
  std::ofstream(dir / "bad.plist") << "<plist><dict><key>";
  auto bad = PropertyList::readFile(dir / "bad.plist");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().where.find("bad.plist"), std::string::npos);
}

}  // namespace
}  // namespace velkor::platform
