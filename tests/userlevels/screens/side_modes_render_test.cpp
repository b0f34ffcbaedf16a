// The side-mode screens drawn offscreen at phone and tablet size: the daily world with earned
// stars and medals, the bonus round's wheel stopped on its sector and the offer at 40 % off, and the
// two Easter screens: the videos towards a bonus egg and the table of egg locations.
// VELKOR_UI_SNAPSHOT=DIR keeps the pictures.
#include <gtest/gtest.h>

#include "common/Utils.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/ScreenRender.hpp"
#include "support/TempDir.hpp"
#include "userlevels/EasterEgg.hpp"
#include "userlevels/EasterEggRewardedVideosManager.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/screens/BonusRoundScreens.hpp"
#include "userlevels/screens/DailyTracksViewController.hpp"
#include "userlevels/screens/EasterScreens.hpp"
#include "userlevels/screens/UserLevelScreens.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Base of the fixtures here: it registers the screen classes before a test makes a screen, and
// keeps defaults in a temporary folder so that no run sees another's values.
struct Render : ScreenRender {
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};

  explicit Render(const Screen& s) : ScreenRender(s, 1000, true) { registerUserLevelScreens(); }
};

TEST(SideModesRender, TheDailyWorldShowsEarnedStarsTheWeekdayMedalsAndTheBikeOffer) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    DailyTracksViewController::Collaborators c;
    c.environment.defaults = &r.defaults;
    // A Wednesday at midday, UTC, with Monday's medal from earlier.
    double now = 694267200 + 3 * 86400;
    // The clock never moves during the test. The base value is a Sunday midday, and three days on
    // make it Wednesday.
    c.environment.now = [&now]() -> std::optional<double> { return now; };
    // A UTC calendar keeps the weekday the same whatever time zone the machine is in.
    c.environment.calendar = platform::Calendar::utc();
    // A repeatable sequence, 5, 10, 15 and so on, in place of real random numbers; the lambda is
    // mutable because it keeps the running value itself.
    c.environment.random = [n = 0u]() mutable { return n += 5; };
    auto screen = std::make_shared<DailyTracksViewController>(std::move(c));
    r.app.keyWindow().setRootViewController(screen);
    r.frame(0.2);
    // The stars come first and the track second. Tracks 0 to 7 get 1, 2, 3, 1, 2, 3, 1, 2, so
    // track 2 is the first with all three.
    for (int i = 0; i < 8; ++i) screen->tracksManager().setStars(1 + i % 3, i);
    // The stars were set on the manager behind the screen's back, so the screen has to be told to
    // read them before the next frame.
    screen->updateScreen();
    auto img = r.frame(0.2);
    keep(img, std::string("daily_world_") + d.name + ".png");
    EXPECT_EQ(screen->lblCurrentDayLevelsTitle->text(), "WEDNESDAY LEVELS");
    // Third track, third star. Gold is recognised by high red and green with low blue, which
    // leaves room for shading in the artwork.
    const auto star = r.centre(img, *screen->imgLevelStars[2][2]);
    EXPECT_GT(star[0], 200) << "a third star in gold";
    EXPECT_GT(star[1], 150);
    EXPECT_LT(star[2], 120);
    // Medals are indexed from Sunday, so 3 is Wednesday and 1 is Monday.
    const auto medal = r.centre(img, *screen->imgWeekdayMedals[3], 0.27);
    EXPECT_GT(medal[0], 200) << "Wednesday's medal";
    EXPECT_TRUE(screen->imgWeekdayMedals[1]->isHidden());
    EXPECT_FALSE(screen->btnBuyBike->isHidden());
  }
}

TEST(SideModesRender, TheWheelLightsItsSectorAndTheOfferShowsTheDiscountAndTheOwnedBike) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    BonusRoundShopViewController::Shop shop;
    shop.priceOf = [](const std::string&) { return std::string("$2.99"); };
    // Bike 1 is the one owned, which decides further down that the offer shows its "has it" text
    // instead of the buying controls.
    shop.owned = [](int bike) { return bike == 1; };
    auto race = std::make_shared<ViewController>();
    // An empty controller takes the place of the race the wheel is presented over and given as its
    // parent.
    r.app.keyWindow().setRootViewController(race);
    auto wheel = std::make_shared<BonusRoundViewController>(shop);
    race->presentViewController(wheel, false);
    wheel->setParent(race.get());
    r.frame(0.1);
    // The first press sets the wheel turning and the second, half a second later, stops it. The
    // time between them decides the sector, so changing this frame changes the result.
    wheel->pressedSpin();
    r.frame(0.5);
    wheel->pressedSpin();  // p = 0.5: the second 50 % sector
    auto img = r.frame(0.1);
    keep(img, std::string("bonus_wheel_") + d.name + ".png");
    // Shortly after the stopping press the wheel still counts as on; the offer is looked for after
    // a further 4.3 seconds.
    EXPECT_TRUE(wheel->wheelON());
    r.frame(4.3);
    ASSERT_TRUE(wheel->offer());
    // The offer comes up under a white cover, and this frame gives it time to fade before the
    // picture is taken.
    img = r.frame(0.7);
    keep(img, std::string("bonus_offer_") + d.name + ".png");
    auto offer = wheel->offer();
    EXPECT_EQ(offer->discount(), 0);
    // The two views exclude each other: for an owned bike the text shows and the buying view is
    // hidden.
    EXPECT_FALSE(offer->viewSuperHasItText->isHidden());
    EXPECT_TRUE(offer->viewSuperBikeBuy->isHidden());
    EXPECT_TRUE(offer->viewToAnimate->isHidden()) << "the white cover has faded";
    const auto caption = r.centre(img, *offer->imgDiscountImage, 0.5);
    EXPECT_GT(caption[0] + caption[1], 200) << "the discount caption is drawn";
  }
}

// The Easter screens come up over the shop: here over a plain grey screen.
struct EasterRender : Render {
  // The lambda is called on the spot to fill the collaborators inside the member's initialiser. It
  // can use defaults because the base class is built before this member.
  EasterEggsManager eggs{[this] {
    EasterEggsManager::Collaborators c;
    c.defaults = &defaults;
    return c;
  }()};
  std::shared_ptr<ViewController> shop = std::make_shared<ViewController>();

  explicit EasterRender(const Screen& s) : Render(s) {
    shop->view().setBackgroundColor(Color::white(0.5));
    app.keyWindow().setRootViewController(shop);
  }
  EasterScreensContext context() {
    EasterScreensContext c;
    c.eggs = &eggs;
    c.videosPerEgg = [] { return 5; };
    c.makeVideosManager = [this] {
      return std::make_unique<EasterEggRewardedVideosManager>(defaults, eggs, [] { return 5; },
                                                              [](std::function<void()> block) { block(); });
    };
    c.addRewardedVideoListener = [](std::function<void()>) { return std::shared_ptr<void>(); };
    // No video is available, and the listener above is dropped, so nothing can change the count
    // while a picture is drawn.
    c.showVideo = [](ViewController&) { return false; };
    return c;
  }
};

TEST(SideModesRender, TheEasterVideosScreenShowsItsCountAndButtonOverTheShop) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    EasterRender r(d.screen);
    // Stored before the screen is made, so its manager starts from 3 and the caption is right in
    // the first frame.
    r.defaults.set(EasterEggRewardedVideosManager::kVideosWatchedKey, platform::PlistValue(3));
    auto videos = std::make_shared<EasterBikeWatchVideosViewController>(r.context());
    // Presented without animation, so the picture does not catch the screen halfway in.
    r.shop->presentViewController(videos, false);
    const auto img = r.frame(0.3);
    keep(img, std::string("easter_videos_") + d.name + ".png");
    EXPECT_EQ(videos->lblVideosWatched->text(), "3 / 5 videos");
    const auto button = r.centre(img, *videos->lblWatchNext, 0.8);
    // Orange is told from the grey shop behind it by channel: grey would have equal red and blue,
    // while the button needs red above 180 and blue below 100.
    EXPECT_GT(button[0], 180) << "the orange watch button";
    EXPECT_LT(button[2], 100);
  }
}

TEST(SideModesRender, TheEggTableMarksTheCaughtEggOnly) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    EasterRender r(d.screen);
    // Two of the three eggs are in world 19, so the Easter section has a caught row and an open
    // one to compare under the same conditions.
    r.eggs.setValues(platform::PlistValue(platform::PlistValue::Array{
                         platform::PlistValue::Dictionary{{"id", 1}, {"w", 2}, {"l", 6}, {"px", 1.0}, {"py", 1.0}},
                         platform::PlistValue::Dictionary{{"id", 2}, {"w", 19}, {"l", 3}, {"px", 1.0}, {"py", 1.0}},
                         platform::PlistValue::Dictionary{{"id", 3}, {"w", 19}, {"l", 4}, {"px", 1.0}, {"py", 1.0}}}),
                     "EasterEggs");
    // Index 1 is the egg with id 2, in level 3, which becomes the first row of the second section.
    r.eggs.collectedEgg(r.eggs.getAllEggs()[1]);
    auto table = std::make_shared<EasterShowEggsLocationViewController>(r.context());
    r.shop->presentViewController(table, false);
    const auto img = r.frame(0.3);
    keep(img, std::string("easter_eggs_") + d.name + ".png");
    // The cells are asked of the table view rather than of the screen that supplies them, so they
    // are the ones in the picture; a row that is not on screen fails the check below.
    auto caught = std::dynamic_pointer_cast<EasterShowEggsLocationCellViewController>(table->tableView->cellForRow({1, 0}));
    auto open = std::dynamic_pointer_cast<EasterShowEggsLocationCellViewController>(table->tableView->cellForRow({1, 1}));
    ASSERT_TRUE(caught && open) << "both Easter rows are on screen";
    EXPECT_EQ(caught->lblLocationName->text(), "Easter Lv. 3");
    EXPECT_FALSE(caught->imgCollectedEgg->isHidden());
    EXPECT_TRUE(open->imgCollectedEgg->isHidden());
    // Compares the same spot in two cells, so the check needs no fixed colour for the egg.
    EXPECT_NE(r.centre(img, *caught->imgCollectedEgg), r.centre(img, *open->imgCollectedEgg))
        << "the caught egg's picture is drawn, the open one's is not";
  }
}

}  // namespace
}  // namespace velkor::test
