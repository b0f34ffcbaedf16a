// The duel result panel's share button through the real wall-post dialogs: the sheet over the race
// screen shows the score, Send puts the post on the Graph server's wall of the opponent (read
// back from it) and hides the button, Cancel leaves it.
#include <gtest/gtest.h>

#include "RaceScreenPopupSupport.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"
#include "social/DVXFacebookDialogHelper.hpp"
#include "social/FacebookTestWorld.hpp"
#include "support/MultiplayerGames.hpp"

namespace velkor::test {
namespace {

platform::ui::AlertController* sheet(platform::ui::Window& window) {
  return dynamic_cast<platform::ui::AlertController*>(window.topViewController());
}

// Animation steps for the game's window, where the sheet comes and goes.
void settle(RaceScreenTest& t, platform::ui::Window& window) {
  for (int i = 0; i < 40; ++i) {
    t.ui.step(0.05);
    window.frame(t.ui.clock->monotonic());
  }
}

bool press(RaceScreenTest& t, platform::ui::Window& window, const std::string& title) {
  auto* a = sheet(window);
  if (!a) return false;
  for (const auto& b : a->buttons()) {
    if (b->currentTitle() != title) continue;
    b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    settle(t, window);
    return true;
  }
  return false;
}

TEST(RaceScreenWallPost, TheShareButtonPostsTheScoreOnTheOpponentsWall) {
  FacebookTestWorld world;
  world.logIn();
  OrbFacebookManager::Collaborators c;
  c.session = world.session.get();
  c.loop = &world.loop;
  c.notifications = &world.notifications;
  c.facebookAppId = [] { return std::string("123"); };
  c.paidEdition = [] { return false; };
  c.dialogs = DVXFacebookDialogHelper::presenterOver(*world.client);
  OrbFacebookManager facebook(c);
  OrbFacebookDialogManager::Collaborators d;
  d.facebook = &facebook;
  d.flag = [](const std::string&) { return true; };
  d.text = [](const std::string& name) {
    return name == "captionAtPostToOpponentWall" ? std::string("%@ just defeated %@ in Velkor.")
                                                 : std::string("Download the free app and let's race.");
  };
  OrbFacebookDialogManager wallPosts(d);

  // The sheet goes over whatever the game's window shows: the race screen moves onto it. The
  // application is made first, so that the test's animator stays the current one.
  platform::ui::Window& window = platform::ui::Application::shared().keyWindow();
  PopupTest t({}, &wallPosts);
  t.base.ui.window->setRootViewController(nullptr);
  window.setRootViewController(t.screen);
  settle(t.base, window);
  GameLevelManager& levels = GameLevelManager::sharedGameLevelManager();
  levels.setCurrentUser(std::make_shared<User>("100001", "Ann"));
  levels.setCurrentGame(makeGame({.state = 0, .otherId = "100002", .otherName = "Bob", .myWins = 5, .otherWins = 3}));
  struct Reset {
    platform::ui::Window& window;
    ~Reset() {
      window.setRootViewController(nullptr);
      GameLevelManager::sharedGameLevelManager().setCurrentUser(nullptr);
      GameLevelManager::sharedGameLevelManager().setCurrentGame(nullptr);
    }
  } reset{window};

  auto share = [&] {
    t.screen->shareButton->setHidden(false);
    t.screen->shareButton->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    EXPECT_TRUE(world.pumpUntil([&] {
      settle(t.base, window);
      return sheet(window) != nullptr;
    }));
  };

  share();
  ASSERT_NE(sheet(window), nullptr);
  EXPECT_NE(sheet(window)->message().find("Overall score: Ann - 5  x  Bob - 3. Download the free app and let's race."),
            std::string::npos)
      << sheet(window)->message();
  ASSERT_TRUE(press(t.base, window, "Cancel"));
  world.loop.runUntil([] { return false; }, 0.5);
  settle(t.base, window);
  EXPECT_FALSE(t.screen->shareButton->isHidden()) << "cancelled: nothing posted, the button stays";
  EXPECT_EQ(sheet(window), nullptr) << "a cancel is no error";

  share();
  ASSERT_TRUE(press(t.base, window, "Send"));
  EXPECT_TRUE(world.pumpUntil([&] {
    settle(t.base, window);
    return t.screen->shareButton->isHidden();
  })) << "posted: the result is shared once";

  bool read = false;
  platform::Json wall;
  world.client->startGraphRequest("100002/feed", {}, "GET", [&](const platform::Json& r, const auto&) {
    wall = r;
    read = true;
  });
  ASSERT_TRUE(world.pumpUntil([&] { return read; }));
  const auto posts = nlohmann::json::parse(wall.dump())["data"];
  ASSERT_EQ(posts.size(), 1u) << wall.dump();
  EXPECT_EQ(posts[0]["caption"], "Ann just defeated Bob in Velkor.");
}

}  // namespace
}  // namespace velkor::test
