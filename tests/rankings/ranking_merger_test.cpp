// The ranking merger over two rankings that answer fixed lists: the cross-merge of the all-bikes
// and the same-group list, their order, and one failed ranking failing the panel.
#include <gtest/gtest.h>

#include "rankings/SPRankingMerger.hpp"

using namespace velkor;

namespace {

using Entries = SPRankingMerger::Entries;

// Answers inside the call itself, before `retrieveFriendRanking` returns. No list means failure;
// an empty list is still a success.
class AnsweringRanking final : public SinglePlayerRanking {
 public:
  AnsweringRanking(std::optional<Entries> answer, int bike) : answer_(std::move(answer)), bike_(bike) {}
  void retrieveFriendRanking(RankingSuccess success, RankingFailure failure) override {
    if (answer_) {
      success(*answer_);
    } else {
      failure();
    }
  }
  int currentBike() override { return bike_; }

 private:
  std::optional<Entries> answer_;
  int bike_;
};

SinglePlayerRankingEntry entry(const std::string& id, int bike, float time) {
  return SinglePlayerRankingEntry::entryWithName("friend " + id, std::to_string(bike), time, id);
}

struct Merged {
  int successes = 0;
  int failures = 0;
  Entries all;
  Entries same;
};

// The callbacks write to the local `merged` by reference, which works only because both rankings
// answer before this function returns. A ranking that answered later would write to a dead object.
// Successes and failures are counted, not flagged, so a callback that ran twice would show.
Merged merge(std::optional<Entries> all, std::optional<Entries> same, int ridden) {
  Merged merged;
  SPRankingMerger::mergerWithAllBikeRanking(std::make_shared<AnsweringRanking>(std::move(all), ridden),
                                            std::make_shared<AnsweringRanking>(std::move(same), ridden))
      ->retrieveRankingSuccess(
          [&](const Entries& a, const Entries& s) {
            ++merged.successes;
            merged.all = a;
            merged.same = s;
          },
          [&] { ++merged.failures; });
  return merged;
}

}  // namespace

TEST(RankingMerger, CarriesTimesBetweenTheListsAndSortsBoth) {
  // The player rides bike 4.
  const Entries all = {entry("A", 4, 30.0f), entry("K", 7, 28.0f), entry("C", 4, 31.0f), entry("D", 5, 31.5f),
                       entry("E", 4, 33.0f)};
  const Entries same = {entry("A", 4, 29.0f), entry("K", 4, 29.5f), entry("B", 4, 35.0f), entry("E", 4, 33.0f)};
  // A has 30.0 in one list and 29.0 in the other, both with bike 4, so 29.0 stands in both
  // results. K's 28.0 was ridden with bike 7: it beats 29.5 in the all-bikes list but may not
  // replace it in the same-group list. E is equal in both lists and must appear once in each. B's
  // 35.0 is appended last by time.
  const Merged m = merge(all, same, 4);
  ASSERT_EQ(m.successes, 1);
  EXPECT_EQ(m.failures, 0);
  const Entries expectedAll = {entry("K", 7, 28.0f), entry("A", 4, 29.0f), entry("C", 4, 31.0f), entry("D", 5, 31.5f),
                               entry("E", 4, 33.0f), entry("B", 4, 35.0f)};
  EXPECT_EQ(m.all, expectedAll) << "A once at its same-group time, K only with bike 7, B added";
  const Entries expectedSame = {entry("A", 4, 29.0f), entry("K", 4, 29.5f), entry("C", 4, 31.0f), entry("E", 4, 33.0f),
                                entry("B", 4, 35.0f)};
  EXPECT_EQ(m.same, expectedSame) << "C's time with bike 4 added, D's bike 5 not";
}

TEST(RankingMerger, OneFailedRankingFailsThePanel) {
  for (const bool allFails : {true, false}) {
    // Each round fails one side and gives the other a usable list, which must not reach the
    // success callback; the single failure is reported once.
    const Merged m = allFails ? merge(std::nullopt, Entries{entry("A", 4, 29.0f)}, 4)
                              : merge(Entries{entry("A", 4, 29.0f)}, std::nullopt, 4);
    EXPECT_EQ(m.successes, 0);
    EXPECT_EQ(m.failures, 1);
  }
  // Two empty lists are an answer, not a failure, so the panel can still show that nobody is
  // ranked.
  EXPECT_EQ(merge(Entries{}, Entries{}, 4).successes, 1);
}
