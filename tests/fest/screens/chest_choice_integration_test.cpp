// The chest choice on the manual clock, its further claims against the local tournaments server's
// ended tournament: a press opens that chest in the prize scene, the other prizes' places after it,
// the extra chance by rubies or by a watched video (a failed one warns and can be tried again), the
// results to the listener, and the return from the background.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include "../../platform/ui/UITestSupport.hpp"
#include "../FestServerTest.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestRewardClaimer.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/screens/ChestChoiceViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using Choice = ChestChoiceViewController;
using Answer = TournamentsServer::Answer;

// A bare root of phone size that the choice is presented on. The tests also dismiss through it.
struct Host : ViewController {
  void loadView() override { setView(View::make<View>(Rect(0, 0, 568, 320))); }
};

// Keeps the results that are dictionaries; the pointer form of any_cast gives null for any other
// type instead of throwing. It also dismisses the controller itself, so a delivered result is what
// takes the choice off the host.
struct Listener : UIViewControllerResultsProtocol {
  std::vector<platform::PlistValue::Dictionary> results;
  void dismissedController(UIViewControllerWithResults& controller, const std::any& r) override {
    if (const auto* d = std::any_cast<platform::PlistValue::Dictionary>(&r)) results.push_back(*d);
    controller.dismissViewController(false);
  }
};

/// The picture `name` names (images are loaded once, handed out as copies).
bool shows(const std::shared_ptr<Image>& image, const std::string& name) {
  // Two copies of one picture are different objects, so the comparison goes by their shared
  // pixels. A picture missing on either side counts as not shown.
  const auto expected = Image::named(name);
  return image && expected && image->pixelsId() == expected->pixelsId();
}

platform::Json shippedCatalogue() {
  std::ifstream in(VELKOR_FEST_ITEMS);
  std::stringstream text;
  text << in.rdbuf();
  return platform::Json::parse(text.str()).value();
}

class ChestChoice : public FestServerTest {
 protected:
  ChestChoice() : FestServerTest(true, TournamentsServer::detailsFixtureFolder()) {
    registerFestScreens();
    playerId = createPlayer();
    client = std::make_unique<FestClient>(httpClient(), playerId, executor());
    manager = std::make_unique<TournamentsManager>(playerId, client.get(), nullptr);
    FestResourcesFactory::Collaborators c;
    c.defaults = &defaults;
    factory = std::make_shared<FestResourcesFactory>(shippedCatalogue(), nullptr, nullptr, c);
    bool loaded = false;
    // The player must have arrived before open() is called, because open() dereferences
    // factory->player() to build the claimer.
    factory->refreshPlayerWithClient(*client, [&] { loaded = true; });
    EXPECT_TRUE(loop.runUntil([&] { return loaded; }, 30));
    ui.window->setRootViewController(host);
  }
  // A choice still presented is dismissed and given half a second to finish before it is released,
  // and the window drops its root last. The check is needed because some tests end with the choice
  // already gone.
  ~ChestChoice() override {
    if (choice && choice->presentingViewController()) host->dismissViewController(false);
    run(0.5);
    choice.reset();
    ui.window->setRootViewController(nullptr);
  }

  // `won` is the prize of the first chest pressed, or null when nothing was won. `model` is what
  // the other chests show as their prizes, and `price` and `ad` set how the first extra chance is
  // paid for.
  void open(std::shared_ptr<ItemProtocol> won, std::int32_t count, std::shared_ptr<ItemProtocol> model,
            std::int32_t price = 0, bool ad = false) {
    auto claimer = FestRewardClaimer::claimerWithManager(*manager, "t-final", *factory, *factory->player(), nullptr);
    choice = std::make_shared<Choice>(factory.get(), nullptr, std::move(won), nullptr, count, std::move(model),
                                      std::vector<float>{1.0f, 0.35f, 0.05f}, 1, &listener, claimer, price, ad);
    Choice::Services s;
    s.buttonSound = [this] { ++sounds; };
    // The choice and its prize scene draw from the same seeded source, so a run of the tests
    // repeats the same places.
    s.random = &random;
    s.prizeScene.random = &random;
    choice->setServices(std::move(s));
    host->presentViewController(choice, false);
    run(0.1);
  }
  /// Moves both clocks on in small steps, running animations, timers and replies.
  void run(double seconds) {
    // The small allowance stops rounding from adding a step. Ten times 0.05 adds up to slightly
    // less than 0.5, so run(0.5) would otherwise take an eleventh step and shift the timings
    // checked below.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
      clock->advance(0.05);
      ui.step(0.05);
      loop.pump();
    }
  }
  // `seconds` is time on the manual clock. The condition is tested before each step, so nothing
  // moves if it already holds, and the result tells whether it was met or time ran out.
  bool runUntil(const std::function<bool()>& done, double seconds = 10) {
    for (double t = 0; t < seconds && !done(); t += 0.05) run(0.05);
    return done();
  }
  /// Waits for the server's replies (up to 30 s of real time), the screens' clocks moving meanwhile.
  bool waitFor(const std::function<bool()>& done) {
    // A reply comes over a real connection, and moving the manual clock cannot hurry it, so the
    // limit is on the steady clock. Each round first gives the loop up to 0.02 s for replies, then
    // moves the screens on by 0.05 s so that animations started by a reply can end.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
      loop.runUntil(done, 0.02);
      run(0.05);
    }
    return done();
  }
  // The tag doubles as the index of the chest, from 0 to 9.
  void press(int tag) { choice->buttonsChest[static_cast<std::size_t>(tag)]->sendActionsForControlEvents(ControlEventTouchUpInside); }
  /// Opens the chest in the prize scene, up to where the prize (or the empty chest) is shown off.
  std::shared_ptr<FestCollectPrizeAnimationViewController> openInScene() {
    // The function returns a value, so gtest's ASSERT macros cannot be used in it. It notes the
    // failure and returns null, which the callers test for.
    auto scene = choice->prizeScene();
    EXPECT_TRUE(scene && choice->presentedViewController() == scene.get());
    if (!scene) return nullptr;
    run(1.0);
    // What openBox() does depends on how far the scene has come: the first call opens the chest,
    // the next one ends the showing off, and the one after that closes the scene. The waits
    // between the calls are therefore part of the sequence.
    scene->openBox();
    EXPECT_TRUE(runUntil([&] { return scene->isShowingOff(); }));
    return scene;
  }
  /// Plays the prize scene to its end, back on the chests.
  void collectInScene() {
    auto scene = openInScene();
    if (!scene) return;
    scene->openBox();  // the rest of the showing off
    run(0.5);
    scene->openBox();  // closes
    EXPECT_TRUE(runUntil([&] { return !choice->presentedViewController(); }));
  }
  std::set<int> prizesShown() const {
    std::set<int> tags;
    // A prize can be in place yet fully transparent, so being unhidden is not enough to count as
    // shown.
    for (const auto& p : choice->dreamPrizes) {
      if (!p->isHidden() && p->alpha() > 0) tags.insert(p->tag());
    }
    return tags;
  }
  // True only if all the chests agree with `on`. A false from chestsEnabled(true) would not prove
  // that they are all disabled, hence the parameter.
  bool chestsEnabled(bool on) const {
    for (const auto& c : choice->buttonsChest) {
      if (c->isEnabled() != on) return false;
    }
    return true;
  }
  std::shared_ptr<FestBike> modelBike() const { return FestBike::initWithId("model-prize", "3_A_S", 0); }

  // Members are destroyed from the last to the first: the choice goes before the listener, the
  // random source and the factory it points to, and the manager before the client it uses. Keep
  // this order when adding one.
  UITest ui;
  std::string playerId;
  std::unique_ptr<FestClient> client;
  std::unique_ptr<TournamentsManager> manager;
  std::shared_ptr<FestResourcesFactory> factory;
  std::shared_ptr<Host> host = std::make_shared<Host>();
  platform::RandomSource random{11};
  Listener listener;
  std::shared_ptr<Choice> choice;
  int sounds = 0;
};

TEST_F(ChestChoice, APressOpensThatChestInThePrizeSceneAndTheOthersOpenWithThePrizeAfterIt) {
  open(FestBike::initWithId("won", "3_A_S", 0), 3, modelBike());
  EXPECT_EQ(choice->labelChestsCount->text(), "3 of 10\nCHESTS HAVE A PRIZE.");
  EXPECT_TRUE(choice->btnOverall->isHidden());
  // Frame 0 is the closed chest. Frame 5, checked further down, is the open one that stays when
  // the animation has ended.
  const std::string closed = choice->chestImageName(0);
  for (const auto& chest : choice->buttonsChest) {
    EXPECT_TRUE(shows(chest->imageForState(ControlStateNormal), closed));
  }

  press(4);
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(choice->buttonsChest[4]->isHidden());
  EXPECT_TRUE(choice->dreamPrizes[4]->isHidden()) << "the player's own chest never shows a prize";
  EXPECT_TRUE(chestsEnabled(false));
  ASSERT_TRUE(choice->prizeScene());
  EXPECT_EQ(choice->prizeScene()->presentingViewController(), choice.get());
  EXPECT_TRUE(choice->prizeScene()->extraChanceHandler());
  collectInScene();

  // Back on the chests: the labels go, the chests fade in and then open.
  EXPECT_TRUE(choice->lblChooseChest->isHidden());
  EXPECT_TRUE(choice->lblChestsHavePrize->isHidden());
  // Right after the return no prize may be visible yet: the chests first have to fade in and open.
  // The first and last chests stand for the rest in the check that follows.
  EXPECT_TRUE(prizesShown().empty());
  run(0.25);
  for (int tag : {0, 9}) {
    ASSERT_TRUE(choice->chestOpening(tag)) << tag;
    EXPECT_TRUE(choice->chestOpening(tag)->isAnimating());
  }
  run(0.15);
  // 0.1 s after the fade: two more prizes (three, one of them the player's), never on the picked chest.
  const std::set<int> shown = prizesShown();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown.count(4));
  EXPECT_TRUE(choice->btnOverall->isHidden());
  run(0.5);
  EXPECT_FALSE(choice->btnOverall->isHidden()) << "0.4 s after the prizes";
  EXPECT_FALSE(choice->chestOpening(0)->isAnimating());
  EXPECT_TRUE(shows(choice->chestOpening(0)->image(), choice->chestImageName(5))) << "the open frame stays";
  // The button has given up its closed picture, so it cannot show through behind the open chest.
  EXPECT_FALSE(choice->buttonsChest[0]->imageForState(ControlStateNormal));
  const auto& pulsing = *choice->dreamPrizes[static_cast<std::size_t>(*shown.begin())];
  EXPECT_NEAR(pulsing.alpha(), 0.9, 1e-9);

  // The result is sent by the press on the overall button, not by the end of the animation.
  EXPECT_TRUE(listener.results.empty());
  choice->btnOverall->sendActionsForControlEvents(ControlEventTouchUpInside);
  ASSERT_EQ(listener.results.size(), 1u);
  EXPECT_EQ(listener.results[0].at("success"), platform::PlistValue(true));
  EXPECT_EQ(server->count("claim_reward"), 0) << "the pick itself claims nothing";
}

// The number shown is the count less the one the player won, and never below zero. 10 with a win
// leaves 9, 3 without a win stays 3, and 0 with a win is 0, not -1.
TEST_F(ChestChoice, ThePrizesGoToVisibleChestsOnlyAsManyAsTheCountSays) {
  struct Case {
    std::int32_t count;
    int picked;                // -1: nothing was won
    std::vector<int> hidden;   // chests gone before, by earlier extra chances
    std::size_t shown;
  };
  const Case cases[] = {
      {10, 4, {}, 9},  // every other chest: nothing left to chance
      {3, -1, {}, 3},  {3, -1, {2}, 3}, {3, 4, {7}, 2}, {1, 4, {}, 0}, {0, 4, {}, 0}, {0, -1, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " picked " + std::to_string(c.picked));
    open(c.picked >= 0 ? FestBike::initWithId("won", "3_A_S", 0) : nullptr, c.count, modelBike());
    std::vector<int> gone = c.hidden;
    // With nothing won the player still opened a chest. Chest 5 plays that part here, while
    // showDreamPrizes gets -1 so that no prize is taken off the count.
    gone.push_back(c.picked < 0 ? 5 : c.picked);
    // A hidden prize view marks a chest that is gone. A press leaves it that way, so hiding it by
    // hand lets the test call showDreamPrizes without playing the scene.
    for (int tag : gone) choice->dreamPrizes[static_cast<std::size_t>(tag)]->setHidden(true);
    choice->showDreamPrizes(c.picked);
    const auto shown = prizesShown();
    EXPECT_EQ(shown.size(), c.shown);
    for (int tag : gone) EXPECT_FALSE(shown.count(tag)) << tag;
    for (int tag : shown) {
      const auto& prize = *choice->dreamPrizes[static_cast<std::size_t>(tag)];
      ASSERT_TRUE(shows(prize.image(), FestBike::imageForType("3_A_S")));
      const Size picture = prize.image()->size();
      // The prize keeps its height and takes its width from the picture's proportions, so the bike
      // is not stretched.
      EXPECT_NEAR(prize.frame().width(), prize.frame().height() * picture.width / picture.height, 1e-6);
    }
    // The next open() presents on the same host, so this choice has to be off it first.
    host->dismissViewController(false);
    run(0.1);
  }

  // The places change from one draw to the next.
  std::set<std::set<int>> draws;
  // The random source lives in the fixture and runs on from one open() to the next. A new source
  // with the same seed for each round would give six equal draws.
  for (int i = 0; i < 6; ++i) {
    open(nullptr, 3, modelBike());
    choice->showDreamPrizes(-1);
    draws.insert(prizesShown());
    host->dismissViewController(false);
    run(0.1);
  }
  EXPECT_GT(draws.size(), 1u);

  // Without a model the suit of "1_R" is shown.
  open(nullptr, 3, nullptr);
  const auto suit = std::dynamic_pointer_cast<FestPart>(choice->dreamPrize());
  ASSERT_TRUE(suit);
  EXPECT_EQ(suit->type(), "suit");
  EXPECT_EQ(suit->bikeType(), "1_R");
}

TEST_F(ChestChoice, AnExtraChanceByRubiesClaimsAgainAndBringsBackTheClosedChests) {
  open(nullptr, 3, modelBike(), 0);
  press(2);
  auto scene = openInScene();
  ASSERT_TRUE(scene);
  // Opened without the ad option, so the extra chance takes the ruby path. The search of the
  // request further down confirms that no ad payment was sent.
  ASSERT_FALSE(scene->adForExtraReward());
  scene->extraChance();  // the price is held: the handler is told at once
  ASSERT_TRUE(waitFor([&] { return !choice->presentedViewController(); }));
  ASSERT_EQ(server->count("claim_reward"), 1);
  // Target and body are searched together, so the check does not depend on which of them carries
  // the parameter.
  const auto claim = server->requests("claim_reward")[0];
  EXPECT_EQ((claim.target + claim.body).find("pay_on_ads=true"), std::string::npos);
  ASSERT_TRUE(choice->presentItem()) << "the server's prize is the next chest's";
  // The choice was opened with price 0 and no ad. The 10 and the ad option come with the server's
  // reply and apply to the next extra chance.
  EXPECT_EQ(choice->newRewardPrice(), 10);
  EXPECT_TRUE(choice->adForExtraReward());
  EXPECT_TRUE(chestsEnabled(true));
  EXPECT_TRUE(choice->buttonsChest[2]->isHidden()) << "the chest picked before stays gone";
  EXPECT_FALSE(choice->lblChooseChest->isHidden()) << "still picking";

  press(6);
  // A second press makes a new scene. `scene` still holds the old one, so the new one cannot have
  // the same address by chance.
  ASSERT_TRUE(choice->prizeScene() && choice->prizeScene() != scene);
  collectInScene();
  run(1.0);
  const auto shown = prizesShown();
  // The claimed prize counts as won this time, so 3 - 1 = 2 prizes are left for the other chests,
  // and neither opened chest may show one.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown.count(2) || shown.count(6));
  EXPECT_FALSE(choice->btnOverall->isHidden());
}

TEST_F(ChestChoice, AFailedExtraClaimWarnsAndAWatchedVideoTriesAgain) {
  open(nullptr, 3, modelBike(), 10, true);
  press(0);
  auto scene = openInScene();
  ASSERT_TRUE(scene);
  // Only the next claim fails, so the second video further down reaches the server's normal
  // answer.
  server->answerNext("claim_reward", {{Answer::Status, 500, ""}});
  scene->watchedFullVideo();
  ASSERT_TRUE(waitFor([&] { return scene->presentedViewController() != nullptr; }));
  auto* alert = dynamic_cast<AlertController*>(scene->presentedViewController());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "Collect Failed");
  EXPECT_EQ(alert->message(), "Something went wrong. Please check your internet connection and try again.");
  EXPECT_TRUE(scene->extraChanceHandler()) << "the extra chance is there again";
  EXPECT_TRUE(chestsEnabled(true));
  // A failed claim must leave no prize behind, or the next chest would show one that the server
  // never gave.
  EXPECT_FALSE(choice->presentItem());
  ASSERT_EQ(alert->buttons().size(), 1u);
  // The alert is presented on the prize scene. It is closed before the second try, and the scene
  // itself stays up.
  alert->buttons()[0]->sendActionsForControlEvents(ControlEventTouchUpInside);
  run(0.5);

  scene->watchedFullVideo();
  ASSERT_TRUE(waitFor([&] { return !choice->presentedViewController(); }));
  // The count includes the failed claim, so index 1 is the second try.
  ASSERT_EQ(server->count("claim_reward"), 2);
  const auto claim = server->requests("claim_reward")[1];
  EXPECT_NE((claim.target + claim.body).find("pay_on_ads=true"), std::string::npos);
  EXPECT_TRUE(choice->presentItem());
  EXPECT_FALSE(choice->adForExtraReward()) << "the server's answer for the next one";
}

TEST_F(ChestChoice, ComingBackFromTheBackgroundEndsItWithSuccessOnce) {
  open(nullptr, 2, modelBike());
  platform::NotificationCenter::defaultCenter().post(Choice::kDidBecomeActive);
  // The result has arrived as soon as post() returns, with no time run in between. The listener
  // then dismisses the choice, and the half second below lets it leave.
  ASSERT_EQ(listener.results.size(), 1u);
  EXPECT_EQ(listener.results[0].at("success"), platform::PlistValue(true));
  run(0.5);
  EXPECT_FALSE(choice->presentingViewController());
  platform::NotificationCenter::defaultCenter().post(Choice::kDidBecomeActive);
  EXPECT_EQ(listener.results.size(), 1u) << "it stopped listening when it left";
}

}  // namespace
}  // namespace velkor::test
