// The Easter screens: the videos' caption and progress, collecting a bonus egg, and the table of
// egg locations with its two sections, names and egg pictures.
#include <gtest/gtest.h>

#include <memory>

#include "../../platform/ui/UITestSupport.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/Achievement.hpp"
#include "support/TempDir.hpp"
#include "userlevels/EasterEgg.hpp"
#include "common/Utils.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "userlevels/screens/EasterScreens.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Fixture with an eggs manager over a temporary defaults file. The callbacks in the context
// capture this fixture, so it has to stay in place while a screen uses them. Listeners are stored
// rather than wired to a video player, and a test finishes a video by calling them.
struct Easter {
  test::UITest ui;
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::unique_ptr<EasterEggsManager> eggs;
  std::vector<std::function<void()>> listeners;
  int shown = 0;

  Easter() {
    EasterEggsManager::Collaborators c;
    c.defaults = &defaults;
    eggs = std::make_unique<EasterEggsManager>(c);
  }
  EasterScreensContext context() {
    EasterScreensContext c;
    c.eggs = eggs.get();
    c.videosPerEgg = [] { return 5; };
    c.makeVideosManager = [this] {
      // The dispatcher passed here runs its block at once, so the manager's work needs no turn of
      // a queue.
      return std::make_unique<EasterEggRewardedVideosManager>(defaults, *eggs, [] { return 5; },
                                                              [](std::function<void()> block) { block(); });
    };
    // The returned token is empty: a listener stays in the vector for the fixture's whole life, in
    // the order it was added.
    c.addRewardedVideoListener = [this](std::function<void()> l) {
      listeners.push_back(std::move(l));
      return std::shared_ptr<void>();
    };
    // The first request answers false and later ones true, so the first press that asks for a
    // video gets the warning.
    c.showVideo = [this](platform::ui::ViewController&) { return ++shown > 1; };
    return c;
  }
};

TEST(EasterScreens, SevenVideosOfFiveCollectOneEggAndStartTheCountAgain) {
  Easter e;
  // The count is stored before the screen exists, so its videos manager starts from 4.
  e.defaults.set(EasterEggRewardedVideosManager::kVideosWatchedKey, PlistValue(4));
  auto screen = std::make_shared<EasterBikeWatchVideosViewController>(e.context());
  e.ui.window->setRootViewController(screen);
  e.ui.step(0.1);
  EXPECT_EQ(screen->lblWatchNext->text(), "WATCH NEXT");
  EXPECT_EQ(screen->lblVideosWatched->text(), "4 / 5 videos");
  ASSERT_EQ(e.listeners.size(), 2u) << "the manager first, then the screen";
  // Each round calls both listeners, yet one video counts once: 4 + 3 = 7. The manager comes first
  // in the vector, so it has counted before the screen is told.
  for (int video = 0; video < 3; ++video) {
    for (const auto& l : e.listeners) l();
  }
  e.ui.step(0.2);
  platform::RunLoop::main().pump();
  EXPECT_EQ(screen->videos().videosWatched(), 7);
  screen->update();
  EXPECT_EQ(screen->lblWatchNext->text(), "COLLECT EGG");
  // The caption stops at the target: 7 watched still reads 5 / 5.
  EXPECT_EQ(screen->lblVideosWatched->text(), "5 / 5 videos");
  screen->pressedWatchNext();
  EXPECT_EQ(e.eggs->bonusEggs(), 1);
  EXPECT_EQ(screen->lblWatchNext->text(), "WATCH NEXT");
  // Collecting drops the surplus: the count goes to 0, not to 7 - 5 = 2.
  EXPECT_EQ(screen->lblVideosWatched->text(), "0 / 5 videos");

  screen->pressedWatchNext();  // no video could be shown: the warning
  ASSERT_NE(screen->presentedViewController(), nullptr);
  // One request in all, so the press that collected the egg did not ask for a video.
  EXPECT_EQ(e.shown, 1);
}

TEST(EasterScreens, TheLocationTableListsOtherWorldsFirstThenTheEasterWorldWithCaughtEggsMarked) {
  Easter e;
  // One egg in world 2 and one in world 19, the world whose rows are named "Easter Lv.".
  auto list = PlistValue::Array{PlistValue(PlistValue::Dictionary{{"id", 1}, {"w", 2}, {"l", 6}, {"px", 1.0}, {"py", 1.0}}),
                                PlistValue(PlistValue::Dictionary{{"id", 2}, {"w", 19}, {"l", 3}, {"px", 1.0}, {"py", 1.0}})};
  e.eggs->setValues(PlistValue(list), "EasterEggs");
  // Index 1 is the egg in world 19, level 3, so the caught mark belongs in the second section.
  e.eggs->collectedEgg(e.eggs->getAllEggs()[1]);
  auto screen = std::make_shared<EasterShowEggsLocationViewController>(e.context());
  e.ui.window->setRootViewController(screen);
  e.ui.step(0.1);
  ASSERT_TRUE(screen->tableView);
  EXPECT_EQ(screen->numberOfSections(*screen->tableView), 2);
  EXPECT_EQ(screen->numberOfRows(*screen->tableView, 0), 1);
  EXPECT_EQ(screen->numberOfRows(*screen->tableView, 1), 1);
  // A section past the last one answers with no rows instead of failing.
  EXPECT_EQ(screen->numberOfRows(*screen->tableView, 2), 0);
  auto other = std::dynamic_pointer_cast<EasterShowEggsLocationCellViewController>(screen->cellForRow(*screen->tableView, {0, 0}));
  auto easter = std::dynamic_pointer_cast<EasterShowEggsLocationCellViewController>(screen->cellForRow(*screen->tableView, {1, 0}));
  ASSERT_TRUE(other && easter);
  EXPECT_EQ(easter->lblLocationName->text(), "Easter Lv. 3");
  EXPECT_FALSE(easter->imgCollectedEgg->isHidden());
  EXPECT_TRUE(other->imgCollectedEgg->isHidden());
  EXPECT_EQ(other->lblLocationName->text(), Utils::getWorldName(2));
  // Ten pictures repeat down the table and are numbered from 01: row 9 gives egg10, and row 10
  // starts over at egg01.
  EXPECT_EQ(EasterShowEggsLocationCellViewController::imageNameForRow(9), "egg10.png");
  EXPECT_EQ(EasterShowEggsLocationCellViewController::imageNameForRow(10), "egg01.png");
  EXPECT_EQ(EasterShowEggsLocationCellViewController::imageNameForRow(0), "egg01.png");
}

TEST(EasterScreens, AnEmptyEggListGivesTwoEmptySections) {
  // No list is set on the manager, so both sections must cope with having nothing to show.
  Easter e;
  auto screen = std::make_shared<EasterShowEggsLocationViewController>(e.context());
  e.ui.window->setRootViewController(screen);
  e.ui.step(0.1);
  EXPECT_EQ(screen->numberOfRows(*screen->tableView, 0), 0);
  EXPECT_EQ(screen->numberOfRows(*screen->tableView, 1), 0);
}

}  // namespace
}  // namespace velkor
