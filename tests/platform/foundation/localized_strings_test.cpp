/*
 * Checks that a lookup falls back from the loaded strings file to the caller's default and then to
 * the key itself, and that malformed text is refused as a whole, with the line at fault named in
 * the error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/foundation/LocalizedStrings.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

TEST(LocalizedStrings, EnglishDefaultsUnlessAStringsFileOverrides) {
  test::TempDir dir;
  std::ofstream(dir / "pt.strings") << "/* menu */\n"
                                       "\"Touch to start\" = \"Toque para começar\";\n"
                                       "// a comment line\n"
                                       "\"quote\" = \"a \\\"b\\\"\\n\\u00e9\";\n";
  auto strings = LocalizedStrings::fromFile(dir / "pt.strings");
  ASSERT_TRUE(strings.ok()) << strings.error().describe();
  EXPECT_EQ(strings->text("Touch to start"), "Toque para começar");
  EXPECT_EQ(strings->text("quote"), "a \"b\"\n\xc3\xa9");
  EXPECT_EQ(strings->text("NO_CONNECTION", "No connection"), "No connection");
  EXPECT_EQ(strings->text("Retry"), "Retry");
  EXPECT_EQ(LocalizedStrings().text("Retry", "Try again"), "Try again");
}

TEST(LocalizedStrings, ADamagedFileIsAnErrorWithItsLine) {
  const char* cases[] = {"\"a\" = \"b\"", "\"a\" \"b\";", "\"a\" = b;", "/* open", "\"a\" = \"b\\u12\";",
                         "\"unterminated = \"x\";"};
  for (const char* c : cases) {
    auto r = LocalizedStrings::parse(c);
    EXPECT_FALSE(r.ok()) << c;
  }
  auto r = LocalizedStrings::parse("\"a\" = \"b\";\n\n\"c\" = ;");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().where, "strings file line 3");
}

}  // namespace
}  // namespace velkor::platform
