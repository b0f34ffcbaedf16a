// The chest-opening scene on the manual clock: the chance lines, taps in each phase (ignored in
// the intro and the opening, bringing the card at once while the prize is shown off, closing after
// an empty chest), the open button's pause, the extra chance by rubies, the won-bike analytics and
// the shake's size.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "common/Utils.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"
#include "fest/hub/FestEarnedCards.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using Scene = FestCollectPrizeAnimationViewController;

// The bike and the part share the bike_id 3_A_S, so one test can win the bike whole and another
// can win the part together with a merged bike of the same kind.
const char* kCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "3_A_S"},
   "metadata": {"bike_name": "Comet", "rarity": 7, "category": 3, "powers": ["BikePowerTurbo"]}},
  {"descriptor": {"type": "part", "bike_id": "3_A_S", "part_id": "front"}}
]})";

// A bare presenter of 568x320 points; the scene is presented over it, and tapScreen's point (500,
// 300) lies near its lower right corner.
struct Host : ViewController {
  void loadView() override { setView(View::make<View>(Rect(0, 0, 568, 320))); }
};

class PrizeScene : public ::testing::Test {
 protected:
  // The shared clock is set before the factory, the player or a scene exists. The player holds 10
  // gems, which the extra chance tests count on: a price of 15 leaves 5 missing, and a price of 10
  // is covered exactly.
  PrizeScene() {
    platform::Clock::setShared(ui.clock);
    registerFestHubScreens();
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kCatalogue).value(), nullptr, nullptr);
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(platform::Json(nlohmann::json{
        {"id", "me"}, {"gems_count", 10}, {"slots", nlohmann::json::array({{{"type", "bike"}, {"item_id", "b1"},
                                                                             {"bike_id", "3_A_S"}, {"xp", 0}}})}})));
    // One-time events are kept with "once " in front of the name, so tests compare endings. An
    // event without parameters leaves lastParameters as it was, so it holds those of the last
    // event that had some.
    FestEvents::setSink([this](const std::string& name, const FestEvents::Parameters& p, bool oneTime) {
      events.push_back((oneTime ? "once " : "") + name);
      if (p) lastParameters = *p;
    });
    ui.window->setRootViewController(host);
  }
  // The sink captures this, so it goes before the fixture does. The scene is dismissed without
  // animation and the short run lets what is still queued finish while the factory, the random
  // source and the clock that it uses are alive.
  ~PrizeScene() override {
    FestEvents::setSink(nullptr);
    if (scene && scene->presentingViewController()) scene->dismissViewController(false);
    run(0.1);
    ui.window->setRootViewController(nullptr);
    platform::Clock::setShared(nullptr);
  }
  // Presents a scene with the given prize, null for an empty chest, and runs one step of 0.05 s,
  // so the intro has only begun when this returns. The close callback adds to returned only when
  // it is given true.
  void show(std::shared_ptr<ItemProtocol> prize, std::shared_ptr<FestBike> merged = nullptr,
            Scene::ExtraChanceHandler handler = {}, bool ad = false, std::int32_t price = 0) {
    scene = std::make_shared<Scene>(1.0, factory.get(), Point{100, 100}, std::move(prize), std::move(merged),
                                    [this](bool ok) { returned += ok ? 1 : 0; }, price, std::move(handler), ad);
    FestPrizeSceneServices s;
    s.random = &random;
    // No offer appears here: the shortfall is recorded and the completion kept, so that a test
    // decides when the offer ends and how many rubies were bought.
    s.rubyOffer = [this](ViewController&, std::int64_t missing, std::function<void(int)> completion) {
      offers.push_back(missing);
      offerCompletion = std::move(completion);
    };
    scene->setServices(s);
    host->presentViewController(scene, false);
    run(0.05);
  }
  /// Moves the clock on in small steps, running the animations and the run loop's timers.
  void run(double seconds) {
    // The small tolerance keeps the number of steps exact. Ten additions of 0.05 give slightly
    // less than 0.5, so a plain t < seconds would make run(0.5) take an eleventh step. The clock
    // moves before the pump, so timers that fall due in a step fire in that step.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
      ui.step(0.05);
      platform::RunLoop::main().pump();
    }
  }
  void tapScreen() { ui.tap(500, 300); }

  // Members are destroyed in reverse order, so ui outlives the scene and the host. The scene is
  // also declared after the factory and the random source, since it is given plain pointers to
  // both.
  UITest ui;
  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<FestResourcesFactory> factory;
  platform::RandomSource random{7};
  std::shared_ptr<Scene> scene;
  std::vector<std::string> events;
  platform::PlistValue::Dictionary lastParameters;
  std::vector<std::int64_t> offers;
  std::function<void(int)> offerCompletion;
  int returned = 0;
};

// The scenes are built directly and only their views loaded, with no presentation or clock. A
// chance is shown as whole tenths, rounded down: 0.99 gives 9 in 10 and 0.01 gives 0 in 10.
TEST(PrizeSceneLines, ChancesByPlaceWithThePlayersOwnPlaceLast) {
  UITest ui;
  registerFestHubScreens();
  auto factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kCatalogue).value(), nullptr, nullptr);
  struct Case {
    std::vector<double> chances;
    std::int32_t place;
    std::vector<std::string> lines;
  };
  // There are four lines at most. A place beyond the fourth that has a chance in the list takes
  // over the last line: place 7 shows the seventh chance, 0.01, where the fourth place's 0.1 would
  // stand. Places within the first four change nothing.
  const Case cases[] = {
      {{0.5, 0.3, 0.2, 0.1, 0.05, 0.03, 0.01}, 7,
       {"1st place: 5 in 10", "2nd place: 3 in 10", "3rd place: 2 in 10", "7th place: 0 in 10"}},
      {{0.5, 0.3, 0.2, 0.1}, 2, {"1st place: 5 in 10", "2nd place: 3 in 10", "3rd place: 2 in 10", "4th place: 1 in 10"}},
      // A place past the list keeps the fourth place's line.
      {{0.9, 0.3, 0.2, 0.1}, 9, {"1st place: 9 in 10", "2nd place: 3 in 10", "3rd place: 2 in 10", "4th place: 1 in 10"}},
      {{0.99, 0.5}, 1, {"1st place: 9 in 10", "2nd place: 5 in 10"}},
      {{}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    Scene scene(0.5, factory.get(), {0, 0}, nullptr, nullptr, nullptr, c.chances, c.place, {}, 0, {}, false);
    scene.view();
    // Labels beyond the expected lines must be hidden, and their text is not looked at. Two
    // chances leave two labels hidden, an empty list hides all four.
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(scene.lblChances[i]->isHidden(), i >= c.lines.size()) << i;
      if (i < c.lines.size()) {
        EXPECT_EQ(scene.lblChances[i]->text(), c.lines[i]) << i;
      }
    }
  }
  // The offsets grow in proportion to the width: 768 gives a first swing of 10, and half of that,
  // 384, gives 5. They end at 0, which brings the picture back to its resting place.
  EXPECT_EQ(Scene::shakeValues(768), (std::vector<double>{-10, 10, -10, 10, -5, 5, -2, 2, 0}));
  EXPECT_EQ(Scene::shakeValues(384)[0], -5);
}

// The times add up from show: about 0.55 s in, no shake yet; 1.05 s, the first one; 2.95 s, a
// shake is again on the picture. The tap then opens the chest and takes the shake away.
TEST_F(PrizeScene, TapsInTheIntroAreIgnoredAndTheShakeRepeatsUntilTheChestOpens) {
  show(FestBike::initWithId("b2", "3_A_S", 0));
  tapScreen();  // during the intro
  EXPECT_FALSE(scene->hasOpenedChest());
  run(0.5);
  EXPECT_FALSE(scene->imgWithChest->animationForKey("shake"));
  run(0.5);  // the first shake, 0.5 s after the intro
  const LayerAnimation* shake = scene->imgWithChest->animationForKey("shake");
  ASSERT_TRUE(shake);
  EXPECT_EQ(shake->values, Scene::shakeValues(Utils::getScreenWidth()));
  run(1.9);
  EXPECT_TRUE(scene->imgWithChest->animationForKey("shake"));

  tapScreen();
  EXPECT_TRUE(scene->hasOpenedChest());
  EXPECT_FALSE(scene->imgWithChest->animationForKey("shake"));
  EXPECT_EQ(scene->particleCount(), static_cast<std::size_t>(Scene::kParticles));
  EXPECT_TRUE(scene->imageViewBackgroundShining1->animationForKey("SpinAnimation"));
  // The opening takes no taps, and the open button takes none for 0.2 s after a tap.
  EXPECT_FALSE(scene->viewMainView->isUserInteractionEnabled());
  EXPECT_FALSE(scene->openBoxButton->isUserInteractionEnabled());
  // 0.25 s outlasts the button's pause of 0.2 s, so the next tap is refused because the main view
  // is still closed to touches and not because of the button.
  run(0.25);
  EXPECT_TRUE(scene->openBoxButton->isUserInteractionEnabled());
  tapScreen();
  EXPECT_FALSE(scene->isShowingOff());
  EXPECT_FALSE(scene->card());
  // About 2.35 s after the opening tap the particles are gone and the prize is out, but the step
  // that brings the card by itself has not come yet.
  run(2.1);
  EXPECT_EQ(scene->particleCount(), 0u);
  EXPECT_TRUE(scene->isShowingOff());
  EXPECT_FALSE(scene->imageWithPrize->isHidden());
}

TEST_F(PrizeScene, ATapWhileShowingOffBringsTheCardAndTheDueStepDoesNothingMore) {
  // The counter is reached through static functions and can carry counts from another test, so it
  // is zeroed first. Two increases make the 2 expected in the event's parameters, and winning the
  // bike sets it back to 0.
  FestEvents::zeroCountForKey(Scene::kPrizesUntilCollected);
  FestEvents::increaseCountForKey(Scene::kPrizesUntilCollected);
  FestEvents::increaseCountForKey(Scene::kPrizesUntilCollected);
  show(FestBike::initWithId("b2", "3_A_S", 0));
  run(1.0);
  tapScreen();
  run(1.6);
  ASSERT_TRUE(scene->isShowingOff());
  tapScreen();
  ASSERT_TRUE(scene->card());
  auto* card = dynamic_cast<BikeEarnedCardViewController*>(scene->card().get());
  ASSERT_TRUE(card);
  // The bike was the prize itself, with no merged bike given, so the card is not the completed
  // kind.
  EXPECT_FALSE(card->completed());
  run(0.6);
  EXPECT_TRUE(card->view().isDescendantOf(scene->viewMainView.get()));
  EXPECT_TRUE(scene->imageWithPrize->isHidden());
  // The open button must stay last among the subviews, after the card just added, for the closing
  // tap further down to reach it.
  const auto& subviews = scene->viewMainView->subviews();
  EXPECT_EQ(subviews.back().get(), scene->openBoxButton.get());

  const std::string won = "Ganhou moto 3 category";
  // Matches the end of the name, so one-time and ordinary events both count. The length is
  // compared first because the subtraction is unsigned and would wrap for a name shorter than the
  // ending.
  auto count = [&](const std::string& suffix) {
    return std::count_if(events.begin(), events.end(), [&](const std::string& e) {
      return e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
  };
  EXPECT_EQ(count(won), 2);
  // This name carries a range worked out from a running counter, so the expected text is built
  // from the counter's present value and not from an assumed number of bikes.
  EXPECT_EQ(count("Ganhou moto " + FestEvents::convertIntToRange(FestEvents::counterForKey(Scene::kBikesGot))), 1);
  EXPECT_EQ(lastParameters.at("prizes_until_collected"), platform::PlistValue(2LL));
  EXPECT_EQ(lastParameters.at("total_bikes"), platform::PlistValue(1LL));
  EXPECT_EQ(lastParameters.at("bike"), platform::PlistValue("3_A_S"));
  EXPECT_EQ(FestEvents::counterForKey(Scene::kPrizesUntilCollected), 0);

  // This passes the moment when the card would have come untapped. The same card pointer and an
  // unchanged event count show that the step neither replaced the card nor reported the bike
  // twice.
  run(2.5);  // the card step that was due
  EXPECT_EQ(scene->card().get(), card);
  EXPECT_EQ(count(won), 2);
  tapScreen();
  run(0.5);
  EXPECT_EQ(returned, 1);
}

TEST_F(PrizeScene, APartThatCompletesABikeShowsTheCompletedCard) {
  // The merged bike, given next to the part, is what turns the card into the completed one.
  show(FestPart::initWithPartId("p1", "front", "3_A_S"), FestBike::initWithId("b9", "3_A_S", 0));
  run(1.0);
  tapScreen();
  run(3.6);  // the card step comes by itself
  auto* card = dynamic_cast<BikeEarnedCardViewController*>(scene->card().get());
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->completed());
}

TEST_F(PrizeScene, AnEmptyChestShowsTheOfferNoCardAndTheTapAfterItCloses) {
  int chances = 0;
  std::vector<bool> viaVideo;
  // The scene is told that a video may pay for the chance, yet the price of 15 is what shows, and
  // the handler later receives false, for rubies.
  show(nullptr, nullptr, [&](bool video) { viaVideo.push_back(video), ++chances; }, true, 15);
  run(1.0);
  tapScreen();
  run(1.0);
  EXPECT_FALSE(scene->viewWithExplanationNoPrize->isHidden());
  // No video to watch: the price is shown and the rubies pay.
  EXPECT_FALSE(scene->adForExtraReward());
  EXPECT_EQ(scene->lblExtraChancePrice->text(), "15");
  EXPECT_FALSE(scene->lblExtraChancePrice->isHidden());
  run(0.6);
  ASSERT_TRUE(scene->isShowingOff());
  tapScreen();  // ends the showing off: nothing to show
  EXPECT_FALSE(scene->isShowingOff());
  EXPECT_FALSE(scene->card());

  // 15 rubies with 10 held: the offer for 5. None bought: the button is back; 5 bought: the chance.
  scene->extraChance();
  EXPECT_FALSE(scene->btnExtraChance->isEnabled());
  ASSERT_EQ(offers, (std::vector<std::int64_t>{5}));
  offerCompletion(0);
  EXPECT_TRUE(scene->btnExtraChance->isEnabled());
  EXPECT_EQ(chances, 0);
  scene->extraChance();
  offerCompletion(5);
  EXPECT_EQ(viaVideo, (std::vector<bool>{false}));

  // The tap that ended the showing off also paused the open button for 0.2 s; without this wait
  // the closing tap would be lost.
  run(0.3);
  tapScreen();
  run(0.5);
  EXPECT_EQ(returned, 1);
  EXPECT_FALSE(scene->presentingViewController());
}

TEST_F(PrizeScene, EnoughRubiesPayTheExtraChanceAtOnceAndClearTheHandler) {
  int chances = 0;
  // The price equals the 10 gems held, the edge at which no offer is needed. A video would add
  // 100, so a total of 1 means exactly one call, paid by rubies.
  show(nullptr, nullptr, [&](bool video) { chances += video ? 100 : 1; }, false, 10);
  scene->extraChance();
  EXPECT_EQ(chances, 1);
  EXPECT_TRUE(offers.empty());
  EXPECT_FALSE(scene->extraChanceHandler());
  EXPECT_TRUE(scene->btnExtraChance->isEnabled());
}

}  // namespace
}  // namespace velkor::test
