// The shop grants the bike a completed achievement group earns and announces it with the new-bike
// screen, one at a time; the screen's buttons put the bike in use or ask for the shop.
#include <gtest/gtest.h>

#include "platform/ui/Button.hpp"
#include "raceflow/screens/NewBikeAnimationViewController.hpp"
#include "progress/Records.hpp"
#include "raceflow/screens/NewBikeTestSupport.hpp"
#include "screenbase/BaseViewController.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor::test {
namespace {

// The shop and the achievements manager are linked both ways: the shop reads the groups, and the
// manager tells the shop when one is complete. The center and the announcer are declared before
// the shop, which is given pointers to them, so they outlive it.
struct ShopTest : NewBikeTest {
  platform::NotificationCenter center;
  NewBikeScreenAnnouncer announcer;
  ShopViewController shop;
  ShopTest() {
    shop.setAnnouncementCollaborators({ui.window.get(), &achievements, &center, &announcer});
    achievements.setCompletedAchievementGroupDelegate(&shop);
  }
  // The lookup is dereferenced without a check, so the id must exist in the fresh catalogue.
  AchievementGroup& group(const std::string& id) { return *achievements.getAchievementGroup(id); }
  /// Completes every achievement of the group, as counts reaching their targets do.
  void complete(const std::string& id) {
    // Reaching the target count is what completes an achievement. The shop hears of it through the
    // main queue, hence the pump that follows.
    for (auto& a : group(id).getAllAchievements()) a->setNumber(a->getNumberNecessaryToComplete());
    platform::RunLoop::main().pump();
  }
  /// The new-bike screen on the window, or nullptr.
  NewBikeAnimationViewController* screen() {
    for (const auto& v : ui.window->subviews()) {
      // The screen sits in the window as a plain subview, so it is found through each view's
      // controller. A view without one gives a null pointer, which dynamic_cast passes on as null.
      if (auto* s = dynamic_cast<NewBikeAnimationViewController*>(v->viewController())) return s;
    }
    return nullptr;
  }
  /// Lets the animation end and presses the screen's button for `action`.
  void press(const std::string& action) {
    run(3.2);
    NewBikeAnimationViewController* s = screen();
    // A failed ASSERT leaves only this helper, not the test that called it, so callers still check
    // the screen afterwards.
    ASSERT_TRUE(s);
    // Searches the view tree depth first for a button with this action name. It is a std::function
    // because a lambda cannot name itself to recurse.
    std::function<platform::ui::Button*(platform::ui::View&)> find = [&](platform::ui::View& v) -> platform::ui::Button* {
      if (auto* b = dynamic_cast<platform::ui::Button*>(&v)) {
        for (const auto& n : b->actionNames()) {
          if (n == action) return b;
        }
      }
      for (const auto& sub : v.subviews()) {
        if (auto* b = find(*sub)) return b;
      }
      return nullptr;
    };
    platform::ui::Button* b = find(s->view());
    ASSERT_TRUE(b);
    // Taps the button's centre in window coordinates instead of firing its action directly, so the
    // touch has to reach the button as a player's would.
    const platform::ui::Point p = b->convertPointToView({b->bounds().midX(), b->bounds().midY()}, nullptr);
    ui.tap(p.x, p.y);
  }
};

TEST(NewBikeAnnouncements, ACompletedGroupGrantsItsBikeAndLaterOnesWaitTheirTurn) {
  ShopTest t;
  t.complete("kAchivGroupRetroBike");
  NewBikeAnimationViewController* first = t.screen();
  ASSERT_TRUE(first) << "announced as soon as the completion reaches the main queue";
  EXPECT_TRUE(t.shop.isOwned(6));
  EXPECT_TRUE(t.shop.isDoingAnimation());
  EXPECT_EQ(first->identifier, "kAchivGroupRetroBike");
  EXPECT_EQ(first->lblTitle->text(), "Retro Bike");
  ASSERT_TRUE(first->imgToShow);
  EXPECT_EQ(first->imgToShow->name(), "shop_retro");
  EXPECT_EQ(first->delegate, &t.shop);

  // The first screen is still up, so this group only joins the pending list, and its bike 11 is
  // not yet owned.
  t.complete("kAchivGroupAcrobaticBike");
  EXPECT_EQ(t.shop.pendingAnimationList(), std::deque<std::string>{"kAchivGroupAcrobaticBike"});
  EXPECT_FALSE(t.shop.isOwned(11)) << "granted when its turn comes";
  EXPECT_EQ(t.screen(), first);

  // Dismissing the first screen makes the shop take the next group from the list, grant its bike
  // and show it at once.
  t.press("dismissCurrentView:");
  NewBikeAnimationViewController* second = t.screen();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->identifier, "kAchivGroupAcrobaticBike");
  EXPECT_TRUE(t.shop.isOwned(11));
  EXPECT_TRUE(t.shop.pendingAnimationList().empty());
  t.press("dismissCurrentView:");
  EXPECT_FALSE(t.screen());
  EXPECT_FALSE(t.shop.isDoingAnimation());
}

TEST(NewBikeAnnouncements, TheStarsCountedAtTheEndOfARaceAnnounceTheBikeTheyEarn) {
  ShopTest t;
  Records::Environment env;
  env.shop = &t.shop;
  env.achievements = &t.achievements;
  Records records(env);
  records.reset();
  // Completes the group's other achievement first, so that the stars are the last thing it lacks.
  // Four levels with 3 stars each then give the twelve.
  t.group("kAchivGroupRetroBike").getAchievement("kAchivBackFlip")->setNumber(1);
  for (int level = 1; level <= 4; ++level) records.setNEstrelas(3, level, 1);
  platform::RunLoop::main().pump();
  EXPECT_FALSE(t.screen()) << "twelve stars are earned but not yet counted";
  records.verifyAchievementsOfStars();
  EXPECT_FALSE(t.screen()) << "the completion reaches the shop through the main queue";
  platform::RunLoop::main().pump();
  ASSERT_TRUE(t.screen());
  EXPECT_EQ(t.screen()->identifier, "kAchivGroupRetroBike");
}

TEST(NewBikeAnnouncements, WhatEachKindOfGroupGives) {
  ShopTest t;
  // Fetched while the achievement is still pending, since a lookup among pending ones might not
  // find it once it is counted. The shared pointer then shows the new number.
  auto unlockNinja = t.achievements.getPendingAchievement("kAchivUnlockNinjaBike");
  ASSERT_FALSE(unlockNinja.empty());

  t.shop.hasCompletedAchievementGroup(t.group("kAchivGroupNinjaBike"));
  EXPECT_TRUE(t.shop.isOwned(4));
  EXPECT_EQ(unlockNinja.front()->getNumber(), 1) << "the unlock of the Ninja bike is counted";
  t.press("dismissCurrentView:");

  t.shop.hasCompletedAchievementGroup(t.group("kAchivGroupSilverBike"));
  ASSERT_TRUE(t.screen()) << "announced";
  EXPECT_FALSE(t.shop.isOwned(8)) << "its group, not a flag, makes it owned";
  // This screen has to go before the next two groups are tried: with one still up they could
  // simply be waiting their turn, and the missing announcement would prove nothing.
  t.press("dismissCurrentView:");

  AchievementGroup holiday(std::string("kAchivGroupHalloweenBike"));
  AchievementGroup statistics(std::nullopt);
  t.shop.hasCompletedAchievementGroup(holiday);
  t.shop.hasCompletedAchievementGroup(statistics);
  EXPECT_FALSE(t.screen()) << "no announcement outside a holiday window, none for a group without a bike";
  EXPECT_FALSE(t.shop.isOwned(17));
}

TEST(NewBikeAnnouncements, AnOwnedBikeIsNotAnnouncedAndDoesNotHoldBackTheQueue) {
  ShopTest t;
  t.shop.setOwned(6, true);
  t.shop.hasCompletedAchievementGroup(t.group("kAchivGroupRetroBike"));
  EXPECT_FALSE(t.screen());
  EXPECT_FALSE(t.shop.isDoingAnimation());

  // The acrobatic bike is shown while the other two wait, which makes two pending. The retro bike
  // is queued although it is owned, so ownership is checked when its turn comes: the dismissal
  // passes over it and shows the easy bike.
  t.shop.hasCompletedAchievementGroup(t.group("kAchivGroupAcrobaticBike"));
  t.shop.hasCompletedAchievementGroup(t.group("kAchivGroupRetroBike"));
  t.shop.hasCompletedAchievementGroup(t.group("kAchivGroupEasyBike"));
  ASSERT_EQ(t.shop.pendingAnimationList().size(), 2u);
  t.press("dismissCurrentView:");
  ASSERT_TRUE(t.screen());
  EXPECT_EQ(t.screen()->identifier, "kAchivGroupEasyBike");
  EXPECT_TRUE(t.shop.isOwned(10));
  EXPECT_TRUE(t.shop.pendingAnimationList().empty());
}

TEST(NewBikeAnnouncements, UseItAndShopPutTheBikeInUse) {
  // Both buttons put the bike in use and close the screen, but only pressedShop: posts the request
  // for the shop and keeps the group id for it. Each action gets a fresh ShopTest, so nothing
  // carries over.
  for (const char* action : {"pressedUseIt:", "pressedShop:"}) {
    SCOPED_TRACE(action);
    ShopTest t;
    const void* shopAsked = nullptr;
    int shopRequests = 0;
    t.center.addObserver(nullptr, BaseViewController::kPressedUseItOfShop, nullptr,
                         [&](const platform::Notification& n) {
                           shopAsked = n.sender;
                           ++shopRequests;
                         });
    // Another bike is in use beforehand, so the test can see that choosing bike 6 also takes 14
    // out of use.
    t.shop.setInUse(14, true);
    t.shop.hasCompletedAchievementGroup(t.group("kAchivGroupRetroBike"));
    t.press(action);
    EXPECT_TRUE(t.shop.isInUse(6));
    EXPECT_FALSE(t.shop.isInUse(14)) << "one bike in use at a time";
    EXPECT_FALSE(t.screen());
    EXPECT_FALSE(t.shop.isDoingAnimation());
    const bool shop = std::string(action) == "pressedShop:";
    EXPECT_EQ(shopRequests, shop ? 1 : 0);
    if (shop) {
      // The sender is kept as an untyped address, which is enough to check that the shop itself
      // posted the request.
      EXPECT_EQ(shopAsked, &t.shop);
      EXPECT_EQ(t.shop.pendingAnimationToItemWithAchievementGroupId(), "kAchivGroupRetroBike");
    }
  }
}

}  // namespace
}  // namespace velkor::test
