// The tournaments canvas against the local tournaments server, inside a stand-in hub: the list's
// groups, the end timer, the gas, garage and prize checks of a join, and a join through the
// popup and the bike choice, answered 201 or 500.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "../FestServerTest.hpp"
#include "../hub/StandInHub.hpp"
#include "common/NSDateNtp.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/screens/BikeSelectionViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/JoinTournamentPopupViewController.hpp"
#include "fest/screens/TournamentDetailsViewController.hpp"
#include "platform/ui/AlertController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Presses the canvas as its hub would and reads the effects from the canvas, the controller stack,
// the server's request log and a few counters. The constructor signs in, builds the manager,
// replaces the hub's popups with counters and waits for the first list. Answers arrive through the
// loop and presentations through UI frames, so a press that downloads or presents must be followed
// by settle, frames or runUntil before its result is read. joinOpenTournament packs the longest
// such chain, from the first press to the finished join.
class TournamentsCanvas : public FestServerTest {
 protected:
  TournamentsCanvas() : FestServerTest(true) {
    registerFestScreens();
    FestResourcesFactory::Collaborators c;
    // Reads manager at the time of the call, not now: the manager is made only after signIn, so
    // nothing may ask for the active tournaments before then.
    c.activeTournaments = [this] { return manager->activeTournaments(); };
    signIn(shippedCatalogue(), std::move(c));
    manager = std::make_unique<TournamentsManager>(playerId, client.get(), nullptr);
    ui.window->setRootViewController(hub);
    hub->view().addSubview(hub->canvasArea);
    // Keeps only events sent as one-time events; repeated ones are dropped. The sink is global and
    // captures this fixture, which is why the destructor clears it.
    FestEvents::setSink([this](const std::string& name, const FestEvents::Parameters&, bool oneTime) {
      if (oneTime) events.push_back(name);
    });
    // The canvas gets plain pointers to the fixture's members, so these must outlive it. The
    // callbacks record what the hub was asked to show, which lets a test count refusals without
    // any real popup.
    FestTournamentsCanvasIngredients i;
    i.stack = &stack;
    i.client = client.get();
    i.resourcesFactory = factory.get();
    i.tournamentsManager = manager.get();
    i.screens = &screens;
    i.presentFillGasPopup = [this](std::int64_t missing) { fillGas.push_back(missing); };
    i.presentGarageIsFullPopup = [this] { ++garageFull; };
    i.presentRequirementsNotMetPopup = [this](const std::shared_ptr<TournamentRequirement>&) { ++unmet; };
    i.updateTopHud = [this] { ++hudUpdates; };
    canvas = FestCanvasFactory::createTournamentsCanvas(i);
    hub->canvasArea->addSubview(canvas->viewPointer());
    // Called by hand because no real hub makes the canvas appear. The settle after it means that a
    // test body starts with the list already loaded.
    canvas->viewWillAppear(false);
    settle();
  }
  ~TournamentsCanvas() override {
    FestEvents::setSink(nullptr);
    canvas->removeFromStack();
    ui.window->setRootViewController(nullptr);
  }
  void settle() {
    // A wait that runs out is recorded as a failure but doesn't stop the test, so later failures
    // may only follow from this one.
    EXPECT_TRUE(loop.runUntil([&] { return !canvas->downloadInProgress(); }, 30));
    frames();
  }
  /// A few frames: presentations and dismissals without animation end at the next frame.
  void frames() {
    for (int i = 0; i < 4; ++i) ui.step(0);
  }
  std::vector<std::string> listed() const {
    std::vector<std::string> ids;
    for (const auto& t : canvas->tournaments()) ids.push_back(t->uid);
    return ids;
  }
  // Returns the canvas's own object and not a copy, so a test can change a fee or an end time and
  // the next press sees it. The result is null when the id isn't listed.
  std::shared_ptr<TournamentDescription> listedTournament(const std::string& id) const {
    for (const auto& t : canvas->tournaments()) {
      if (t->uid == id) return t;
    }
    return nullptr;
  }
  std::string alertTitle() const {
    // The cast gives null both when nothing is presented and when the screen isn't an alert, so a
    // comparison with an expected title fails instead of crashing.
    auto* alert = dynamic_cast<AlertController*>(hub->presentedViewController());
    return alert ? alert->title() : std::string();
  }
  /// Joins "t-open" through the popup and the bike choice with the player's first bike.
  void joinOpenTournament() {
    canvas->pressedJoin(listedTournament("t-open"));
    frames();
    auto* popup = dynamic_cast<JoinTournamentPopupViewController*>(hub->presentedViewController());
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run afterwards.
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->values().worldName, listedTournament("t-open")->name);
    popup->joinPressed();
    frames();
    auto* choice = dynamic_cast<BikeSelectionViewController*>(hub->presentedViewController());
    ASSERT_TRUE(choice);
    // The bike cards may arrive later than the screen itself, so the wait comes before card 0 is
    // touched.
    ASSERT_TRUE(loop.runUntil([&] { return !choice->cards().empty(); }, 30));
    choice->cards()[0]->buttonPressed();
    // Read before the loop runs again: choice is a raw pointer to a screen that a successful join
    // takes away.
    chosenBike = *choice->cardBikes()[0]->uid();
    // The candidate is cleared when the join has been answered, whether with success or failure,
    // so this wait serves both cases. The settle then covers a download that follows.
    ASSERT_TRUE(loop.runUntil([&] { return !canvas->joinCandidate(); }, 30));
    settle();
  }

  UITest ui;
  std::unique_ptr<TournamentsManager> manager;
  std::shared_ptr<StandInHub> hub = std::make_shared<StandInHub>();
  // Takes the hub's address, so hub has to be declared before it.
  FestControllerStack stack{hub.get()};
  FestTournamentScreens screens;
  // Declared after the manager, hub, stack and screens, so it is destroyed before the objects it
  // points to.
  std::shared_ptr<FestCanvasTournamentViewController> canvas;
  std::vector<std::int64_t> fillGas;
  int garageFull = 0, unmet = 0, hudUpdates = 0;
  std::vector<std::string> events;
  std::string chosenBike;
};

TEST_F(TournamentsCanvas, JoinableTournamentsComeBeforeThoseWithoutASuitableBike) {
  // The new player's two starting bikes suit only the open tournament.
  const auto ids = listed();
  ASSERT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids.front(), "t-open");
  EXPECT_TRUE(listedTournament("t-open")->userHasBike);
  std::vector<std::string> managerOrder;
  for (const auto& t : *manager->available()) {
    if (t->uid != "t-open") managerOrder.push_back(t->uid);
  }
  // Moving the joinable tournament to the front must not disturb the rest: the other four keep the
  // order in which the manager lists them.
  EXPECT_EQ(std::vector<std::string>(ids.begin() + 1, ids.end()), managerOrder);
  EXPECT_EQ(hub->loading, 0) << "the indicator is dismissed once the list shows";
  EXPECT_EQ(canvas->collectionView()->visibleCells().size() > 0, true);
}

TEST_F(TournamentsCanvas, TheEndTimerWaitsForTheNearestEndPlusASecondAtMost121) {
  const double now = NSDateNtp::dateNTP();
  auto ending = [now](std::optional<double> in) {
    auto t = std::make_shared<TournamentDescription>();
    if (in) t->expiresAt = now + *in;
    return t;
  };
  struct Case {
    const char* name;
    FestCanvasTournamentViewController::List list;
    std::optional<double> seconds;
  };
  // The nearest end still ahead counts, plus one second, capped at 121. Ends in 600 and 30 give
  // 31; ends in 600 and 3600 would give 601 and are cut to 121. Past or missing ends give no timer
  // at all.
  const std::vector<Case> cases = {
      {"30 s and 10 min", {ending(600), ending(30)}, 31},
      {"all past 2 min", {ending(600), ending(3600)}, 121},
      {"all ended", {ending(-5), ending(-1), ending(std::nullopt)}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FestCanvasTournamentViewController::endTimerSeconds(c.list), c.seconds);
  }
  // The listed tournaments run for an hour or more: the refresh comes after 121 s.
  ASSERT_TRUE(canvas->tournamentEndedTimer());
  EXPECT_DOUBLE_EQ(canvas->tournamentEndedTimer()->interval(), 121);
}

TEST_F(TournamentsCanvas, TooLittleGasOpensFillGasAndTheRefillRetriesTheSameTournament) {
  auto open = listedTournament("t-open");
  open->staminaFee = 5;
  factory->player()->setStamina(3);
  canvas->pressedJoin(open);
  // The popup is told the missing amount and not the fee: 5 needed minus 3 in the tank is 2. The
  // candidate stays set, because the call without an argument further down has only that to go by.
  EXPECT_EQ(fillGas, std::vector<std::int64_t>{2});
  EXPECT_EQ(canvas->joinCandidate(), open);
  EXPECT_FALSE(hub->presentedViewController());
  factory->player()->setStamina(10);
  canvas->pressedJoin();  // the hub's retry after a refill
  frames();
  auto* popup = dynamic_cast<JoinTournamentPopupViewController*>(hub->presentedViewController());
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->values().worldName, open->name);
  EXPECT_EQ(popup->values().staminaCost, 5);
}

TEST_F(TournamentsCanvas, AFullGarageBlocksJoinRaceAndResultsAndPrizesBlockJoinAndRace) {
  auto open = listedTournament("t-open");
  auto& player = *factory->player();
  const auto slots = player.reservedSlotsCount;
  // No reserved slots makes the garage full. The old count is put back below, since the real join
  // that follows would be refused as well.
  player.reservedSlotsCount = 0;
  canvas->pressedJoin(open);
  canvas->pressedRace(open);
  canvas->pressedResults(open);
  EXPECT_EQ(garageFull, 3);
  EXPECT_FALSE(hub->presentedViewController());
  player.reservedSlotsCount = slots;

  // A joined tournament whose end has passed counts as a prize to collect before any download.
  joinOpenTournament();
  // The manager's active list has to be fetched again before it contains the tournament just
  // joined.
  canvas->downloadTournaments();
  settle();
  ASSERT_TRUE(manager->active() && !manager->active()->empty());
  // Changes the end on the manager's own object, so the prize is noticed from local data with no
  // further request.
  manager->active()->front()->expiresAt = NSDateNtp::dateNTP() - 1;
  EXPECT_TRUE(canvas->hasUnclaimed());
  for (const auto& press : {&FestCanvasTournamentViewController::pressedJoin,
                            &FestCanvasTournamentViewController::pressedRace}) {
    (canvas.get()->*press)(open);
    frames();
    EXPECT_EQ(alertTitle(), "Prizes to collect");
    // The alert is dismissed between the two presses; otherwise the second check could read the
    // title left by the first.
    hub->dismissViewController(false);
    frames();
  }
  canvas->pressedResults(open);
  EXPECT_FALSE(hub->presentedViewController()) << "results are never blocked by prizes";
}

TEST_F(TournamentsCanvas, AJoinSendsTheChosenBikeTakesTheFeeAndOpensTheTournamentsDetails) {
  // The stamina, fee and counter are taken before the join, because the join changes the player
  // and the counter and may replace the listed objects.
  const auto before = factory->player()->stamina();
  const auto fee = listedTournament("t-open")->staminaFee;
  const auto joinedBefore = FestEvents::counterForKey("numberOfJoinedTournaments");
  joinOpenTournament();
  const auto requests = server->requests("membership");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find(chosenBike), std::string::npos) << requests[0].body;
  EXPECT_NE(requests[0].body.find("1_I"), std::string::npos) << requests[0].body;
  EXPECT_EQ(FestEvents::counterForKey("numberOfJoinedTournaments"), joinedBefore + 1);
  EXPECT_NE(std::find(events.begin(), events.end(), FestEvents::eventName("JoinedTournamentPrize_1", 2)), events.end());
  EXPECT_EQ(hudUpdates, 1);
  EXPECT_FALSE(hub->presentedViewController()) << "the bike choice is gone";
  // The join itself opens the details, so exactly one screen lies on the stack without a press on
  // race or results.
  ASSERT_EQ(stack.callStack().size(), 1u);
  auto* details = dynamic_cast<TournamentDetailsViewController*>(stack.callStack().back().get());
  ASSERT_TRUE(details);
  EXPECT_EQ(details->tournamentDescription()->uid, "t-open");
  EXPECT_EQ(factory->player()->stamina(), before - fee);
}

TEST_F(TournamentsCanvas, RaceAndResultsPushTheDetailsResultsOnTheirResultsPage) {
  joinOpenTournament();
  // Drops the details that the join pushed, so the two entries counted below come from the two
  // presses alone.
  stack.clear();
  auto open = listedTournament("t-open");
  canvas->pressedRace(open);
  canvas->pressedResults(open);
  ASSERT_EQ(stack.callStack().size(), 2u);
  for (const auto& screen : stack.callStack()) {
    auto* details = dynamic_cast<TournamentDetailsViewController*>(screen.get());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->tournamentDescription(), open);
  }
  // The details report the player's place back: the list keeps it and drops its cached lists.
  canvas->onTournamentDetailsWithId("t-open", 3);
  EXPECT_EQ(open->playerPosition, 3u);
}

TEST_F(TournamentsCanvas, AFailedMembershipSaysConnectionProblemAndDownloadsTheListsAgain) {
  // Queued before the helper runs, so it is the join's membership request that gets the 500.
  server->answerNext("membership", {{TournamentsServer::Answer::Status, 500, ""}});
  const int listCalls = server->count("tournament_list");
  joinOpenTournament();
  frames();
  EXPECT_EQ(alertTitle(), "Connection problem");
  EXPECT_GT(server->count("tournament_list"), listCalls);
  EXPECT_EQ(hudUpdates, 0);
  // Looked up again after the new download, because an object held from before might no longer be
  // the listed one.
  EXPECT_FALSE(listedTournament("t-open")->userJoined);
}

}  // namespace
}  // namespace velkor::test
