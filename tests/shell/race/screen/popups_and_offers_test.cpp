// What the race screen shows over a race: the rating prompt, the buttons of the multiplayer and
// tournaments notices, leaving for multiplayer, the bike offer during play, the special-offer
// stamp and the gift of a user-made track.
#include <gtest/gtest.h>

#include <set>

#include "RaceScreenPopupSupport.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "shop/OfferBikeViewController.hpp"
#include "shop/ShopOfferPopUpViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "platform/store/StoreTypes.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor::test {
namespace {

// The question is stored as a flag that both answers clear. Without a network the prompt does not
// appear, so the flag has to stay set and nothing may be reported as displayed.
TEST(RaceScreenRating, EachAnswerStopsTheQuestionAndNoNetworkShowsNothing) {
  {
    PopupTest t;
    t.connected = false;
    t.records.setShouldAskRating(true);
    t.screen->popUpRating();
    t.base.settle();
    EXPECT_TRUE(alertTitles(t.base).empty());
    EXPECT_TRUE(t.records.shouldAskRating()) << "kept for a later level";
    EXPECT_TRUE(t.analytics->log.empty());
  }
  struct Case {
    const char* button;
    std::vector<std::string> analytics;
    std::vector<std::string> events;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"Rate it", {"ratingDisplayed", "ratingAccepted"}, {}, {"rating link"}},
      {"No, thanks", {"ratingDisplayed", "ratingCancelled"}, {"Rating - clicou <No, thanks> "}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PopupTest t;
    t.records.setShouldAskRating(true);
    // The race is paused and the frame timer stopped beforehand, so the two checks at the end can
    // only pass if the button itself starts them again.
    GameLogic::race().gameState = kGameStatePaused;
    t.screen->stopAnimation();
    t.screen->popUpRating();
    t.base.settle();
    ASSERT_EQ(alertTitles(t.base), std::vector<std::string>{"Congratulations!\nYou won 3 stars!"});
    EXPECT_EQ(frontAlert(t.base)->message(), "Love Velkor? Please rate to support the app");
    ASSERT_TRUE(pressAlertButton(t.base, c.button));
    EXPECT_FALSE(t.records.shouldAskRating());
    EXPECT_EQ(t.analytics->log, c.analytics);
    EXPECT_EQ(t.events, c.events);
    EXPECT_EQ(t.opened, c.opened);
    EXPECT_TRUE(t.screen->isAnimating()) << "the button restarts the frame timer";
    EXPECT_EQ(GameLogic::race().gameState, kGameStateReady);
  }
}

// The two multiplayer notices lead to the chooser and log the answer. The tournaments notice
// leaves by an event of its own, and its "Later" logs nothing.
TEST(RaceScreenNotices, CheckItOutAndLaterDoWhatTheySay) {
  struct Case {
    const char* notice;
    const char* button;
    std::vector<std::string> events;
    int chooser;
  };
  const Case cases[] = {
      {"unlock multiplayer", "Check it out!", {"Pop up Multiplayer - Clicou: Check it out!"}, 1},
      {"unlock multiplayer", "Later", {"Pop up Multiplayer - Clicou: Later"}, 0},
      {"offer multiplayer", "Check it out", {"Pop up Multiplayer - Clicou: Check it out!"}, 1},
      {"offer multiplayer", "Later", {"Pop up Multiplayer - Clicou: Later"}, 0},
      {"unlock tournaments", "Check it out!", {"goToTournaments"}, 0},
      {"unlock tournaments", "Later", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.notice) + " / " + c.button);
    PopupTest t;
    const std::string notice = c.notice;
    if (notice == "unlock multiplayer") {
      EXPECT_TRUE(t.screen->popUpUnlockMultiplayer());
    } else if (notice == "offer multiplayer") {
      t.screen->popUpOfferMultiplayer();
    } else {
      EXPECT_TRUE(t.screen->popUpUnlockTournaments());
    }
    // Stopped after the notice is up, so a running timer at the end is the work of the pressed
    // button.
    t.screen->stopAnimation();
    ASSERT_TRUE(pressAlertButton(t.base, c.button));
    EXPECT_EQ(t.events, c.events);
    EXPECT_EQ(t.chooser.added, c.chooser);
    if (c.chooser) {
      EXPECT_EQ(t.chooser.baseController(), nullptr) << "the main menu of this test is none";
    }
    EXPECT_TRUE(t.screen->isAnimating());
  }
}

// Being unlocked and being switched on are separate conditions. Each pair fails just one of them,
// and both must give the same warning and leave the race alone.
TEST(RaceScreenMultiplayer, GoingToMultiplayerEndsTheRaceOnlyWhenItIsOpen) {
  for (const auto& [unlocked, on] : {std::pair{false, true}, std::pair{true, false}}) {
    PopupTest t;
    t.unlocked = unlocked;
    t.multiplayerOn = on;
    // A finished race is the starting point, so that ending it would show as a change of state to
    // ended.
    GameLogic::race().gameState = kGameStateFinished;
    t.screen->goToMultiplayer();
    t.base.settle();
    EXPECT_EQ(alertTitles(t.base), std::vector<std::string>{"Multiplayer is locked"});
    EXPECT_EQ(frontAlert(t.base)->message(), "Complete a few races on single player to unlock multiplayer!");
    EXPECT_EQ(GameLogic::race().gameState, kGameStateFinished) << "the race is not ended";
    EXPECT_EQ(t.chooser.added, 0);
    EXPECT_TRUE(pressAlertButton(t.base, "Ok"));
  }
  // Nothing is overridden this time, so both conditions hold. The race ends, the single-player
  // level is closed and the chooser is added once.
  PopupTest t;
  GameLogic::race().gameState = kGameStateFinished;
  t.screen->goToMultiplayer();
  EXPECT_EQ(GameLogic::race().gameState, kGameStateEnded);
  EXPECT_EQ(t.events, std::vector<std::string>{"closeSinglePlayerLevel"});
  EXPECT_EQ(t.chooser.added, 1);
}

TEST(RaceScreenMultiplayer, RetryWithNoneInStockOffersTheRetryPacksOverTheScreen) {
  PopupTest t;
  ShopViewController& shop = AppDelegate::sharedInstance().controladorLoja();
  // The shop belongs to the shared app delegate and outlives this test. Its stock is noted here
  // and put back in the last line, so that later tests find the number they expect.
  const int kept = shop.estoqueDeRetry();
  // With one retry in stock the attempt uses it up and no offer may appear. The stock is then set
  // to 0 explicitly, so the second half does not depend on how the first one spent it.
  shop.setEstoqueDeRetry(1);
  t.screen->attemptRetryMultiplayerGame();
  EXPECT_EQ(t.screen->retryOffer(), nullptr) << "a retry in stock is spent, not sold";
  shop.setEstoqueDeRetry(0);
  t.screen->attemptRetryMultiplayerGame();
  ShopOfferPopUpViewController* offer = t.screen->retryOffer();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->view().isDescendantOf(&t.screen->view()));
  EXPECT_EQ(offer->nibName(), "ShopOfferPopUpViewController");
  offer->close();
  EXPECT_FALSE(offer->view().isDescendantOf(&t.screen->view()));
  shop.setEstoqueDeRetry(kept);
}

// An offer needs enough failures in total, enough in a row, and a bike the player does not own
// yet. The steps below change one of these at a time, all on the same stored counters.
TEST(OfferBikeManagerRules, WhetherAndWhichBikeIsOffered) {
  TempDir dir;
  platform::UserDefaults defaults(dir.path() / "d.plist");
  std::set<std::string> owned;
  // Looks at the set when called, so changing owned further down changes the manager's answers
  // without making a new one.
  auto owns = [&owned](const std::string& bike) { return owned.count(bike) > 0; };
  OfferBikeManager m(defaults, false, owns, {});
  auto fail = [&m](int level, int world, int times) {
    for (int i = 0; i < times; ++i) m.failedLevel(level, world);
  };
  fail(8, 1, 4);
  EXPECT_FALSE(m.shouldShowBikeOfferForLevel(8, 1)) << "four failures in all are not enough";
  fail(8, 1, 1);
  EXPECT_TRUE(m.shouldShowBikeOfferForLevel(8, 1)) << "the fifth, three of them in a row";
  // Finishing ends the run but keeps the total. After one more failure the total is 6 and the run
  // only 1, so the total alone must not bring the offer back.
  m.finishedLevel(8, 1);
  fail(8, 1, 1);
  EXPECT_FALSE(m.shouldShowBikeOfferForLevel(8, 1)) << "a finish resets the run of failures";
  EXPECT_EQ(m.totalTimesFailed(8, 1), 6);
  EXPECT_EQ(m.timesFinished(8, 1), 1);
  // Fails level 1 of world 2 and then asks for level 2 of world 1. A key that ignored the order
  // would count this failure for both.
  fail(1, 2, 1);
  EXPECT_EQ(m.totalTimesFailed(2, 1), 0) << "01_02 and 02_01 are separate";
  // Both numbers are padded to two digits, so 3 and 12 give "03_12".
  EXPECT_EQ(OfferBikeManager::levelKey(3, 12), "03_12");

  // A second manager over the same defaults starts with nothing in memory, so the six failures
  // must have been written to storage.
  OfferBikeManager reloaded(defaults, false, owns, {});
  EXPECT_EQ(reloaded.totalTimesFailed(8, 1), 6) << "the counters live in the user defaults";

  // The expected bikes fit the level number modulo the number of bikes not yet owned. With three
  // left, 3 % 3 = 0 gives the ultra bike. Once that is owned two are left, and 3 % 2 = 1 gives the
  // ghost bike while 4 % 2 = 0 gives the super bike.
  EXPECT_EQ(m.bikeToOfferForLevel(3, 1), "velkorfree.ultraBike");
  owned = {"ultraBike"};
  EXPECT_EQ(m.bikeToOfferForLevel(3, 1), "velkorfree.ghostBike");
  EXPECT_EQ(m.bikeToOfferForLevel(4, 1), "velkorfree.superBike");
  owned = {"ultraBike", "superBike", "ghostBike"};
  EXPECT_EQ(m.bikeToOfferForLevel(3, 1), std::nullopt);
  // The total is now 16 and the run far above three, so the failures would allow an offer. Owning
  // every bike must still prevent it.
  fail(8, 1, 10);
  EXPECT_FALSE(m.shouldShowBikeOfferForLevel(8, 1)) << "nothing left to offer";

  // Built with the second argument true, which gives the "velkorpaid" prefix, and with an empty
  // ownership callback, which must count as owning nothing.
  OfferBikeManager gated(defaults, true, {}, {7, 1, 4, 2});
  gated.failedLevel(7, 1);
  // Level 7 ends up with six failures and level 8 with five. Level 7 still gets no offer, so with
  // these settings it is held back whatever its count, while level 8 follows the usual rule.
  for (int level : {7, 8}) {
    for (int i = 0; i < 5; ++i) gated.failedLevel(level, 1);
  }
  EXPECT_FALSE(gated.shouldShowBikeOfferForLevel(7, 1));
  EXPECT_TRUE(gated.shouldShowBikeOfferForLevel(8, 1));
  EXPECT_EQ(gated.bikeToOfferForLevel(8, 1), "velkorpaid.ghostBike");
}

// Follows one race screen through the whole life of the banner. The steps share their failure
// counters, so their order matters: each part starts from the totals the one before left behind.
TEST(RaceScreenBikeOffer, ShownAfterRepeatedFailuresReplacedAtOnceAndPausedByAFailedPurchase) {
  PopupTest t;
  GameLogic::race().level = 8;
  GameLogic::race().world = 1;
  t.screen->offerBikeOnGameplay();
  EXPECT_FALSE(t.screen->bikeOfferShown()) << "no failures yet";
  for (int i = 0; i < 5; ++i) t.screen->failedLevel();
  t.screen->offerBikeOnGameplay();
  ASSERT_TRUE(t.screen->bikeOfferShown());
  // The first banner is kept here because the screen's controller belongs to the second one after
  // the replacement, and the old view must still be asked whether it has left.
  auto first = t.screen->offerBikeController()->view();
  EXPECT_EQ(first->superview(), &t.screen->view());
  EXPECT_EQ(t.screen->offerBikeController()->bikeToOfferId(), "velkorfree.ghostBike") << "8 mod 3";

  t.screen->offerBikeOnGameplay();
  EXPECT_EQ(first->superview(), nullptr) << "the old banner leaves at once";
  ASSERT_TRUE(t.screen->bikeOfferShown());
  auto second = t.screen->offerBikeController()->view();

  // Removing differs from replacing: the screen reports no offer at once, but the view stays
  // attached until its fade has ended.
  t.screen->removeOfferBikeOnGameplay();
  EXPECT_FALSE(t.screen->bikeOfferShown());
  EXPECT_EQ(second->superview(), &t.screen->view()) << "it fades out first";
  t.base.settle();
  EXPECT_EQ(second->superview(), nullptr);

  t.screen->finishedLevel();
  t.screen->offerBikeOnGameplay();
  EXPECT_FALSE(t.screen->bikeOfferShown()) << "a finish resets the run of failures";

  // Three failures are enough this time. The five from before still count towards the total, now
  // 8, and only the run had been reset.
  for (int i = 0; i < 3; ++i) t.screen->failedLevel();
  t.screen->offerBikeOnGameplay();
  ASSERT_TRUE(t.screen->bikeOfferShown());
  // Set to ready so that the pause after the failed purchase is a visible change. The check after
  // the button press shows that asking to buy does not pause the race by itself.
  GameLogic::race().gameState = kGameStateReady;
  t.base.settle();
  auto banner = t.screen->offerBikeController()->view();
  t.screen->offerBikeController()->btnGetIt->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  t.base.settle();
  EXPECT_EQ(GameLogic::race().gameState, kGameStateReady) << "waiting for the shop's purchase";
  // The shop hears the store's answer and tells the banner, which was its listener.
  GameLogic::session().host().shop().shopScreens()->failedPurchase("velkorfree.ghostBike", platform::store::kErrorPaymentCancelled);
  // The banner is looked at after settling, when its removal has had time to finish.
  t.base.settle();
  EXPECT_EQ(banner->superview(), nullptr) << "a failed purchase removes the banner";
  EXPECT_EQ(GameLogic::race().gameState, kGameStatePaused) << "and pauses the race";
  EXPECT_NE(t.screen->presentedViewController(), nullptr);
}

TEST(RaceScreenStamp, OneStampWhileACampaignRunsGoneWhenItExpires) {
  PopupTest t;
  // Called twice on purpose: the second call must find the existing stamp and not add another.
  t.screen->addStampOfSpecialOfferIfNecessary();
  t.screen->addStampOfSpecialOfferIfNecessary();
  ASSERT_NE(t.screen->offerBikeStampController(), nullptr);
  int stamps = 0;
  // Counts the children of the end panel that are the stamp's view, so a view added twice would be
  // noticed.
  for (const auto& v : t.screen->fimDaFaseView->subviews()) stamps += v == t.screen->offerBikeStampController()->view();
  EXPECT_EQ(stamps, 1);
  // The last subview is drawn on top, so the stamp must be at the back of the list to lie over the
  // rest of the panel.
  EXPECT_EQ(t.screen->fimDaFaseView->subviews().back(), t.screen->offerBikeStampController()->view());

  // The notification alone must not remove the stamp, as the screen asks whether a campaign is
  // still running. Only with running set to false does the same notification take it away.
  platform::NotificationCenter::defaultCenter().post(FRPromoManager::kRunningPromotionExpired);
  EXPECT_NE(t.screen->offerBikeStampController(), nullptr) << "the campaign still runs";
  t.promotions.running = false;
  platform::NotificationCenter::defaultCenter().post(FRPromoManager::kRunningPromotionExpired);
  EXPECT_EQ(t.screen->offerBikeStampController(), nullptr);
  // Adding is refused once the campaign is over, so reopening the end panel cannot bring the stamp
  // back.
  t.screen->addStampOfSpecialOfferIfNecessary();
  EXPECT_EQ(t.screen->offerBikeStampController(), nullptr);
}

// The first part has no user-made track loaded, so there is no id to send and the player gets an
// alert. The second part has a track and tries one failed and one successful gift.
TEST(RaceScreenGift, TheTrackIsSentByItsIdAndCountsOnlyWhenSent) {
  PopupTest t;
  t.screen->sendLevelPlayedAsGift();
  t.base.settle();
  EXPECT_EQ(alertTitles(t.base), std::vector<std::string>{"Unexpected problem"});
  EXPECT_EQ(frontAlert(t.base)->message(), "Sorry but could not send the current track as a gift.");
  EXPECT_TRUE(pressAlertButton(t.base, "OK"));
  EXPECT_TRUE(t.gifts.sent.empty());

  TempDir dir;
  platform::RunLoop loop;
  // The last but one argument runs each block at once, so the achievement work given to it is done
  // before the next line of the test.
  AchievementsManager achievements(dir.path() / "achievements.plist", loop, [](std::function<void()> b) { b(); }, {});
  achievements.initialize();
  achievements.getAchievementGroup("kAchivGroupConstructorBike")->setActive(true);
  GameViewController::Collaborators c;
  c.driver = &t.base.driver;
  c.makeContext = [] { return std::shared_ptr<platform::EAGLContext>(); };
  c.gifts = &t.gifts;
  c.achievements = &achievements;
  // This screen is never put on a window, which shows that sending the gift works without a loaded
  // view.
  GameViewController screen(c);
  // The track is left empty because the gift refers to it only by the id set in the next line.
  auto data = std::make_shared<LevelData>(nullptr, 0, Ponto{}, Ponto{}, 0.f, 0.f, 0.f, 0.f);
  data->setLevelId("ABCDEF");
  GameLogic::race().customLevelData = data;
  // The achievement is read through this list after each attempt, so its count has to change in
  // the same object that was pending at the start.
  const auto pending = achievements.getPendingAchievement("kAchivGiftAUserCreatedTrackToAFriend");
  ASSERT_FALSE(pending.empty());
  const int before = pending.front()->getNumber();
  t.gifts.error = platform::FacebookError::module("no session");
  screen.sendLevelPlayedAsGift();
  EXPECT_EQ(pending.front()->getNumber(), before) << "a failed gift counts nothing";
  t.gifts.error.reset();
  screen.sendLevelPlayedAsGift();
  EXPECT_EQ(t.gifts.sent, (std::vector<std::string>{"ABCDEF", "ABCDEF"}));
  EXPECT_EQ(pending.front()->getNumber(), before + 1);
}

}  // namespace
}  // namespace velkor::test

namespace velkor::test {
namespace {

// The first argument picks the multiplayer or the ordinary end panel, and the second says whether
// banners may show at all. There is one banner view, which moves from panel to panel.
TEST(RaceScreenBanners, TheEndPanelsCarryTheBannerUnlessTheyMustNotShow) {
  PopupTest t;
  BannersManager* banners = t.screen->bannersManager();
  ASSERT_NE(banners, nullptr) << "made with the view";
  EXPECT_FALSE(banners->mustHideBanners());
  t.screen->updateBannerToCorrectScreen(true, true);
  EXPECT_EQ(t.screen->banner->superview(), t.screen->fimDaFaseMultiplayerView.get());
  t.screen->updateBannerToCorrectScreen(false, true);
  EXPECT_EQ(t.screen->banner->superview(), t.screen->fimDaFaseView.get());
  t.screen->updateBannerToCorrectScreen(false, false);
  EXPECT_TRUE(banners->mustHideBanners()) << "hidden even in the free edition";

  t.screen->destroyBanners();
  EXPECT_EQ(t.screen->bannersManager(), nullptr);
  // Recreating the manager also forgets the hidden state set above. The second call with a manager
  // already present must leave a usable one that does not hide its banners.
  t.screen->createBanners();
  ASSERT_NE(t.screen->bannersManager(), nullptr);
  t.screen->createBanners();
  EXPECT_FALSE(t.screen->bannersManager()->mustHideBanners());
}

// The world screen under the race screen carries banners too; they follow the race screen's.
class BannerTarget : public RaceScreenTarget {
 public:
  // The race actions play no part in the banner test, so they are accepted and not recorded.
  void retry() override {}
  void menu() override {}
  void next() override {}
  void createBanners() override { calls.push_back("createBanners"); }
  void destroyBanners() override { calls.push_back("destroyBanners"); }
  void noAds() override { calls.push_back("noAds"); }
  std::vector<std::string> calls;
};

TEST(RaceScreenBanners, TheWorldScreensBannersAndNoAdsFollowTheRaceScreen) {
  RaceScreenTest t;
  BannerTarget world;
  t.screen->setWorldScreen(&world);
  t.show();
  // Showing the screen may already have reached the world screen, so the log is emptied and holds
  // just the three calls made below, in their order.
  world.calls.clear();
  t.screen->destroyBanners();
  t.screen->createBanners();
  t.screen->noAds();
  EXPECT_EQ(world.calls, (std::vector<std::string>{"destroyBanners", "createBanners", "noAds"}));
}

TEST(RaceScreenBanners, ThePaidEditionAndTheNoAdsOptionHideThemOnAppearing) {
  // Each pair turns on one of the two reasons, so either of them has to hide the banners without
  // the other.
  for (const auto& [paid, noAds] : {std::pair{true, false}, std::pair{false, true}}) {
    RaceScreenTest base;
    GameViewController::Collaborators c;
    c.driver = &base.driver;
    c.makeContext = [] { return std::shared_ptr<platform::EAGLContext>(); };
    // The value is copied into the lambda under a new name, because a structured binding cannot be
    // captured directly before C++20. The copy also stays valid however long the screen keeps the
    // callback.
    c.paidEdition = [paid = paid] { return paid; };
    c.ownsNoAds = [noAds = noAds] { return noAds; };
    c.adMobId = [] { return std::string("unit-1"); };
    auto screen = std::make_shared<GameViewController>(c);
    base.ui.window->setRootViewController(screen);
    base.settle();
    // The manager exists even when the banners are hidden: hiding is a state of it, not its
    // absence.
    ASSERT_NE(screen->bannersManager(), nullptr);
    EXPECT_TRUE(screen->bannersManager()->mustHideBanners());
    base.ui.window->setRootViewController(nullptr);
  }
}

}  // namespace
}  // namespace velkor::test

namespace velkor {
namespace {

// While the end-of-race panel shows, the buttons that act on the running race are not seen
// behind it; they come back with their own states when it closes.
TEST(RaceScreenEndPanel, HidesTheRaceButtonsBehindItWhileItShows) {
  test::PopupTest t;
  t.screen->setBotaoPauseHidden(false);
  t.screen->viewBtnRetry.hidden = false;
  // Brings the screen into its state without the panel, and the two ASSERTs confirm that the
  // buttons can be seen. If they were hidden from the start, the checks after showing the panel
  // would pass without proving anything.
  t.screen->hideFimDaFaseView();
  ASSERT_FALSE(t.screen->botaoPause->isHidden());
  ASSERT_FALSE(t.screen->viewBtnRetryButton->isHidden());
  t.screen->showFimDaFaseView();
  EXPECT_TRUE(t.screen->botaoPause->isHidden());
  EXPECT_TRUE(t.screen->viewBtnRetryButton->isHidden());
  // Both buttons return because their own hidden flags were false before the panel came up. The
  // panel only covers that state and must not overwrite it.
  t.screen->hideFimDaFaseView();
  EXPECT_FALSE(t.screen->botaoPause->isHidden());
  EXPECT_FALSE(t.screen->viewBtnRetryButton->isHidden());
}

}  // namespace
}  // namespace velkor
