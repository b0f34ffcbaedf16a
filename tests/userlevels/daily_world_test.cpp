// The daily world's model: the day's draw of eight tracks, what is credited when the day changes,
// the stars and medals, the bike and the rule that shows the mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"
#include "userlevels/ChooseTracksForDailyWorld.hpp"
#include "userlevels/DailyTracks.hpp"
#include "userlevels/DailyTracksManager.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Plays the daily world over chosen days by supplying its clock and random numbers and keeping its
// state in a temporary defaults file. A fixture test usually builds a manager, asks for the day's
// list and then sets stars by position in that list. Moving the clock and calling reopen() stands
// for a later run of the game. Asking for the list again is the step that notices a changed day,
// credits the finished tracks and draws new ones. The tests at the end need no fixture and cover
// track loading and the rule that shows the mode.
constexpr double kDay = 86400;

// A manager holds a plain pointer to the defaults, and reopen() destroys the object it points to.
// After a reopen, build a new manager for whatever reads or writes stored state.
class DailyWorldTest : public ::testing::Test {
 protected:
  DailyWorldTest() { reopen(); }

  // A later run of the game: the defaults are read back from their file.
  void reopen() {
    // The old object must write its file before the next line reads it. The first call, from the
    // constructor, has nothing to write yet.
    if (defaults) (void)defaults->synchronize();
    defaults = std::make_unique<platform::UserDefaults>(dir / "defaults.plist");
  }

  std::unique_ptr<DailyTracksManager> manager() {
    DailyTracksManager::Environment e;
    e.defaults = defaults.get();
    // The function reads the fixture's members at each call, so changing the time or the noDate
    // flag also affects managers that already exist.
    e.now = [this]() -> std::optional<double> {
      if (noDate) return std::nullopt;
      return now;
    };
    e.calendar = platform::Calendar::utc();
    // Multiplying a rising counter by an odd constant modulo 2^32 gives a different value for each
    // count, and the same sequence on every run. The counter belongs to the fixture, so a second
    // manager continues the sequence instead of repeating it.
    e.random = [this] { return static_cast<std::uint32_t>(++draws * 2654435761u); };
    return std::make_unique<DailyTracksManager>(e);
  }

  // Midday UTC of a day counted from a Sunday (2023-01-01): weekday 1 + days % 7.
  static double middayOf(int days) {
    // Adding whole days of 86400 seconds stays at noon because UTC has no daylight saving. Day 4
    // gives weekday 1 + 4 % 7 = 5, a Thursday.
    return *platform::Calendar::utc().date({2023, 1, 1, 12, 0, 0, 0, 1}) + days * kDay;
  }

  static std::vector<std::string> ids(const DailyTracksManager::Levels& levels) {
    std::vector<std::string> out;
    for (const auto& l : levels) out.push_back(l->trackId());
    return out;
  }

  // Positions refer to the list last opened, so fetch the day's list before calling this.
  void finishAll(DailyTracksManager& m, int stars = 1) {
    for (int i = 0; i < 8; ++i) m.setStars(stars, i);
  }

  test::TempDir dir;
  std::unique_ptr<platform::UserDefaults> defaults;
  double now = middayOf(0);
  bool noDate = false;
  std::uint32_t draws = 0;
};

TEST_F(DailyWorldTest, AFreshInstallDrawsEightDistinctPoolTracksAndKeepsThemForTheDay) {
  auto m = manager();
  const auto first = ids(m->arrayOfOrderedLevelsForToday());
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 8u);
  const auto& pool = DailyTracks::getAllDailyTracksId();
  ASSERT_EQ(pool.size(), 56u);
  for (const auto& id : first) EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end()) << id;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m->arrayOfOrderedLevelsForToday()[static_cast<std::size_t>(i)]->order(), i);

  // The stars come first and the position second: two stars for the fourth track, read back below
  // as levels[3].
  m->setStars(2, 3);
  reopen();
  now += 3600;  // later the same day, after a restart
  auto again = manager();
  const auto levels = again->arrayOfOrderedLevelsForToday();
  EXPECT_EQ(ids(levels), first);
  EXPECT_EQ(levels[3]->stars(), 2);
  EXPECT_EQ(m->currentDayId(), "20230101");
}

TEST_F(DailyWorldTest, TheLeastPlayedTracksComeFirstThenDrawsFromTheNextCount) {
  const auto& pool = DailyTracks::getAllDailyTracksId();
  PlistValue::Dictionary counts;
  // This makes 5 tracks played once, 15 played twice and 36 played three times. Eight places take
  // all 5 of the first group and 3 of the second, so the third is never reached.
  for (std::size_t i = 0; i < pool.size(); ++i) counts[pool[i]] = PlistValue(i < 5 ? 1 : (i < 20 ? 2 : 3));
  defaults->set(ChooseTracksForDailyWorld::kTimesPlayedKey, PlistValue(counts));
  const auto chosen = ids(manager()->arrayOfOrderedLevelsForToday());
  ASSERT_EQ(chosen.size(), 8u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NE(std::find(chosen.begin(), chosen.end(), pool[i]), chosen.end()) << pool[i];
  // The position in the pool tells the group: below 20 means played once or twice. An id missing
  // from the pool would give 56 and fail as well.
  for (const auto& id : chosen) {
    const auto at = static_cast<std::size_t>(std::find(pool.begin(), pool.end(), id) - pool.begin());
    EXPECT_LT(at, 20u) << id << " came from the most played count";
  }
}

TEST_F(DailyWorldTest, ADayChangeCreditsOnlyTheTracksFinishedOnTheLastOpenedList) {
  auto m = manager();
  const auto day1 = ids(m->arrayOfOrderedLevelsForToday());
  m->setStars(1, 0);
  m->setStars(3, 0);  // finished twice: one day counted
  m->setStars(2, 1);
  m->setStars(1, 1);  // no better: counted in memory, not saved by itself
  EXPECT_EQ(m->orderedLevelsForToday()[1]->timesPlayed(), 2);

  now = middayOf(3);  // days away: only the list last opened is credited
  reopen();
  auto later = manager();
  EXPECT_TRUE(later->isDayDifferentFromToday());
  // Fetching the list does the crediting, so the day check must come before it and the reading of
  // the counts after it.
  const auto day4 = ids(later->arrayOfOrderedLevelsForToday());
  ChooseTracksForDailyWorld chooser(*defaults, [] { return 0u; });
  const auto& counts = chooser.numberOfTimesPlayedEachTrackById();
  // The six unfinished tracks have no entry at all, and the two finished ones count 1 each
  // although both were finished twice.
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts.at(day1[0]), 1);
  EXPECT_EQ(counts.at(day1[1]), 1);
  EXPECT_EQ(std::count(day4.begin(), day4.end(), day1[0]), 0) << "a played track waits for the unplayed ones";
  EXPECT_FALSE(later->isDayDifferentFromToday());
}

TEST_F(DailyWorldTest, WeekdayNamesKeepTheStoredSpelling) {
  // Only 1 to 7 name a weekday; numbers outside that range give "Today". Medals are looked up by
  // these same strings, so a caller must use "Thrusday" as spelled here.
  const std::pair<int, const char*> cases[] = {{1, "Sunday"}, {2, "Monday"},   {5, "Thrusday"}, {7, "Saturday"},
                                               {0, "Today"},  {8, "Today"},    {-1, "Today"}};
  for (const auto& [number, name] : cases) {
    EXPECT_EQ(DailyTracksManager::getWeekdayNameBasedOnWeekdayInteger(number), name) << number;
  }
}

TEST_F(DailyWorldTest, TheEighthFinishedAfterMidnightEarnsTheNewWeekdaysMedal) {
  auto m = manager();
  m->arrayOfOrderedLevelsForToday();  // a Sunday's list
  // Seven of the eight tracks earn no medal yet. The eighth finish decides it, and the weekday is
  // taken from the clock at that moment, not from the day the list was drawn.
  for (int i = 0; i < 7; ++i) m->setStars(1, i);
  EXPECT_FALSE(m->hasMedalForWeekDay("Sunday"));
  now = middayOf(1) - 11 * 3600;  // 01:00 on Monday, the list not refreshed
  m->setStars(1, 7);
  EXPECT_TRUE(m->hasMedalForWeekDay("Monday"));
  EXPECT_FALSE(m->hasMedalForWeekDay("Sunday"));
  reopen();
  EXPECT_TRUE(manager()->hasMedalForWeekDayInteger(2));
}

TEST_F(DailyWorldTest, SevenWeekdayMedalsOverSeveralWeeksMakeTheBikeAvailable) {
  DailyTracksManager::Error error;
  // Thursday of week one, then the other weekdays spread over three weeks.
  const int days[] = {4, 8, 16, 10, 13, 19, 21};
  // With 1 + day % 7 the days give weekdays 5, 2, 3, 4, 7, 6 and 1, each once. The clock steps
  // back from day 16 to day 10, so the medals must not depend on dates that only rise.
  for (std::size_t i = 0; i < std::size(days); ++i) {
    now = middayOf(days[i]);
    auto m = manager();
    m->arrayOfOrderedLevelsForToday();
    finishAll(*m);
    if (i + 1 < std::size(days)) {
      m->collectBike(&error);
      EXPECT_EQ(error.code, 1);
      EXPECT_EQ(error.domain, DailyTracksManager::kNotAllMedalsError);
      EXPECT_FALSE(m->isBikeAvailable());
      // A caller that does not want the reason may pass null.
      m->collectBike(nullptr);
    } else {
      EXPECT_TRUE(m->checkIfHasCollectedAllMedals());
      // The object still holds the previous day's failure, so it is cleared to let code 0 show
      // that this call reported none.
      error = {};
      m->collectBike(&error);
      EXPECT_EQ(error.code, 0);
      EXPECT_TRUE(m->isBikeAvailable());
    }
  }
  reopen();
  EXPECT_TRUE(manager()->isBikeAvailable());
  EXPECT_TRUE(manager()->hasMedalForWeekDay("Thrusday"));
}

TEST_F(DailyWorldTest, NoDateGivesNoListAndChangesNothing) {
  noDate = true;
  auto m = manager();
  EXPECT_TRUE(m->arrayOfOrderedLevelsForToday().empty());
  EXPECT_FALSE(m->getCurrentWeekDay().has_value());
  // Not even an empty list is saved, so a missing date cannot replace stored state.
  EXPECT_FALSE(defaults->contains(DailyTracksManager::kOrderedLevelsKey));
}

TEST(DailyTracks, APoolTrackLoadsWithTheOneMinuteStarAndOtherIdsLoadNothing) {
  for (const auto& id : DailyTracks::getAllDailyTracksId()) {
    auto level = DailyTracks::getDataFromTrackWithId(id);
    ASSERT_TRUE(level) << id;
    EXPECT_FLOAT_EQ(level->oneStarTime(), 60.0f);
    EXPECT_LT(level->threeStarTime(), level->twoStarTime()) << id;
  }
  EXPECT_FALSE(DailyTracks::getDataFromTrackWithId(""));
  // An id shaped like a path must not load a resource from outside the daily tracks.
  EXPECT_FALSE(DailyTracks::getDataFromTrackWithId("../store/catalogue"));
  EXPECT_FALSE(DailyTracks::levelFromResourceText(R"({"data": "zz"})"));
  EXPECT_FALSE(DailyTracks::levelFromResourceText("not json"));
}

TEST(DailyTracks, TheModeShowsForGroupOneAfterTheFirstMinutesOrWithTheBike) {
  struct Case {
    int group;
    bool firstMinutes, owned, shown;
  };
  // Owning the bike is enough by itself, even in the first minutes. Without it the group must be
  // exactly 1, since group 2 is refused, and the first minutes must be over.
  const Case cases[] = {{1, false, false, true}, {1, true, false, false}, {0, false, false, false},
                        {0, false, true, true},  {1, true, true, true},   {2, false, false, false}};
  for (const Case& c : cases) {
    DailyTracksManager::AvailabilityInputs in{[&] { return c.group; }, [&] { return c.firstMinutes; },
                                              [&] { return c.owned; }};
    EXPECT_EQ(DailyTracksManager::isDailyWorldAvailable(in), c.shown)
        << c.group << " " << c.firstMinutes << " " << c.owned;
  }
}

}  // namespace
}  // namespace velkor
