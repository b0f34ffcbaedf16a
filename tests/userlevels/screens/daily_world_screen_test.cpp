// The daily world's screen: the star rule of a finished race, where retry, next and menu go, the
// medal pictures and heading, the daily bike's buy or switch panel, and a new day while racing.
#include <gtest/gtest.h>

#include <memory>

#include "../../platform/ui/UITestSupport.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/screens/DailyTracksViewController.hpp"
#include "userlevels/screens/UserLevelScreens.hpp"

namespace velkor {
namespace {

using platform::ui::ViewController;

// A Sunday at midday, UTC.
constexpr double kSunday = 694267200;

// Builds the screen on a root controller with its surroundings replaced by fields: clock, bike
// ownership, price, track loading and race start. Those lambdas capture this, and the screen is
// declared last so that it is destroyed before the fields they use.
struct DailyScreen {
  test::UITest ui;
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  double now = kSunday;
  bool owned = false, inUse = false;
  std::optional<std::string> price;
  std::vector<bool> granted;
  std::vector<std::pair<int, std::shared_ptr<GameFlowProtocol>>> races;  // the level number at each start
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  std::shared_ptr<DailyTracksViewController> screen;

  DailyScreen() {
    registerUserLevelScreens();
    DailyTracksViewController::Collaborators c;
    c.environment.defaults = &defaults;
    c.environment.now = [this]() -> std::optional<double> { return now; };
    c.environment.calendar = platform::Calendar::utc();
    // Counts 7, 14, 21 and so on, which makes the day's choice of tracks repeatable; mutable lets
    // the lambda change its own counter.
    c.environment.random = [n = 0u]() mutable { return n += 7; };
    c.dailyBikeOwned = [this] { return owned; };
    c.dailyBikeInUse = [this] { return inUse; };
    // Updates the fields as well as recording the call, so the next refresh sees the bike as owned
    // and in use.
    c.setComprouDailyBike = [this](bool on) {
      granted.push_back(on);
      owned = on;
      inUse = on;
    };
    c.priceOf = [this](const std::string&) { return price; };
    c.endRace = [] {};
    // Every track loads as this one level, with times of 60, 20 and 15 for one, two and three
    // stars.
    c.loadTrack = [](const std::string&) {
      Tabua board{};
      return std::make_shared<LevelData>(&board, 1, Ponto{0, 0}, Ponto{3, 0}, 1, 60, 20, 15);
    };
    // The number is copied at the start because the flow object changes level on next(), and a
    // later read would give the newer one.
    c.startRace = [this](std::shared_ptr<LevelData>, std::shared_ptr<GameFlowProtocol> flow) {
      races.emplace_back(flow->getLevelNumber(), flow);
    };
    screen = std::make_shared<DailyTracksViewController>(std::move(c));
    ui.window->setRootViewController(root);
    root->presentViewController(screen, false);
    ui.step(1);
  }
};

TEST(DailyWorldScreen, AFinishEarnsStarsByStrictTimesAndNeverNone) {
  struct Case {
    double time;
    int stars;
  };
  // Equal isn't enough: 14.9 earns three stars but 15 earns two, and 20 earns one. Even 200,
  // slower than the one-star time of 60 used elsewhere, still gets one.
  for (const Case& c : {Case{14.9, 3}, Case{15, 2}, Case{19.9, 2}, Case{20, 1}, Case{59, 1}, Case{200, 1}}) {
    EXPECT_EQ(DailyTracksViewController::starsForTime(c.time, 20, 15), c.stars) << c.time;
  }
}

TEST(DailyWorldScreen, RacesReportTheirStarsAndRetryNextAndMenuFollowTheList) {
  DailyScreen s;
  ASSERT_EQ(s.screen->dailyTracksForToday().size(), 8u);
  // playLevel counts from zero, while the flow reports levels from one: index 6 is level 7.
  s.screen->playLevel(6);
  ASSERT_EQ(s.races.size(), 1u);
  EXPECT_EQ(s.races[0].first, 7);
  auto flow = s.races[0].second;
  EXPECT_FLOAT_EQ(flow->getTimeForOneStar(), 60);
  // Asking for the stars also records them, as the next line reads them back from the day's list.
  EXPECT_EQ(flow->getStarsByFinishedWithTime(15), 2);
  EXPECT_EQ(s.screen->dailyTracksForToday()[6]->stars(), 2);
  flow->retry();
  EXPECT_EQ(s.races.back().first, 7);
  flow->next();
  EXPECT_EQ(s.races.back().first, 8);
  ASSERT_EQ(s.races.size(), 3u);
  // Stands in for the race's controller, so there is something to close when the flow returns to
  // the list.
  auto race = std::make_shared<ViewController>();
  s.screen->presentViewController(race, false);
  flow->next();  // after the eighth: back to the list, no ninth level
  // Gives the dismissal 2.5 seconds to finish.
  for (int i = 0; i < 5; ++i) s.ui.step(0.5);
  EXPECT_EQ(s.races.size(), 3u);
  EXPECT_EQ(s.screen->presentedViewController(), nullptr);
  EXPECT_EQ(s.root->presentedViewController(), s.screen.get());

  s.screen->updateScreen();
  // Indexed by level, then star: two stars show pictures 0 and 1 and leave 2 hidden, and a level
  // not raced shows none.
  EXPECT_FALSE(s.screen->imgLevelStars[6][1]->isHidden());
  EXPECT_TRUE(s.screen->imgLevelStars[6][2]->isHidden());
  EXPECT_TRUE(s.screen->imgLevelStars[0][0]->isHidden());
}

TEST(DailyWorldScreen, MedalPicturesAndTheHeadingSpellTheWeekdayRight) {
  // "Thrusday" is the spelling these functions are given, and the heading turns it into THURSDAY.
  // A name that is no weekday has no medal picture.
  EXPECT_EQ(DailyTracksViewController::medalImageForWeekday("Thrusday"), "Thu_medal.png");
  EXPECT_EQ(DailyTracksViewController::medalImageForWeekday("Sunday"), "Sun_medal.png");
  EXPECT_EQ(DailyTracksViewController::medalImageForWeekday("Today"), "");
  EXPECT_EQ(DailyTracksViewController::headingForWeekday("Thrusday"), "THURSDAY LEVELS");
  EXPECT_EQ(DailyTracksViewController::headingForWeekday("Monday"), "MONDAY LEVELS");
}

TEST(DailyWorldScreen, TheDailyBikeIsOfferedUntilBoughtOrEarnedWithSevenMedals) {
  DailyScreen s;
  EXPECT_EQ(s.screen->lblCurrentDayLevelsTitle->text(), "SUNDAY LEVELS");
  EXPECT_EQ(s.screen->lblCurrentDaySubtitle->text(), "Beat all levels to collect the daily Medal!");
  EXPECT_TRUE(s.screen->switchUnableBike->isHidden());
  EXPECT_FALSE(s.screen->btnBuyBike->isHidden());
  const std::string fileText = s.screen->lblBikePrice->text();
  EXPECT_FALSE(fileText.empty()) << "no known price: the interface file's text stays";
  s.price = "$1.99";
  s.screen->updateScreen();
  EXPECT_EQ(s.screen->lblBikePrice->text(), "$1.99");

  s.owned = true;  // bought without a medal
  s.screen->updateScreen();
  EXPECT_FALSE(s.screen->switchUnableBike->isHidden());
  EXPECT_TRUE(s.screen->btnBuyBike->isHidden());
  // Owning the bike swaps the buy button for the switch without going through the grant callback.
  EXPECT_TRUE(s.granted.empty());

  s.owned = false;
  for (int day = 0; day < 7; ++day) {
    s.now = kSunday + day * 86400;
    // The refresh comes first so that the tracks belong to the new day before their stars are set.
    // One star on all eight tracks earns that day's medal.
    s.screen->updateScreen();
    for (int i = 0; i < 8; ++i) s.screen->tracksManager().setStars(1, i);
  }
  EXPECT_TRUE(s.granted.empty()) << "the bike is granted at the next refresh";
  s.screen->updateScreen();
  // Seven medals lead to a single grant. The callback has set owned and in use, so the switch
  // shows and is on after this same refresh.
  EXPECT_EQ(s.granted, std::vector<bool>{true});
  EXPECT_FALSE(s.screen->switchUnableBike->isHidden());
  EXPECT_TRUE(s.screen->switchUnableBike->isOn());
  EXPECT_EQ(s.screen->lblCurrentDaySubtitle->text(), "You have EARNED this medal.");
  EXPECT_FALSE(s.screen->imgDailyMedal->isHidden());
  for (const auto& medal : s.screen->imgWeekdayMedals) EXPECT_FALSE(medal->isHidden());
}

TEST(DailyWorldScreen, BecomingActiveOnANewDayClosesTheRaceAndShowsTheNewList) {
  DailyScreen s;
  s.screen->playLevel(0);
  auto race = std::make_shared<ViewController>();
  s.screen->presentViewController(race, false);
  s.ui.step(1);
  platform::NotificationCenter::defaultCenter().post(DailyTracksViewController::kDidBecomeActive);
  s.ui.step(1);
  // Compared by address: the race that was presented is still there.
  EXPECT_EQ(s.screen->presentedViewController(), race.get()) << "the same day changes nothing";

  // From Sunday midday to Monday midday, so the day's id becomes 20230102.
  s.now += 86400;
  platform::NotificationCenter::defaultCenter().post(DailyTracksViewController::kDidBecomeActive);
  s.ui.step(1);
  EXPECT_EQ(s.screen->presentedViewController(), nullptr);
  EXPECT_EQ(s.screen->lblCurrentDayLevelsTitle->text(), "MONDAY LEVELS");
  EXPECT_EQ(s.screen->tracksManager().currentDayId(), "20230102");
}

TEST(DailyWorldScreen, ATrackThatCannotBeLoadedWarnsAndStartsNothing) {
  DailyScreen s;
  // The day has eight tracks, so index 9 has none. The number is still remembered as the level
  // being played, and a controller is presented in place of a race.
  s.screen->playLevel(9);
  EXPECT_TRUE(s.races.empty());
  EXPECT_EQ(s.screen->levelBeingPlayed(), 9);
  ASSERT_NE(s.screen->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace velkor
