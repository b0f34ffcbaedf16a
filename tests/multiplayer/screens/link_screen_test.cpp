// The new-game link screen over its interface file: the short link taking the long one's place and
// copied, the waiting state of an empty link, the guest without a wall post, a friend's link
// checked and opened where it belongs, and the mail and message sheets keeping only what is sent.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/ui/UITestSupport.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/screens/LinkToCreateGameViewController.hpp"
#include "multiplayer/screens/MultiplayerScreens.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/system/Pasteboard.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::ui::ViewController;

constexpr const char* kLong = "velkor://newgame?id=me&name=Me";
constexpr const char* kShort = "http://127.0.0.1:8439/abc";

// The fixture puts the link screen over a bare front controller, in a window driven by hand.
// Whatever the screen wants opened is recorded in `opened` instead of leaving the test.
class LinkScreen : public testing::Test {
 protected:
  LinkScreen() {
    registerMultiplayerScreens();
    ui.window->setRootViewController(front);
    // Work the flow would run later is dropped here, so no delayed step can change the screen
    // between two checks. The top controller is looked up at each call because alerts come and go.
    flow.setLinkHooks({.runLater = [](double, std::function<void()>) {},
                       .topViewController = [this] { return ui.window->topViewController(); }});
    LinkToCreateGameViewController::Collaborators c;
    c.flow = &flow;
    c.guests = &guests;
    c.configuration = &configuration;
    c.composers = &composers;
    c.pasteboard = &pasteboard;
    c.productPageUrl = [] { return std::string("https://example.org/velkor"); };
    // Both openers write to one list under different prefixes, so a single comparison shows which
    // opener a link went to and in what order.
    c.openGameLink = [this](const std::string& url) { opened.push_back("game " + url); };
    c.openURL = [this](const std::string& url) { opened.push_back("system " + url); };
    screen = std::make_shared<LinkToCreateGameViewController>(c);
    // The screen is not presented. Its view is added to the front controller's view, and the
    // parent is set by hand to match.
    screen->setParentController(front.get());
    front->view().addSubview(screen->view().shared_from_this());
    screen->setUserName("Me", "me");
  }
  // An alert still up keeps itself through its own buttons' actions: answer it as a player would.
  ~LinkScreen() override {
    // Each round presses the first button of the alert on top and gives it half a second to close.
    // The limit of five ends the loop if alerts keep coming.
    for (int i = 0; i < 5 && alert() && !alert()->buttons().empty(); ++i) {
      alert()->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
      ui.step(0.5);
    }
    ui.window->setRootViewController(nullptr);
  }
  // Gives null when the top controller is not an alert, so the tests use it both to ask whether
  // one is up and to reach it.
  platform::ui::AlertController* alert() const {
    return dynamic_cast<platform::ui::AlertController*>(ui.window->topViewController());
  }
  // The order is copy, mail, text message, Facebook. The expected lists below depend on it.
  std::vector<bool> sharingEnabled() const {
    return {screen->btnCopy->isEnabled(), screen->btnEmail->isEnabled(), screen->btnSMS->isEnabled(),
            screen->btnFacebook->isEnabled()};
  }

  // Members are built in this order and destroyed in reverse. `ui` comes first because the
  // configuration and the composers take its clock, and the screen comes last because it holds
  // pointers to most of the others.
  test::UITest ui;
  test::TempDir dir;
  std::shared_ptr<ViewController> front = std::make_shared<ViewController>();
  MultiplayerConfiguration configuration{{.documents = {},
                                          .channel = nullptr,
                                          .loop = nullptr,
                                          .address = std::string(),
                                          .clock = ui.clock,
                                          .random = nullptr,
                                          .achievementPending = [](const std::string&) { return true; }}};
  GuestManager guests{{.documents = dir.path(), .deviceIdentifier = [] { return std::optional<std::string>("device-1"); },
                       .gameCenterAlias = [] { return std::optional<std::string>(); }}};
  MultiplayerFlowManager flow{{.games = nullptr,
                               .facebook = nullptr,
                               .configuration = &configuration,
                               .guests = &guests,
                               .random = nullptr,
                               .guestMove = nullptr,
                               .removeCachedGifts = [] {},
                               .makeFriendPicker = {}}};
  platform::Composers composers{dir / "Outbox.plist", ui.clock};
  platform::Pasteboard pasteboard{dir / "pasteboard"};
  std::vector<std::string> opened;
  std::shared_ptr<LinkToCreateGameViewController> screen;
};

TEST_F(LinkScreen, AShortLinkTakesTheLongOnesPlaceAndCopyGivesIt) {
  EXPECT_FALSE(screen->viewLoading->isHidden()) << "waiting for the link";
  // With no short link given, the long one is shown and all four ways of sharing are switched on.
  screen->setLink(kLong, std::nullopt);
  EXPECT_EQ(screen->lblLink->text(), kLong);
  EXPECT_EQ(sharingEnabled(), (std::vector<bool>{true, true, true, true}));
  screen->setLink(kLong, kShort);
  EXPECT_EQ(screen->lblLink->text(), kShort);
  // An empty string differs from `nullopt` in type but must not wipe the short link either: the
  // value set two steps before is still returned.
  screen->setLink(kLong, "");
  EXPECT_EQ(screen->getLink(), kShort) << "a blank short link leaves the earlier one";
  screen->copyLink();
  // Read back under the screen's own pasteboard name, which shows that copying takes the short
  // link and not the long one.
  EXPECT_EQ(pasteboard.string(LinkToCreateGameViewController::kPasteboardName), kShort);
  EXPECT_TRUE(screen->viewLoading->isHidden());
}

TEST_F(LinkScreen, AnEmptyLinkKeepsTheScreenWaitingWithTheSharingOffAndAGuestCannotPost) {
  // Two spaces count as no link at all, so the check has to look past blanks and not just at the
  // length.
  screen->setLink("  ", std::nullopt);
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Couldn't get link!");
  EXPECT_FALSE(screen->viewLoading->isHidden());
  EXPECT_TRUE(screen->viewWithLink->isHidden());
  EXPECT_EQ(sharingEnabled(), (std::vector<bool>{false, false, false, false}));
  // The alert is answered before the next part, so that the later checks run with the link screen
  // uncovered.
  alert()->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);

  // The guest logs in before the link is set again, and the sharing buttons then come out as
  // {true, true, true, false}: only the wall post is withheld.
  ASSERT_TRUE(guests.logIn());
  screen->setLink(kLong, std::nullopt);
  EXPECT_EQ(sharingEnabled(), (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(screen->lblUserName->isHidden());
  EXPECT_TRUE(screen->tfdUserName->isHidden());
}

TEST_F(LinkScreen, AFriendsLinkIsOpenedOnlyAsAWebOrGameLink) {
  const struct {
    std::string text;
    std::optional<std::string> opens;
  } cases[] = {{"abc", std::nullopt},
               {"example.org/abcdefgh", "http://example.org/abcdefgh"},
               {"VELKOR://NEWGAME?id=x&name=y", "VELKOR://NEWGAME?id=x&name=y"},
               {"https://example.org/x", "https://example.org/x"},
               {"httpfoo://example.org", std::nullopt},
               {"javascript:alert(1)//", "http://javascript:alert(1)//"},
               {"http://example.org/" + std::string(2100, 'a'), std::nullopt},
               {"http://example.org/a b", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(LinkToCreateGameViewController::linkToOpen(c.text), c.opens) << c.text;
  }
  // The game link must reach the game's own opener and the bare address the system's, already
  // completed with its scheme.
  screen->createGameByLink("VELKOR://NEWGAME?id=x&name=y");
  screen->createGameByLink("example.org/abcdefgh");
  EXPECT_EQ(opened, (std::vector<std::string>{"game VELKOR://NEWGAME?id=x&name=y", "system http://example.org/abcdefgh"}));
  screen->createGameByLink("abc");
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Not a valid link");
  alert()->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
}

TEST_F(LinkScreen, TheSheetsKeepOnlyWhatIsSent) {
  screen->setLink(kLong, kShort);
  // One answer for each sheet, taken from the front: the first mail is cancelled, the second mail
  // and the text message are sent. Opening a fourth sheet would need a fourth answer here.
  std::vector<bool> answers = {false, true, true};
  std::vector<platform::ComposedMessage> shown;
  composers.setSheet([&](const platform::ComposedMessage& message, std::function<void(bool)> answer) {
    shown.push_back(message);
    const bool send = answers.front();
    answers.erase(answers.begin());
    answer(send);
  });
  screen->sendEmail();  // cancelled
  // The step lets the sheet's answer take effect before the count is read.
  ui.step(0.1);
  EXPECT_FALSE(configuration.hasPendingEmailAchievementCount()) << "a cancelled mail is not counted";
  screen->sendEmail();
  screen->sendSMS();
  ui.step(0.1);
  // The cancelled mail was shown too, so index 1 is the mail that was sent and index 2 the text
  // message.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].subject, "Let's play");
  EXPECT_NE(shown[1].body.find(std::string("<a href=\"") + kShort + "\"> " + kShort + " </a>"), std::string::npos);
  EXPECT_NE(shown[1].body.find("https://example.org/velkor"), std::string::npos);
  EXPECT_EQ(shown[2].body, std::string("Let's play Velkor together. If you have the latest version of the game, click: ") +
                               kShort + " to start a race with me. Or download it for free https://example.org/velkor");
  // Asking also uses up the pending count: the first call says true and the second false. Swapping
  // or repeating these calls would change the result.
  EXPECT_TRUE(configuration.hasPendingEmailAchievementCount());
  EXPECT_FALSE(configuration.hasPendingEmailAchievementCount()) << "one mail sent, counted once";
  EXPECT_TRUE(configuration.hasPendingSMSAchievementCount());
  const auto kept = composers.outbox().messages();
  ASSERT_EQ(kept.size(), 2u) << "the cancelled mail is not kept";
  EXPECT_EQ(kept[0].kind, platform::ComposedMessage::Kind::Mail);
  EXPECT_EQ(kept[1].kind, platform::ComposedMessage::Kind::Text);
}

// No sheet is set on the composers in this test, so the request ends in an alert and not in a
// message.
TEST_F(LinkScreen, WithoutASheetTheMessageCannotBeSent) {
  screen->setLink(kLong, std::nullopt);
  screen->sendSMS();
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Device not set");
  alert()->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
}

}  // namespace
}  // namespace velkor
