/*
 * Runs LevelEditorClient against a LevelServer that the test starts itself, and compares the code,
 * message and data of the answers. A Fixture starts a server and points a client at it; tests then
 * publish levels, choose how the server answers and make a request. Level downloads return their
 * answer directly, while the featured list answers through one of two callbacks, which the helper
 * featured() turns back into a return value. Request counts on the server show when the client
 * refused to send anything. The last test needs no server and parses list text directly.
 */
#include "servers/LevelServer.hpp"
#include "userlevels/LevelEditorClient.hpp"

#include <gtest/gtest.h>

#include <future>

#include "platform/net/HttpSession.hpp"

namespace velkor {
namespace {

using test::LevelServer;

// The size matters here, not the content: downloads are checked by byte count alone, and 56 can't
// be mistaken for the 0 of an empty body.
const std::vector<std::uint8_t> kLevel(56, 0x41);

// Member order carries the setup. The client is built last, from a started server and a
// constructed session, and destruction in reverse order takes it away before either of them.
struct Fixture {
  LevelServer server;
  platform::HttpSession session;
  LevelEditorClient client;
  Fixture() : client(started(server), LevelServer::kDefaultSalt, session) {}
  // Start comes before host() is read, and returning the host lets both happen inside the client's
  // initializer.
  static std::string started(LevelServer& server) {
    server.start();
    return server.host();
  }
};

// The callback that ran and the response it had, once the list request has answered.
std::pair<bool, GetFeaturedLevelsResponse> featured(const LevelEditorClient& client) {
  // The callbacks capture this local by reference, so the function must not return before one has
  // run. It relies on exactly one call: with none, get() would block for good, and a second
  // set_value on the same promise throws.
  std::promise<std::pair<bool, GetFeaturedLevelsResponse>> answer;
  client.getFeaturedLevelsForTodayOnSucess(
      [&](const GetFeaturedLevelsResponse& r) { answer.set_value({true, r}); },
      [&](const GetFeaturedLevelsResponse& r) { answer.set_value({false, r}); });
  return answer.get_future().get();
}

TEST(LevelEditorClient, LevelIdsAreTheUpperCaseDigestOfSaltAndCodeAsTyped) {
  // Two codes that differ in letter case alone must give different ids, so the code may not be
  // normalised before hashing.
  EXPECT_EQ(LevelEditorClient::getLevelIdWithCode(LevelServer::kDefaultSalt, "ABCDEF"),
            "77A03B246768798E683F9DE99B97BAB5");
  EXPECT_EQ(LevelEditorClient::getLevelIdWithCode(LevelServer::kDefaultSalt, "abcdef"),
            "451A2A038245F6F4BC9343CAABE1B712");
  // The plain hash is lower-case hex; the upper case belongs to level ids.
  EXPECT_EQ(LevelEditorClient::md5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  LevelServer server;
  // The server must derive the same id as the client, or levels published by code in the other
  // tests would be stored where the client doesn't look. No start is needed for this.
  EXPECT_EQ(server.idOfCode("ABCDEF"), "77A03B246768798E683F9DE99B97BAB5");
}

TEST(LevelEditorClient, LevelDownloadsByTheServersAnswer) {
  // A null message means that none is expected. The byte count is compared just when data came
  // back.
  struct Case {
    const char* name;
    LevelServer::Mode mode;
    bool stored;
    int code;
    const char* message;
    std::size_t bytes;
  };
  // An empty 200 is a success that carries zero bytes. A level that was not published gives 403
  // and its own message, while 404 and 500 keep their status but share a general one.
  const Case cases[] = {
      {"stored", LevelServer::Mode::Normal, true, 200, nullptr, kLevel.size()},
      {"empty 200", LevelServer::Mode::EmptyBody, true, 200, nullptr, 0},
      {"missing", LevelServer::Mode::Normal, false, 403, "The level doesn't exist", 0},
      {"404", LevelServer::Mode::NotFound, true, 404, "Error fetching the level", 0},
      {"500", LevelServer::Mode::ServerError, true, 500, "Error fetching the level", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    if (c.stored) f.server.publish("ABCDEF", kLevel, "A level");
    f.server.setMode(c.mode);
    const GetLevelDataResponse r = f.client.getLevelDataWithCode("ABCDEF");
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.message.value_or(""), c.message ? c.message : "");
    // Presence is tested apart from size, so the empty 200 must hold an empty buffer and not lack
    // one.
    EXPECT_EQ(r.data.has_value(), c.code == 200);
    if (r.data) {
      EXPECT_EQ(r.data->size(), c.bytes);
    }
  }
  // The case of the code matters: the lower-case code is another level.
  Fixture f;
  f.server.publish("ABCDEF", kLevel, "A level");
  EXPECT_EQ(f.client.getLevelDataWithCode("abcdef").code, 403);
}

TEST(LevelEditorClient, RefusedTransfersAndForeignIdsFailWithCodeZero) {
  Fixture f;
  // The server really has something under this id, so a failure below can't be put down to a
  // missing level.
  f.server.putLevel("../secret", kLevel);
  // Besides a path and an empty id, the list has a 31-digit id and one of 32 characters whose
  // last, G, is no hex digit.
  for (const char* id : {"../secret", "", "77A03B246768798E683F9DE99B97BAB", "775O3NC3XEK57Z7QKT86741PO1C4T48B"}) {
    const GetLevelDataResponse r = f.client.getLevelDataWithId(id);
    EXPECT_EQ(r.code, 0) << id;
    EXPECT_EQ(r.message.value_or(""), "Error fetching the level");
  }
  // Zero requests shows that the ids were turned down before any transfer.
  EXPECT_EQ(f.server.levelRequests(), 0);

  // The port is read while the server runs and used after it stops, which gives an address where
  // this server no longer answers. Code 0 then means that no HTTP status was received.
  const int port = f.server.port();
  f.server.stop();
  LevelEditorClient closed("http://127.0.0.1:" + std::to_string(port) + "/levels", LevelServer::kDefaultSalt, f.session);
  EXPECT_EQ(closed.getLevelDataWithCode("ABCDEF").code, 0);
}

TEST(LevelEditorClient, AnEmptyEndpointSendsNothing) {
  Fixture f;
  f.server.publish("ABCDEF", kLevel, "A level");
  LevelEditorClient off("", LevelServer::kDefaultSalt, f.session);
  EXPECT_EQ(off.getLevelDataWithCode("ABCDEF").code, 0);
  // Even with nothing sent, the failure callback has to run, since featured() waits for it.
  const auto [succeeded, list] = featured(off);
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(list.message.value_or(""), "Error fetching the level list");
  EXPECT_EQ(f.server.levelRequests() + f.server.listRequests(), 0);
}

TEST(LevelEditorClient, TheFeaturedListByTheServersAnswer) {
  struct Case {
    const char* name;
    LevelServer::Mode mode;
    bool succeeds;
    const char* message;
    std::size_t levels;  // entries of a successful list; npos: no list
  };
  // Marks the row whose request succeeds but whose body holds no readable list; no real entry
  // count gets this large.
  constexpr std::size_t kNoList = std::string::npos;
  // A body that isn't JSON still counts as success, and the list then reads as missing, whereas an
  // empty body is a failure with its own message. Failures here report code 0 even for 404 and
  // 500, unlike level downloads, which keep the status.
  const Case cases[] = {
      {"two levels", LevelServer::Mode::Normal, true, nullptr, 2},
      {"not JSON", LevelServer::Mode::NotJson, true, nullptr, kNoList},
      {"empty", LevelServer::Mode::EmptyBody, false, "Error in the level list data", 0},
      {"500", LevelServer::Mode::ServerError, false, "Error fetching the level list", 0},
      {"404", LevelServer::Mode::NotFound, false, "Error fetching the level list", 0},
      {"slow", LevelServer::Mode::Slow, false, "Timeout fetching the level list", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    // The returned id is kept because both the first entry's id and its thumbnail address are
    // checked against it.
    const std::string first = f.server.publish("ABCDEF", kLevel, "First");
    f.server.publish("GHIJKL", kLevel, "Second");
    f.server.setMode(c.mode);
    const auto [succeeded, r] = featured(f.client);
    EXPECT_EQ(succeeded, c.succeeds);
    EXPECT_EQ(r.code, c.succeeds ? 200 : 0);
    EXPECT_EQ(r.message.value_or(""), c.message ? c.message : "");
    if (!c.succeeds) continue;
    if (c.levels == kNoList) {
      EXPECT_TRUE(r.getFeaturedLevels().isMissing());
      continue;
    }
    const platform::Json levels = r.getFeaturedLevels()["levels"];
    // Stops the test on a wrong count, before entries are read by index.
    ASSERT_EQ(levels.size(), c.levels);
    EXPECT_EQ(levels.at(0)["id"].stringValue(), first);
    EXPECT_EQ(levels.at(0)["title"].stringValue(), "First");
    EXPECT_EQ(levels.at(0)["thumb_url"].stringValue(), f.server.thumbnailHost() + "/thumbs/" + first + ".jpg");
  }
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST(LevelEditorClient, FeaturedEntriesWithoutAServerIdAreLeftOut) {
  // Of three entries one survives: the first has a path for an id and the last is a number, not an
  // object. The middle one has 32 hex digits. A bad entry is skipped without losing the rest of
  // the list.
  const GetFeaturedLevelsResponse r(
      R"({"levels": [{"id": "../../tracks/secret", "title": "x"}, {"id": "BF3A4AC4D7D74E0B7D5CFEA59D5E93BD",
          "title": "Ramp Up", "thumb_url": "http://127.0.0.1:1/thumbs/BF3A4AC4D7D74E0B7D5CFEA59D5E93BD.jpg"}, 7]})");
  const auto levels = GetFeaturedLevelsResponse::levelsOf(r.getFeaturedLevels());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].title, "Ramp Up");
  // A top-level array has no "levels" member, and that gives an empty result.
  EXPECT_TRUE(GetFeaturedLevelsResponse::levelsOf(GetFeaturedLevelsResponse("[1, 2]").getFeaturedLevels()).empty());
}

}  // namespace
}  // namespace velkor
