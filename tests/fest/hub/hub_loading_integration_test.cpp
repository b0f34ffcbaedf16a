// The hub against the local tournaments server: the loading behind its six tasks, the one fatal
// alert and its way out, the tabs, Back and closing, popups over the hub, and the machine's
// offer banner on the manual clock.
#include <gtest/gtest.h>

#include "FestHubServerTest.hpp"
#include "fest/FestDates.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/MachineConfiguration.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "fest/hub/FestPopupFactory.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Adds to the server fixture a test for "loaded" and a shortcut to a hub that has finished
// loading. A hub counts as loaded once it has a canvas controller, so a hub that was reset, or
// whose loading failed, does not.
class FestHubLoading : public FestHubServerTest {
 protected:
  bool loaded() const { return hub && hub->controllerCanvas() != nullptr; }
  FestMainViewController& openLoaded() {
    // The player is stored before the hub opens, so that opening finds one. The wait covers the
    // first canvas, and settle() lets what follows it finish.
    storedPlayer();
    open();
    EXPECT_TRUE(until([&] { return loaded(); }));
    settle();
    return *hub;
  }
};

// A bare screen to push on the hub's stack or present over a popup. Its description is the text
// the hub shows as its title, which lets a test see which screen is on top.
struct Screen : ViewController, FestStackedControllerProtocol {
  explicit Screen(std::string t) : title(std::move(t)) {}
  void loadView() override { setView(View::make<View>(Rect(0, 0, 480, 222))); }
  std::string description() const override { return title; }
  std::string title;
};

TEST_F(FestHubLoading, LoadsBehindItsSixTasksAndShowsTheTournamentsCanvasOnce) {
  const std::string id = storedPlayer();
  open();
  // Checked right after opening, before time is stepped, so no answer from the server has been
  // handled yet.
  EXPECT_FALSE(loaded()) << "nothing shows before the downloads";
  EXPECT_TRUE(hub->viewProgress->isAnimating());
  EXPECT_FALSE(hub->buttonGarage->isEnabled()) << "the tabs wait for the first canvas";
  ASSERT_TRUE(until([&] { return loaded(); }));
  settle();
  EXPECT_EQ(hub->playerId(), id);
  EXPECT_EQ(hub->labelTitle()->text(), "TOURNAMENTS");
  EXPECT_FALSE(hub->viewProgress->isAnimating());
  EXPECT_TRUE(hub->viewProgress->isHidden());
  // The button of the tab being shown stays disabled while the others are enabled.
  EXPECT_FALSE(hub->buttonTournaments->isEnabled());
  EXPECT_TRUE(hub->buttonGarage->isEnabled());
  EXPECT_TRUE(hub->resourcesFactory() && hub->resourcesFactory()->player());
  EXPECT_NE(hub->popupFactory(), nullptr);
  EXPECT_EQ(hub->fameScale()->front(), 0);
  EXPECT_TRUE(hub->machine()) << "the machine file is asked for too";
  EXPECT_EQ(hub->labelGems->text(), "200");
  // Later reports on the spent barrier run nothing again.
  hub->tasks().taskDone("appearView");
  settle();
  // Read after the repeated report, so a second run of the loading's completion would show up here
  // as a count of 2.
  EXPECT_EQ(count(FestEvents::eventName("Stats", 8)), 1);
  EXPECT_EQ(server->count("create_player"), 1);
}

// A 503 has its own title and message, while 500 and 404 share the general one.
TEST_F(FestHubLoading, OnlyTheFirstFailureShowsItsAlertWhoseOkClosesTheMode) {
  struct Case {
    int status;
    const char* title;
    const char* message;
  };
  for (const Case& c : {Case{503, "Maintenance", "Server is currently under maintenance. Please try again later"},
                        Case{500, "Error", "There was a connection problem. Please try again later"},
                        Case{404, "Error", "There was a connection problem. Please try again later"}}) {
    SCOPED_TRACE(c.status);
    storedPlayer();
    // The three configuration files fail with the player: one alert for all.
    server->answerNext("player", {status(c.status)});
    // Three answers are queued, one for each configuration file, so all of them fail and not just
    // the first.
    server->answerNext("config", {status(c.status), status(c.status), status(c.status)});
    open();
    ASSERT_TRUE(until([&] { return frontAlert() != nullptr; }));
    // The first alert is already up. Two more seconds give the other failures time to arrive, so a
    // count of one shows that they were held back and were not merely late.
    step(2);
    EXPECT_EQ(alertTitles().size(), 1u);
    EXPECT_TRUE(hub->hasError());
    EXPECT_EQ(frontAlert()->message(), c.message);
    EXPECT_EQ(frontAlert()->title(), c.title);
    ASSERT_TRUE(press("OK"));
    EXPECT_FALSE(configs->isFestOpen());
    EXPECT_FALSE(hubShown());
    EXPECT_FALSE(loaded());
    // The old hub is released and both queues are emptied before the next status, so an unused
    // failure cannot leak into the next case.
    hub.reset();
    server->answerNext("player", {});
    server->answerNext("config", {});
  }
}

TEST_F(FestHubLoading, TabsSwitchCanvasesAndBackPopsOneScreenAPressThenCloses) {
  openLoaded();
  // Kept for the comparison below and not dereferenced, as the first canvas may be gone by then.
  auto* first = hub->controllerCanvas();
  hub->buttonGarage->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_EQ(hub->labelTitle()->text(), "GARAGE");
  EXPECT_EQ(hub->lastCanvasType(), 1);
  EXPECT_NE(hub->controllerCanvas(), first);
  EXPECT_FALSE(hub->buttonGarage->isEnabled());
  EXPECT_TRUE(hub->buttonTournaments->isEnabled());
  EXPECT_FALSE(hub->tabGarageSelected->isHidden());
  EXPECT_TRUE(hub->tabTournamentsSelected->isHidden());
  // The selected tab stands at y 2 and the others at 10, which raises it by 8 points.
  EXPECT_EQ(hub->viewButtonGarage->frame().minY(), 2);
  EXPECT_EQ(hub->viewButtonShop->frame().minY(), 10);
  // A single subview shows that the tournaments canvas was taken out and not just covered by the
  // garage.
  EXPECT_EQ(hub->viewCanvas()->subviews().size(), 1u);
  EXPECT_EQ(hub->controllerCanvas()->view().frame().width(), 480);

  // Two screens go over the garage, and each push settles before the next. The three Back presses
  // then walk down: TWO to ONE, ONE to GARAGE, and from the bare canvas out of the mode.
  hub->controllerStack().pushController(std::make_shared<Screen>("ONE"));
  settle();
  hub->controllerStack().pushController(std::make_shared<Screen>("TWO"));
  settle();
  hub->btnBack->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(hub->labelTitle()->text(), "ONE");
  EXPECT_TRUE(hubShown());
  hub->btnBack->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(hub->labelTitle()->text(), "GARAGE");
  hub->btnBack->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  EXPECT_FALSE(hubShown());
  EXPECT_FALSE(configs->isFestOpen());
  EXPECT_EQ(hub->lastCanvasType(), 0) << "the next opening starts on the tournaments";
  EXPECT_EQ(hub->controllerCanvas(), nullptr);
  // One sound for each button press: the garage tab once and Back three times. Pushing screens in
  // code adds none.
  EXPECT_EQ(sounds, 4);
}

TEST_F(FestHubLoading, PopupsCloseOneByOneExceptDuringTheTutorial) {
  openLoaded();
  hub->popupFactory()->presentGarageIsFullPopup();
  settle();
  ASSERT_NE(hub->presentedViewController(), nullptr);
  hub->tutorial().reset();  // step 0: the tutorial runs
  bool done = false;
  // While the tutorial runs the request is dropped: the popup stays and the completion is not
  // called, even after settling.
  hub->closePopupsWithCompletion([&] { done = true; });
  settle();
  EXPECT_NE(hub->presentedViewController(), nullptr);
  EXPECT_FALSE(done);
  hub->tutorial().bypassTutorial();
  // Puts a second controller over the popup, so the close below has a chain of two to take down
  // before it reports that it is done.
  hub->presentedViewController()->presentViewController(std::make_shared<Screen>("over"), false);
  settle();
  hub->closePopupsWithCompletion([&] { done = true; });
  settle();
  EXPECT_EQ(hub->presentedViewController(), nullptr);
  EXPECT_TRUE(done);
}

TEST_F(FestHubLoading, TheOfferBannerWaitsForItsStartAndAnEndedOneStaysHidden) {
  openLoaded();
  // Builds a configuration whose offer starts and ends at the given number of seconds from the
  // manual clock's present; negative values lie in the past.
  auto machine = [&](double startsIn, double endsIn) {
    auto file = platform::Json::parse(
        R"({"machine": {"spin_price": 30, "news": {"type": "rarity", "descriptor": "2", "starts_at": ")" +
        FestDates::isoMessageWithDate(clock->now() + startsIn) + R"(", "expires_at": ")" +
        FestDates::isoMessageWithDate(clock->now() + endsIn) + R"("}}})");
    return std::make_shared<MachineConfiguration>(file.value());
  };
  hub->setMachine(machine(30, 3600));
  EXPECT_TRUE(hub->viewMachineOffer->isHidden());
  step(30.0);
  EXPECT_TRUE(hub->viewMachineOffer->isHidden()) << "not before its timer at 30.1 s";
  // Brings the clock to 30.2 s after the offer was set, just past the timer.
  step(0.2);
  EXPECT_FALSE(hub->viewMachineOffer->isHidden());
  EXPECT_FALSE(hub->labelMachineOfferExpiresAt->text().empty());

  // This offer ended a second ago and replaces one that is showing, so the banner has to be hidden
  // at once and not on a later tick.
  hub->setMachine(machine(-60, -1));
  EXPECT_TRUE(hub->viewMachineOffer->isHidden());
  step(5);
  EXPECT_TRUE(hub->viewMachineOffer->isHidden()) << "an ended offer sets no timer";
}

}  // namespace
}  // namespace velkor::test
