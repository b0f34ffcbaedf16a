/*
 * Checks the paged shelf of saved levels with its numbered tiles, the stack that runs waiting
 * blocks newest first, and the card that sums up gifts from several friends. Shelf tests save
 * their levels before the screen loads, so pages, placeholders and arrows all follow from one
 * number. Stack tests suspend a serial queue while blocks are added and then resume it, which
 * makes the order independent of thread timing. The gift card is asked for its grid, text and
 * picture centres directly, without a window.
 */
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "support/TempDir.hpp"
#include "userlevels/screens/CustomLevelItemGenericGiftView.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"
#include "userlevels/screens/MyTracksViewController.hpp"
#include "userlevels/screens/SYNStackController.hpp"
#include "userlevels/screens/UserLevelScreens.hpp"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

namespace velkor {
namespace {

// My Tracks holding `levels` saved levels, shown on a window.
struct Shelf {
  test::UITest ui;
  test::TempDir dir;
  // The clock is fixed and the quota is 3, but adding a level directly is not held back by that
  // quota: a shelf of 20 is filled the same way.
  MyTracksManager tracks{{dir / "Documents", dir / "Library/Caches"}, {[] { return 800000000.0; }, [] { return 3; }}};
  std::shared_ptr<CustomLevelsViewController> owner;
  // A plain pointer to the My Tracks screen that owner hands out; it owns nothing itself.
  MyTracksViewController* screen = nullptr;

  // The screen classes are registered first and the levels saved next, so the screen finds a full
  // store when the window loads it.
  explicit Shelf(int levels) {
    registerUserLevelScreens();
    Tabua board{};
    // Ids count from zero in the order of saving, so the tile at index i shows "level-i".
    for (int i = 0; i < levels; ++i) {
      tracks.addLevelIWithId("level-" + std::to_string(i), LevelData(&board, 1, {0, 0}, {3, 0}, 1, 1, 1, 1));
    }
    CustomLevelsViewController::Collaborators c;
    c.tracks = &tracks;
    owner = std::make_shared<CustomLevelsViewController>(std::move(c));
    screen = &owner->myTracks();
    ui.window->setRootViewController(screen->shared_from_this());
    ui.step(1);
  }
  int visibleTiles() const {
    int n = 0;
    for (const auto& t : screen->trackControllers()) n += t && t->isViewLoaded() && t->view().superview() != nullptr;
    return n;
  }
};

TEST(MyTracksScreen, PagesOfEightWithPlaceholdersOnTheLastAndTheArrowsAtTheEnds) {
  struct Case {
    int levels;
    int page;          // the page it opens on: the last
    int placeholders;  // on the last page
    bool left, right;  // arrows shown
  };
  // Eight tiles fill a page. 9 levels leave 1 on the second page and 7 placeholders; 20 leave 4
  // and 4 on the third. An empty shelf still has one page, all placeholders.
  for (const Case& c : {Case{0, 0, 8, false, false}, Case{8, 0, 0, false, false}, Case{9, 1, 7, true, false},
                        Case{20, 2, 4, true, false}}) {
    SCOPED_TRACE(c.levels);
    Shelf s(c.levels);
    EXPECT_EQ(s.screen->currentPage(), c.page);
    // numberOfPages gives the index of the last page, not a count: 8 levels give 0 and 9 give 1.
    EXPECT_EQ(s.screen->numberOfPages(), c.page);
    EXPECT_EQ(static_cast<int>(s.screen->emptyTracksImages().size()), c.placeholders);
    EXPECT_EQ(!s.screen->buttonLeft->isHidden(), c.left);
    EXPECT_EQ(!s.screen->buttonRight->isHidden(), c.right);
    EXPECT_EQ(s.screen->scrollView->contentOffset().x, c.page * s.screen->scrollView->bounds().width());
  }
  Shelf nine(9);
  // Index 8 is the first tile of the second page.
  const auto& last = nine.screen->trackControllers()[8];
  ASSERT_TRUE(last);
  EXPECT_EQ(last->digitViews().size(), 1u);
  EXPECT_EQ(last->levelId, "level-8");
  // The tile's x is measured across the whole strip: one page width, then a margin of (568 - 380)
  // / 2 = 94 points.
  EXPECT_EQ(last->view().frame().minX(), nine.screen->scrollView->bounds().width() + (568 - 380) / 2.0);
  nine.screen->previousPage();
  EXPECT_EQ(nine.screen->currentPage(), 0);
  EXPECT_TRUE(nine.screen->buttonLeft->isHidden());
  EXPECT_FALSE(nine.screen->buttonRight->isHidden());
}

TEST(MyTracksScreen, TileNumbersStarsAndEditMode) {
  Shelf s(1);
  auto tile = s.screen->trackControllers()[0];
  ASSERT_TRUE(tile);
  // The same tile takes all three numbers in turn, so setNumber must replace the old digit views:
  // 7 then 12 has to leave two views, not three.
  for (const auto& [number, digits] : std::vector<std::pair<int, std::size_t>>{{7, 1}, {12, 2}, {100, 3}}) {
    tile->setNumber(number);
    ASSERT_EQ(tile->digitViews().size(), digits) << number;
    const auto& area = tile->digitsView->bounds();
    const double height = tile->digitViews()[0]->frame().height();
    // Digits shrink as their number grows: 0.98 of the area's height for one, 0.8 for two, 0.65
    // for three.
    EXPECT_NEAR(height, (digits == 1 ? 0.98 : digits == 2 ? 0.8 : 0.65) * area.height(), 1e-6);
    if (digits == 2) {
      // Two digits sit 0.16 of the width to either side of the middle, with the first view on the
      // left.
      EXPECT_NEAR(tile->digitViews()[1]->frame().midX(), area.midX() + 0.16 * area.width(), 1e-6);
      EXPECT_NEAR(tile->digitViews()[0]->frame().midX(), area.midX() - 0.16 * area.width(), 1e-6);
    }
  }
  tile->setStars(2);
  EXPECT_FALSE(tile->firstStar->isHidden());
  EXPECT_FALSE(tile->secondStar->isHidden());
  EXPECT_TRUE(tile->thirdStar->isHidden());
  // Zero does not undo the call before it: the second star shown by setStars(2) stays.
  tile->setStars(0);
  EXPECT_FALSE(tile->secondStar->isHidden()) << "no value hides a star";

  s.screen->editOrDonePressed();
  EXPECT_EQ(s.screen->lblEditOrDone->text(), "DONE");
  // The tile is fetched again so that the checks read what the screen holds now, even if edit mode
  // replaced its tiles.
  tile = s.screen->trackControllers()[0];
  ASSERT_TRUE(tile);
  EXPECT_FALSE(tile->btnDeleteLevel->isHidden());
  EXPECT_FALSE(tile->btnPlayLevel->isEnabled());
  // Deleting the last level while still editing leaves one page of eight placeholders, and edit
  // mode can still be left afterwards.
  s.screen->deleteLevelWithLevelId("level-0");
  EXPECT_EQ(s.screen->numberOfLevels(), 0);
  EXPECT_EQ(s.screen->emptyTracksImages().size(), 8u);
  s.screen->editOrDonePressed();
  EXPECT_EQ(s.screen->lblEditOrDone->text(), "EDIT");
}

TEST(MyTracksScreen, UpdateTrackInfoShowsTheStarsARaceEarned) {
  Shelf s(2);
  // The result goes straight into the store while the screen is already up, so updateTrackInfo has
  // to read it again for the tile of level-1.
  s.tracks.savePlayerStatsWithLevelId("level-1", 2, 9.5f);
  s.screen->updateTrackInfo();
  const auto tile = s.screen->trackControllers()[1];
  ASSERT_TRUE(tile);
  EXPECT_FALSE(tile->secondStar->isHidden());
  EXPECT_TRUE(tile->thirdStar->isHidden());
}

TEST(StackController, BlocksStackedBeforeTheDrainStartNewestFirst) {
  platform::SerialQueue queue("test.stack");
  std::mutex m;
  std::condition_variable done;
  std::vector<int> order;
  // Suspended before anything is stacked; otherwise the first block could run before the third was
  // added and the order would depend on timing.
  queue.suspend();
  SYNStackController stack(&queue);
  for (int i = 1; i <= 3; ++i) {
    // The number is captured by value because the block runs after the loop has moved on.
    stack.addBlock([&, i] {
      std::lock_guard lock(m);
      order.push_back(i);
      done.notify_all();
    });
  }
  queue.resume();
  std::unique_lock lock(m);
  // The wait has a limit, so a block that never runs fails the test instead of hanging it.
  ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(30), [&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

// A screen closed while its thumbnails wait: the drain already queued must not read the controller
// that went with it, and what had not started is dropped.
TEST(StackController, ADrainQueuedBeforeTheControllerWentRunsNothing) {
  platform::SerialQueue queue("test.stack.gone");
  std::atomic<int> ran{0};
  queue.suspend();
  {
    // The controller lives in this inner scope alone and is destroyed while the queue is still
    // suspended, with all three blocks waiting.
    SYNStackController stack(&queue);
    for (int i = 0; i < 3; ++i) stack.addBlock([&ran] { ++ran; });
  }
  queue.resume();
  std::promise<void> drained;
  // On a serial queue this block runs after the drain queued earlier, so once it has run the count
  // is final.
  queue.async([&drained] { drained.set_value(); });
  ASSERT_EQ(drained.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(ran.load(), 0);
}

TEST(GenericGiftPage, GridAndTextBySenders) {
  struct Case {
    int senders;
    int rows, columns;
    std::size_t pictures;
    const char* text;
  };
  // The grid grows to 3 by 3 and stops: 12 senders show 9 pictures, while the text still counts
  // the other 11.
  for (const Case& c : {Case{1, 1, 1, 1, "ANA GOT A GIFT FOR YOU"}, Case{2, 1, 2, 2, "ANA AND ANOTHER FRIEND GOT A GIFT FOR YOU"},
                        Case{5, 2, 3, 5, "ANA AND 4 MORE FRIENDS GOT A GIFT FOR YOU"},
                        Case{12, 3, 3, 9, "ANA AND 11 MORE FRIENDS GOT A GIFT FOR YOU"}}) {
    SCOPED_TRACE(c.senders);
    std::vector<UserLevelGift> gifts;
    // Senders are told apart by id, not name: these are all called "Friend" and still count
    // separately. They run from the highest id down, so the gift from Ana added after them is the
    // last in the list, and hers is the name the text uses.
    for (int i = c.senders - 1; i >= 0; --i) gifts.push_back({"r", 0, "", "id-" + std::to_string(i), "Friend"});
    gifts.push_back({"r", 2, "", "id-0", "Ana"});  // a second gift of one sender counts once
    CustomLevelItemGenericGiftView page(0, nullptr, gifts);
    EXPECT_EQ(page.numberOfPeopleSendingGifts, c.senders);
    EXPECT_EQ(page.getNLinhas(), c.rows);
    EXPECT_EQ(page.getNColunas(), c.columns);
    EXPECT_EQ(page.giftText(), c.text);
    double size = 0;
    const auto centres = page.pictureCentres({220, 84}, size);
    ASSERT_EQ(centres.size(), c.pictures);
    // A picture takes the smallest of the row height, the column width and 70 points. One sender
    // gives min(84, 220, 70) = 70, and five give min(42, 73.3, 70) = 42.
    EXPECT_EQ(size, std::min({84.0 / c.rows, 220.0 / c.columns, 70.0}));
    if (c.senders == 5) {
      EXPECT_EQ(centres[3].x, 220.0 / 3) << "the second row is spaced for its two pictures";
      // With five senders this is 42 + 28 = 70 points down.
      EXPECT_EQ(centres[3].y, size + 84.0 / 3);
    }
  }
}

}  // namespace
}  // namespace velkor
