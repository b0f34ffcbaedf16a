// The new-game link and its short form through our link shortener: escaping, the retries of a
// failing shortener, the short link kept for next time, and the long link alone when none is set.
#include <gtest/gtest.h>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/httpclient/AsyncronousConnection.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/net/UrlCache.hpp"
#include "servers/LinkShortenerServer.hpp"
#include "support/TempDir.hpp"

using namespace velkor;

namespace {

// Sends the new-game link through the manager, the HTTP channel and a shortener listening on this
// machine, all turned by one run loop. A call to tryToSetLinkToDelegate may answer the screen at
// once or only after the loop has been pumped, so the tests settle first and look at the recorded
// links afterwards. The screen keeps its answers in order of arrival, which shows when a long link
// came before a short one. The shortener's request count grows through a whole test and is never
// reset.
struct Screen final : GameLevelManagerGetLinkDelegate {
  void setLink(const std::string& longLink, const std::optional<std::string>& shortLink) override {
    links.emplace_back(longLink, shortLink);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> links;
};

class NewGameLink : public testing::Test {
 protected:
  // The members are already built here; the manager holds a pointer to the settings, so the host
  // stored now is what it finds later. The user b12, Ann decides the long link the tests expect.
  NewGameLink() {
    shortener.start();
    settings.set("link_shortener_host", shortener.host());
    levels.setCurrentUser(std::make_shared<User>("b12", "Ann"));
  }
  GameLevelManager::Environment environment() {
    GameLevelManager::Environment e;
    e.configuration = &configuration;
    e.connection = &channel;
    e.mainQueue = &loop.queue();
    e.settings = &settings;
    return e;
  }
  MultiplayerConfiguration::Environment configurationEnvironment() {
    MultiplayerConfiguration::Environment e;
    e.documents = dir.path();
    e.channel = &channel;
    e.loop = &loop;
    return e;
  }
  /// Pumps until the channel has nothing left to do and the shortener saw `requests` POSTs.
  bool settle(std::size_t requests) {
    // The count alone would be too early, since the last request can be seen before its answer is
    // handled, so the channel must have let go of its connection too. The count must match
    // exactly: one POST too many makes this false.
    const bool settled =
        loop.runUntil([&] { return shortener.requests().size() == requests && !channel.connection(); }, 600);
    loop.pump();
    return settled;
  }

  // Declaration order matters: the loop takes the clock, the channel takes the session and the
  // loop, and both environments take the addresses of members above them. Moving one below its
  // user would hand over something not yet built.
  test::TempDir dir;
  test::LinkShortenerServer shortener;
  platform::ServiceSettings settings;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::RunLoop loop{clock};
  platform::HttpSession session{std::make_shared<platform::UrlCache>(0, 0, "")};
  AsyncronousConnection channel{session, loop};
  MultiplayerConfiguration configuration{configurationEnvironment()};
  GameLevelManager levels{environment()};
  Screen screen;
};

}  // namespace

TEST(NewGameLinkText, IdAndNameArePercentEncodedAndReadBackWhole) {
  // The name holds a space, an ampersand, an equals sign, quotes and a backslash. Left unescaped,
  // its "&id=1" would read back as a second id field and cut the name short.
  const std::string link = GameLevelManager::newGameLink("b12", "Ann B.&id=1 \"q\\\"");
  EXPECT_EQ(link, "velkor://newgame?id=b12&name=Ann%20B.%26id%3D1%20%22q%5C%22");
  const auto fields = MultiplayerUtils::parseQueryString(link.substr(link.find('?') + 1));
  EXPECT_EQ(fields.at("id"), "b12");
  EXPECT_EQ(fields.at("name"), "Ann B.&id=1 \"q\\\"");
}

TEST_F(NewGameLink, AShortenerWithoutLocationIsAskedSixTimesAndTheScreenKeepsTheLongLink) {
  shortener.fail(test::LinkShortenerServer::Failure::NoLocation, 6);
  levels.tryToSetLinkToDelegate(&screen);
  ASSERT_TRUE(settle(6));
  // Extra turns of the loop give a seventh try the chance to show itself before the count is
  // checked again.
  for (int i = 0; i < 5; ++i) loop.pump();
  EXPECT_EQ(shortener.requests().size(), 6u) << "nothing after the sixth failure";
  const std::string longLink = "velkor://newgame?id=b12&name=Ann";
  // Six failures give one delivery, so the retries do not repeat the long link to the screen.
  ASSERT_EQ(screen.links.size(), 1u);
  EXPECT_EQ(screen.links[0].first, longLink);
  EXPECT_EQ(screen.links[0].second, std::nullopt);
  EXPECT_EQ(shortener.requests()[0], longLink);

  // A good answer: the short link reaches the screen and is kept for the next opening.
  levels.tryToSetLinkToDelegate(&screen);
  // The count is cumulative: six failed requests and this good one make 7.
  ASSERT_TRUE(settle(7));
  ASSERT_EQ(screen.links.size(), 2u);
  ASSERT_TRUE(screen.links[1].second);
  const std::string shortLink = *screen.links[1].second;
  EXPECT_EQ(shortLink, "http://127.0.0.1:" + std::to_string(shortener.port()) + "/s/v1");
  EXPECT_EQ(shortener.longLinkOf("v1"), longLink);
  EXPECT_EQ(configuration.shortLinkList().at(longLink), shortLink);
  Screen again;
  levels.tryToSetLinkToDelegate(&again);
  ASSERT_EQ(again.links.size(), 1u) << "a known short link is given at once";
  EXPECT_EQ(again.links[0].second, shortLink);
  // The kept short link was given before the loop turned, yet an eighth request still goes out
  // behind it.
  ASSERT_TRUE(settle(8));
}

TEST_F(NewGameLink, ABodyTooShortIsAFailureAndNoShortenerGivesTheLongLinkAtOnce) {
  shortener.fail(test::LinkShortenerServer::Failure::ShortBody, 1);
  levels.tryToSetLinkToDelegate(&screen);
  // Request 1 fails and request 2 succeeds. The first failure already gives the screen the long
  // link alone, and the retry then adds a second delivery with the short link.
  ASSERT_TRUE(settle(2));
  ASSERT_EQ(screen.links.size(), 2u);
  EXPECT_EQ(screen.links[0].second, std::nullopt);
  EXPECT_TRUE(screen.links[1].second);

  settings.set("link_shortener_host", "");
  Screen offline;
  const auto before = shortener.requests().size();
  // A new user makes a new long link. The one for b12 already has a short link kept from above,
  // which could be given in place of the plain long link.
  levels.setCurrentUser(std::make_shared<User>("b99", "Zed"));
  levels.tryToSetLinkToDelegate(&offline);
  ASSERT_EQ(offline.links.size(), 1u);
  EXPECT_EQ(offline.links[0], (std::pair<std::string, std::optional<std::string>>{"velkor://newgame?id=b99&name=Zed", std::nullopt}));
  for (int i = 0; i < 5; ++i) loop.pump();
  EXPECT_EQ(shortener.requests().size(), before);
}
