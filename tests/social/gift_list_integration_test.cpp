// The gift mediator and the gift list over the Facebook test world, headless: the login prompt
// and its pending block, the not-sent error, and the list's rows, texts, backgrounds and actions.
#include <gtest/gtest.h>

#include "platform/facebook/FacebookDialog.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "social/FacebookTestWorld.hpp"
#include "social/GiftListCell.hpp"
#include "social/GiftListViewController.hpp"
#include "social/GiftManager.hpp"
#include "social/GiftMediator.hpp"
#include "social/GiftUtils.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor::test {
namespace {

using platform::FacebookDialog;

// 32 hex digits, the form in which a track gift's "tc" is taken as a user level's id. "ZXCVBN" in
// the last test is not, and its gift has no level to play.
constexpr const char* kLevelId = "0123456789abcdef0123456789abcdef";

// Builds an app request as the server stores it. The payload in "data" is a string holding JSON,
// not a nested object, so it has to be parsed a second time. The sender's name is made from the
// id, which lets the row texts be predicted.
nlohmann::json request(const std::string& id, const std::string& from, const std::string& data) {
  return {{"id", id}, {"from", {{"id", from}, {"name", "Friend " + from}}}, {"message", "m"}, {"data", data}};
}

// Plays the game's side for the mediator: it counts logins and vouchers. The facebook pointer must
// be set before a login is asked for, since the login is passed straight on to that manager.
struct Host : GiftHost {
  OrbFacebookManager* facebook = nullptr;
  int logins = 0;
  int vouchers = 0;
  bool storeVouchers = true;
  void logInWithFacebook() override {
    ++logins;
    facebook->performLoginForced(true);
  }
  bool addTrackVouchers(int count) override {
    if (storeVouchers) vouchers += count;
    return storeVouchers;
  }
};

// Answers within the call itself, so a test can look at the row right after the button's action
// without running the loop.
struct Parent : GiftListParent {
  std::vector<std::string> asked;
  int refreshes = 0;
  bool start = true;
  void askParentToPlayById(const std::string& id, std::function<void(bool)> handler) override {
    asked.push_back(id);
    handler(start);
  }
  void refreshParent() override { ++refreshes; }
};

// The managers hold plain pointers to the world, to the host and to each other. Members are
// destroyed in reverse order, so the mediator goes before the gifts, the Facebook manager and the
// world it uses.
struct GiftListTest : ::testing::Test {
  UITest ui;
  FacebookTestWorld world{"few"};
  std::unique_ptr<OrbFacebookManager> facebook;
  std::shared_ptr<GiftManager> gifts;
  Host host;
  std::unique_ptr<GiftMediator> mediator;
  std::shared_ptr<platform::ui::ViewController> screen = std::make_shared<platform::ui::ViewController>();
  std::vector<double> sheetTimes;
  bool sendDialogs = true;

  GiftListTest() {
    OrbFacebookManager::Collaborators f;
    f.session = world.session.get();
    f.loop = &world.loop;
    f.notifications = &world.notifications;
    f.facebookAppId = [] { return std::string("123"); };
    f.paidEdition = [] { return false; };
    facebook = std::make_unique<OrbFacebookManager>(f);
    // The host needs the manager and the mediator needs both managers, so they are made in the
    // order Facebook, gifts, mediator.
    host.facebook = facebook.get();
    GiftManager::Collaborators g;
    g.session = world.session.get();
    g.dialogs = DVXFacebookDialogHelper::presenterOver(*world.client);
    g.notifications = &world.notifications;
    g.loop = &world.loop;
    // Gift times come from the world's clock, so count-downs and expiry do not depend on how long
    // the test really takes.
    g.now = [this] { return world.clock->now(); };
    // One day, which is where the "24:00" of a gift just used comes from.
    g.giftPeriod = [] { return 86400.0; };
    g.documents = world.dir / "Documents";
    gifts = GiftManager::make(g);
    GiftMediator::Collaborators m;
    m.session = world.session.get();
    m.facebook = facebook.get();
    m.gifts = gifts.get();
    m.loop = &world.loop;
    m.host = &host;
    m.presenter = [this] { return screen.get(); };
    mediator = std::make_unique<GiftMediator>(m);
    ui.window->addSubview(screen->viewPointer());
    // The sheet is shared by the whole process. This one answers at once with sendDialogs and
    // notes the clock's time first, so the tests can tell both whether and when a dialog was
    // shown.
    FacebookDialog::setSheet([this](const std::string&, const std::string&, std::function<void(bool)> answer) {
      sheetTimes.push_back(world.clock->now());
      answer(sendDialogs);
    });
  }
  // The sheet captures this fixture and must be removed before the fixture goes. Deletions already
  // under way are then waited for, and the loop runs on so that their answers arrive while the
  // managers still exist.
  ~GiftListTest() override {
    FacebookDialog::setSheet({});
    gifts->waitUntilDeletionsAreAsked();
    // The condition is never true, so the loop runs for the full half second.
    world.loop.runUntil([] { return false; }, 0.5);
  }

  // Null when nothing is presented or when what is presented is not an alert, so it also serves to
  // check that no prompt came up.
  platform::ui::AlertController* prompt() {
    return dynamic_cast<platform::ui::AlertController*>(screen->presentedViewController());
  }
  // The handler writes to a local, so the loop is pumped until it has been called. A failed ASSERT
  // here leaves only this helper, not the test that called it.
  void receive() {
    bool answered = false;
    gifts->receiveAllPendingGiftsWithCompletionHandler([&](const auto&, const auto&) { answered = true; });
    ASSERT_TRUE(world.pumpUntil([&] { return answered; }));
  }
  // Asks the list for the cell directly instead of looking among the table's visible cells, so no
  // layout or scrolling is needed.
  std::shared_ptr<GiftListCell> row(GiftListViewController& list, int n) {
    return std::static_pointer_cast<GiftListCell>(list.cellForRow(*list.tableToUse, {0, n}));
  }
};

TEST_F(GiftListTest, LoggedOutAPleaWaitsForTheLoginAndOnlyTheLaterRequestRuns) {
  mediator->askForMoreTracksOrTryToLoginToFB();
  auto* alert = prompt();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "Log in to FB");
  EXPECT_EQ(alert->message(), "To be able to send gifts/ask for help, you have to log in to FB.");
  ASSERT_EQ(alert->buttonOrder().size(), 2u);
  EXPECT_EQ(alert->buttonOrder()[0].title, "No, thanks");
  // The cancel button may come without a handler, so it is called only if there is one.
  alert->buttonOrder()[0].handler ? alert->buttonOrder()[0].handler() : void();
  EXPECT_TRUE(mediator->hasPendingBlock()) << "a cancelled prompt keeps the block";
  EXPECT_EQ(host.logins, 0);

  // There is room for one pending request: this gift takes the place of the plea kept above.
  mediator->sendGeneralGiftOneMoreTrackOrTryLoginToFB();
  const double pressed = world.clock->now();
  mediator->handleFinishedLoginProcedureWithSuccess(false);
  EXPECT_TRUE(mediator->hasPendingBlock()) << "a failed login runs nothing";
  // What "Log in to FB" does.
  prompt()->buttonOrder()[1].handler();
  // The test never reports a successful login itself. The button asks the host, the host asks the
  // Facebook manager, and the success must find its way back to the mediator, which then runs the
  // pending block.
  ASSERT_TRUE(world.pumpUntil([&] { return !sheetTimes.empty(); }));
  EXPECT_EQ(host.logins, 1);
  // The time is counted from before the button was pressed, so the login itself may take no more
  // than 0.01 s of the world's clock.
  EXPECT_NEAR(sheetTimes[0] - pressed, GiftMediator::kLoginDelay, 0.01) << "0.5 s after the login's result";
  // Another second gives a plea that was still waiting the time to show its own sheet.
  world.loop.runUntil([] { return false; }, 1);
  EXPECT_EQ(sheetTimes.size(), 1u) << "the earlier plea was replaced";
  // The payload tells which request ran: the gift sends "ot", whereas the plea would have sent
  // "at".
  const auto atFriend = world.server.appRequests("200002");
  ASSERT_EQ(atFriend.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(atFriend[0]["data"].get<std::string>()), nlohmann::json({{"t", "ot"}}));
  EXPECT_FALSE(mediator->hasPendingBlock());
}

TEST_F(GiftListTest, ACancelledTrackGiftGivesTheNotSentError) {
  world.logIn();
  sendDialogs = false;
  // The outer optional says whether the handler was called, the inner one whether it got an error.
  // Without the two levels, success would look the same as no answer yet.
  std::optional<std::optional<platform::FacebookError>> result;
  mediator->sendSpecificTrackWithIdOrTryToLoginToFB(kLevelId, [&](const auto& error) { result = error; });
  ASSERT_TRUE(world.pumpUntil([&] { return result.has_value(); }));
  ASSERT_TRUE(*result);
  EXPECT_EQ((*result)->domain, "Has not send gift");
  EXPECT_EQ((*result)->code, 1);
  sendDialogs = true;
  // Clears the first answer, or the next wait would end at once on the old error.
  result.reset();
  mediator->sendSpecificTrackWithIdOrTryToLoginToFB(kLevelId, [&](const auto& error) { result = error; });
  ASSERT_TRUE(world.pumpUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(*result);
  EXPECT_FALSE(prompt()) << "logged in: no prompt";
}

TEST_F(GiftListTest, AnEmptyListSaysSoAndThreeGiftsShowTheirCountTextsAndBackgrounds) {
  world.logIn();
  auto parent = std::make_shared<Parent>();
  auto empty = mediator->showGiftListInternalOnTopOfController(screen, parent);
  EXPECT_FALSE(empty->viewWithMessageToUser->isHidden());
  EXPECT_TRUE(empty->tableToUse->isHidden());
  EXPECT_EQ(empty->lblWithMessageToUser->text(), "No pending gifts.");
  empty->close();

  // One gift of each kind, each from another friend, so none is dropped as a duplicate of another.
  world.server.addAppRequest("200001", request("6001_200001", "200002", R"({"t":"ot"})"));
  world.server.addAppRequest("200001", request("6002_200001", "200003", std::string(R"({"t":"st","si":{"tc":")") + kLevelId + "\"}}"));
  world.server.addAppRequest("200001", request("6003_200001", "200004", R"({"t":"at"})"));
  receive();
  auto list = mediator->showGiftListInternalOnTopOfController(screen, parent);
  EXPECT_EQ(list->view().superview(), &screen->view());
  EXPECT_EQ(list->tableToUse->numberOfRows(0), 3);
  EXPECT_EQ(list->lblImageMessageCount->text(), "3 MESSAGES");
  // The background follows the row's place: first, between, last. A list of one row has a fourth
  // image, checked in the next test.
  const std::vector<std::string> backgrounds = {"giftlist_cell_topo", "giftlist_cell_middle", "giftlist_cell_bottom"};
  // For each row: the line with the sender's name in capitals, the second line, the button's text,
  // and the text that shows once the button is gone.
  const std::vector<std::vector<std::string>> texts = {
      {"FRIEND 200002 HAS SENT AN EXTRA LEVEL", "ONE EXTRA TRACK", "COLLECT", "GOT IT"},
      {"FRIEND 200003 HAS SENT AN AMAZING LEVEL", "CHECK THIS AMAZING TRACK!", "PLAY", "PLAYED"},
      {"FRIEND 200004 HAS ASKED FOR YOUR HELP", "HELP ME GET MORE TRACKS", "SEND HELP", "THANKS"}};
  for (int n = 0; n < 3; ++n) {
    auto cell = row(*list, n);
    ASSERT_TRUE(cell->imgBackground->image());
    EXPECT_EQ(cell->imgBackground->image()->name(), backgrounds[n]);
    EXPECT_EQ((std::vector<std::string>{cell->lblLine1->text(), cell->lblLine2->text(), cell->lblButtonText->text(),
                                        cell->lblTextBehindButton->text()}),
              texts[n]);
    EXPECT_FALSE(cell->btnAction->isHidden());
  }

  // Collect: one voucher, the row turns to its text behind the button and the period's count-down.
  auto collect = row(*list, 0);
  collect->doButtonAction();
  EXPECT_EQ(host.vouchers, 1);
  EXPECT_EQ(parent->refreshes, 1);
  EXPECT_TRUE(collect->btnAction->isHidden());
  EXPECT_FALSE(collect->lblTimeToExpire->isHidden());
  // The clock has not moved since the gift was used, so the whole period is left: 86400 / 3600 =
  // 24 hours and 0 minutes.
  EXPECT_EQ(collect->lblTimeToExpire->text(), "24:00");
  collect->doButtonAction();
  EXPECT_EQ(host.vouchers, 1) << "a used gift collects nothing more";
  // Play: the parent is asked to start the user level.
  row(*list, 1)->doButtonAction();
  EXPECT_EQ(parent->asked, std::vector<std::string>{kLevelId});
  EXPECT_TRUE(row(*list, 1)->btnAction->isHidden());
  ASSERT_TRUE(world.pumpUntil([&] { return world.server.appRequests("200001").size() == 2; }))
      << "the two used requests deleted on the server, the fixture's and the plea left";
  // Send help, cancelled: nothing changes.
  sendDialogs = false;
  row(*list, 2)->doButtonAction();
  ASSERT_TRUE(world.pumpUntil([&] { return sheetTimes.size() == 1; }));
  // The sheet's time is noted before its answer is handled, so the loop runs a little longer to
  // let the cancellation reach the list.
  world.loop.runUntil([] { return false; }, 0.2);
  EXPECT_FALSE(row(*list, 2)->btnAction->isHidden());
  // The collected and the played gift; the plea is not among them because its help was never sent.
  EXPECT_EQ(gifts->getPendingExpirationGifts().size(), 2u);
  list->close();
}

TEST_F(GiftListTest, PlayWithoutAUserLevelIdIsUsedAtOnceAndAParentThatCannotPlayChangesNothing) {
  world.logIn();
  world.server.addAppRequest("200001", request("6101_200001", "200002", R"({"t":"st","si":{"tc":"ZXCVBN"}})"));
  world.server.addAppRequest("200001", request("6102_200001", "200003", std::string(R"({"t":"st","si":{"tc":")") + kLevelId + "\"}}"));
  receive();
  auto list = mediator->showGiftListInternalOnTopOfController(screen, std::make_shared<GiftListParent>());
  ASSERT_EQ(list->tableToUse->numberOfRows(0), 2);
  // This press never asks the parent, as there is no level id to ask for: the gift is used up and
  // the row shows "Opss".
  auto opss = row(*list, 0);
  opss->doButtonAction();
  EXPECT_EQ(opss->lblTextBehindButton->text(), "Opss");
  EXPECT_TRUE(opss->btnAction->isHidden());
  auto play = row(*list, 1);
  play->doButtonAction();
  EXPECT_FALSE(play->btnAction->isHidden()) << "the parent answered NO";
  list->close();

  // On a tablet the list covers 1024 × 768; one row alone has the single row's background.
  const auto phone = platform::ui::Screen::main();
  platform::ui::Screen::setMain(platform::ui::Screen::tablet());
  auto tablet = mediator->showGiftListInternalOnTopOfController(screen, nullptr);
  platform::ui::Screen::setMain(phone);
  EXPECT_EQ(tablet->view().frame(), (platform::ui::Rect{0, 0, 1024, 768}));
  tablet->close();
  // Clears the gifts not yet used. The used one is held apart until its period ends, so it stays
  // and is the list's only row.
  gifts->removeAllCachedRequests();
  auto single = mediator->showGiftListInternalOnTopOfController(screen, nullptr);
  ASSERT_EQ(single->tableToUse->numberOfRows(0), 1) << "the used gift alone";
  EXPECT_EQ(row(*single, 0)->imgBackground->image()->name(), "giftlist_cell_one");
  single->close();
}

}  // namespace
}  // namespace velkor::test
