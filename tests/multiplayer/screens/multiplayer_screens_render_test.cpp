// The multiplayer screens drawn offscreen at phone and tablet size: the main menu empty and with
// its game rows and bike strip, the new-game popup over it, the link screen with its link, and the
// wins ranking with its trophies. VELKOR_UI_SNAPSHOT=DIR keeps the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Utils.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/flow/RankingManager.hpp"
#include "multiplayer/screens/LinkToCreateGameViewController.hpp"
#include "multiplayer/screens/MPEquippedBikeView.hpp"
#include "multiplayer/screens/MultiplayerInitialViewController.hpp"
#include "multiplayer/screens/MultiplayerScreens.hpp"
#include "multiplayer/screens/RandomFacebookOptionPopUpViewController.hpp"
#include "multiplayer/screens/RankingViewController.hpp"
#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/system/Composers.hpp"
#include "platform/system/Pasteboard.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Window.hpp"
#include "progress/Achievement.hpp"
#include "shop/ShopViewController.hpp"
#include "social/OrbFacebookManager.hpp"
#include "support/MultiplayerGames.hpp"
#include "support/OffscreenGL.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Pictures are written only when the environment variable is set, so an ordinary run leaves no
// files behind. The checks never depend on it.
void keep(const platform::Bitmap& img, const std::string& name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

struct Device {
  const char* name;
  Screen screen;
};
// Every test runs once for each entry with a new `Render`, so a device added here is covered by
// all of them.
const Device kDevices[] = {{"phone", Screen::phone()}, {"tablet", Screen::tablet()}};

// Reports no open session and ignores requests for friends and pictures, so whatever is drawn
// comes from the data the test supplies.
struct Facebook final : OrbFacebookManager {
  bool checkIfUserIsCurrentlyLoggedIn() override { return false; }
  void requestCurrentUserFriendsThatHaveTheAppWithPictures(bool, OrbFacebookManagerEventListener&, double) override {}
  void requestPicturesForUsers(const std::vector<std::string>&, OrbFacebookManagerEventListener&) override {}
};

// The flow's screens as the program makes them, over a plain title screen.
struct Host final : MultiplayerFlowHost {
  std::shared_ptr<MultiplayerMenu> menu;
  std::shared_ptr<MultiplayerOptionPopup> popup;
  std::shared_ptr<MultiplayerMenu> makeMenu() override { return menu; }
  std::shared_ptr<MultiplayerLoadingScreen> makeLoadingScreen() override { return nullptr; }
  std::shared_ptr<MultiplayerOptionPopup> makeOptionPopup(ViewController&, std::function<void()>) override { return popup; }
  std::shared_ptr<ViewController> makeRanking(const std::string&) override { return nullptr; }
  std::shared_ptr<MultiplayerLinkScreen> makeLinkScreen() override { return nullptr; }
  std::shared_ptr<ViewController> makeTextPopup(const std::string&, EnterTextPopUpDelegate*) override { return nullptr; }
  void setupFriendPickerRandom(ViewController&, ViewController&, std::function<void()>) override {}
  std::shared_ptr<ViewController> raceScreen() override { return nullptr; }
  bool isRaceScreen(const ViewController*) const override { return false; }
  bool isRaceScreenDisplayed() const override { return false; }
  void pauseRace(std::function<void()> then) override { then(); }
  void loadTurn(const MultiplayerTurnLoad&) override {}
  void loadReplay(const MultiplayerReplayLoad&) override {}
  std::shared_ptr<ViewController> shop() override { return nullptr; }
  bool isShopDisplayed() const override { return false; }
  void sendEvent(const std::string&) override {}
  // Asked at call time, so the answer follows the device being drawn and not the one at start-up.
  bool isTablet() const override { return Utils::isIpad(); }
  bool isFourInchDisplay() const override { return false; }
};

struct Render {
  // Interface files are chosen for the main screen.
  Screen previous = Screen::main();
  // Members are initialised in the order they are declared, whatever the constructor's list says.
  // The pixel size must come before `gl`, which needs it, and the clock before `app`. The
  // remembered main screen comes first of all, before anything can replace it.
  Screen screen;
  int pw, ph;
  OffscreenGL gl;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000, 10);
  Application app;
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::shared_ptr<ViewController> title = std::make_shared<ViewController>();
  Host host;
  Facebook facebook;
  MultiplayerConfiguration configuration;
  GuestManager guests{{.documents = dir.path(), .deviceIdentifier = [] { return std::optional<std::string>("device-1"); },
                       .gameCenterAlias = [] { return std::optional<std::string>(); }}};
  // Takes the address of `levels`, which is built after it; the object may not be used before
  // then.
  MultiplayerFlowManager flow{{.games = &levels,
                               .facebook = &facebook,
                               .configuration = &configuration,
                               .guests = &guests,
                               .random = nullptr,
                               .guestMove = nullptr,
                               .removeCachedGifts = [] {},
                               .makeFriendPicker = {}}};
  GameLevelManager levels{levelsEnvironment()};
  std::shared_ptr<ShopViewController> shop = std::make_shared<ShopViewController>();
  std::shared_ptr<MultiplayerInitialViewController> menu;

  // The screen's bounds are in points and the drawing surface is in pixels, so both sides are
  // multiplied by the scale: 100 points at a scale of 2 need 200 pixels.
  explicit Render(const Screen& s)
      : screen(s),
        pw(static_cast<int>(s.bounds().width() * s.scale())),
        ph(static_cast<int>(s.bounds().height() * s.scale())),
        gl(pw, ph),
        app(s, clock) {
    // The main screen, the size in `Utils` and the shared clock are global. They are set before
    // the menu is made, because its interface file is chosen by them, and the destructor puts them
    // back.
    Screen::setMain(s);
    Utils::setScreenSize(static_cast<float>(s.bounds().width()), static_cast<float>(s.bounds().height()));
    // From here on, time moves only when `frame` advances it, so a picture does not depend on how
    // fast the machine is.
    platform::Clock::setShared(clock);
    registerMultiplayerScreens();
    // The counter is shared by all menus of the process, so each device starts it from zero.
    MultiplayerInitialViewController::progressMessageCounter() = 0;
    ShopViewController::PurchaseCollaborators p;
    p.defaults = &defaults;
    p.saveRecords = [] {};
    p.isInGame = [] { return false; };
    shop->setPurchaseCollaborators(p);
    shop->reset();
    MultiplayerInitialViewController::Collaborators m;
    m.games = &levels;
    m.flow = &flow;
    m.facebook = &facebook;
    m.guests = &guests;
    m.synchronizedOnce = [] { return true; };
    m.shop = [this] { return shop.get(); };
    m.festBikeTypes = [] { return std::vector<int>{}; };
    m.worldCupAvailable = [] { return false; };
    m.specialBikes = [] { return std::vector<int>{3, 14}; };
    menu = std::make_shared<MultiplayerInitialViewController>(m);
    host.menu = menu;
    flow.setHost(&host);
    flow.setLinkHooks({.runLater = [](double, std::function<void()>) {},
                       .topViewController = [this] { return app.keyWindow().topViewController(); }});
    app.keyWindow().setRootViewController(title);
    // This colour marks what is not covered: 0.1 and 0.3 of 255 are about 26 and 77, the values
    // `titleBlue` looks for. Changing one means changing the other.
    title->view().setBackgroundColor(Color::rgba(0.1f, 0.1f, 0.3f));
    levels.setCurrentUser(std::make_shared<User>("me", "Me"));
  }
  // The presented screens go first, and one frame lets the dismissal finish while host and window
  // are still in place. After that the host is detached and the globals are restored for the next
  // device.
  ~Render() {
    if (title->presentedViewController()) title->dismissViewController(false);
    frame();
    flow.setHost(nullptr);
    app.keyWindow().setRootViewController(nullptr);
    platform::Clock::setShared(nullptr);
    Screen::setMain(previous);
    Utils::setScreenSize(static_cast<float>(previous.bounds().width()), static_cast<float>(previous.bounds().height()));
  }
  GameLevelManager::Environment levelsEnvironment() {
    GameLevelManager::Environment e;
    e.flow = &flow;
    e.facebook = &facebook;
    e.configuration = &configuration;
    e.pendingAchievements = [](const std::string&) { return std::vector<std::shared_ptr<Achievement>>{}; };
    return e;
  }
  // The flow has to start the mode before its navigation controller is presented. A failed
  // assertion returns from here only, not from the test.
  void openMenu() {
    ASSERT_EQ(flow.tryToStartMultiplayer(MultiplayerFlowManager::kLoginGuest), 0);
    title->presentViewController(flow.navigationController(), false);
  }
  // Advances in steps of a sixtieth of a second: half a second is about thirty steps, and the
  // default is one. Animations and queued work run at each step, but the picture is drawn just
  // once, at the end.
  platform::Bitmap frame(double seconds = 1.0 / 60) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      // The clock moves before the frame is run, so the frame already sees the new time.
      clock->advance(1.0 / 60);
      app.frame();
      platform::RunLoop::main().pump();
    }
    app.draw(0, 0, pw, ph);
    return gl.read();
  }
  // The point is in the view's own coordinates. It is converted to the window's and then
  // multiplied by the scale: a window point of (10, 20) at a scale of 2 reads pixel (20, 40). The
  // fourth channel is dropped.
  std::array<int, 3> at(const platform::Bitmap& img, const View& view, Point p) const {
    const Point w = view.convertPointToView(p, nullptr);
    const auto px = img.pixel(static_cast<int>(w.x * screen.scale()), static_cast<int>(w.y * screen.scale()));
    return {px[0], px[1], px[2]};
  }
  /// Pixels of `view`'s box (a grid of about `steps`² points) that `test` accepts.
  int count(const platform::Bitmap& img, const View& view, const std::function<bool(std::array<int, 3>)>& test,
            int steps = 40) const {
    int n = 0;
    for (int i = 0; i < steps; ++i) {
      for (int j = 0; j < steps; ++j) {
        // Samples the middle of each grid square, never the edge. With 40 steps over a width of 80
        // points the first sample is at 1 and the last at 79, so a neighbour's pixels along the
        // border are not picked up.
        const Point p{view.bounds().width() * (i + 0.5) / steps, view.bounds().height() * (j + 0.5) / steps};
        n += test(at(img, view, p));
      }
    }
    return n;
  }
};

// Less than 8 either way is allowed on each channel, which absorbs rounding. Finding none of these
// points in a view means the title screen does not show through there.
bool titleBlue(std::array<int, 3> p) { return std::abs(p[0] - 26) < 8 && std::abs(p[1] - 26) < 8 && std::abs(p[2] - 77) < 8; }
// Red must lead blue by more than 40, so greys and white fail however light they are, and it must
// exceed 90, so very dark tones fail too.
bool warm(std::array<int, 3> p) { return p[0] > p[2] + 40 && p[0] > 90; }
// The sum is over three channels, so the average has to be above 180. White, at 765, passes; pure
// yellow, at 510, does not.
bool bright(std::array<int, 3> p) { return p[0] + p[1] + p[2] > 540; }
// Strong red and green with little blue: (230, 180, 60) passes, while white fails on its blue and
// a pure red on its green.
bool gold(std::array<int, 3> p) { return p[0] > 180 && p[1] > 120 && p[2] < 110; }

// The empty menu shows its invitation to create a game; with games each row paints its background,
// the opponent's name in the menu's orange and the wins; the strip shows bikes under its label.
TEST(MultiplayerScreensRender, TheMenuEmptyAndWithItsRows) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    r.openMenu();
    // Half a second gives the presentation time to end before the picture is judged.
    auto img = r.frame(0.5);
    keep(img, std::string("mp_menu_empty_") + d.name + ".png");
    EXPECT_EQ(r.count(img, r.menu->view(), titleBlue), 0) << "the menu covers the title screen";
    ASSERT_TRUE(r.menu->createNewGameView && !r.menu->createNewGameView->isHidden());
    // White and orange text both count here, so the check does not depend on which of the two the
    // interface file uses. More than 20 hits are asked for, out of 1600 points in each count.
    EXPECT_GT(r.count(img, *r.menu->lblCreateGameText, bright) + r.count(img, *r.menu->lblCreateGameText, warm), 20)
        << "the invitation's text";

    r.levels.setGameList({makeGame({.state = 0, .otherId = "a", .otherName = "Ann", .biggerLevelIndex = 3}),
                          makeGame({.state = 1, .otherId = "b", .otherName = "Bob", .myWins = 2, .otherWins = 5}),
                          makeGame({.state = 2, .otherId = "c", .otherName = "Cid"})});
    // The list was replaced behind the open menu's back, so both the menu and its table are told
    // to refresh before drawing.
    r.menu->update();
    r.menu->updateTable();
    img = r.frame(0.5);
    keep(img, std::string("mp_menu_rows_") + d.name + ".png");
    EXPECT_TRUE(r.menu->createNewGameView->isHidden());
    ASSERT_EQ(r.menu->tableGames->numberOfRows(0), 3);
    const auto rows = r.menu->tableGames->visibleCells();
    // All three rows must fit on the screen at once, on the phone as well, because the pixel
    // checks below can only see what is visible.
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& shown : rows) {
      auto row = std::dynamic_pointer_cast<MultiplayerInitialCell>(shown);
      ASSERT_TRUE(row);
      SCOPED_TRACE(row->lblFriendName->text());
      EXPECT_EQ(r.count(img, *row, titleBlue), 0) << "the row's background is painted";
      // The rows are as tall as what they hold, so no row covers the one above it.
      EXPECT_LE(row->lblWins->convertRectToView(row->lblWins->bounds(), row.get()).maxY(), row->bounds().height());
      EXPECT_GT(r.count(img, *row->lblFriendName, warm), 15) << "the name in the rows' orange";
      // Any pixel that is not pure black will do; this only shows that something was painted where
      // the wins stand.
      EXPECT_GT(r.count(img, *row->lblWins, [](auto p) { return p != std::array<int, 3>{}; }), 0);
    }
    // Each row stands below the one before at its full height, none squeezed by the one above.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      // Converting to a null view gives window coordinates, in which two rows can be compared
      // directly.
      const Rect above = rows[i - 1]->convertRectToView(rows[i - 1]->bounds(), nullptr);
      const Rect below = rows[i]->convertRectToView(rows[i]->bounds(), nullptr);
      // Half a point is allowed for rounding. A row that began higher than that would cover the
      // bottom of the one above.
      EXPECT_GE(below.minY() + 0.5, above.maxY()) << "row " << i;
      EXPECT_NEAR(below.height(), above.height(), 0.5) << "row " << i;
    }
    // The strip: the equipped bike's highlighted card and a locked one beside it.
    const View& strip = *r.menu->viewEquippedBikes;
    // A pixel can be both warm and bright and is then counted twice, so the sum is a measure of
    // how much is drawn and not a number of points.
    EXPECT_GT(r.count(img, strip, warm) + r.count(img, strip, bright), 50) << "the strip's bikes and cards";
  }
}

// The new-game popup darkens the menu and shows its three choices in front of it.
TEST(MultiplayerScreensRender, TheNewGamePopupOverTheMenu) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    auto popup = std::make_shared<RandomFacebookOptionPopUpViewController>(&r.flow);
    // Stored before the game is created, as the host is asked for the popup at that moment.
    r.host.popup = popup;
    r.openMenu();
    // Taken with the menu settled and no popup, so that differences in the second picture come
    // from the popup and its dimming.
    const auto before = r.frame(0.5);
    r.menu->createGame();
    const auto img = r.frame(0.5);
    keep(img, std::string("mp_new_game_") + d.name + ".png");
    ASSERT_EQ(popup->view().superview(), &r.menu->view());
    // Most of the menu changes under the dimmed background.
    int changed = 0;
    // Nine by nine inner points make 81, and more than 60 have to differ. A popup that only
    // covered the middle without dimming the rest would change fewer.
    for (int i = 1; i < 10; ++i) {
      for (int j = 1; j < 10; ++j) {
        const Point p{r.menu->view().bounds().width() * i / 10, r.menu->view().bounds().height() * j / 10};
        changed += r.at(img, r.menu->view(), p) != r.at(before, r.menu->view(), p);
      }
    }
    EXPECT_GT(changed, 60);
    ASSERT_TRUE(popup->facebookView && popup->cancelButtonView);
    // Blue has to lead red by more than 40, which white lettering and grey edges do not.
    EXPECT_GT(r.count(img, *popup->facebookView, [](auto p) { return p[2] > p[0] + 40; }), 50) << "the Facebook button's blue";
    EXPECT_GT(r.count(img, *popup->cancelButtonView, bright) + r.count(img, *popup->cancelButtonView, warm), 20);
  }
}

// The link screen shows the player's link in its field and its four sharing buttons.
TEST(MultiplayerScreensRender, TheLinkScreenWithItsLink) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    // The outbox and the pasteboard live in the temporary directory of this device's `Render`, so
    // nothing is shared between devices or left behind.
    platform::Composers composers{r.dir / "Outbox.plist", r.clock};
    platform::Pasteboard pasteboard{r.dir / "pasteboard"};
    LinkToCreateGameViewController::Collaborators c;
    c.flow = &r.flow;
    c.guests = &r.guests;
    c.configuration = &r.configuration;
    c.composers = &composers;
    c.pasteboard = &pasteboard;
    c.productPageUrl = [] { return std::string(); };
    c.openGameLink = [](const std::string&) {};
    c.openURL = [](const std::string&) {};
    auto screen = std::make_shared<LinkToCreateGameViewController>(c);
    screen->setParentController(r.title.get());
    // The view is laid over the title screen, not presented. The title's blue is therefore right
    // behind it, which is what makes the check for a full cover meaningful.
    r.title->view().addSubview(screen->view().shared_from_this());
    screen->setUserName("Me", "me");
    // This picture has to be drawn before the link is set, while the screen is still waiting.
    const auto waiting = r.frame(0.5);
    keep(waiting, std::string("mp_link_waiting_") + d.name + ".png");
    EXPECT_FALSE(screen->viewLoading->isHidden());
    screen->setLink("velkor://newgame?id=me&name=Me", "http://127.0.0.1:8439/s/v1");
    const auto img = r.frame(0.5);
    keep(img, std::string("mp_link_") + d.name + ".png");
    EXPECT_TRUE(screen->viewLoading->isHidden());
    EXPECT_EQ(r.count(img, screen->view(), titleBlue), 0) << "the screen covers what is under it";
    int ink = 0;
    // The colour one point in from the left, at half height, is taken as the field's background.
    // It is read from the picture, so the test does not fix the field's colour.
    const auto field = r.at(img, *screen->lblLink, {1, screen->lblLink->bounds().height() / 2});
    // Goes along the middle of the label in 80 steps and counts the points that differ from the
    // background. Letters crossing that line give more than 8; an empty field would give none.
    for (int i = 0; i < 80; ++i) {
      ink += r.at(img, *screen->lblLink, {screen->lblLink->bounds().width() * i / 80, screen->lblLink->bounds().height() / 2}) != field;
    }
    EXPECT_GT(ink, 8) << "the link's letters";
    for (const auto& button : {screen->btnCopy, screen->btnEmail, screen->btnSMS, screen->btnFacebook}) {
      ASSERT_TRUE(button);
      // The first count accepts everything and so is 10 × 10 = 100. More than 90 must remain after
      // the title's blue is taken off, so fewer than 10 points may show through the button.
      EXPECT_GT(r.count(img, *button, [](auto) { return true; }, 10) - r.count(img, *button, titleBlue, 10), 90);
    }
  }
}

// The wins ranking lists the players with the first three cups and their totals.
TEST(MultiplayerScreensRender, TheWinsRankingWithItsTrophies) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    // Three games give three opponents, who together with the player make the four rows expected
    // below.
    r.levels.setGameList({makeGame({.otherId = "a", .otherName = "Ann"}), makeGame({.otherId = "b", .otherName = "Bob"}),
                          makeGame({.otherId = "c", .otherName = "Cid"})});
    // Work the ranking hands off is kept here and run by the test, which fixes the order: first
    // the request, then the totals, then the picture.
    std::vector<std::function<void()>> queue;
    RankingManager::Environment e;
    e.facebook = &r.facebook;
    e.readTotals = [](const std::vector<std::string>&) {
      // Sorted by total this gives Ann with 9, Cid with 6, the player with 4 and Bob with 2. That
      // is neither the order of the games nor that of the names, so a list left unsorted would
      // show.
      return std::optional<std::map<std::string, int>>({{"me", 4}, {"a", 9}, {"b", 2}, {"c", 6}});
    };
    e.writeTotal = [](const std::string&, int) {};
    e.enqueue = [&queue](std::function<void()> work) { queue.push_back(std::move(work)); };
    // Results are delivered on the spot, so they have arrived by the time the queue has been run.
    e.deliver = [](std::function<void()> work) { work(); };
    e.now = [] { return 1000.0; };
    RankingManager ranking(e);
    RankingViewController::Collaborators c;
    c.games = &r.levels;
    c.facebook = &r.facebook;
    c.ranking = &ranking;
    auto screen = std::make_shared<RankingViewController>(
        Utils::isIpad() ? "RankingViewControlleriPad" : "RankingViewController", "me", c);
    r.title->presentViewController(screen, false);
    r.frame(0.2);
    screen->showGameFriendsRanking();
    // Until this runs the totals have not been read, so drawing before it would show the screen
    // without them.
    for (auto& work : queue) work();
    const auto img = r.frame(0.5);
    keep(img, std::string("mp_ranking_") + d.name + ".png");
    ASSERT_EQ(screen->tableRanking->numberOfRows(0), 4);
    const auto cells = screen->tableRanking->visibleCells();
    ASSERT_GE(cells.size(), 4u);
    for (const auto& cell : cells) {
      auto row = std::dynamic_pointer_cast<RankingViewCell>(cell);
      ASSERT_TRUE(row);
      EXPECT_LE(row->lblTotalWins->convertRectToView(row->lblTotalWins->bounds(), row.get()).maxY(), row->bounds().height())
          << "a row as tall as what it holds";
    }
    // The first cell is Ann's and the fourth Bob's, the first place without a cup.
    auto first = std::dynamic_pointer_cast<RankingViewCell>(cells[0]);
    auto last = std::dynamic_pointer_cast<RankingViewCell>(cells[3]);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->lblName->text(), "Ann");
    EXPECT_GT(r.count(img, *first->imgPositionOnRanking, gold, 20), 20) << "the gold cup";
    // The two places are compared with each other and not against zero, since the empty cup may
    // have some yellowish pixels of its own.
    EXPECT_LT(r.count(img, *last->imgPositionOnRanking, gold, 20), r.count(img, *first->imgPositionOnRanking, gold, 20))
        << "the fourth place's empty cup";
    EXPECT_GT(r.count(img, *first->lblWins, [](auto p) { return p != std::array<int, 3>{}; }, 20), 0);
    // The screen holds pointers to `ranking`, which goes away at the end of this round. It is
    // dismissed, and given time to leave, while those are still valid.
    r.title->dismissViewController(false);
    r.frame(0.2);
  }
}

}  // namespace
}  // namespace velkor::test
