/*
 * Runs the achievements manager against a temporary directory, a manual clock and a run loop that
 * the tests pump themselves. Progress set on an achievement flows out of the manager four ways,
 * and the fixture catches each: banners, calls to the shop delegate, percentages for the game
 * service, and writes handed to a serial queue that stands for the race. Tests call initialize()
 * before they use the groups; a test that needs an existing save writes it to the manager's path
 * before that.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "progress/AchievementsManager.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Keeps the id of each group reported as completed, so a test sees both which groups the shop
// heard of and how often.
class RecordingShop : public AchievementCompletedDelegate {
 public:
  std::vector<std::string> completed;
  void hasCompletedAchievementGroup(AchievementGroup& group) override { completed.push_back(group.getGroupId()); }
};

class AchievementsTest : public ::testing::Test {
 protected:
  // The manager hands its writes to the third argument, which counts them and queues them on
  // raceQueue_, where a test can hold them back. The fourth argument collects the progress
  // reports.
  AchievementsTest()
      : clock_(std::make_shared<platform::ManualClock>()),
        loop_(clock_),
        manager_(dir_ / "achievements.plist", loop_,
                 [this](std::function<void()> block) {
                   ++blocksQueued_;
                   raceQueue_.async(std::move(block));
                 },
                 [this](const std::string& id, float percent) { reports_.emplace_back(id, percent); }) {
    manager_.setBannerPresenter([this](const std::string& text) { banners_.push_back(text); });
    manager_.setCompletedAchievementGroupDelegate(&shop_);
  }
  // An empty synchronous block on a serial queue returns only after the blocks queued before it
  // have run. No write is then still using manager_ or dir_ when the members are destroyed.
  ~AchievementsTest() override { raceQueue_.sync([] {}); }

  // One key can sit in several groups, as multiplayer wins do for Easy Bike and Beach, so the
  // number goes to each pending achievement that has it. The pump then runs the work the loop has
  // ready.
  void setAll(const std::string& key, int n) {
    for (auto& a : manager_.getPendingAchievement(key)) a->setNumber(n);
    loop_.pump();
  }
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (auto& g : manager_.allAchievementGroups()) out.push_back(g->getGroupId());
    return out;
  }
  // Saves the groups at the path and under the archive key that the manager loads, so it has to
  // run before initialize(). A failing ASSERT_TRUE leaves only this helper, not the test that
  // called it.
  void writeArchive(const AchievementGroups& groups) {
    platform::KeyedArchiver archiver;
    archiver.encodeObjects("allAchievementsGroups", groups);
    const auto bytes = archiver.finish();
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(platform::AtomicFile::write(manager_.filePathString(), platform::textOf(bytes.value())));
  }

  // Members are built in this order and destroyed in reverse. manager_ stays last because its
  // constructor takes the path and the loop, and its callbacks use the queue and the recorders
  // above it.
  test::TempDir dir_;
  std::shared_ptr<platform::ManualClock> clock_;
  platform::RunLoop loop_;
  platform::SerialQueue raceQueue_{"achievements_queue"};
  int blocksQueued_ = 0;
  std::vector<std::pair<std::string, float>> reports_;
  std::vector<std::string> banners_;
  RecordingShop shop_;
  AchievementsManager manager_;
};

TEST_F(AchievementsTest, AFreshInstallationBuildsTheWholeCatalogue) {
  manager_.initialize();
  // The indexes below pin the order of the list as well as its contents, so a group inserted in
  // the middle fails here.
  const auto k = keys();
  ASSERT_EQ(k.size(), 31u);
  EXPECT_EQ(k[0], "kAchivGroupEasyBike");
  EXPECT_EQ(k[16], "");  // the three statistics groups
  EXPECT_EQ(k[19], "kAchivGroupUnlockDunes2");
  EXPECT_EQ(k[21], "kAchivGroupZombieBike");
  EXPECT_EQ(k[22], "kAchivGroupConstructorBike");
  EXPECT_EQ(k[26], "kAchivGroupThanskgivingBike");
  EXPECT_EQ(k[30], "kAchivGroup4thJulyBike");
  EXPECT_EQ(manager_.getAchievementGroup("kAchivGroupGoldBike")->fullDependency().size(), 12u);
  EXPECT_EQ(manager_.getAchievementGroup("kAchivGroupBeatOthersBike")->fullDependency().back()->getGroupId(),
            "kAchivGroupZombieBike");
  EXPECT_TRUE(manager_.getAchievementGroup("kAchivGroupCreateGameBike")->getAchievement("kAchivPushNotificationOn"));
  // An unknown group id gives an empty pointer and an unknown key an empty list.
  EXPECT_FALSE(manager_.getAchievementGroup("kAchivGroupNoSuchGroup"));
  EXPECT_TRUE(manager_.getPendingAchievement("kAchivNoSuchKey").empty());
}

TEST(AchievementDescription, OnlyCountsAndPercentSignsAreFilledIn) {
  // The first two %d take the two numbers in order, %% becomes one percent sign, and the rest is
  // copied as it stands. In the last case 7 and 8 fill the first two places, while the third %d
  // and the lone % at the end stay.
  const std::tuple<std::string, int, int, std::string> cases[] = {
      {"Race 100%% wheely and get 3 stars", 1, 0, "Race 100% wheely and get 3 stars"},
      {"Get %d Eggs (current: %d)", 26, 3, "Get 26 Eggs (current: 3)"},
      {"Win %d games on multiplayer.", 5, 0, "Win 5 games on multiplayer."},
      {"%s%n%x %d %d %d %", 7, 8, "%s%n%x 7 8 %d %"},  // a description from a file is never a format
  };
  for (const auto& [format, first, second, text] : cases) {
    EXPECT_EQ(Achievement::formatDescription(format, first, second), text);
  }
  // The needed count, 26, fills the first %d and the current number the second.
  Achievement eggs(false, "kAchivGetEasterEggs", 26, 0, nullptr, "Get %d Eggs (current: %d)");
  eggs.setNumber(3);
  EXPECT_EQ(eggs.getDescription(), "Get 26 Eggs (current: 3)");
}

TEST_F(AchievementsTest, TheFifthWinCompletesEasyBikeAnnouncedOnceAndTheShopHearsOnce) {
  manager_.initialize();
  // Five wins finish one achievement of Easy Bike, whose group still lacks the two page likes.
  // Beach is not complete at five wins but is at six.
  setAll("kAchivMultiplayerWins", 5);
  EXPECT_EQ(banners_, (std::vector<std::string>{"Win 5 games on multiplayer."}));
  EXPECT_TRUE(shop_.completed.empty()) << "the like-page achievements are still missing";
  EXPECT_FALSE(manager_.getAchievementGroup("kAchivGroupUnlockBeach")->isCompleted());
  EXPECT_FALSE(manager_.getPendingAchievement("kAchivMultiplayerWins").empty()) << "statistics never complete";

  setAll("kAchivLikeVelkorPage", 1);
  setAll("kAchivLikeDravixPage", 1);
  setAll("kAchivMultiplayerWins", 6);  // completes the world group: no banner, no shop call
  EXPECT_TRUE(manager_.getAchievementGroup("kAchivGroupUnlockBeach")->isCompleted());
  EXPECT_EQ(shop_.completed, (std::vector<std::string>{"kAchivGroupEasyBike"}));
  ASSERT_EQ(banners_.size(), 1u) << "the first banner is still up: later ones wait in the queue";
  // Each call ends the banner on screen and brings up the next one waiting. The first two calls
  // show the two page likes; the third finds none left and clears the showing state.
  manager_.finishedShowingAchievement();
  manager_.finishedShowingAchievement();
  EXPECT_EQ(banners_, (std::vector<std::string>{"Win 5 games on multiplayer.", "Like Velkor Page", "Like Dravix Page"}));
  manager_.finishedShowingAchievement();
  EXPECT_FALSE(manager_.isCurrentlyShowingAnAchivementOnScreen());
}

TEST_F(AchievementsTest, GroupsActivateWhenAtMostTwoDependenciesAreLeft) {
  manager_.initialize();
  auto gold = manager_.getAchievementGroup("kAchivGroupGoldBike");
  EXPECT_FALSE(gold->isActive());
  EXPECT_TRUE(manager_.getAchievementGroup("kAchivGroupEasyBike")->isActive());
  // Completes the dependencies except Ghost Bike and Constructor Bike, so at most those two of the
  // twelve are left, which is the limit for Gold Bike to turn active.
  for (auto& dep : gold->fullDependency()) {
    if (dep->getGroupId() == "kAchivGroupGhostBike" || dep->getGroupId() == "kAchivGroupConstructorBike") continue;
    dep->performForAllAchievements([](Achievement& a) { a.setNumber(a.getNumberNecessaryToComplete()); });
  }
  EXPECT_TRUE(gold->isActive());
  auto ghost = manager_.getAchievementGroup("kAchivGroupGhostBike");
  ghost->setActive(true);
  EXPECT_TRUE(ghost->isActive());
}

TEST_F(AchievementsTest, SavesCoalesceIntoOneWriteAfterTheRace) {
  manager_.initialize();
  // initialize() itself asks for a save. That one is allowed to finish, then its file is removed
  // and the counter cleared, so the rest of the test measures only its own saves.
  loop_.runUntil([&] { return !manager_.isSavePending(); }, 10);
  ASSERT_TRUE(std::filesystem::exists(manager_.filePathString()));
  std::filesystem::remove(manager_.filePathString());
  blocksQueued_ = 0;

  raceQueue_.suspend();  // a race starts
  // Four changes, each asking for a save, before the clock is moved past the delay.
  for (int i = 1; i <= 4; ++i) setAll("kAchivWinConsecutiveGames", i);
  EXPECT_TRUE(manager_.isSavePending());
  // Once the delay is over the loop hands one write to the suspended raceQueue_. The count
  // therefore rises to 1 while no file appears.
  clock_->advance(AchievementsManager::kSaveDelay + 0.1);
  loop_.pump();
  EXPECT_EQ(blocksQueued_, 1) << "four saves asked for, one write queued";
  loop_.pump();
  EXPECT_FALSE(std::filesystem::exists(manager_.filePathString())) << "nothing is written during a race";

  raceQueue_.resume();  // back to the menus
  ASSERT_TRUE(loop_.runUntil([&] { return std::filesystem::exists(manager_.filePathString()); }, 1));
  EXPECT_FALSE(manager_.isSavePending());
}

TEST_F(AchievementsTest, CountersSurviveARestartAndOldFilesAreMigrated) {
  // An archive of an older shape: the base groups only, plus a Dunes 2 group that still asks for
  // the Silver Bike. Loading has to keep the counter of 3, fill the list up to 31 groups and put
  // the Ninja Bike achievement in place of the Silver Bike one.
  AchievementGroups old;
  appendBaseAchievementGroups(old);
  old[0]->achievementsList()[0]->setNumber(3);  // Easy bike wins
  auto dunes2 = std::make_shared<AchievementGroup>(std::string("kAchivGroupUnlockDunes2"));
  dunes2->addAchievement(std::make_shared<Achievement>(false, "kAchivUnlockSilverBike", 1, 0, nullptr, "Unlock Silver Bike", false));
  old.push_back(dunes2);
  writeArchive(old);

  manager_.initialize();
  ASSERT_EQ(keys().size(), 31u);
  EXPECT_EQ(manager_.getAchievementGroup("kAchivGroupEasyBike")->achievementsList()[0]->getNumber(), 3);
  auto migrated = manager_.getAchievementGroup("kAchivGroupUnlockDunes2");
  EXPECT_FALSE(migrated->getAchievement("kAchivUnlockSilverBike"));
  EXPECT_TRUE(migrated->getAchievement("kAchivUnlockNinjaBike"));
  EXPECT_TRUE(manager_.getAchievementGroup("kAchivGroupCreateGameBike")->getAchievement("kAchivPushNotificationOn"));
  auto gold = manager_.getAchievementGroup("kAchivGroupGoldBike");
  EXPECT_EQ(gold->fullDependency().size(), 12u);
  // Compared by pointer. If a dependency were only an equal copy, progress made in the listed
  // group would not count for Gold Bike.
  EXPECT_EQ(gold->fullDependency()[0], manager_.getAchievementGroup("kAchivGroupGhostBike"))
      << "dependencies are the very groups of the list";

  manager_.realSave();
  // This second manager drops the write blocks it is given and has no report callback; it is here
  // only to read the archive back.
  AchievementsManager again(manager_.filePathString(), loop_, [](auto) {}, {});
  again.initialize();
  EXPECT_EQ(again.allAchievementGroups().size(), 31u);
  EXPECT_EQ(again.getAchievementGroup("kAchivGroupEasyBike")->achievementsList()[0]->getNumber(), 3);
  EXPECT_EQ(again.getAchievementGroup("kAchivGroupGoldBike")->fullDependency()[0],
            again.getAchievementGroup("kAchivGroupGhostBike"));
}

TEST_F(AchievementsTest, AnUnreadableFileIsMovedAsideAndAFreshCatalogueBuilt) {
  // The temporary stream closes at the end of the statement, so the bytes are on disk before
  // initialize() reads them. The space after \x02 is needed too: a hex escape takes in as many hex
  // digits as follow, and d and a are hex digits.
  std::ofstream(manager_.filePathString(), std::ios::binary) << "bplist00\x01\x02 damaged";
  manager_.initialize();
  EXPECT_EQ(keys().size(), 31u);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "achievements.plist.damaged"));
}

TEST_F(AchievementsTest, ProgressIsMirroredToTheGameService) {
  manager_.initialize();
  setAll("kAchivMultiplayerWins", 2);
  EXPECT_TRUE(reports_.empty()) << "not linked yet";
  manager_.getAchievementGroup("kAchivGroupRetroBike")->getAchievement("kAchivBackFlip")->setNumber(1);
  // Linking reports the finished back flip and leaves out the wins, which stand at 2 of 5;
  // comparing the whole list shows that nothing else was sent.
  manager_.linkAchievementToGameCenterAchievement();
  EXPECT_EQ(reports_, (std::vector<std::pair<std::string, float>>{{"grp.velkor.backflipandget3stars", 100.0f}}))
      << "an achievement already completed reports 100 when linked";
  setAll("kAchivMultiplayerWins", 4);
  // 4 of 5 wins is 80 percent.
  EXPECT_EQ(reports_.back(), (std::pair<std::string, float>{"grp.velkor.win5games", 80.0f}));
  manager_.unlinkAchievementToGameCenterAchievement();
  reports_.clear();
  // After unlinking, even the fifth win, which completes the achievement, is not reported.
  setAll("kAchivMultiplayerWins", 5);
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace velkor
