/*
 * Checks the world pickers: the two world menus, the hard-worlds screen, the holiday packs, and
 * the layout of cards and columns. The B menu and the hard-worlds screen it opens share one level
 * list, and an armed unlock animation passes between them through doAnimationForWorld, which goes
 * back to -1 when it is finished. Tests that change the records call viewWillAppear afterwards,
 * because that is when a picker reads stars and locks again. Frames and offsets are in points and
 * belong to the screen size in force, 568 by 320 except in the tablet pass.
 */
#include <gtest/gtest.h>

#include "MenusTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "shell/CollectionViewHorizontalFlowLayout.hpp"
#include "shell/HardLevelsSelectionViewController.hpp"
#include "shell/HolidayPickWorldViewController.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/MoreGamesViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Image.hpp"
#include "shell/PlayMenuBViewController.hpp"
#include "common/Utils.hpp"
#include "shell/WorldViewController.hpp"

using namespace velkor;

namespace {

// The B menu presented over a bare root, with its own level list.
struct MenuBTest : test::MenusTest {
  std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
  // Must stay declared before the menu: members are initialised in the order of declaration, and
  // the menu's initialiser uses this list.
  std::shared_ptr<WorldViewController> list = std::make_shared<WorldViewController>();
  std::shared_ptr<PlayMenuBViewController> menu = std::make_shared<PlayMenuBViewController>(list, nullptr, nullptr);

  MenuBTest() {
    // The list is made by the fixture and not by a menu, so it has to be handed the set here as
    // well.
    list->setMenus(&menus);
    menu->setMenus(&menus);
    window->setRootViewController(root);
    root->presentViewController(menu, false);
    settle(0.1);
  }
  /// The menu comes back after a race that armed the unlock animation of `world`.
  void returnFromRaceArmedFor(int world) {
    auto race = std::make_shared<platform::ui::ViewController>();
    menu->presentViewController(race, false);
    settle(0.1);
    // Armed while the race covers the menu, so that the menu's return is what starts the
    // animation. Nothing settles after the dismissal, which lets each test choose the moment it
    // looks.
    menu->doAnimationForWorld = world;
    menu->dismissViewController(false);
  }
  std::shared_ptr<HardLevelsSelectionViewController> hard() const { return menu->presentedHardLevels(); }
};

}  // namespace

TEST(MenuB, StarLabelsAndTheHardWorldsSumOfSixWorlds) {
  MenuBTest t;
  // World 6 lies just outside the sum. Worlds 7 and 12 give 5 + 24 = 29 out of 6 * 24 = 144;
  // counting world 6 would show 39.
  t.giveStars(6, 10);
  t.giveStars(7, 5);
  t.giveStars(12, 24);
  t.menu->viewWillAppear(false);
  EXPECT_EQ(t.menu->starsMundo[6]->text(), "10/24");
  EXPECT_EQ(t.menu->starsHardLevels->text(), "29/144") << "worlds 7 to 12 only";
  EXPECT_EQ(t.menu->btnMundo[7], nullptr) << "the hard worlds have no buttons of their own here";
  EXPECT_EQ(t.menu->scrollView->contentSize().width, 2720);
}

TEST(MenuB, HardLevelsButtonOpensTheHardWorldsWhateverTheirLocks) {
  MenuBTest t;
  t.giveStars(9, 4);
  t.menu->goHardLevels();
  t.settle(0.6);
  auto hard = t.hard();
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->controladorMundo, t.list);
  // All six worlds are closed, and yet the screen opened: the locks hold back the worlds, not the
  // way to them.
  for (int w = 7; w <= 12; ++w) EXPECT_FALSE(hard->lock[w]->isHidden()) << w;
  EXPECT_EQ(hard->starsMundo[9]->text(), "4/24");

  // A closed world reports the attempt and leaves the level list unopened.
  hard->goWorldNumber(10);
  t.settle(0.2);
  EXPECT_EQ(t.events.back(), "Tentou entrar no mundo 10 travado");
  EXPECT_EQ(hard->presentedViewController(), nullptr);

  // One played level in world 11 is enough to open it, with no stars or purchase added.
  t.records.jogouFase(1, 11);
  hard->viewWillAppear(false);
  hard->goWorldNumber(11);
  t.settle(0.6);
  EXPECT_EQ(hard->presentedViewController(), t.list.get());
  EXPECT_EQ(t.list->mundo(), 11);
}

// The menu hands the animation over to the hard-worlds screen. Armed for 7 it scrolls to its
// hard-levels card first; armed for 8 it has no button to go to and opens the screen at once. In
// both cases world 7, the only one opened here, loses its lock.
TEST(MenuB, UnlockAnimationGoesOnInTheHardWorldsScreen) {
  struct Case {
    int armed;
    double menuOffset;  ///< 0 when the menu has no button to scroll to
  };
  // 1974.87 is the middle of the hard-levels card and 284 is half the screen's width, so the
  // offset of 1690.87 centres the card.
  for (const Case& c : {Case{7, 1974.87 - 284}, Case{8, 0}}) {
    MenuBTest t;
    t.records.jogouFase(1, 7);
    t.returnFromRaceArmedFor(c.armed);
    // Looks in while the scroll for world 7 is still under way; for world 8 the next screen must
    // already be there.
    t.settle(0.3);
    EXPECT_EQ(t.hard() == nullptr, c.menuOffset > 0) << c.armed << ": the menu scrolls first when it has a button";
    t.settle(0.5);
    EXPECT_DOUBLE_EQ(t.menu->scrollView->contentOffset().x, c.menuOffset) << c.armed;
    // The menu gives up its own mark when it hands over, or its next appearance would find the
    // animation still armed.
    EXPECT_EQ(t.menu->doAnimationForWorld, -1);
    auto hard = t.hard();
    ASSERT_NE(hard, nullptr) << c.armed;
    t.settle(0.6);
    EXPECT_EQ(hard->doAnimationForWorld, 7) << "armed until its lock has faded";
    EXPECT_FALSE(hard->lock[7]->isHidden());
    t.settle(1.5);
    EXPECT_TRUE(hard->lock[7]->isHidden()) << c.armed;
    // The fade lowers the alpha, so it must be full again once the lock is hidden; otherwise a
    // lock shown later would be invisible.
    EXPECT_EQ(hard->lock[7]->alpha(), 1.0);
    EXPECT_EQ(hard->doAnimationForWorld, -1);
  }
}

TEST(MenuB, HardWorldStillClosedShowsItsLockedPromptAfterTheScroll) {
  MenuBTest t;
  // No level of world 7 has been played, so the animation arrives at a lock that may not open.
  t.returnFromRaceArmedFor(7);
  t.settle(2.0);
  auto hard = t.hard();
  ASSERT_NE(hard, nullptr);
  EXPECT_FALSE(hard->lock[7]->isHidden());
  EXPECT_EQ(hard->doAnimationForWorld, 7) << "kept while the world is still closed";
  // Guards the index two from the end on the next line.
  ASSERT_GE(t.events.size(), 2u);
  EXPECT_EQ(t.events[t.events.size() - 2], "Mundo travado popUp");
  EXPECT_EQ(t.events.back(), "Tentou entrar no mundo 7 travado");
}

TEST(MenuB, TitleScreenSwitchesToTheBMenuOnlyForOtherGroups) {
  // Groups 0 and 1 both keep the ordinary menu; only group 2 changes it.
  for (int group : {0, 1, 2}) {
    test::MenusTest ui;
    ui.services.abGroups = [group](const std::string& test) { return test == "kABTest_hard_levels_as_one" ? group : 0; };
    auto title = std::make_shared<MainMenuViewController>();
    title->setMenus(&ui.menus);
    ui.window->setRootViewController(title);
    ui.settle(0.1);
    auto first = title->controladorPlayMenu;
    // Loads the first menu so that its level list can be noted before goPlayMenu has a chance to
    // replace the menu.
    first->loadViewIfNeeded();
    const auto list = first->controladorMundo;
    title->goPlayMenu();
    ui.settle(0.6);
    const bool isB = std::dynamic_pointer_cast<PlayMenuBViewController>(title->controladorPlayMenu) != nullptr;
    EXPECT_EQ(isB, group == 2) << group;
    EXPECT_EQ(title->controladorPlayMenu->controladorMundo, list) << "the one level list is kept";
    EXPECT_EQ(title->presentedViewController(), title->controladorPlayMenu.get());
    const auto shown = title->controladorPlayMenu;
    title->dismissViewController(false);
    ui.settle(0.1);
    // Opening the menu a second time must bring back the same object, not make another one.
    title->goPlayMenu();
    EXPECT_EQ(title->controladorPlayMenu, shown) << "the choice stays for the run";
  }
}

TEST(HolidayPicker, PackButtonsOpenTheirWorldsAndTheTabletLayout) {
  // Maps each button's action name, colon included, to the world it opens. The numbers do not
  // follow the names: goSpecialPack2 opens world 11.
  const std::map<std::string, int> worlds = {
      {"goHoliday1:", 13},    {"goHoliday2:", 14}, {"goSpecialPack:", 15}, {"goSpecialPack2:", 11},
      {"goHalloween:", 16},   {"goThanksgiving:", 17}, {"goHoliday3:", 18}, {"goEaster:", 19},
      {"goHoliday4:", 20},    {"goBikeBowl:", 21}, {"go4thJuly:", 22}};
  // The phone pass has to come first, since it relies on the size already in force and only the
  // tablet pass sets one.
  for (bool tablet : {false, true}) {
    if (tablet) Utils::setScreenSize(1024, 768);
    test::MenusTest ui;
    auto list = std::make_shared<WorldViewController>();
    list->setMenus(&ui.menus);
    auto picker = std::make_shared<HolidayPickWorldViewController>();
    picker->setMenus(&ui.menus);
    picker->controladorMundo = list;
    ui.window->setRootViewController(picker);
    ui.settle(0.1);
    EXPECT_EQ(picker->nibName(), tablet ? "HolidayPickWorldViewControllerIpad" : "HolidayPickWorldViewController");
    EXPECT_EQ(picker->stars.at(13)->frame().origin.y, tablet ? 352 : 220) << "the layout of the device";
    EXPECT_EQ(picker->viewScrollView->contentSize().width, tablet ? 1272 : 2057);
    EXPECT_TRUE(list->shouldUseHolidayBackground());
    EXPECT_EQ(picker->badges.count(13) + picker->badges.count(14), 0u) << "packs 13 and 14 have no badge";
    int buttons = 0;
    for (const auto& v : picker->viewScrollView->subviews()) {
      auto* button = dynamic_cast<platform::ui::Button*>(v.get());
      if (!button) continue;
      const std::string action = button->actionNames().at(0);
      ASSERT_TRUE(worlds.count(action)) << action;
      // Sends the real touch event, so the link from the button to its action is tested along with
      // the action.
      button->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
      ui.settle(0.6);
      EXPECT_EQ(list->mundo(), worlds.at(action)) << action;
      // Takes the level list away again so that the next button can present it.
      picker->dismissViewController(false);
      ui.settle(0.1);
      ++buttons;
    }
    // Without this count the loop would also pass if it found no buttons, or only some of them.
    EXPECT_EQ(buttons, 11);
  }
  // The size is shared by all tests, so the phone's is put back.
  Utils::setScreenSize(568, 320);
}

TEST(HorizontalFlowLayout, ColumnsAreLaidOutAgainWhenTheBoundsChange) {
  struct Items : platform::ui::CollectionViewDataSource {
    int numberOfItems(platform::ui::CollectionView&, int) override { return 5; }
    std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& v,
                                                                  platform::ui::IndexPath p) override {
      return v.dequeueReusableCell("cell", p);
    }
  } items;
  // Declared after items, as the view is, so the data source outlives both.
  test::UITest ui;
  auto view = platform::ui::View::make<platform::ui::CollectionView>(platform::ui::Rect(0, 0, 568, 320));
  view->layout = CollectionViewHorizontalFlowLayout();
  // Three items of 100 with two gaps of 10 fill the height of 320 exactly. Item 2 thus starts at
  // 220, and item 3 opens the next column at 110.
  view->layout.itemSize = {100, 100};
  view->registerCell("cell", [] { return platform::ui::View::make<platform::ui::CollectionViewCell>(); });
  view->setDataSource(&items);
  ui.window->addSubview(view);
  view->layoutIfNeeded();
  EXPECT_EQ(view->frameForItem({0, 2}).origin.y, 220) << "three items per column";
  EXPECT_EQ(view->frameForItem({0, 3}).origin.x, 110);
  // A height of 210 holds two items and one gap, so five items need three columns: 3 * 100 + 2 *
  // 10 = 320 wide.
  view->setFrame(platform::ui::Rect(0, 0, 568, 210));
  view->layoutIfNeeded();
  EXPECT_EQ(view->frameForItem({0, 2}).origin.x, 110) << "two per column once the view is lower";
  EXPECT_EQ(view->frameForItem({0, 4}).origin.x, 220);
  EXPECT_EQ(view->contentSize().width, 320);
}

namespace {

// The title backgrounds draw their plank track from 82 % of the height down.
constexpr double kPlankStripTop = 320 * 0.82;

// The outer edges of the buttons (cards and the user-levels button) a scroll offset leaves on screen.
std::pair<double, double> visibleMargins(const platform::ui::ScrollView& scroll, double offset) {
  // The start values lose to the first button found. With no button in sight they remain and give
  // absurd margins, which fails the comparison of left and right.
  double first = 1e9, last = -1e9;
  for (const auto& v : scroll.subviews()) {
    if (!dynamic_cast<platform::ui::Button*>(v.get())) continue;
    const auto f = v->frame();
    // Skips buttons wholly outside the window. One that is cut by an edge still counts and gives a
    // negative margin there, so the caller notices it.
    if (f.maxX() <= offset || f.minX() >= offset + 568) continue;
    first = std::min(first, f.minX() - offset);
    last = std::max(last, f.maxX() - offset);
  }
  return {first, 568 - last};
}

}  // namespace

TEST(WorldCarousel, RestsCentredAtEitherEndOfBothMenus) {
  test::MenusTest ui;
  auto list = std::make_shared<WorldViewController>();
  list->setMenus(&ui.menus);
  std::vector<std::shared_ptr<PickWorldViewController>> menus{std::make_shared<PlayMenuViewController>(),
                                                              std::make_shared<PlayMenuBViewController>(list, nullptr, nullptr)};
  for (auto& menu : menus) {
    menu->setMenus(&ui.menus);
    ui.window->setRootViewController(menu);
    ui.settle(0.1);
    const auto& scroll = *menu->scrollView;
    // The two ends of the scroll range. For the B menu, 2720 points wide, the far one is 2720 -
    // 568 = 2152.
    for (double offset : {0.0, scroll.contentSize().width - 568}) {
      const auto [left, right] = visibleMargins(scroll, offset);
      EXPECT_GT(left, 20) << menu->nibName() << " at " << offset;
      EXPECT_NEAR(left, right, 1) << menu->nibName() << " at " << offset;
    }
  }
}

TEST(WorldCarousel, HolidayCardHasNoEmptyStarBandUnderItsBadge) {
  test::MenusTest ui;
  auto menu = std::make_shared<PlayMenuViewController>();
  menu->setMenus(&ui.menus);
  ui.window->setRootViewController(menu);
  ui.settle(0.1);
  // A button without a picture gives an empty name, so the check fails with a readable message
  // instead of following a null pointer.
  auto card = [](const auto& button) {
    auto image = dynamic_cast<platform::ui::Button&>(*button).backgroundImageForState(platform::ui::ControlStateNormal);
    return image ? image->name() : std::string();
  };
  EXPECT_EQ(card(menu->btnMundoHoliday), "vk_stageselect_card_holidays");
  EXPECT_EQ(card(menu->btnMundo[1]), "vk_stageselect_card_desert");
}

TEST(MoreGames, PromotedGamesStayAboveThePlankStrip) {
  test::MenusTest ui;
  auto more = std::make_shared<MoreGamesViewController>();
  more->setMenus(&ui.menus);
  ui.window->setRootViewController(more);
  ui.settle(0.1);
  int buttons = 0;
  for (const auto& v : more->view().subviews()) {
    if (!dynamic_cast<platform::ui::Button*>(v.get())) continue;
    ++buttons;
    // The strip starts at 320 * 0.82 = 262.4, so with 8 points of air a button may reach down to
    // 254.4.
    EXPECT_LE(v->frame().maxY(), kPlankStripTop - 8) << v->frame().minY();
  }
  EXPECT_EQ(buttons, 4) << "back and the three games";
}
