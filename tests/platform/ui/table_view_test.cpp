/*
 * Checks that lists, grids and scroll views keep only the cells they show, reuse them, and come to
 * rest where they should. Small data sources supply the cells, and a counter in the registered
 * factory tells a newly made cell from a reused one. Touches are sent by hand with the manual
 * clock moved between them, because the time between moves is what makes a drag slow or a flick
 * fast. After the finger lifts, ui.step plays out the coasting or springing back.
 */
#include <gtest/gtest.h>

#include <set>

#include "UITestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/TableView.hpp"

using namespace velkor::platform::ui;

namespace {

struct Rows : TableViewDataSource, TableViewDelegate {
  int rows = 100;
  int made = 0;
  std::vector<IndexPath> selected;
  int numberOfRows(TableView&, int) override { return rows; }
  std::shared_ptr<TableViewCell> cellForRow(TableView& t, IndexPath p) override {
    auto cell = t.dequeueReusableCell("row");
    // A reused cell still carries the text of its former row, so the text has to be set every
    // time.
    cell->textLabel().setText("row " + std::to_string(p.row));
    return cell;
  }
  void didSelectRow(TableView&, IndexPath p) override { selected.push_back(p); }
};

}  // namespace

TEST(TableView, ReusesCellsOfRowsThatScrolledAway) {
  velkor::test::UITest ui;
  Rows rows;
  auto table = View::make<TableView>(Rect(0, 0, 200, 220));
  table->rowHeight = 44;
  table->registerCell("row", [&] {
    ++rows.made;
    return View::make<TableViewCell>();
  });
  table->setDataSource(&rows);
  table->setTableDelegate(&rows);
  ui.window->addSubview(table);
  table->layoutIfNeeded();
  EXPECT_EQ(table->contentSize().height, 4400);
  // 220 points of height over rows of 44 is exactly five rows.
  EXPECT_EQ(table->visibleCells().size(), 5u);
  EXPECT_EQ(rows.made, 5);

  std::set<TableViewCell*> first;
  for (auto& c : table->visibleCells()) first.insert(c.get());
  // Far enough that no row stays on screen. The old cells must be given back before new rows are
  // asked for, or five more would be made.
  table->setContentOffset({0, 44 * 10});
  EXPECT_EQ(table->visibleCells().size(), 5u);
  EXPECT_EQ(rows.made, 5) << "rows 10-14 must reuse the cells of rows 0-4";
  for (auto& c : table->visibleCells()) EXPECT_TRUE(first.count(c.get()));
  EXPECT_EQ(table->cellForRow({0, 10})->textLabel().text(), "row 10");
  // A row off the screen has no cell, so the result is null.
  EXPECT_EQ(table->cellForRow({0, 0}), nullptr);

  // Offset 462 shows 462 to 682, which touches row 10 (440 to 484) through row 15 (660 to 704).
  // One more cell than before is needed, and one is made.
  table->setContentOffset({0, 44 * 10 + 22});  // six rows partly on screen
  EXPECT_EQ(table->visibleCells().size(), 6u);
  EXPECT_EQ(rows.made, 6);

  // In the content the tap is at 462 + 30 = 492, and 492 / 44 is 11 and a bit.
  ui.tap(100, 30);  // row 10 sits 22 points above the top; row 11 is under (100, 30)
  ASSERT_EQ(rows.selected.size(), 1u);
  EXPECT_EQ(rows.selected[0], (IndexPath{0, 11}));
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 11}));

  rows.rows = 3;
  table->reloadData();
  // Three rows of 44. The selected row 11 is no longer there, and the selection is gone after the
  // reload.
  EXPECT_EQ(table->contentSize().height, 132);
  EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST(TableView, DraggingScrollsWithInertiaAndTakesTheTouchFromCells) {
  velkor::test::UITest ui;
  Rows rows;
  auto table = View::make<TableView>(Rect(0, 0, 200, 220));
  table->registerCell("row", [] { return View::make<TableViewCell>(); });
  table->setDataSource(&rows);
  table->setTableDelegate(&rows);
  ui.window->addSubview(table);
  table->layoutIfNeeded();
  using Phase = velkor::platform::TouchEvent::Phase;
  ui.touch(Phase::Began, 100, 200);
  // 15 points a frame is 900 points a second, fast enough to coast on after the release.
  for (int i = 1; i <= 10; ++i) {
    ui.clock->advance(1.0 / 60);
    ui.touch(Phase::Moved, 100, 200 - i * 15);
    // The first move may still be too short to count as a drag; from the second on the table must
    // have taken the touch.
    EXPECT_TRUE(i == 1 || table->isDragging());
  }
  ui.touch(Phase::Ended, 100, 50);
  EXPECT_FALSE(table->isDragging());
  double released = table->contentOffset().y;
  EXPECT_GT(released, 100);
  EXPECT_TRUE(table->isDecelerating());
  // The limit of ten seconds makes a list that does not stop fail the check below instead of
  // hanging the test.
  for (int i = 0; i < 600 && table->isDecelerating(); ++i) ui.step(1.0 / 60);
  EXPECT_FALSE(table->isDecelerating());
  EXPECT_GT(table->contentOffset().y, released + 100) << "the list coasts on after the finger lifts";
  EXPECT_TRUE(rows.selected.empty()) << "a drag is not a tap on a row";
}

TEST(ScrollView, PagingSettlesOnAPage) {
  velkor::test::UITest ui;
  auto scroll = View::make<ScrollView>(Rect(0, 0, 300, 200));
  scroll->setContentSize({900, 200});
  scroll->setPagingEnabled(true);
  ui.window->addSubview(scroll);
  using Phase = velkor::platform::TouchEvent::Phase;
  ui.touch(Phase::Began, 250, 100);
  for (int i = 1; i <= 10; ++i) {
    ui.clock->advance(0.1);
    // 100 points a second for one second: a third of the 300 point page, so the page does not
    // turn.
    ui.touch(Phase::Moved, 250 - i * 10, 100);  // slowly, 100 points
  }
  ui.touch(Phase::Ended, 150, 100);
  for (int i = 0; i < 60; ++i) ui.step(1.0 / 60);
  EXPECT_EQ(scroll->contentOffset().x, 0) << "a slow drag short of half a page springs back";
  ui.touch(Phase::Began, 250, 100);
  for (int i = 1; i <= 4; ++i) {
    ui.clock->advance(1.0 / 60);
    // Only 60 points in all, less than the slow drag, but at 900 points a second. Here the speed
    // turns the page, not the distance.
    ui.touch(Phase::Moved, 250 - i * 15, 100);  // a quick flick
  }
  ui.touch(Phase::Ended, 190, 100);
  for (int i = 0; i < 60; ++i) ui.step(1.0 / 60);
  EXPECT_EQ(scroll->contentOffset().x, 300);
}

TEST(ScrollView, DragsPastEitherEndComeBackInsideTheContent) {
  // A strip of cards as the world menus lay them out: the drag starts on a card (a button the
  // strip takes the touch over from) and goes well past the first or the last one.
  struct Case {
    const char* name;
    bool paging;
    double from, to, seconds;
    // The content is 1800 wide and the strip 568, so the last offset is 1800 - 568 = 1232. That is
    // no multiple of 568, so with paging on the end of the content counts as a resting place too.
    double expectedOffset;
  };
  const Case cases[] = {
      {"slow drag past the start", false, 100, 500, 1.0, 0},
      {"flick past the start", false, 100, 500, 0.1, 0},
      {"slow drag past the end", false, 500, 100, 1.0, 1232},
      {"flick past the end", false, 500, 100, 0.1, 1232},
      {"paged drag past the start", true, 100, 500, 1.0, 0},
      {"paged flick past the end", true, 500, 100, 0.1, 1232},
  };
  using Phase = velkor::platform::TouchEvent::Phase;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    velkor::test::UITest ui;
    auto strip = View::make<ScrollView>(Rect(0, 0, 568, 320));
    strip->setContentSize({1800, 320});
    strip->setPagingEnabled(c.paging);
    for (int i = 0; i < 10; ++i) strip->addSubview(View::make<Button>(Rect(30 + i * 170, 70, 150, 190)));
    ui.window->addSubview(strip);
    // A drag to the left starts from the far end and a drag to the right from the beginning, so
    // both pull past an edge at once.
    strip->setContentOffset({c.to < c.from ? strip->maximumOffset().x : 0, 0});
    // Two drags, as a player swipes twice at the end of the strip.
    for (int swipe = 0; swipe < 2; ++swipe) {
      ui.touch(Phase::Began, c.from, 160);
      const int steps = 10;
      for (int i = 1; i <= steps; ++i) {
        ui.clock->advance(c.seconds / steps);
        ui.touch(Phase::Moved, c.from + (c.to - c.from) * i / steps, 160);
      }
      const double released = strip->contentOffset().x;
      // Unless the release happens outside the content, the checks below would not show any
      // springing back.
      EXPECT_TRUE(released < strip->minimumOffset().x || released > strip->maximumOffset().x)
          << "the content follows the finger past the edge (offset " << released << ")";
      ui.touch(Phase::Ended, c.to, 160);
      for (int i = 0; i < 180; ++i) ui.step(1.0 / 60);
      EXPECT_FALSE(strip->isDecelerating());
      // After three seconds the offset must be the edge itself, not a value close to it.
      EXPECT_DOUBLE_EQ(strip->contentOffset().x, c.expectedOffset);
      EXPECT_EQ(strip->contentOffset().y, 0);
    }
  }
}

namespace {
struct Items : CollectionViewDataSource {
  int made = 0;
  int numberOfItems(CollectionView&, int) override { return 30; }
  std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& c, IndexPath p) override {
    return c.dequeueReusableCell("card", p);
  }
};
}  // namespace

TEST(CollectionView, FlowLayoutAndReuse) {
  velkor::test::UITest ui;
  Items items;
  auto grid = View::make<CollectionView>(Rect(0, 0, 320, 210));
  grid->layout.itemSize = {100, 100};
  // The grid scrolls sideways, so this is the gap between items above each other: 100 + 10 + 100
  // fills the height of 210 exactly. The line spacing lies between columns.
  grid->layout.minimumInteritemSpacing = 10;
  grid->layout.minimumLineSpacing = 0;
  grid->layout.scrollDirection = CollectionViewFlowLayout::Direction::Horizontal;
  grid->registerCell("card", [&] {
    ++items.made;
    return View::make<CollectionViewCell>();
  });
  grid->setDataSource(&items);
  ui.window->addSubview(grid);
  grid->layoutIfNeeded();
  // Columns of two, wrapping to the right: 15 columns of 100 points.
  EXPECT_EQ(grid->frameForItem({0, 1}), Rect(0, 110, 100, 100));
  EXPECT_EQ(grid->frameForItem({0, 2}), Rect(100, 0, 100, 100));
  EXPECT_EQ(grid->contentSize().width, 1500);
  // A width of 320 touches four columns, the last one only partly, with two items in each.
  EXPECT_EQ(grid->visibleCells().size(), 8u);
  grid->setContentOffset({1000, 0});
  // Columns 10 to 13 are shown now, all in cells that held columns 0 to 3. Column 9 ends exactly
  // at 1000 and does not count as visible.
  EXPECT_EQ(items.made, 8);
  EXPECT_EQ(grid->visibleCells().size(), 8u);
}
