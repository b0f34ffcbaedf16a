/*
 * Covers three small system services: pasteboards kept as files, an analytics log with one JSON
 * object per line, and facts drawn from locale strings. The pasteboard and the log are checked
 * through the disk, by opening a second object or by reading the file back. The locale helpers are
 * static functions from text to text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/foundation/Clock.hpp"
#include "platform/system/DeviceFacts.hpp"
#include "platform/system/JsonLinesAnalyticsServiceClient.hpp"
#include "platform/system/Pasteboard.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

TEST(Pasteboard, NamedPasteboardsAreFilesThatReadingNeverCreates) {
  test::TempDir dir;
  Pasteboard board(dir / "Pasteboards");
  EXPECT_FALSE(board.string("fb_app_attribution"));
  // A lookup that finds nothing must leave no folder behind; setString() is what creates it.
  EXPECT_FALSE(std::filesystem::exists(dir / "Pasteboards"));
  ASSERT_TRUE(board.setString("fb_app_attribution", "a=1&b=two\n"));
  EXPECT_EQ(board.string("fb_app_attribution"), "a=1&b=two\n");
  EXPECT_EQ(Pasteboard(dir / "Pasteboards").string("fb_app_attribution"), "a=1&b=two\n") << "another program sees it";
  EXPECT_TRUE(board.remove("fb_app_attribution"));
  EXPECT_FALSE(board.string("fb_app_attribution"));
}

TEST(Pasteboard, NoNameLeavesItsFolder) {
  test::TempDir dir;
  Pasteboard board(dir / "Pasteboards");
  for (const std::string name : {"../escape", "..", ".", "a/b", "", "/etc/passwd"}) {
    ASSERT_TRUE(board.setString(name, "x")) << name;
    // Names with slashes or dots still map to a file directly inside the folder, so none of them
    // can climb out of it.
    EXPECT_EQ(board.fileFor(name).parent_path(), dir / "Pasteboards") << name;
    EXPECT_EQ(board.string(name), "x") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
  // If a slash became %2F while a percent sign was left alone, these two names would share one
  // file.
  EXPECT_NE(board.fileFor("a/b"), board.fileFor("a%2Fb")) << "escaping keeps names apart";
}

TEST(JsonLinesAnalyticsServiceClient, EachCallIsOneLineAndTheKeyIsNotWritten) {
  test::TempDir dir;
  ManualClock clock(100.0);
  {
    // The "log" folder doesn't exist yet, so the client has to make it. The scope ends the client
    // before the file is read.
    JsonLinesAnalyticsServiceClient client(dir / "log" / "service.jsonl", clock);
    client.startSession("secret-key-123");
    client.logEvent("Plain");
    client.logEvent("With \"quote\"\nline", {{"n", 2}, {"t", "x"}});
  }
  std::ifstream in(dir / "log" / "service.jsonl");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("secret-key-123"), std::string::npos);
  std::vector<nlohmann::json> lines;
  std::istringstream rows(text);
  // The third event name contains a line break. Written raw, it would split the entry in two and
  // parse() would throw on the first half.
  for (std::string line; std::getline(rows, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].at("call"), "startSession");
  // Twelve characters are enough to tell keys apart in a log; a whole SHA-256 in hex has 64.
  EXPECT_EQ(lines[0].at("key_sha256").get<std::string>().size(), 12u);
  EXPECT_EQ(lines[1].at("event"), "Plain");
  // An event logged without parameters has no such member at all, not an empty one.
  EXPECT_FALSE(lines[1].contains("parameters"));
  EXPECT_EQ(lines[2].at("event"), "With \"quote\"\nline");
  EXPECT_EQ(lines[2].at("parameters"), (nlohmann::json{{"n", 2}, {"t", "x"}}));
  // The clock's 100.0 is written with the reference date offset added.
  EXPECT_EQ(lines[2].at("time"), 100.0 + kReferenceDateUnixOffset);
}

TEST(DeviceFacts, LocaleParts) {
  EXPECT_EQ(DeviceFacts::languageOf("pt_BR.UTF-8"), "pt");
  EXPECT_EQ(DeviceFacts::countryOf("pt_BR.UTF-8@euro"), "BR");
  // The country is the part after the underscore, up to a dot or an @. "C" has no underscore and
  // so gives no country.
  EXPECT_EQ(DeviceFacts::countryOf("C"), "");
  EXPECT_EQ(DeviceFacts::languageName("pt"), "Portuguese");
  EXPECT_EQ(DeviceFacts::countryNameOf("US"), "United States");
  // A code with no known name is returned as it is, so the caller always has something to show.
  EXPECT_EQ(DeviceFacts::countryNameOf("XQ"), "XQ");
  // The amount depends on the machine, so the test asks for no more than a positive number.
  EXPECT_GT(DeviceFacts::availableMemory(), 0);
}

}  // namespace
}  // namespace velkor::platform
