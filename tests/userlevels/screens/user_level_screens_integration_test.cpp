/*
 * Runs the complete user-levels screen, from its strip of cards to the race and back, against a
 * level server in the same process. The Screens fixture supplies the store, clocks, gifts, shop
 * and race as simple replacements that record what they were asked. A test prepares gifts, saved
 * levels and the server's mode first, since open() shows the screen and waits for the featured
 * list from which the strip is built. It then acts on the screen or a card, lets the loop run
 * until the answer arrives, and reads the recorded races, events, requests and remaining levels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../../platform/ui/UITestSupport.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "servers/LevelServer.hpp"
#include "support/TempDir.hpp"
#include "userlevels/LevelExporter.hpp"
#include "userlevels/screens/CustomLevelItemViewController.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"
#include "userlevels/screens/MyTracksViewController.hpp"
#include "userlevels/screens/StatusLevelitemViewController.hpp"
#include "userlevels/screens/UserLevelScreens.hpp"

namespace velkor {
namespace {

using test::LevelServer;
using Kind = CustomLevelsViewController::Page::Kind;

// Encodes a real level, so a download of these bytes gets through decoding. The finish position
// sets the board's right edge too, which gives levels with different finishes different contents.
std::vector<std::uint8_t> levelBytes(float finishX) {
  Tabua board{};
  board.x1 = -0.5f;
  board.x2 = finishX;
  return LevelExporter::dataFromLevel(LevelData(&board, 1, {0, 0}, {finishX, 0}, 10, 18, 14, 11));
}

// A shop that accepts each purchase but leaves it pending: the callback is kept until the test
// calls answer, so what happens in between can be checked.
struct Shop : ShopAccess {
  std::vector<std::pair<std::string, std::string>> bought;
  std::function<void()> answer;
  bool buyProduct(const std::string& product, const std::string& source, std::function<void()> answered) override {
    bought.emplace_back(product, source);
    answer = std::move(answered);
    return true;
  }
};

// Gives out the same empty controller for each race, so tests can compare pointers to see which
// screen presented it.
struct Race : MenuRaceStarter {
  platform::ui::ViewController::Ptr screen = std::make_shared<platform::ui::ViewController>();
  int ended = 0;
  platform::ui::ViewController::Ptr raceScreen() override { return screen; }
  void endRace() override { ++ended; }
};

// The user-levels screen on its own window, against a level server in this process, with a store
// in a temporary folder, a quota and a list clock of the test's.
struct Screens {
  test::UITest ui;
  test::TempDir dir;
  LevelServer server;
  platform::HttpSession session;
  double storeNow = 800000000;
  int quota = 3;
  // Time and quota are read through this fixture at each call, not copied when the store is made.
  MyTracksManager tracks{{dir / "Documents", dir / "Library/Caches"}, {[this] { return storeNow; }, [this] { return quota; }}};
  // Separate from the store's clock and moved by hand, so the age of the featured list can be set
  // to the second without touching the daily quota.
  std::shared_ptr<platform::ManualClock> listClock = std::make_shared<platform::ManualClock>(1000);
  std::vector<UserLevelGift> gifts;
  std::vector<std::string> usedGifts, events, raced;
  Shop shop;
  Race race;
  MenuCollaborators menus;
  std::shared_ptr<CustomLevelsViewController> screen;
  std::vector<std::string> featured;

  Screens() {
    registerUserLevelScreens();
    server.start();
    // The ids the server gives are kept in publishing order, which is also the order of the
    // featured cards in the strip.
    for (const char* code : {"AAAAAA", "BBBBBB", "CCCCCC"}) featured.push_back(server.publish(code, levelBytes(30), code));
    menus.shop = &shop;
    menus.race = &race;
    CustomLevelsViewController::Collaborators c;
    c.tracks = &tracks;
    // A client is built on each call, so it takes the host from a server that is already running.
    c.client = [this] { return LevelEditorClient(server.host(), LevelServer::kDefaultSalt, session); };
    c.clock = listClock;
    c.session = &session;
    // Read when the screen asks, so a test may fill the gifts after the fixture is built but
    // before open().
    c.cachedGifts = [this] { return gifts; };
    c.giftUsed = [this](const std::string& id) { usedGifts.push_back(id); };
    // No game starts; the level's id is noted, and its presence tells a test that the level was
    // fetched, saved and sent to the race.
    c.startRace = [this](std::shared_ptr<LevelData> level) { raced.push_back(level->levelId()); };
    c.bikeName = [] { return std::string("Standard Bike"); };
    // An event is kept as one string, the name followed by a space and the id, or the name alone
    // when there is no id.
    c.levelEvent = [this](const std::string& name, const std::string& id) { events.push_back(name + (id.empty() ? "" : " " + id)); };
    screen = std::make_shared<CustomLevelsViewController>(std::move(c));
    screen->setMenus(&menus);
  }
  ~Screens() { screen->loadViewIfNeeded(); }

  /// Pumps the main queue and the UI until `done` holds.
  bool until(const std::function<bool()>& done) {
    // Up to 400 rounds of 0.05 seconds, so a lost answer ends in false after about 20 seconds
    // rather than hanging. Both the main queue and the UI are moved on, because an answer arrives
    // on the first and is shown through the second.
    for (int i = 0; i < 400 && !done(); ++i) {
      platform::RunLoop::main().runUntil(done, 0.05);
      ui.step(0.05);
    }
    return done();
  }
  // Can be called again after another root was put on the window, which is how the tests come back
  // to the screen.
  void open() {
    ui.window->setRootViewController(screen);
    // A short step lets the screen appear and begin its download; without it the wait below could
    // end before loading had started.
    ui.step(0.02);
    ASSERT_TRUE(until([&] { return !screen->isLoadingFeaturedList(); }));
    ui.step(1);
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> k;
    for (const auto& p : screen->scrollViewLevelsData()) k.push_back(p.kind);
    return k;
  }
  // Runs parallel to kinds(). The generic gift card and the status card have no level, so their
  // ids are empty.
  std::vector<std::string> ids() const {
    std::vector<std::string> k;
    for (const auto& p : screen->scrollViewLevelsData()) k.push_back(p.id);
    return k;
  }
  // Null when nothing is presented and also when something else is, such as the race.
  platform::ui::AlertController* alert() const {
    return dynamic_cast<platform::ui::AlertController*>(screen->presentedViewController());
  }
  void closeAlert() {
    ASSERT_TRUE(alert());
    // The buttons are copied first, because the press may take down the alert they belong to.
    auto buttons = alert()->buttons();
    buttons.front()->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    ui.step(0.1);
    ui.step(0.1);
  }
};

// The sender's id is built from the name, so two gifts with different names count as two senders.
UserLevelGift gift(const std::string& request, int type, const std::string& level, const std::string& sender) {
  return {request, type, level, sender + "-id", sender};
}

TEST(UserLevelsScreen, PagesAreTheGenericGiftCardGiftsInReverseFeaturedLevelsNotSavedAndTheStatusCard) {
  Screens s;
  // These codes are not published: a gift needs only a well-formed level id to get its card, and
  // nothing is downloaded before the card is used.
  const std::string a = s.server.idOfCode("GIFTAA"), b = s.server.idOfCode("GIFTBB");
  // The gifts cover each path: two level gifts become cards, the extra track goes to the generic
  // card, and the last is left out because its level is not an id.
  s.gifts = {gift("r1", UserLevelGift::kCustomLevel, a, "Ana"), gift("r2", UserLevelGift::kCustomLevel, b, "Bo"),
             gift("r3", UserLevelGift::kOneMoreTrack, "", "Cy"),
             gift("r4", UserLevelGift::kCustomLevel, "../../etc/passwd", "Eve")};
  Tabua board{};
  // Saving the second featured level takes it out of the strip, which leaves the first and third.
  ASSERT_TRUE(s.tracks.addLevelIWithId(s.featured[1], LevelData(&board, 1, {0, 0}, {3, 0}, 1, 1, 1, 1)));
  s.open();
  EXPECT_EQ(s.kinds(), (std::vector<Kind>{Kind::Generic, Kind::Gift, Kind::Gift, Kind::Featured, Kind::Featured, Kind::Status}));
  // The later gift comes first, so b stands before a.
  EXPECT_EQ(s.ids(), (std::vector<std::string>{"", b, a, s.featured[0], s.featured[2], ""}));
  EXPECT_EQ(s.screen->scrollViewLevelsData()[1].title, "Gift from Bo");
  EXPECT_EQ(s.screen->statusText(), "ALL SET! PLAY THE FEATURED TRACKS CREATED BY VELKOR USERS.");
  auto status = std::dynamic_pointer_cast<StatusLevelitemViewController>(s.screen->viewControllers().back());
  // The last page's controller is checked when it exists; the cast gives null for a page that has
  // none yet.
  if (status) {
    EXPECT_EQ(status->textToShow(), s.screen->statusText());
  }
}

TEST(UserLevelsScreen, WithNoFeaturedLevelLeftTheStripSaysSoAndAFailedListShowsItsError) {
  Screens s;
  // Whether a level is saved is decided by its id, so an empty level without boards is enough
  // here.
  for (const std::string& id : s.featured) s.tracks.addLevelIWithId(id, LevelData(nullptr, 0, {0, 0}, {3, 0}, 1, 1, 1, 1));
  s.open();
  EXPECT_EQ(s.kinds(), std::vector<Kind>{Kind::Status});
  EXPECT_EQ(s.screen->noMoreTracksLabel->text(), CustomLevelsViewController::kNoMoreTracks);
  EXPECT_EQ(s.screen->statusText(), CustomLevelsViewController::kNoMoreTracks);

  Screens failing;
  // Set before open(), so the very first list request fails. The second fixture has its own server
  // and store, untouched by the first.
  failing.server.setMode(LevelServer::Mode::ServerError);
  failing.open();
  EXPECT_FALSE(failing.screen->errorGettingTracksLabel->isHidden());
  EXPECT_EQ(failing.screen->statusText(), failing.screen->errorGettingTracksLabel->text());
}

TEST(UserLevelsScreen, TheListIsFetchedAgainOnlyWhenOlderThanHalfAnHourOrAfterAFailure) {
  Screens s;
  s.server.setMode(LevelServer::Mode::ServerError);
  s.open();
  EXPECT_EQ(s.server.listRequests(), 1);
  auto away = std::make_shared<platform::ui::ViewController>();
  s.server.setMode(LevelServer::Mode::Normal);
  // Another root takes the screen off the window, so that open() makes it appear anew. The list
  // clock has not moved, which leaves the earlier failure as the reason for the second request.
  s.ui.window->setRootViewController(away);
  s.open();
  EXPECT_EQ(s.server.listRequests(), 2) << "a failed download is tried again";
  // 1799 seconds is just inside the half hour of 1800, so the list is kept; the 2 more added below
  // make 1801 and it is fetched again.
  s.listClock->advance(1799);
  s.ui.window->setRootViewController(away);
  s.open();
  EXPECT_EQ(s.server.listRequests(), 2);
  s.listClock->advance(2);
  s.ui.window->setRootViewController(away);
  s.open();
  EXPECT_EQ(s.server.listRequests(), 3);
}

TEST(UserLevelsScreen, TheRemainingCountsSizeAndTheGetMoreButton) {
  struct Case {
    int vouchers;
    const char* text;
    double size;
    bool getMore;
  };
  // The quota of 3 adds to the vouchers: 9 more make 12, whose two digits take the smaller font. A
  // negative number means levels spent, so -3 uses up the quota and brings out the button.
  for (const Case& c : {Case{9, "12", 25, false}, Case{0, "3", 30, false}, Case{-3, "0", 30, true}}) {
    Screens s;
    if (c.vouchers > 0) s.tracks.addTrackVouchers(c.vouchers);
    // Runs for the negative case alone; the others skip it on the first test of the condition.
    for (int i = 0; c.vouchers < 0 && i < 3; ++i) s.tracks.useTrackVoucher();
    s.open();
    EXPECT_EQ(s.screen->remaningFreeTracks->text(), c.text);
    if (c.vouchers >= 0) {
      EXPECT_EQ(s.screen->remaningFreeTracks->font().pointSize(), c.size);
    }
    EXPECT_EQ(!s.screen->getMoreTracksButton->isHidden(), c.getMore) << c.text;
  }
}

TEST(UserLevelsScreen, BuyItTwiceStartsOnePurchase) {
  Screens s;
  s.open();
  s.screen->buyTrackPack();
  // The first purchase has not been answered, so the second press must not reach the shop.
  s.screen->buyTrackPack();
  ASSERT_EQ(s.shop.bought.size(), 1u);
  EXPECT_EQ(s.shop.bought[0], std::make_pair(std::string("velkorfree.trackspackages10"), std::string("CustomLevelMain")));
  // The vouchers are in the store before the shop answers, because the answer is what makes the
  // screen read its count again: 3 + 10 = 13.
  s.tracks.addTrackVouchers(10);
  s.shop.answer();
  EXPECT_FALSE(s.screen->isBuying());
  EXPECT_EQ(s.screen->remaningFreeTracks->text(), "13");
}

TEST(UserLevelsScreen, ATappedCardIsSavedOnceRacedAndSpendsOneLevel) {
  Screens s;
  s.open();
  auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(s.screen->viewControllers()[0]);
  ASSERT_TRUE(card);
  card->touchLevel();
  // A second tap while the first download is running must not fetch, race or spend again; the
  // counts of one below prove it.
  card->touchLevel();
  ASSERT_TRUE(s.until([&] { return !s.raced.empty(); }));
  s.ui.step(1);
  EXPECT_EQ(s.raced, std::vector<std::string>{s.featured[0]});
  EXPECT_EQ(s.server.levelRequests(), 1);
  EXPECT_EQ(s.tracks.getRemainingTrackVouchers(), 2);
  EXPECT_EQ(s.tracks.getLevelList().size(), 1u);
  // The saved level has left the strip, and the two others have moved up before the status card.
  EXPECT_EQ(s.ids(), (std::vector<std::string>{s.featured[1], s.featured[2], ""}));
  EXPECT_NE(std::find(s.events.begin(), s.events.end(), "LE-Jogou featured " + s.featured[0]), s.events.end());
  EXPECT_EQ(s.screen->customLevel()->levelId(), s.featured[0]);
  // The race was started from the strip, not from My Tracks, and menu() depends on that to know
  // where to return.
  EXPECT_FALSE(s.screen->isMyTrack());
}

TEST(UserLevelsScreen, WithNoneLeftAFeaturedCardSellsAndAGiftCardSavesForFree) {
  Screens s;
  // Uses up the whole quota of 3, so nothing is left to pay for a featured level.
  for (int i = 0; i < 3; ++i) s.tracks.useTrackVoucher();
  const std::string giftLevel = s.server.publish("GIFTAA", levelBytes(40), "gift", false);
  s.gifts = {gift("request-1", UserLevelGift::kCustomLevel, giftLevel, "Ana")};
  s.open();
  ASSERT_EQ(s.kinds().front(), Kind::Gift);
  // The offer to buy comes before any download, so the server sees no request for the level.
  s.screen->saveTrack(1);  // a featured level
  EXPECT_FALSE(s.screen->viewToExplainSell->isHidden());
  EXPECT_EQ(s.server.levelRequests(), 0);
  s.screen->hideExplainSellView();
  s.screen->saveTrack(0);
  ASSERT_TRUE(s.until([&] { return !s.raced.empty(); }));
  EXPECT_EQ(s.raced, std::vector<std::string>{giftLevel});
  // A gift is reported as used by its request id, not by the id of its level.
  EXPECT_EQ(s.usedGifts, std::vector<std::string>{"request-1"});
  // Neither count went below zero, so the gift was charged to neither the quota nor the purchased
  // levels.
  EXPECT_EQ(s.tracks.getRemainingTrackVouchers(), 0);
  EXPECT_EQ(s.tracks.database().getRemainingPurchasedVouchers(), 0);
}

TEST(UserLevelsScreen, AFailedOrRefusedDownloadSpendsNothingAndTheCardStays) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "bytes that are no level" : "server error");
    Screens s;
    s.open();
    if (refused) {
      // The server answers normally here, but twenty bytes of 1 do not decode as a level, so the
      // failure comes after the download has succeeded.
      s.server.putLevel(s.featured[0], std::vector<std::uint8_t>(20, 1));
    } else {
      s.server.setMode(LevelServer::Mode::ServerError);
    }
    s.screen->saveTrack(0);
    ASSERT_TRUE(s.until([&] { return s.alert() != nullptr; }));
    EXPECT_EQ(s.alert()->title(), "Custom Level");
    EXPECT_EQ(s.alert()->message(), "Error fetching level");
    EXPECT_TRUE(s.raced.empty());
    EXPECT_EQ(s.tracks.getRemainingTrackVouchers(), 3);
    EXPECT_TRUE(s.tracks.getLevelList().empty());
    // The card is still first in the strip with its button showing, so the player can try again.
    EXPECT_EQ(s.ids().front(), s.featured[0]);
    auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(s.screen->viewControllers()[0]);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->levelButton->isHidden());
    // The call takes the lock and answers whether it was free; true means the failed save had
    // released it.
    EXPECT_TRUE(s.screen->disableSaveTracks()) << "the save lock was given back";
  }
}

TEST(UserLevelsScreen, ACodePlaysItsLevelWithoutSpendingAndTellsWhyOneFails) {
  Screens s;
  s.open();
  s.screen->enterCode();
  s.ui.step(0.1);
  ASSERT_TRUE(s.alert());
  auto* codeAlert = s.alert();
  ASSERT_TRUE(codeAlert->textField());
  EXPECT_EQ(codeAlert->textField()->placeholder, "XXXXXX");
  // Typing goes to the window and from there to the field with the focus. Five letters leave the
  // confirming button disabled and the sixth enables it.
  s.ui.window->insertText("BBBBB");
  EXPECT_FALSE(codeAlert->buttons()[1]->isEnabled());
  s.ui.window->insertText("B");
  ASSERT_TRUE(codeAlert->buttons()[1]->isEnabled());
  codeAlert->buttons()[1]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  s.ui.step(0.1);
  s.ui.step(0.1);
  EXPECT_EQ(s.raced, std::vector<std::string>{s.featured[1]});
  s.ui.step(1);
  // Closes the race so that the same code can be played a second time from the strip.
  s.screen->dismissViewController(false);
  s.ui.step(0.1);
  s.screen->loadStartGameWithLevelCode("BBBBBB");
  s.ui.step(1);
  EXPECT_EQ(s.tracks.getLevelList().size(), 1u) << "one row per level";
  // Playing by code saves the level but leaves the quota of 3 whole, even after two plays.
  EXPECT_EQ(s.tracks.getRemainingTrackVouchers(), 3);

  struct Case {
    LevelServer::Mode mode;
    const char* code;
    const char* message;
  };
  // An unknown code and a failing server are told apart by their messages, so the player knows
  // whether the code is wrong.
  for (const Case& c : {Case{LevelServer::Mode::Normal, "NOSUCH", "Could not find that level."},
                        Case{LevelServer::Mode::ServerError, "AAAAAA", "Error fetching level."}}) {
    s.server.setMode(c.mode);
    // Starts as true, so finding false afterwards proves that the callback ran and reported
    // failure.
    bool answered = true;
    // Clears whatever is still presented, such as the race from the earlier play, because alert()
    // looks at what the screen itself presents.
    if (s.screen->presentedViewController()) s.screen->dismissViewController(false);
    s.ui.step(0.1);
    s.ui.step(0.1);
    s.screen->loadStartGameWithLevelCode(c.code, [&](bool ok) { answered = ok; });
    s.ui.step(0.1);
    EXPECT_FALSE(answered);
    ASSERT_TRUE(s.alert()) << c.code;
    EXPECT_EQ(s.alert()->message(), c.message);
    s.closeAlert();
  }
}

TEST(UserLevelsScreen, RetryRestartsTheLevelAndMenuGoesBackWhereTheRaceStarted) {
  Screens s;
  s.open();
  s.screen->loadStartGameWithLevelCode("AAAAAA");
  s.ui.step(1);
  ASSERT_EQ(s.screen->presentedViewController(), s.race.screen.get());
  // The race screen stays up: a retry starts the same level again, which gives a second entry in
  // raced and its own event.
  s.screen->retry();
  EXPECT_EQ(s.raced.size(), 2u);
  EXPECT_NE(std::find(s.events.begin(), s.events.end(), "LE-retry fase custom " + s.featured[0]), s.events.end());
  // This race was presented by the strip, so leaving it must leave nothing presented there.
  s.screen->menu();
  s.ui.step(1);
  EXPECT_EQ(s.screen->presentedViewController(), nullptr);

  s.screen->goMyTracks();
  s.ui.step(1);
  MyTracksViewController& myTracks = s.screen->myTracks();
  ASSERT_EQ(s.screen->presentedViewController(), &myTracks);
  // The level is in My Tracks because playing it by code saved it. This time the race is presented
  // by My Tracks, one level above the strip.
  myTracks.playLevelWithLevelId(s.featured[0]);
  s.ui.step(1);
  EXPECT_TRUE(s.screen->isMyTrack());
  EXPECT_EQ(myTracks.presentedViewController(), s.race.screen.get());
  // Must close the race alone; dismissing from the strip would take My Tracks down with it.
  s.screen->menu();
  s.ui.step(1);
  EXPECT_EQ(s.screen->presentedViewController(), &myTracks) << "My Tracks stays open";
  EXPECT_EQ(myTracks.presentedViewController(), nullptr);
}

}  // namespace
}  // namespace velkor
