// The hub's status bar against the local tournaments server: the XP bar and its pending part on
// the server's fame scale, the full-gas warning, the gas timer, refills with rubies (through the
// missing-rubies offer when short), failed refills and the rewarded-video point.
#include <gtest/gtest.h>

#include "FestHubServerTest.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestGasPopups.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestProgressView.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"
#include "fest/hub/PlayerInfoView.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

class HubStatusBar : public FestHubServerTest {
 protected:
  FestMainViewController& openLoaded() {
    id = storedPlayer();
    open();
    EXPECT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
    settle();
    return *hub;
  }
  FestPlayer& player() { return *hub->resourcesFactory()->player(); }
  /// Joins two running tournaments on the server with the player's bikes: two gas points fewer.
  void spendTwoGas() {
    const auto slots = server->player(id)["slots"];
    int joined = 0;
    int i = 0;
    for (const char* t : {"t-sprint", "t-open"}) {
      const auto& bike = slots[static_cast<std::size_t>(i++)];
      hub->festClient()->subscribeToTournamentWithId(t, bike["bike_id"].get<std::string>(), bike["item_id"].get<std::string>(),
                                                     [&](const platform::Json&) { ++joined; }, [&](long) { ++joined; });
    }
    ASSERT_TRUE(until([&] { return joined == 2; }));
    bool refreshed = false;
    hub->resourcesFactory()->refreshPlayerWithClient(*hub->festClient(), [&] { refreshed = true; });
    ASSERT_TRUE(until([&] { return refreshed; }));
    ASSERT_EQ(player().stamina(), 8u);
  }
  FestFillGasPopupViewController* fillGas() {
    auto frame = hub->popupFactory()->lastFrame().lock();
    return frame ? dynamic_cast<FestFillGasPopupViewController*>(frame->content().get()) : nullptr;
  }
  std::string id;
};

TEST_F(HubStatusBar, TheXPBarFollowsTheFameScale) {
  openLoaded();
  // The server's scale: levels start at 0, 0, 100, 250, 500, 900, 1400, 2000, 2800.
  struct Case {
    int level, xp;
    std::int32_t required, current;
  };
  const double width = hub->viewXP->bounds().width();
  for (const Case& c : {Case{3, 300, 250, 50}, Case{2, 100, 150, 0}, Case{8, 3000, 2147483647, 200}}) {
    SCOPED_TRACE(c.level);
    player().level = c.level;
    player().xp = c.xp;
    hub->updateTopHud();
    EXPECT_EQ(hub->requiredXP(), c.required);
    EXPECT_EQ(hub->currentXP(), c.current);
    const double fill = c.required == 2147483647 ? 0 : width * (static_cast<float>(c.current) / (c.required + 1.0f));
    EXPECT_NEAR(hub->imgXPProgress->frame().width(), fill, 1e-3);
    EXPECT_NEAR(hub->imgXPEnd->frame().minX(), fill, 1e-3) << "the cap right after the fill";
    EXPECT_EQ(hub->lblLevel->text(), std::to_string(c.level));
  }

  // A pending gain past the level's room ends at the bar's end; at the last level it has no width.
  player().level = 3;
  player().xp = 300;
  hub->updateTopHud();
  hub->showDeltaXP(1000);
  EXPECT_TRUE(hub->imgXPEnd->isHidden());
  EXPECT_FALSE(hub->imgDeltaXPProgress->isHidden());
  EXPECT_NEAR(hub->imgDeltaXPProgress->frame().maxX(), width, 1e-3);
  EXPECT_EQ(hub->lblDeltaXP->text(), "+ 1000 XP");
  EXPECT_GE(hub->lblDeltaXP->center().x, 0.44 * width - 1e-6);
  hub->showDeltaXP(25);
  EXPECT_NEAR(hub->imgDeltaXPProgress->frame().width(), 25 * width / 251, 1e-3);
  player().level = 8;
  hub->updateTopHud();
  hub->showDeltaXP(25);
  EXPECT_EQ(hub->imgDeltaXPProgress->frame().width(), 0);
  hub->hideDeltaXP();
  EXPECT_FALSE(hub->imgXPEnd->isHidden());
  EXPECT_TRUE(hub->imgDeltaXPProgress->isHidden());
  EXPECT_TRUE(hub->lblDeltaXP->isHidden());
}

TEST_F(HubStatusBar, AFullTankWarnsInsteadOfOfferingARefill) {
  openLoaded();
  EXPECT_EQ(hub->labelGems->text(), "200");
  EXPECT_DOUBLE_EQ(hub->progressGas->progress(), 1.0);
  EXPECT_TRUE(hub->labelStaminaTimer->isHidden());
  hub->buttonFillGas->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  ASSERT_NE(frontAlert(), nullptr);
  EXPECT_EQ(frontAlert()->title(), "Fill Gas");
  EXPECT_EQ(frontAlert()->message(), "Gas is full.\nRace Tournaments to win more bikes.");
  EXPECT_TRUE(hub->popupFactory()->lastFrame().expired()) << "no popup";
}

TEST_F(HubStatusBar, TheGasTimerCountsToTheNextPointThenAsksForThePlayer) {
  openLoaded();
  spendTwoGas();
  ASSERT_TRUE(player().nextStaminaReleasesAt);
  EXPECT_TRUE(hub->gasTimerRunning()) << "the new player started it";
  EXPECT_FALSE(hub->labelStaminaTimer->isHidden());
  step(1.1);
  EXPECT_EQ(hub->labelStaminaTimer->text().rfind("+1 in ", 0), 0u) << hub->labelStaminaTimer->text();
  const int downloads = server->count("player");
  // The point comes back: the player is asked for again and the new one restarts the timer.
  clock->advance(*player().nextStaminaReleasesAt - network.currentTime() + 1);
  ASSERT_TRUE(until([&] { return server->count("player") > downloads; }));
  ASSERT_TRUE(until([&] { return player().stamina() == 9; }));
  EXPECT_TRUE(hub->gasTimerRunning());
}

TEST_F(HubStatusBar, RefillsWithRubiesThroughTheOfferWhenShortAndFailuresChangeNothing) {
  openLoaded();
  spendTwoGas();
  hub->buttonFillGas->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  auto* popup = fillGas();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->lblMissing->text(), "YOU ARE MISSING 2 GAS POINTS");

  // Too few rubies: the offer for what is missing; closed, the refill reports NO.
  player().setGemsCount(17);
  std::vector<bool> answers;
  hub->tryRestoreStaminaWithCompletion([&](bool ok) { answers.push_back(ok); }, hub->popupFactory()->lastFrame().lock().get());
  settle();
  auto* offer = dynamic_cast<FestRubyOfferViewController*>(window->topViewController());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->missingRubies(), 3);
  offer->close();
  settle();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(server->count("stamina_purchase"), 0) << "nothing charged";

  // A refused refill: the event goes all the same, the bar stays as it was.
  player().setGemsCount(200);
  server->answerNext("stamina_purchase", {status(500)});
  const int events = count(FestEvents::eventName("Gastou rubies refill gas", 3));
  hub->tryRestoreStaminaWithCompletion([&](bool ok) { answers.push_back(ok); }, nullptr);
  ASSERT_TRUE(until([&] { return answers.size() == 2; }));
  EXPECT_FALSE(answers[1]);
  EXPECT_EQ(count(FestEvents::eventName("Gastou rubies refill gas", 3)), events + 1);
  EXPECT_EQ(player().stamina(), 8u);
  EXPECT_NEAR(hub->progressGas->progress(), 0.8, 1e-6);
  EXPECT_TRUE(hub->viewProgress->isHidden()) << "the loading state went";

  // The popup's refill fills the tank on the server and closes the popup.
  popup->button1->sendActionsForControlEvents(ControlEventTouchUpInside);
  ASSERT_TRUE(until([&] { return player().staminaFull(); }));
  settle();
  EXPECT_EQ(server->player(id)["stamina"], 10);
  EXPECT_EQ(server->player(id)["gems_count"], 180);
  EXPECT_EQ(hub->labelGems->text(), "180");
  EXPECT_TRUE(hub->labelStaminaTimer->isHidden());
  EXPECT_FALSE(hub->gasTimerRunning());
  EXPECT_TRUE(hub->popupFactory()->lastFrame().expired()) << "the popup closed";
}

TEST_F(HubStatusBar, AWatchedVideoAddsOneGasPoint) {
  openLoaded();
  spendTwoGas();
  hub->watchedFullVideo();
  ASSERT_TRUE(until([&] { return player().stamina() == 9; }));
  settle();
  EXPECT_EQ(server->player(id)["stamina"], 9);
  EXPECT_NEAR(hub->progressGas->progress(), 0.9, 1e-6);
  // A refused one only takes the loading state away.
  server->answerNext("ad", {status(500)});
  const int asked = server->count("ad");
  hub->watchedFullVideo();
  EXPECT_FALSE(hub->viewProgress->isHidden()) << "loading while the server answers";
  ASSERT_TRUE(until([&] { return server->count("ad") > asked && hub->viewProgress->isHidden(); }));
  EXPECT_EQ(player().stamina(), 9u);
}

TEST_F(HubStatusBar, TheLevelOpensTheBalloonWithTheLevelAndXP) {
  openLoaded();
  player().level = 3;
  player().xp = 400;
  hub->buttonLevel->sendActionsForControlEvents(ControlEventTouchUpInside);
  step(0.4);
  PlayerInfoView& balloon = *hub->viewLevelBalloon;
  EXPECT_FALSE(balloon.isHidden());
  EXPECT_EQ(balloon.alpha(), 1);
  EXPECT_FALSE(hub->buttonOverall->isHidden());
  EXPECT_EQ(balloon.lblBalloonLevel->text(), "3");
  EXPECT_EQ(balloon.lblBalloonXpEarned->text(), "150xp");
  EXPECT_EQ(balloon.lblBalloonXpMissing->text(), "100xp");
  EXPECT_FALSE(balloon.viewFBButton->isHidden()) << "not linked: the Facebook button";
  hub->setLevelBalloonHidden(false);  // already open: nothing
  hub->buttonOverall->sendActionsForControlEvents(ControlEventTouchUpInside);
  step(0.4);
  EXPECT_TRUE(balloon.isHidden());
  EXPECT_EQ(balloon.alpha(), 1);
  EXPECT_TRUE(hub->buttonOverall->isHidden());
  // Its Facebook button starts the link flow.
  facebook.loginSucceeds = false;
  balloon.btnFacebook->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(facebook.logins, 1);
}

}  // namespace
}  // namespace velkor::test
