/*
 * Saves best races to files, reads them back and checks how a mediator picks between stored races
 * and ranking races. The fixture keeps one store on a temporary Documents directory, and the
 * accessors given to the mediators use that same store. A test therefore puts its files in place
 * first, then builds a mediator for one bike, and after a save looks at the directory or reads the
 * store again. The choice rules are also checked alone, through the mediator's static functions.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "raceflow/session/BestRaceMediator.hpp"
#include "progress/CustomBestRaceInformationManagerAccessor.hpp"
#include "progress/RegularBestRaceInformationManagerAccessor.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Frame i sits at x0 + i, so with the default x0 a frame's x equals its index; the reader test
// uses this to recognise frame 5 after a round trip. With n = 0 the race has no frames at all.
std::vector<MotoFantasma> frames(int n, float x0 = 0) {
  std::vector<MotoFantasma> out(n);
  for (int i = 0; i < n; ++i) out[i] = {{x0 + i, 1}, 0.5f};
  return out;
}

std::shared_ptr<DadosCorrida> race(float time, int bike, int n = 10) {
  return std::make_shared<DadosCorrida>(frames(n), time, bike);
}

// Directories are listed too, which is why "Documents" itself appears in one expected set. The set
// sorts the names, so the unspecified order of directory iteration does not matter.
std::set<std::string> filesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    names.insert(std::filesystem::relative(entry.path(), dir).string());
  }
  return names;
}

class FakeRanking : public SinglePlayerRanking {
 public:
  // The key is the bike asked for, which may differ from the bike type inside the race it returns.
  std::map<int, std::shared_ptr<DadosCorrida>> races;  // by bike type asked
  float time = 0;
  std::shared_ptr<DadosCorrida> myBestRaceForCurrentLevelWithBike(int bike) override {
    auto found = races.find(bike);
    return found == races.end() ? nullptr : found->second;
  }
  // The same time is given whatever the bike; the default 0 stands for no time.
  float myBestTimeForCurrentLevelWithBike(int) override { return time; }
};

class BestRaces : public ::testing::Test {
 protected:
  BestRaces() : store_(dir_.path() / "Documents") {}
  // The name is used as given, so a test can place an overall file ("3_5") or the file of one bike
  // ("3_5_12") directly.
  void store(const std::string& name, const DadosCorrida& r) {
    store_.saveRace(r.frames().data(), r.usableFrames(), r.tempo(), r.bikeType(), name);
  }
  // The accessor takes 3 then 5, while the store's own calls take 5 then 3; both mean the file
  // "3_5".
  std::shared_ptr<RegularBestRaceInformationManagerAccessor> level35() {
    return std::make_shared<RegularBestRaceInformationManagerAccessor>(3, 5, store_);
  }
  // Must stay declared before store_: members are constructed in declaration order, and store_ is
  // built from this directory's path.
  test::TempDir dir_;
  BestRaceInformationManager store_;
};

TEST_F(BestRaces, FileNamesAndUserLevelIdsThatCannotLeaveDocuments) {
  EXPECT_EQ(BestRaceInformationManager::getFileNameForLevel(5, 3), "3_5");
  EXPECT_EQ(BestRaceInformationManager::getFileNameForCustomLevel(CustomLevelKey{"ABCDEF"}), "cl_ABCDEF");
  // Letters, digits, '_' and '-' stay, and the other characters here become % and two hex digits.
  // Escaping '%' itself keeps the ids "a b" and "a%20b" from sharing a file.
  const std::pair<std::string, std::string> ids[] = {
      {"../../etc/x", "cl_%2E%2E%2F%2E%2E%2Fetc%2Fx"},
      {"a b%", "cl_a%20b%25"},
      {"ok_id-9", "cl_ok_id-9"},
  };
  for (const auto& [id, name] : ids) EXPECT_EQ(BestRaceInformationManager::getFileNameForCustomLevelId(id), name);
  // Escaped in full, 300 slashes would give 3 + 900 characters, so a long id has to be shortened
  // as well as escaped.
  const std::string longName = BestRaceInformationManager::getFileNameForCustomLevelId(std::string(300, '/'));
  EXPECT_LT(longName.size(), 100u);
  EXPECT_EQ(longName.rfind("cl_%", 0), 0u);

  for (const char* bad : {"", ".", "..", "a/b", "../x"}) EXPECT_FALSE(store_.getFilePathByFileName(bad)) << bad;

  // The id passes through the whole save path here: saveRace writes the plain name and
  // saveCurrentBestRace the one ending in the bike type, _4.
  auto accessor = std::make_shared<CustomBestRaceInformationManagerAccessor>(CustomLevelKey{"../../escape"}, store_);
  const auto r = race(20, 4);
  accessor->saveRace(r->frames().data(), 10, 20, 4);
  accessor->saveCurrentBestRace(r->frames().data(), 10, 20, 4);
  EXPECT_EQ(filesIn(dir_.path()), (std::set<std::string>{"Documents", "Documents/cl_%2E%2E%2F%2E%2E%2Fescape",
                                                         "Documents/cl_%2E%2E%2F%2E%2E%2Fescape_4"}))
      << "nothing outside Documents, no temporary files left behind";
  ASSERT_TRUE(accessor->recoverRace());
  EXPECT_EQ(accessor->recoverBestRaceForBikeType(4)->nbFrames(), 10);
}

TEST_F(BestRaces, ReaderAnswersAndErrors) {
  std::optional<platform::Error> error;
  EXPECT_FALSE(store_.recoverRaceWithFilename("3_5", &error));
  EXPECT_EQ(error->message, "No information found");

  // Five points are refused and the six stored next are accepted, which pins the lower limit from
  // both sides.
  store("five", DadosCorrida(frames(5), 10, 1));
  EXPECT_FALSE(store_.recoverRaceWithFilename("five", &error));
  EXPECT_EQ(error->message, "Incorrect number of points");

  auto six = frames(6);
  six[2].position.x = 2000000;
  store("six", DadosCorrida(six, 12.5f, 12));
  auto back = store_.recoverRaceWithFilename("six", &error);
  ASSERT_TRUE(back);
  // The optional still held the message of the failed read before, so a successful read has to
  // clear it.
  EXPECT_FALSE(error);
  EXPECT_EQ(back->nbFrames(), 6);
  EXPECT_EQ(back->bikeType(), 12);
  EXPECT_FLOAT_EQ(back->tempo(), 12.5f);
  EXPECT_FLOAT_EQ(back->frames()[2].position.x, 0) << "a coordinate beyond a million is written as 0";
  EXPECT_FLOAT_EQ(back->frames()[5].position.x, 5);
  EXPECT_FLOAT_EQ(back->frames()[5].angle, 0.5f);

  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // read.
  std::ofstream(dir_.path() / "Documents" / "junk", std::ios::binary) << "bplist00 not really";
  EXPECT_FALSE(store_.recoverRaceWithFilename("junk", &error));
  EXPECT_EQ(error->message, "Information from race is corrupted");
  // A well-formed property list whose points entry has the wrong type gives the same error as
  // unreadable bytes.
  store_.saveData(platform::PlistValue::Dictionary{{"bike_type", 1}, {"time", 3.0}, {"points", "six"}}, "kind");
  EXPECT_FALSE(store_.recoverRaceWithFilename("kind", &error));
  EXPECT_EQ(error->message, "Information from race is corrupted");
  // A file of zero bytes is answered like a missing one, not like a corrupted one.
  std::ofstream(dir_.path() / "Documents" / "empty");
  EXPECT_FALSE(store_.recoverRaceWithFilename("empty", &error));
  EXPECT_EQ(error->message, "No information found");
}

TEST(BestRaceChoice, StoredAndRankingRacesAndTimes) {
  auto stored = race(30.12345f, 0), ranking = race(30.12349f, 0);
  EXPECT_EQ(BestRaceMediator::getBestRaceWithOldDatabaseGhost(stored, ranking), stored) << "both cut to 30.1234";
  EXPECT_EQ(BestRaceMediator::getBestRaceWithOldDatabaseGhost(race(31, 0), ranking), ranking);
  EXPECT_EQ(BestRaceMediator::getBestRaceWithOldDatabaseGhost(nullptr, ranking), ranking);
  EXPECT_EQ(BestRaceMediator::getBestRaceWithOldDatabaseGhost(race(20, 0, 0), ranking), ranking)
      << "a race without frames does not count";
  EXPECT_EQ(BestRaceMediator::getBestRaceWithOldDatabaseGhost(nullptr, nullptr), nullptr);
  // Times are compared uncut, unlike races: 30.12345 and 30.12349 tie as races, but here the
  // smaller one is returned as it is.
  EXPECT_FLOAT_EQ(BestRaceMediator::getBestTimeWithOldBest(30.12345f, 30.12349f), 30.12345f);
  EXPECT_FLOAT_EQ(BestRaceMediator::getBestTimeWithOldBest(0, 25.5f), 25.5f);
  EXPECT_FLOAT_EQ(BestRaceMediator::getBestTimeWithOldBest(20, 0), 20);
  // Cut to four decimals this time would be 0, the mark for no time, yet it must still count as a
  // real one.
  EXPECT_FLOAT_EQ(BestRaceMediator::getBestTimeWithOldBest(0.00005f, 0), 0.00005f);
}

TEST_F(BestRaces, FirstRaceOnALevelIsARecordAndWritesOnlyTheOverallFile) {
  BestRaceMediator mediator(level35(), nullptr, nullptr, 4);
  EXPECT_FALSE(mediator.overallBest());
  EXPECT_FLOAT_EQ(mediator.overallBestTime(), 0);
  const auto r = race(40, 4);
  EXPECT_TRUE(mediator.hasSetNewOverallRecordWithRace(*r));
  mediator.saveGhostsWithRace(*r);
  EXPECT_EQ(filesIn(dir_.path() / "Documents"), (std::set<std::string>{"3_5"}));
}

// The 45 s race on bike 4 takes over "3_5", and the 50 s race it pushes out moves to "3_5_12", so
// bike 12 does not lose its best.
TEST_F(BestRaces, ANewOverallRecordKeepsTheDisplacedBikesBest) {
  store("3_5", *race(50, 12));
  BestRaceMediator mediator(level35(), nullptr, nullptr, 4);
  EXPECT_FLOAT_EQ(mediator.overallBestTime(), 50);
  EXPECT_FALSE(mediator.hasSetNewOverallRecordWithRace(*race(50, 4))) << "equal time is no record";
  mediator.saveGhostsWithRace(*race(45, 4));
  EXPECT_EQ(filesIn(dir_.path() / "Documents"), (std::set<std::string>{"3_5", "3_5_12"}));
  EXPECT_EQ(store_.recoverRace(5, 3, nullptr)->bikeType(), 4);
  EXPECT_FLOAT_EQ(store_.recoverCurrentBest(5, 3, 12, nullptr)->tempo(), 50);
}

TEST_F(BestRaces, GroupBestOnlyWhenItsGroupDiffers) {
  store("3_5", *race(30, 12));     // hog
  store("3_5_16", *race(35, 16));  // hog too
  store("3_5_0", *race(38, 0));    // normal
  store("3_5_4", *race(36, 4));    // normal, faster
  BestRaceMediator hog(level35(), nullptr, nullptr, 16);
  EXPECT_FALSE(hog.currentBest()) << "12 and 16 share the hog grouping";
  // The time is still known from "3_5_16" although no separate current best race is offered.
  EXPECT_FLOAT_EQ(hog.currentBestTime(), 35);

  BestRaceMediator normal(level35(), nullptr, nullptr, 0);
  ASSERT_TRUE(normal.currentBest());
  // The mediator is for bike 0, but the best of the group counts: bike 4's 36 s beats bike 0's own
  // 38 s.
  EXPECT_EQ(normal.currentBest()->bikeType(), 4);
  EXPECT_FLOAT_EQ(normal.currentBestTime(), 36);
  EXPECT_TRUE(normal.hasSetNewCurrentRecordWithRace(*race(35.5f, 0)));
  // 35.5 s beats the group's 36 s but not the overall 30 s, so the race replaces bike 0's 38 s
  // file and leaves "3_5" alone.
  normal.saveGhostsWithRace(*race(35.5f, 0));
  EXPECT_FLOAT_EQ(store_.recoverCurrentBest(5, 3, 0, nullptr)->tempo(), 35.5f);
  EXPECT_FLOAT_EQ(store_.recoverRace(5, 3, nullptr)->tempo(), 30) << "the overall best stays";
}

TEST_F(BestRaces, RankingRacesAndTimesWinWhenFaster) {
  auto all = std::make_shared<FakeRanking>();
  auto same = std::make_shared<FakeRanking>();
  // Asked for bike 4, the first ranking answers with a race ridden on bike 1. The second ranking
  // has an entry under 1 only, so its 27.5 s race is found only by asking for the bike of the race
  // just returned.
  all->races[4] = race(28, 1);
  same->races[1] = race(27.5f, 1);
  all->time = 25.5f;
  store("3_5", *race(30, 4));
  BestRaceMediator mediator(level35(), all, same, 4);
  ASSERT_TRUE(mediator.overallBest());
  EXPECT_FLOAT_EQ(mediator.overallBest()->tempo(), 27.5f) << "the same-bike ranking's race of that bike";
  // Times are chosen apart from races: the ranking's 25.5 s is below the tempo of the best race,
  // 27.5 s, and the second ranking's 0 is ignored.
  EXPECT_FLOAT_EQ(mediator.overallBestTime(), 25.5f);
}

}  // namespace
}  // namespace velkor
