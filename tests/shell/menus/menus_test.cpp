/*
 * Drives the menu screens against the fake services of MenusTest and checks what they show, report
 * and start. Most tests take one path: set the fakes, make a screen, hand it the menus set before
 * the window shows it, then settle so that presentations and fades finish before any field is
 * read. What a screen asks of the rest of the game is recorded by the fixture in events, races and
 * raceEnds, and the tests compare those lists. The plain rules, such as the locked prompt, the
 * product keys and the tournament texts, are called as static functions without a fixture.
 */
#include <gtest/gtest.h>

#include "MenusTestSupport.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Screen.hpp"
#include "shell/HardLevelsSelectionViewController.hpp"
#include "shell/HelpViewController.hpp"
#include "shell/LockedWorldPopUpViewController.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/OptionsViewController.hpp"
#include "shell/PlayMenuBViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "shell/WorldViewController.hpp"

using namespace velkor;

namespace {

// Follows the chain of presented screens from the root to the topmost one. The result is null when
// that topmost screen is not an alert, so the same call also serves to prove that no alert is in
// front.
platform::ui::AlertController* frontAlert(platform::ui::ViewController& root) {
  platform::ui::ViewController* c = &root;
  while (c->presentedViewController()) c = c->presentedViewController();
  return dynamic_cast<platform::ui::AlertController*>(c);
}

}  // namespace

TEST(WorldLocks, StarWorldsGiveTheOneButtonWarningWithBothCounts) {
  // The stars held come before the stars needed in the arguments, while the message names them the
  // other way round: 5 and 12 become "need 12" and "have 5".
  const auto p = PickWorldViewController::lockedPrompt(5, 12, nullptr, 2, true, false);
  EXPECT_FALSE(p.usesPopup);
  EXPECT_EQ(p.message, "You need 12 stars to unlock this world. You have 5 stars.");
  EXPECT_EQ(p.title, "Arctic is locked");
  // Purchasable worlds use the popup only while the A/B manager locks worlds.
  EXPECT_TRUE(PickWorldViewController::lockedPrompt(5, 40, nullptr, 4, true, false).usesPopup);
  // World 4 and the counts stay the same and only the flag drops, which alone turns the popup back
  // into the plain alert.
  EXPECT_FALSE(PickWorldViewController::lockedPrompt(5, 40, nullptr, 4, false, false).usesPopup);
  // World 13 keeps the plain alert even with the flag on, so the flag by itself does not choose
  // the popup.
  EXPECT_FALSE(PickWorldViewController::lockedPrompt(5, 40, nullptr, 13, true, false).usesPopup);
}

TEST(WorldLocks, ProductKeysByEdition) {
  EXPECT_EQ(PickWorldViewController::getWorldProductKey(4, true), "velkorpaid.unlockhills");
  EXPECT_EQ(PickWorldViewController::getWorldProductKey(4, false), "velkorfree.unlockhills");
  EXPECT_EQ(PickWorldViewController::getWorldProductKey(8, true), "velkorpaid.unlockartctic2");
  EXPECT_EQ(PickWorldViewController::getWorldProductKey(10, true), "velkorfree.unlockhills2");
  EXPECT_EQ(PickWorldViewController::getWorldProductKey(3, true), "");
  EXPECT_EQ(PickWorldViewController::getWorldProductKey(13, false), "");
}

TEST(WorldLocks, MenuShowsLocksStarCountsAndTheLockedWarning) {
  test::MenusTest ui;
  // The label counts the stars of one world, 5 of 24, while the lock of world 2 looks at the total
  // over the worlds.
  ui.giveStars(1, 5);
  ui.services.worldBought = [](int world) { return world == 5; };
  auto menu = std::make_shared<PlayMenuViewController>();
  menu->setMenus(&ui.menus);
  ui.window->setRootViewController(menu);
  ui.settle(0.2);
  EXPECT_EQ(menu->starsMundo[1]->text(), "5/24");
  EXPECT_FALSE(menu->lock[2]->isHidden());
  EXPECT_TRUE(menu->lock[5]->isHidden()) << "a bought world shows no lock";
  menu->goWorldNumber(2);
  ui.settle(0.2);
  auto* alert = frontAlert(*menu);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->message(), "You need 12 stars to unlock this world. You have 5 stars.");
  // The order counts here: the warning is reported before the attempt to enter, and the whole list
  // is compared, so an extra event would fail as well.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"Mundo travado popUp", "Tentou entrar no mundo 2 travado"}));
  alert->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  ui.settle(0.2);
  // The space at the end belongs to the event's text and must stay for the comparison to hold.
  EXPECT_EQ(ui.events.back(), "Mundo travado - clicou <OK> ");

  // Seven stars in world 2 raise the total to 5 + 7 = 12, exactly the number needed, so this also
  // checks that reaching the limit is enough.
  ui.giveStars(2, 7);
  // The menu is already on screen, so its appearance is called by hand to make it read the locks
  // again.
  menu->viewWillAppear(false);
  EXPECT_TRUE(menu->lock[2]->isHidden());
  menu->goWorldNumber(2);
  ui.settle(1.0);
  EXPECT_EQ(menu->presentedViewController(), menu->controladorMundo.get());
  EXPECT_EQ(menu->controladorMundo->mundo(), 2);
}

// The shop's callback carries no result. Whether the purchase went through can only be learnt by
// asking worldBought again, so both passes run the same steps and differ only in what that
// question answers.
TEST(WorldLocks, BuyingFromTheLockedPopupAsksTheShopAndEitherAnswerReadsTheLocksAgain) {
  for (bool completes : {true, false}) {
    test::MenusTest ui;
    bool bought = false;
    std::vector<std::string> asked;
    std::function<void()> answer;
    ui.services.worldBought = [&](int world) { return world == 4 && bought; };
    // The fake shop keeps the callback instead of calling it, which lets the test look at the menu
    // while the purchase is still open.
    ui.services.purchase = [&](const std::string& id, const std::string& source, std::function<void()> done) {
      asked = {id, source};
      answer = std::move(done);
    };
    auto menu = std::make_shared<PlayMenuViewController>();
    menu->setMenus(&ui.menus);
    ui.window->setRootViewController(menu);
    ui.settle(0.2);
    // Stands in for a tap on the popup's buy button. The product key travels in the popup's
    // parameters and must reach the shop unchanged.
    menu->answerPopup(PickWorldViewController::kBuyTag, {{"productKey", "velkorfree.unlockhills"}});
    EXPECT_EQ(asked, (std::vector<std::string>{"velkorfree.unlockhills", "WorldScreen"}));
    ASSERT_TRUE(answer);
    // Asking the shop must not open the world; the lock stays until the answer comes.
    EXPECT_FALSE(menu->lock[4]->isHidden());
    bought = completes;
    // Nothing settles between the answer and the next check, so the menu has to read the locks
    // within the callback itself.
    answer();
    EXPECT_EQ(menu->lock[4]->isHidden(), completes);
    EXPECT_EQ(frontAlert(*menu), nullptr) << "the shop, not the menu, tells of a failure";
  }
}

TEST(LockedWorldPopup, RowsCardAndSecondSetBadge) {
  test::MenusTest ui;
  struct Case {
    int world;
    std::string card;
    bool badge;
  };
  // Worlds 13 and 14 share one card picture and differ only in the badge, so the picture and the
  // badge have to be checked separately.
  for (const Case& c : {Case{13, "vk_stageselect_card_holidaynopack.png", false},
                        Case{7, "vk_stageselect_card_desert.png", true}, Case{14, "vk_stageselect_card_holidaynopack.png", true},
                        Case{4, "vk_stageselect_card_hills.png", false}}) {
    EXPECT_EQ(LockedWorldPopUpViewController::imageForWorld(c.world), c.card);
    auto popup = std::make_shared<LockedWorldPopUpViewController>();
    popup->setWindow(ui.window.get());
    popup->loadViewIfNeeded();
    // Only the keys of the first achievement are given: its row must appear with its label, and
    // the second must stay hidden. The title goes in with mixed case and is shown in capitals.
    popup->setTitle("Hills is locked", c.world, {{"kAchiv1IsComplete", "1"}, {"kAchiv1Label", "Get 40 stars"}}, {}, nullptr);
    EXPECT_EQ(popup->imgWorldSelectedNumber2->isHidden(), !c.badge) << c.world;
    EXPECT_FALSE(popup->imgAchievement1->isHidden());
    EXPECT_EQ(popup->lblAchievement1->text(), "Get 40 stars");
    EXPECT_TRUE(popup->lblAchievement2->isHidden()) << "no second row without its keys";
    EXPECT_EQ(popup->lblTitle->text(), "HILLS IS LOCKED");
    // Given no button texts, the buy and multiplayer buttons keep their layout's titles.
    EXPECT_EQ(popup->btn1->currentTitle(), "BUY");
    EXPECT_EQ(popup->btn2->currentTitle(), "MULTIPLAYER");
  }
}

TEST(LockedWorldPopup, TheBuyAndMultiplayerButtonsKeepTheirTitlesOnPhoneAndTablet) {
  test::MenusTest ui;
  // The main screen is shared by the whole process, so it is saved here and put back after the
  // loop; otherwise later tests would run with the tablet's layout.
  const platform::ui::Screen previous = platform::ui::Screen::main();
  for (const platform::ui::Screen& screen : {platform::ui::Screen::fourInchPhone(), platform::ui::Screen::tablet()}) {
    // The interface file is chosen for the main screen.
    platform::ui::Screen::setMain(screen);
    // Each screen needs a new popup, because one whose view is already loaded would keep the
    // earlier interface file.
    auto popup = std::make_shared<LockedWorldPopUpViewController>();
    popup->setWindow(ui.window.get());
    popup->loadViewIfNeeded();
    popup->setTitle("Hills is locked", 4, {}, {}, nullptr);
    EXPECT_EQ(popup->btn1->currentTitle(), "BUY") << screen.bounds().size.width;
    EXPECT_EQ(popup->btn2->currentTitle(), "MULTIPLAYER") << screen.bounds().size.width;
  }
  platform::ui::Screen::setMain(previous);
}

// Covers the popup's whole life without an owner: it is filled before its view exists, shown,
// tapped while still fading in, and then left to go away by itself.
TEST(GenericPopup, ShowBeforeViewEntersOnceAndReportsTagsDuringEntrance) {
  test::MenusTest ui;
  struct Delegate : CustomPopUpDelegate {
    std::vector<std::pair<int, std::string>> pressed;
    void customPopUp(GenericPopUpViewController&, int tag, const Parameters& p) override {
      pressed.emplace_back(tag, p.at("productKey"));
    }
  };
  auto delegate = std::make_shared<Delegate>();
  // A weak pointer watches the lifetime without prolonging it. The only strong pointer of the test
  // ends with the block below.
  std::weak_ptr<LockedWorldPopUpViewController> weak;
  {
    auto popup = std::make_shared<LockedWorldPopUpViewController>();
    weak = popup;
    popup->setWindow(ui.window.get());
    // No view is loaded yet, so the texts, parameters and delegate given here must be kept until
    // showPopUp needs them.
    popup->setTitle("T", 4, {}, {{"productKey", "velkorfree.unlockhills"}}, delegate);
    popup->showPopUp();
  }
  ASSERT_FALSE(weak.expired()) << "the popup keeps itself alive once shown";
  auto popup = weak.lock();
  EXPECT_EQ(popup->view().superview(), ui.window.get());
  // Stops in the middle of the entrance, where the alpha on screen lies strictly between 0 and 1,
  // so that the tap below arrives during the animation.
  ui.step(0.2);
  EXPECT_GT(popup->view().presentation().alpha, 0.0);
  EXPECT_LT(popup->view().presentation().alpha, 1.0);
  popup->btn1->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  // The buy button reports tag 3, once, together with the parameters that were handed to setTitle.
  EXPECT_EQ(delegate->pressed, (std::vector<std::pair<int, std::string>>{{3, "velkorfree.unlockhills"}}));
  // The test's own strong pointer has to go first, or the popup could not expire however its fade
  // ended.
  popup.reset();
  ui.settle(0.5);
  EXPECT_TRUE(weak.expired()) << "the popup ends its own life after fading out";
}

TEST(LevelList, NextAfterSevenLoadsEightAndAfterEightClosesTheRace) {
  test::MenusTest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  auto list = std::make_shared<WorldViewController>();
  list->setMenus(&ui.menus);
  list->setMundo(3);
  root->presentViewController(list, false);
  ui.settle(0.5);
  list->carregaFasePresentingController(7);
  list->carregaFasePresentingController(6);  // a second tap while the race comes up is ignored
  ui.settle(0.5);
  ASSERT_NE(list->presentedViewController(), nullptr);
  list->next();
  // Each pair is the level and then the world. Two entries also prove that the tap on level 6
  // started nothing.
  EXPECT_EQ(ui.races, (std::vector<std::pair<int, int>>{{7, 3}, {8, 3}}));
  EXPECT_NE(list->presentedViewController(), nullptr);
  // A retry starts the current level again and is recorded as a start of its own, which makes
  // three in all: 7, 8 and 8.
  list->retry();
  EXPECT_EQ(ui.races.back(), std::make_pair(8, 3));
  list->next();
  ui.settle(0.8);
  EXPECT_EQ(ui.races.size(), 3u) << "no ninth level";
  EXPECT_EQ(list->presentedViewController(), nullptr);
  // The ends match the three starts, so no race was left running or ended twice.
  EXPECT_EQ(ui.raceEnds, 3);
  EXPECT_FALSE(list->faseIsLoading());
}

TEST(TitleScreen, FestTextsRules) {
  using M = MainMenuViewController;
  M::FestState s;
  s.managerAvailable = true;
  s.managerLocked = false;
  s.timeLeft = "1d 02:03:04s";
  s.showFestTimeLeft = true;
  // The two-letter override is passed over in favour of the time left and the three-letter one
  // replaces it, which puts the limit between those lengths.
  for (const auto& [override, shown] : std::vector<std::pair<std::string, std::string>>{
           {"", "1d 02:03:04s"}, {"ab", "1d 02:03:04s"}, {"abc", "abc"}}) {
    s.overrideFestText = override;
    EXPECT_EQ(M::festTexts(s).availability, shown) << override;
  }
  EXPECT_EQ(M::festTexts(s).title, "TOURNAMENTS");
  EXPECT_FALSE(M::festTexts(s).availabilityHidden);
  // The override is still "abc" from the loop's last pass, so the line is hidden even though there
  // is a text to show.
  s.showFestTimeLeft = false;
  EXPECT_EQ(M::festTexts(s).title, "BIKE\nTOURNAMENTS");
  EXPECT_TRUE(M::festTexts(s).availabilityHidden);
  EXPECT_FALSE(M::festTexts(s).titleAtOriginalFrame);
  // The override is cleared so that the empty text below comes from the missing manager; timeLeft
  // is still set and must not show through.
  s.overrideFestText = "";
  s.managerAvailable = false;
  EXPECT_EQ(M::festTexts(s).availability, "");
  EXPECT_TRUE(M::festTexts(s).festViewHidden);
}

TEST(TitleScreen, ClosesEveryScreenOneLevelAtATime) {
  test::MenusTest ui;
  auto title = std::make_shared<MainMenuViewController>();
  title->setMenus(&ui.menus);
  ui.window->setRootViewController(title);
  ui.settle(0.2);
  std::vector<std::shared_ptr<platform::ui::ViewController>> stack;
  platform::ui::ViewController* top = title.get();
  for (int i = 0; i < 3; ++i) {
    stack.push_back(std::make_shared<platform::ui::ViewController>());
    top->presentViewController(stack.back(), false);
    ui.settle(0.1);
    top = stack.back().get();
  }
  std::vector<int> depths;
  bool done = false;
  title->closeViewControllersWithCallback([&] { done = true; });
  // The limit of 20 frames, a third of a second, makes a close that never finishes fail at the
  // check of done instead of looping for ever.
  for (int frame = 0; frame < 20 && !done; ++frame) {
    int depth = 0;
    for (auto* c = title->presentedViewController(); c; c = c->presentedViewController()) ++depth;
    // Notes a depth only when it changes, so a level that lasts several frames counts once.
    // Closing all three at once would give just 3, and the depth is taken before each step, so the
    // final 0 is not recorded.
    if (depths.empty() || depths.back() != depth) depths.push_back(depth);
    ui.step(1.0 / 60);
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(title->presentedViewController(), nullptr);
  EXPECT_EQ(depths, (std::vector<int>{3, 2, 1})) << "one level per dismissal";
}

// A screen that a menu makes reaches the rest of the game only through what its maker hands it: a
// maker that forgot would leave it on the neutral answers (no records, no race, no shop).
TEST(MenuCollaborators, EveryScreenTheMenusMakeIsHandedTheTitlesSet) {
  for (int group : {0, 2}) {  // the world menu, and the hard-levels menu of the A/B test
    test::MenusTest ui;
    ui.services.abGroups = [group](const std::string&) { return group; };
    auto title = std::make_shared<MainMenuViewController>();
    title->setMenus(&ui.menus);
    ui.window->setRootViewController(title);
    ui.settle(0.2);
    title->goPlayMenu();
    ui.settle(0.8);
    // Read only after goPlayMenu, which may replace the menu that the title held before.
    auto play = title->controladorPlayMenu;
    ASSERT_NE(play, nullptr);
    play->goMoreGames();
    ui.settle(0.8);
    std::vector<std::pair<std::string, std::shared_ptr<const BaseViewController>>> made = {
        {"world menu", play},
        {"level list", play->controladorMundo},
        {"more games", std::dynamic_pointer_cast<const BaseViewController>(play->controladorMoreGames)}};
    if (auto menuB = std::dynamic_pointer_cast<PlayMenuBViewController>(play)) {
      // Takes the games screen away first, so that the hard-levels screen can be presented from
      // the menu.
      menuB->dismissViewController(false);
      ui.settle(0.5);
      menuB->goHardLevels();
      ui.settle(0.8);
      made.emplace_back("hard levels", menuB->presentedHardLevels());
    }
    // Clears the play menu and whatever stands on it before the title presents the options. The
    // menu itself lives on through the pointer in play.
    title->dismissViewController(false);
    ui.settle(0.5);
    title->goOptions();
    ui.settle(0.8);
    ASSERT_NE(title->controladorOptions, nullptr);
    title->controladorOptions->goHelp();
    ui.settle(0.8);
    made.emplace_back("options", title->controladorOptions);
    made.emplace_back("help", title->controladorOptions->controladorHelp);
    for (const auto& [name, screen] : made) {
      ASSERT_NE(screen, nullptr) << name << " " << group;
      // Compares addresses, so a screen holding a copy of the set would fail too.
      EXPECT_EQ(&screen->menus(), &ui.menus) << name << " " << group;
    }

    // The level list the world menu made starts its races through the title's race starter.
    play->controladorMundo->setMundo(3);
    play->controladorMundo->goFase(2);
    ui.settle(0.5);
    EXPECT_EQ(ui.races, (std::vector<std::pair<int, int>>{{2, 3}})) << group;
  }
}
