/*
 * Checks the player's progress: stars, best times, play counts, the locks that depend on them, and
 * the array they are saved in. Records reaches the shop, achievements, analytics and Game Center
 * through an Environment, which the fixture fills with stubs and real objects it owns. A Records
 * object is made ready either by reset(), for a new player, or by inicia(), which reads a saved
 * array and has to cope with short, damaged or extreme ones. Level arguments come before world
 * arguments, and both count from 1.
 */
#include <functional>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/foundation/SerialQueue.hpp"
#include "platform/gamecenter/GameCenter.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/Records.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// The shop as the progress sees it: its stored array and counters, and how often it started again.
class ShopStub final : public ShopCounters {
 public:
  int estrelasBonus() const override { return bonus; }
  int gasto() const override { return spent; }
  void setComprouNoAds(bool bought) override { noAds = bought; }
  PlistValue::Array toArray() const override { return stored; }
  void inicia(const PlistValue::Array& array, int version) override {
    stored = array;
    readVersion = version;
  }
  void reset() override { ++resets; }

  int bonus = 0;
  int spent = 0;
  // Starts true so that a reset which clears the flag can be seen.
  bool noAds = true;
  PlistValue::Array stored;
  int readVersion = 0;
  int resets = 0;
};

class EventRecorder final : public ProgressAnalytics {
 public:
  void sendEvent(const std::string& name, PlistValue::Dictionary parameters) override {
    // Joins the name and the "version" parameter with a space. An event without a version
    // therefore ends in a bare space, as one expected text below does.
    sent.push_back(name + " " + PlistValue(std::move(parameters))["version"].stringValue());
  }
  void logEvent(const std::string& name, PlistValue::Dictionary) override { logged.push_back(name); }

  std::vector<std::string> sent, logged;
};

class RecordsTest : public ::testing::Test {
 protected:
  // The achievements manager gets a callback that drops its write blocks. It is initialized here
  // because the tests and the world locks look up its groups.
  RecordsTest()
      : loop_(std::make_shared<platform::ManualClock>()),
        achievements_(dir_ / "achievements.plist", loop_, [](auto) {}, {}),
        gameCenter_(dir_ / "gc.plist") {
    achievements_.initialize();
    gameCenter_.authenticate({});
  }
  // The pointers and lambdas refer to the fixture's own members. A test can therefore change
  // multiplayer_, draw_ or shop_ after a Records has been built and it sees the new value.
  Records::Environment env() {
    Records::Environment e;
    e.shop = &shop_;
    e.achievements = &achievements_;
    e.analytics = &analytics_;
    e.gameCenter = &gameCenter_;
    e.errorEvent = [this](const std::string& m) { errors_.push_back(m); };
    e.isMultiplayerRace = [this] { return multiplayer_; };
    e.showSkipLevelTip = [this] { ++tips_; };
    e.random = [this] { return draw_; };
    return e;
  }
  // A Records as on a first start. The reset() also acts on the shared stubs: it resets the shop,
  // which raises the count there, and may change its ad-free flag.
  Records fresh(bool paid = false) {
    auto e = env();
    e.paidEdition = paid;
    Records r(e);
    r.reset();
    return r;
  }
  // Fills levels from 1 upwards with three stars each and puts the rest on the next: 7 becomes 3,
  // 3, 1. Levels beyond that keep what they had, and anything above 24 is dropped because a world
  // has 8 levels.
  static void giveStars(Records& r, int world, int stars) {
    for (int level = 1; level <= 8 && stars > 0; ++level) {
      const int s = std::min(stars, 3);
      r.setNEstrelas(s, level, world);
      stars -= s;
    }
  }
  // Sets each achievement of the group to the number it needs, which completes the group without
  // playing for it.
  void completeGroup(const std::string& key) {
    achievements_.getAchievementGroup(key)->performForAllAchievements(
        [](Achievement& a) { a.setNumber(a.getNumberNecessaryToComplete()); });
  }

  test::TempDir dir_;
  platform::RunLoop loop_;
  AchievementsManager achievements_;
  platform::GameCenter gameCenter_;
  ShopStub shop_;
  EventRecorder analytics_;
  std::vector<std::string> errors_;
  bool multiplayer_ = false;
  int tips_ = 0;
  std::uint32_t draw_ = 7;
};

TEST_F(RecordsTest, LocksOfAFreshInstallation) {
  Records r = fresh();
  EXPECT_FALSE(shop_.noAds) << "a player who never bought starts without the ad-free flag";
  shop_.noAds = true;
  // Called for its effect on the shop only: with something spent, reset() must leave the flag
  // alone.
  shop_.spent = 1;
  fresh();
  EXPECT_TRUE(shop_.noAds) << "a buyer keeps it";
  EXPECT_TRUE(r.isUnlockedMundo(1));
  EXPECT_EQ(r.needNEstrelasToUnlockMundo(2), 12);
  EXPECT_FALSE(r.isUnlockedMundo(2));
  EXPECT_FALSE(r.isUnlockedFase(1, 1));
  giveStars(r, 1, 9);
  EXPECT_TRUE(r.isMultiplayerUnlocked());
  // Writes levels 1 to 3 again and adds level 4, so the world now holds 12 stars, not 21, which is
  // just what world 2 needs.
  giveStars(r, 1, 12);
  EXPECT_TRUE(r.isUnlockedMundo(2));
  EXPECT_FALSE(r.isUnlockedMundo(99)) << "user levels need 24 stars";
  EXPECT_TRUE(r.isUnlockedMundo(50)) << "a bad world answers open";
  EXPECT_EQ(errors_.back(), "Erro: Index mundo 50 is out of range (isUnlockedMundo)");

  // The paid edition opens worlds and levels without a single star, apart from the user levels.
  Records paid = fresh(true);
  EXPECT_TRUE(paid.isUnlockedMundo(9));
  EXPECT_TRUE(paid.isUnlockedFase(5, 9));
  EXPECT_FALSE(paid.isUnlockedMundo(99)) << "even in the paid edition";
}

TEST_F(RecordsTest, StarsThatCountAndWorldAchievements) {
  Records r = fresh();
  shop_.bonus = 50;
  giveStars(r, 16, 24);  // special worlds do not count
  // The 24 stars of world 16 are left out, so only the shop's 50 bonus stars remain. That is
  // enough for multiplayer and for the tournaments, which ask for 48.
  EXPECT_EQ(r.nEstrelas(), 50);
  EXPECT_TRUE(r.isMultiplayerUnlocked());
  EXPECT_TRUE(r.isFestUnlocked());
  giveStars(r, 1, 10);
  EXPECT_EQ(r.nEstrelas(), 60);
  // 60 stars do not open this world until the achievement group is complete as well; the star
  // count is the same before and after completeGroup().
  EXPECT_FALSE(r.isUnlockedMundo(5)) << "Beach needs its achievement group too";
  completeGroup("kAchivGroupUnlockBeach");
  EXPECT_TRUE(r.isUnlockedMundo(5));
  r.jogouFase(1, 9);
  EXPECT_TRUE(r.isUnlockedMundo(9)) << "a world once played stays open";
}

TEST_F(RecordsTest, TimesStarsAndTheSkipTip) {
  Records r = fresh();
  EXPECT_FLOAT_EQ(r.melhorTempoFase(1, 1), 180);
  // Zero and negative times are refused, although they would beat the starting value of 180.
  EXPECT_FALSE(r.fezTempo(0, 1, 1));
  EXPECT_FALSE(r.fezTempo(-3, 1, 1));
  EXPECT_TRUE(r.fezTempo(40, 1, 1));
  EXPECT_FALSE(r.fezTempo(40, 1, 1)) << "equal is no new best";
  EXPECT_FLOAT_EQ(r.melhorTempoFase(9, 1), 100) << "bad index answers 100 silently";

  // Six plays without a star bring no tip. The seventh is in multiplayer, which holds the tip back
  // but still counts as a play; the eighth shows it and the ninth does not repeat it. That makes 6
  // + 1 + 2 = 9 plays.
  for (int i = 0; i < 6; ++i) r.jogouFase(2, 1);
  EXPECT_EQ(tips_, 0);
  multiplayer_ = true;
  r.jogouFase(2, 1);
  EXPECT_EQ(tips_, 0) << "never in multiplayer";
  multiplayer_ = false;
  r.jogouFase(2, 1);
  r.jogouFase(2, 1);
  EXPECT_EQ(tips_, 1) << "once per run";
  EXPECT_EQ(r.vezesJogadasFase(2, 1), 9);

  EXPECT_EQ(r.nEstrelasFase(0, 1), 0);
  EXPECT_EQ(r.nEstrelasFase(3, 23), 0);
  r.setUnlocked(true, 9, 30);
  // The whole list is compared, so it also shows that the bad index given to melhorTempoFase()
  // logged nothing. In the last call both level 9 and world 30 are out of range, and only the
  // level is reported because it is checked first.
  EXPECT_EQ(errors_, (std::vector<std::string>{"Erro: Index fase 0 is out of range (nEstrelasFase)",
                                               "Erro: Index mundo 23 is out of range (nEstrelasFase)",
                                               "Erro: Index fase 9 is out of range (setUnlockede)"}));
}

TEST_F(RecordsTest, SaveArrayRoundTripAndShortSaves) {
  Records r = fresh();
  giveStars(r, 3, 7);
  r.fezTempo(33.5f, 2, 3);
  r.setUnlocked(true, 4, 3);
  r.jogouFase(4, 3);
  // Set before serialize(), because the shop's array is taken into the save at that moment.
  shop_.stored = {PlistValue(1), PlistValue("x")};
  const PlistValue saved = r.serialize();
  ASSERT_EQ(saved.size(), 13u);
  // Item 7 is the version. Item 0 is the star table, a flat list of 22 worlds with 8 levels each,
  // 176 entries.
  EXPECT_EQ(saved.at(7).intValue(), 22);
  EXPECT_EQ(saved.at(0).size(), 176u);

  // Never reset, so what it holds comes from the save alone. The save carries a load count of 1
  // and this load adds one, which gives 2.
  Records back(env());
  back.inicia(saved);
  EXPECT_EQ(back.nEstrelasMundo(3), 7);
  EXPECT_FLOAT_EQ(back.melhorTempoFase(2, 3), 33.5f);
  EXPECT_TRUE(back.isUnlockedFase(4, 3));
  EXPECT_EQ(back.vezesJogadasFase(4, 3), 1);
  EXPECT_EQ(back.nActive(), 2);
  EXPECT_TRUE(back.shouldAskRating());

  // Twelve items: the shop's array is kept and a notification group drawn.
  PlistValue twelve = saved;
  // Drops item 12, the notification group, so a new group is drawn from draw_.
  twelve.array().pop_back();
  draw_ = 400;
  // Emptied so that the comparison below can only succeed if the array came back out of the save.
  shop_.stored.clear();
  Records older(env());
  older.inicia(twelve);
  EXPECT_EQ(shop_.stored, (PlistValue::Array{PlistValue(1), PlistValue("x")}));
  EXPECT_EQ(shop_.readVersion, 22) << "the shop reads with the file's version";
  EXPECT_EQ(older.testGroupNotifications(), 1);
  EXPECT_EQ(analytics_.sent.back(), "AB test: Notification grupo B (nao usa) ");

  // Ten items: everything starts again; the shop starts again too but keeps what was bought.
  PlistValue ten = saved;
  // Cutting at 10 also removes the shop's array, which is item 11.
  ten.array().resize(10);
  // Remembered because the earlier fresh() has already reset the same shop.
  const int resetsBefore = shop_.resets;
  analytics_.sent.clear();
  Records wiped(env());
  wiped.inicia(ten);
  EXPECT_EQ(wiped.nEstrelas(), 0);
  EXPECT_EQ(shop_.resets, resetsBefore + 1);
  EXPECT_EQ(analytics_.sent.front(), "firstInstall 22");
  EXPECT_EQ(errors_.back(), "Erro: Resetou inesperadamente");
}

TEST_F(RecordsTest, ItemsOfTheWrongKindAreSkipped) {
  Records r = fresh();
  // Puts 3 stars on level 1 and 2 on level 2. Spoiling the first entry must lose only the 3; the 2
  // beside it has to be read.
  giveStars(r, 1, 5);
  PlistValue saved = r.serialize();
  saved.array()[0].array()[0] = "three";            // an entry of the wrong kind
  saved.array()[1] = PlistValue::Dictionary{};      // a table of the wrong kind
  saved.array()[6] = PlistValue::Array{};           // a count of the wrong kind
  saved.array()[11] = "not the shop";
  Records back(env());
  back.inicia(saved);
  EXPECT_EQ(back.nEstrelasFase(1, 1), 0);
  EXPECT_EQ(back.nEstrelasFase(2, 1), 2);
  // The stored count was unusable, so this is the 0 of a new object plus the load itself.
  EXPECT_EQ(back.nActive(), 1);
  // Zero and not 180, because only reset() fills in the starting times and this object was never
  // reset.
  EXPECT_FLOAT_EQ(back.melhorTempoFase(1, 1), 0) << "left as it was";
  Records odd(env());
  odd.inicia(PlistValue("not an array"));
  EXPECT_EQ(odd.nActive(), 1) << "a save that is not an array starts afresh";
}

// Hand-edited or damaged saves: a number outside what the game can store reads as a missing one
// (the field keeps what it had, here the zero of a new object), and totals never wrap.
TEST_F(RecordsTest, NumbersOutOfRangeInASaveReadAsMissing) {
  constexpr double kHuge = 1e300;
  // NaN fails both "below the minimum" and "above the maximum", so a range check has to be written
  // in a way that still turns it away.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::int64_t intMax = std::numeric_limits<int>::max();
  // Each row changes one value of a good save and names the getter that shows the result. Stars
  // may be 0 to 3 and may be stored as a whole real such as 2.0; times end at 180. 1e39 is finite
  // as a double but too large for a float, and 1 << 40 needs more than 32 bits. The two rows on
  // loads expect 1 because reading the save counts as a load.
  struct Case {
    const char* name;
    std::size_t item;               // item of the progress array
    std::optional<std::size_t> at;  // entry of a per-level table, or the item itself
    PlistValue edited;
    std::function<double(const Records&)> read;
    double expected;
  } cases[] = {
      {"stars at int max", 0, 0, PlistValue(intMax), [](const Records& r) { return r.nEstrelasFase(1, 1); }, 0},
      {"stars negative", 0, 0, PlistValue(-1), [](const Records& r) { return r.nEstrelasFase(1, 1); }, 0},
      {"stars above three", 0, 0, PlistValue(4), [](const Records& r) { return r.nEstrelasFase(1, 1); }, 0},
      {"stars of three", 0, 0, PlistValue(3), [](const Records& r) { return r.nEstrelasFase(1, 1); }, 3},
      {"stars as a real", 0, 0, PlistValue(2.0), [](const Records& r) { return r.nEstrelasFase(1, 1); }, 2},
      {"stars as a huge real", 0, 0, PlistValue(kHuge), [](const Records& r) { return r.nEstrelasFase(1, 1); }, 0},
      {"stars not a number", 0, 0, PlistValue(nan), [](const Records& r) { return r.nEstrelasFase(1, 1); }, 0},
      {"time negative", 1, 0, PlistValue(-5.0), [](const Records& r) { return r.melhorTempoFase(1, 1); }, 0},
      {"time beyond a float", 1, 0, PlistValue(1e39), [](const Records& r) { return r.melhorTempoFase(1, 1); }, 0},
      {"time above no time", 1, 0, PlistValue(181.0), [](const Records& r) { return r.melhorTempoFase(1, 1); }, 0},
      {"time infinite", 1, 0, PlistValue(std::numeric_limits<double>::infinity()),
       [](const Records& r) { return r.melhorTempoFase(1, 1); }, 0},
      {"time kept", 1, 0, PlistValue(33.5), [](const Records& r) { return r.melhorTempoFase(1, 1); }, 33.5},
      {"fuel beyond a float", 2, 0, PlistValue(-1e39), [](const Records& r) { return r.bestFuelOfLevel(1, 1); }, 0},
      {"plays at int max", 4, 0, PlistValue(intMax), [](const Records& r) { return r.vezesJogadasFase(1, 1); }, 0},
      {"plays negative", 4, 0, PlistValue(-3), [](const Records& r) { return r.vezesJogadasFase(1, 1); }, 0},
      {"plays since a star huge", 5, 0, PlistValue(std::int64_t{1} << 40),
       [](const Records& r) { return r.playsSinceLastStarOfLevel(1, 1); }, 0},
      {"loads at int max", 6, std::nullopt, PlistValue(intMax), [](const Records& r) { return r.nActive(); }, 1},
      {"loads negative", 6, std::nullopt, PlistValue(-7), [](const Records& r) { return r.nActive(); }, 1},
      {"version negative", 7, std::nullopt, PlistValue(-1), [](const Records& r) { return r.ultimaVersaoJogada(); }, 0},
      {"version huge", 7, std::nullopt, PlistValue(kHuge), [](const Records& r) { return r.ultimaVersaoJogada(); }, 0},
      {"notification group", 12, std::nullopt, PlistValue(5),
       [](const Records& r) { return r.testGroupNotifications(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new save for each row, so an edit cannot carry over to the next one.
    PlistValue saved = fresh().serialize();
    // A reference into the array, so the assignment below changes the save itself: one entry of a
    // table when an index is given, otherwise the whole item.
    PlistValue& item = saved.array()[c.item];
    (c.at ? item.array()[*c.at] : item) = c.edited;
    Records back(env());
    back.inicia(saved);
    EXPECT_EQ(c.read(back), c.expected);
  }
}

// Every table at the most it may hold, and the shop's bonus stars at int max: totals saturate.
TEST_F(RecordsTest, TotalsOfFullTablesDoNotWrap) {
  PlistValue saved = fresh().serialize();
  // Both tables are filled in full, including worlds that the totals leave out.
  for (PlistValue& plays : saved.array()[4].array()) plays = Records::kMaxCount;
  for (PlistValue& stars : saved.array()[0].array()) stars = 3;
  Records back(env());
  back.inicia(saved);
  EXPECT_EQ(back.vezesJogadasMundo(1), 8 * Records::kMaxCount);
  // The grand total takes in 21 worlds, 168 levels at the maximum each.
  EXPECT_EQ(back.vezesJogadas(), 21 * 8 * Records::kMaxCount);
  // One more play on a full entry must not raise it, or the next load would read the number as
  // missing.
  back.jogouFase(1, 1);
  EXPECT_EQ(back.vezesJogadasFase(1, 1), Records::kMaxCount) << "a count stops where a save still reads it";
  // Twelve of the worlds count for stars, at 24 each: 288.
  EXPECT_EQ(back.nEstrelas(), 12 * 24);
  // 288 on top of the largest int would overflow, so the sum has to stop at that largest value.
  shop_.bonus = std::numeric_limits<int>::max();
  EXPECT_EQ(back.nEstrelas(), std::numeric_limits<int>::max());
}

TEST_F(RecordsTest, CountsAndReminderTexts) {
  Records r = fresh();
  // 14 worlds of 8 levels, none of them beaten yet.
  EXPECT_EQ(r.unbeatenLevels(), 112) << "14 worlds of built-in levels";
  EXPECT_EQ(r.getNotificationMessage(), "Let's beat the 112 levels that are missing!");
  for (int w = 1; w <= 14; ++w) giveStars(r, w, 24);
  EXPECT_EQ(r.getNotificationMessage(), "Let's race!");
  // Lowers one level from 3 stars to 1. It still counts as beaten, so the text asks for its
  // missing stars and not for a win.
  r.setNEstrelas(1, 8, 14);
  EXPECT_EQ(r.getNotificationMessage(), "Let's get 3 stars on the only level that is missing to clear the game!!");
}

TEST_F(RecordsTest, StarAchievementsLeaderboardsAndTournamentTexts) {
  Records r = fresh();
  giveStars(r, 1, 12);
  // Passes the star counts on to the achievements and the leaderboard. Only active groups take
  // them, so Retro Bike completes its achievement while Bronze Bike stays at 0.
  r.verifyAchievementsOfStars();
  EXPECT_TRUE(achievements_.getAchievementGroup("kAchivGroupRetroBike")->getAchievement("kAchivGetStars")->isCompleted());
  EXPECT_EQ(achievements_.getAchievementGroup("kAchivGroupBronzeBike")->getAchievement("kAchivGet24StarsInDesert")->getNumber(),
            0) << "Bronze is not active yet";
  // Checked first because the next line reads through the result, which is empty if no score was
  // sent.
  ASSERT_TRUE(gameCenter_.score("grp.velkor.totalstars"));
  EXPECT_EQ(gameCenter_.score("grp.velkor.totalstars")->latest, 12);
  r.reportTotalWins(17);
  EXPECT_EQ(gameCenter_.score("grp.velkor.globalwins")->best, 17);

  EXPECT_EQ(r.festUnlockMessage(), "Get 48 stars in Single Player to unlock Bike Tournaments!");
  auto e = env();
  // Puts the player in test group 2, where the tournaments ask for 120 stars and 300 wins. The
  // Records above, with no such callback, asks for 48 stars only.
  e.abTestGroup = [](const std::string&) { return 2; };
  Records hard(e);
  hard.reset();
  EXPECT_FALSE(hard.isFestUnlocked());
  EXPECT_EQ(hard.festUnlockMessage(),
            "Get 120 stars in Single Player and 300 victories in Multiplayer to unlock Bike Tournaments!");
}

}  // namespace
}  // namespace velkor
