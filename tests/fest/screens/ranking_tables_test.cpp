// The standings and track-ranking tables on a headless UI: which rows show the summed time as the
// tie-breaker, medals and backgrounds by place, "--" for ineligible and unraced members, the
// points on the name's line without XP, and the player's place.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "fest/screens/RankingTables.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Checks the standings and track-ranking controllers by building their rows in memory and
// inspecting the cells they return. A test constructs a controller from a vector, fetches a cell
// through row() and downcasts it to the expected class. For standings, that class already carries
// meaning: TrackRankCell means the summed time is shown, TournamentRankingCell the ordinary row.
// The vector's order decides the row index, while position is separate data that drives the place
// shown, so the two may differ on purpose.
TournamentStanding standing(const char* id, std::int64_t position, std::int64_t points, bool eligible, double time = 0,
                            std::int32_t xp = 0) {
  TournamentStanding s;
  s.playerId = id;
  s.playerName = std::string("Name ") + id;
  s.position = position;
  s.points = points;
  s.rewardEligible = eligible;
  s.timeSum = time;
  s.xp = xp;
  return s;
}

struct RankingTables : ::testing::Test, TournamentScreensGround {
  // Works for both controllers, as it needs just loadViewIfNeeded, tableView and cellForRow. The
  // view is loaded first so that the table exists when the cell is requested. The cell comes back
  // as its base type, and a later cast to the wrong class gives null.
  template <class Controller>
  std::shared_ptr<TableViewCell> row(Controller& table, int index) {
    table.loadViewIfNeeded();
    return table.cellForRow(table.tableView(), IndexPath{0, index});
  }
  // A missing view or a view without a picture yields an empty name, so a failed comparison
  // reports a readable difference instead of dereferencing null.
  static std::string imageName(const std::shared_ptr<ImageView>& view) {
    return view && view->image() ? view->image()->name() : "";
  }
};

TEST_F(RankingTables, TiedEligiblePositivePointsShowTheSummedTime) {
  struct Case {
    const char* name;
    std::vector<TournamentStanding> standings;
    std::vector<bool> timeRows;
  };
  // A time row needs two eligible members sharing the same points above zero. So 40 and 40 give
  // two time rows, 40 and 30 give none, 40 and 40 with one member ineligible give none, and
  // neither do 0 and 0.
  const std::vector<Case> cases = {
      {"two eligible tie", {standing("a", 1, 40, true, 61.5), standing("b", 2, 40, true, 70.25)}, {true, true}},
      {"one eligible with those points", {standing("a", 1, 40, true), standing("b", 2, 30, true)}, {false, false}},
      {"the other one is ineligible", {standing("a", 1, 40, true), standing("b", 2, 40, false)}, {false, false}},
      {"tied at zero", {standing("a", 1, 0, true), standing("b", 2, 0, true)}, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RankingTableViewController table(c.standings, "a", false);
    for (std::size_t i = 0; i < c.standings.size(); ++i) {
      auto cell = row(table, static_cast<int>(i));
      // Both casts are checked because a cell of some third class would pass the first line
      // whenever no time row is expected; the second line catches it.
      EXPECT_EQ(dynamic_cast<TrackRankCell*>(cell.get()) != nullptr, c.timeRows[i]);
      EXPECT_EQ(dynamic_cast<TournamentRankingCell*>(cell.get()) != nullptr, !c.timeRows[i]);
    }
  }
  // The second member sits in row 1 but holds place 5, which proves that the place comes from the
  // standing and not from the row index.
  RankingTableViewController tied({standing("a", 1, 40, true, 61.5), standing("b", 5, 40, true, 70.25)}, "a", false);
  auto first = std::dynamic_pointer_cast<TrackRankCell>(row(tied, 0));
  EXPECT_EQ(first->labelTime->text(), "61.50s");
  EXPECT_TRUE(first->labelPosition->isHidden());
  EXPECT_EQ(imageName(first->imagePosition), "1st");
  EXPECT_EQ(imageName(first->imageBG), "cell_ranking_time_1st");
  auto fifth = std::dynamic_pointer_cast<TrackRankCell>(row(tied, 1));
  // Place 5 has no medal, so the number replaces the picture, and the background is the one named
  // for 4th.
  EXPECT_EQ(fifth->labelPosition->text(), "5");
  EXPECT_TRUE(fifth->imagePosition->isHidden());
  EXPECT_EQ(imageName(fifth->imageBG), "cell_ranking_time_4th");
}

TEST_F(RankingTables, StandingsRowsShowPlaceNameXpAndHighlight) {
  // Passing true as the last argument lets rows show XP. The player holds place 1 with the highest
  // points but is ineligible, so any medal in that row would be wrong.
  RankingTableViewController table({standing("a", 2, 30, true, 0, 15), standing("me", 1, 50, false, 0, 0),
                                    standing("c", 3, 10, true, 0, 0)},
                                   "me", true);
  auto second = std::dynamic_pointer_cast<TournamentRankingCell>(row(table, 0));
  EXPECT_EQ(imageName(second->imagePosition), "2nd");
  EXPECT_EQ(imageName(second->imageBG), "cell_ranking_2nd");
  EXPECT_FALSE(second->labelXP->isHidden());
  EXPECT_EQ(second->labelXP->text(), "+ 15 XP");
  // originalScoreFrame keeps the points' starting frame; a row with XP must leave the label
  // exactly there.
  EXPECT_EQ(second->labelPoints->frame(), second->originalScoreFrame);
  EXPECT_FALSE(second->labelName->isHidden());
  EXPECT_TRUE(second->labelNameOutlined->isHidden());

  // Ineligible: "--" and the plain background whatever the place; the player's row is outlined.
  auto mine = std::dynamic_pointer_cast<TournamentRankingCell>(row(table, 1));
  EXPECT_EQ(mine->labelPosition->text(), "--");
  EXPECT_EQ(imageName(mine->imageBG), "cell_ranking_4th");
  EXPECT_TRUE(mine->labelName->isHidden());
  EXPECT_EQ(mine->labelNameOutlined->text(), "Name me");
  EXPECT_EQ(mine->labelPoints->text(), "50");

  // No XP earned: the points move onto the name's line.
  auto third = std::dynamic_pointer_cast<TournamentRankingCell>(row(table, 2));
  EXPECT_TRUE(third->labelXP->isHidden());
  // The points take their top edge and height from the name but keep their own left edge.
  EXPECT_EQ(third->labelPoints->frame().minY(), third->labelName->frame().minY());
  EXPECT_EQ(third->labelPoints->frame().height(), third->labelName->frame().height());
  EXPECT_EQ(third->labelPoints->frame().minX(), third->originalScoreFrame.minX());
  // Keeps the checks above from passing trivially: if both labels had started on one line, no move
  // could be seen.
  EXPECT_NE(third->originalScoreFrame.minY(), third->labelName->frame().minY());

  // The same row reused for a member with XP goes back to where the file put the points.
  table.tableView().reloadData();
  // After the reload, row 0 may be given a cell whose points had been moved up, so the frame has
  // to be restored whenever a cell is filled.
  auto reused = std::dynamic_pointer_cast<TournamentRankingCell>(row(table, 0));
  EXPECT_EQ(reused->labelPoints->frame(), reused->originalScoreFrame);
}

TEST_F(RankingTables, WithoutXpEveryRowHasItsPointsOnTheNameLine) {
  // The member did earn 15 XP, but the last argument is false, and that alone hides the label and
  // moves the points.
  RankingTableViewController table({standing("a", 1, 30, true, 0, 15)}, "a", false);
  auto cell = std::dynamic_pointer_cast<TournamentRankingCell>(row(table, 0));
  EXPECT_TRUE(cell->labelXP->isHidden());
  EXPECT_EQ(cell->labelPoints->frame().minY(), cell->labelName->frame().minY());
}

TEST_F(RankingTables, PlayerPositionAndParticipants) {
  RankingTableViewController listed({standing("a", 1, 30, true), standing("me", 7, 3, true)}, "me", true);
  EXPECT_EQ(listed.playerPosition(), 7);
  EXPECT_EQ(listed.participants(), 2u);
  // A player who is not listed gets place 1, even though the one listed member is at place 4. An
  // empty list gives the same answer.
  RankingTableViewController absent({standing("a", 4, 30, true)}, "me", true);
  EXPECT_EQ(absent.playerPosition(), 1);
  RankingTableViewController empty({}, "me", true);
  EXPECT_EQ(empty.playerPosition(), 1);
  EXPECT_EQ(empty.participants(), 0u);
}

TEST_F(RankingTables, TrackRanksShowDashesUntilRacedAndTheirBestTime) {
  auto rank = [](const char* id, std::uint32_t position, double time, bool raced) {
    TrackRank r;
    r.playerId = id;
    r.playerName = id;
    r.trackPosition = position;
    r.trackPoints = 12;
    r.bestElapsedTime = time;
    r.hasEverRaced = raced;
    return r;
  };
  // The rows separate two conditions: the second member has never raced, while the third has raced
  // but has a best time of zero.
  TrackRankingViewController table({rank("a", 3, 42.126, true), rank("me", 0, 0, false), rank("c", 9, 0, true)}, "me");
  table.loadViewIfNeeded();
  auto bronze = std::dynamic_pointer_cast<TrackRankCell>(row(table, 0));
  EXPECT_EQ(bronze->labelTime->text(), "42.13s");
  EXPECT_EQ(imageName(bronze->imagePosition), "3rd");
  EXPECT_EQ(imageName(bronze->imageBG), "cell_ranking_time_3rd");
  EXPECT_EQ(bronze->labelPoints->text(), "12");
  auto never = std::dynamic_pointer_cast<TrackRankCell>(row(table, 1));
  EXPECT_EQ(never->labelPosition->text(), "--");
  EXPECT_EQ(never->labelTime->text(), "--");
  EXPECT_FALSE(never->labelNameOutlined->isHidden());
  // The place follows hasEverRaced, so 9 is shown, while the zero time turns into dashes on its
  // own.
  auto zero = std::dynamic_pointer_cast<TrackRankCell>(row(table, 2));
  EXPECT_EQ(zero->labelPosition->text(), "9");
  EXPECT_EQ(zero->labelTime->text(), "--");
}

TEST_F(RankingTables, ShownTablesTakeTheirContainersSize) {
  auto container = View::make(Rect(10, 20, 300, 140));
  ui.window->addSubview(container);
  RankingTableViewController table({standing("a", 1, 30, true)}, "a", true);
  // The table must be inside its container before it appears, since the container supplies the
  // size.
  container->addSubview(table.viewPointer());
  table.viewDidAppear(false);
  EXPECT_EQ(table.view().frame().size, (Size{300, 140}));
}

}  // namespace
}  // namespace velkor::test
