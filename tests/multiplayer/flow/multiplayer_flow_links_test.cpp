// New-game links in the multiplayer flow: each is opened half a second after it arrives; one with
// an opponent id becomes a new game waiting for the flow's screens, one without is answered with a
// warning over the screen in front.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Window.hpp"

namespace velkor {
namespace {

TEST(MultiplayerFlowLinks, ALinkOpensHalfASecondLaterAsANewGameOrAWarning) {
  auto window = platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 568, 320));
  auto front = std::make_shared<platform::ui::ViewController>();
  window->setRootViewController(front);

  struct Case {
    const char* url;
    std::string id;  // empty: the warning
    std::string name;
  };
  const Case cases[] = {
      {"velkor://newgame?id=1234&name=Ana%20Maria", "1234", "Ana Maria"},
      {"Velkor://newgame?name=Bia&id=a%26b%3Dc#end", "a&b=c", "Bia"},
      {"velkor://newgame?id=42", "42", ""},
      {"velkor://newgame?name=Ana", "", ""},
      {"velkor://newgame?id=", "", ""},
      {"velkor://newgame", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    if (front->presentedViewController()) front->dismissViewController(false);
    MultiplayerFlowManager flow;
    std::vector<std::pair<double, std::function<void()>>> later;
    flow.setLinkHooks({.runLater = [&later](double s, std::function<void()> b) { later.emplace_back(s, std::move(b)); },
                       .topViewController = [&front] { return front.get(); }});
    flow.handleUrl(c.url);
    EXPECT_EQ(flow.handledUrls(), std::vector<std::string>{c.url});
    ASSERT_EQ(later.size(), 1u);
    EXPECT_DOUBLE_EQ(later.front().first, MultiplayerFlowManager::kNewGameLinkDelay);
    EXPECT_TRUE(flow.newGamesRequested().empty()) << "nothing before the delay";
    later.front().second();

    auto* alert = dynamic_cast<platform::ui::AlertController*>(front->presentedViewController());
    if (c.id.empty()) {
      EXPECT_TRUE(flow.newGamesRequested().empty());
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->title() + " / " + alert->message(),
                "Invalid new game / Sorry but it was not possible to start the new game");
    } else {
      EXPECT_EQ(alert, nullptr);
      ASSERT_EQ(flow.newGamesRequested().size(), 1u);
      EXPECT_EQ(flow.newGamesRequested().front().opponentId, c.id);
      EXPECT_EQ(flow.newGamesRequested().front().opponentName, c.name);
    }
  }
}

}  // namespace
}  // namespace velkor
