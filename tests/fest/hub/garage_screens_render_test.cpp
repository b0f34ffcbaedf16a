// The garage's screens drawn offscreen at phone and tablet size over the hub: the garage canvas
// with bikes, a part and free slots, the prize scene showing off a won bike and then its earned
// card, a won part's card, ADD SLOTS and GARAGE IS FULL, and the popups of an evolution that
// cannot start (the issues list, a missing bike, bikes in tournaments).
// VELKOR_UI_SNAPSHOT=DIR keeps the pictures.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "FestHubRender.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestCanvasGarageViewController.hpp"
#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"
#include "fest/hub/FestEarnedCards.hpp"
#include "fest/hub/FestEvolutionRequirement.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestSlotPopups.hpp"
#include "fest/hub/FestVariedBikeIssuesViewController.hpp"
#include "fest/hub/SmallPopupViewController.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using ::testing::IsEmpty;

// Two bikes and the two parts of one of them. The thresholds decide levels against the xp given in
// GarageRender: Comet has 500, past its last threshold of 300, while Arrow has 0, below its single
// threshold of 100. That makes Arrow the bike the evolution test can use as not yet at top level.
const char* kCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "3_A_S"},
   "metadata": {"bike_name": "Comet", "rarity": 7, "category": 3, "powers": ["BikePowerTurbo", "BikePowerHog"],
                "xp_level_threshold": [100, 300]}},
  {"descriptor": {"type": "bike", "bike_id": "2_I"},
   "metadata": {"bike_name": "Arrow", "rarity": 0, "category": 2, "xp_level_threshold": [100]}},
  {"descriptor": {"type": "part", "bike_id": "2_I", "part_id": "front"}},
  {"descriptor": {"type": "part", "bike_id": "2_I", "part_id": "back"}}
]})";

// True when every channel is less than 6 away from 26, so (30, 22, 26) is background and (40, 26,
// 26) is not. The tests use it negated: a pixel that fails it shows that something was drawn
// there, not that the right thing was.
bool background(Rgb p) { return std::abs(p[0] - 26) < 6 && std::abs(p[1] - 26) < 6 && std::abs(p[2] - 26) < 6; }

// A hub whose player has a known garage, plus the popup factory that draws over it. Each test
// builds a fresh one per device or case, so no canvas, popup or tournament carries over from one
// screen size to the next.
struct GarageRender : FestHubRender {
  // Starts empty. A test fills it after construction, and the factory sees the change through the
  // callback in collaborators().
  std::vector<FestResourcesFactory::ActiveTournament> active;
  std::shared_ptr<Label> extraInfo = View::make<Label>(Rect(0, 0, 80, 30));
  std::unique_ptr<FestPopupFactory> popups;

  explicit GarageRender(const Screen& s) : FestHubRender(s, kCatalogue, 800000000.0, collaborators()) {
    // Two bikes (Comet at its top level), a part, room for eight.
    nlohmann::json slots = nlohmann::json::array(
        {{{"type", "bike"}, {"item_id", "comet"}, {"bike_id", "3_A_S"}, {"xp", 500}},
         {{"type", "bike"}, {"item_id", "arrow"}, {"bike_id", "2_I"}, {"xp", 0}},
         {{"type", "part"}, {"item_id", "p1"}, {"bike_id", "2_I"}, {"part_id", "front"}}});
    // The ids under "item_id" are what the tests later use to look bikes up. Eight reserved slots
    // less the three filled ones leave five free, which gives the garage canvas its free cells.
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(platform::Json(nlohmann::json{
        {"id", "me"}, {"gems_count", 40}, {"reserved_slots_count", 8}, {"slots", slots}})));
    // The popup factory gets the address of the fixture's stack, so it must be gone before the
    // stack is.
    popups = std::make_unique<FestPopupFactory>(factory, nullptr, &stack, nullptr);
  }
  ~GarageRender() {
    // The popup factory goes first, then whatever is still presented is dismissed while the hub is
    // alive. The check is needed because most tests have already dismissed their own popup by now.
    popups.reset();
    if (hub->presentedViewController()) hub->dismissViewController(false);
  }
  FestResourcesFactory::Collaborators collaborators() {
    FestResourcesFactory::Collaborators c;
    // Reads the list at the time of the call, not when the factory is built, and returns a copy.
    // The capture of this ties the callback to the fixture's lifetime.
    c.activeTournaments = [this] { return active; };
    return c;
  }
  /// The canvas of `type` in the hub's canvas area.
  std::shared_ptr<ViewController> canvas(int type) {
    // The stack, factory, label and popup factory are passed as plain pointers that the fixture
    // keeps alive, so the returned canvas must be released before the fixture. Callers get this by
    // declaring it after the fixture.
    auto c = FestCanvasFactory::createCanvasForType(type, &stack, nullptr, factory.get(), nullptr, extraInfo.get(),
                                                    nullptr, popups.get());
    // The canvas is placed by hand and not through the hub's own tab switching, so the appearance
    // call has to be made here too.
    hub->canvasArea->addSubview(c->viewPointer());
    c->viewWillAppear(false);
    return c;
  }
  /// The popup frame the factory presented last, once its fade has ended.
  std::shared_ptr<SmallPopupViewController> popup() {
    frame(0.6);
    // The factory hands out a weak reference, so this is null when no popup was shown or the frame
    // has already gone. Callers assert on it before use.
    return popups->lastFrame().lock();
  }
};

TEST(FestGarageScreensRender, TheGarageCanvas) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    GarageRender r(d.screen);
    auto garage = std::dynamic_pointer_cast<FestCanvasGarageViewController>(r.canvas(FestCanvasGarage));
    // ASSERT leaves the whole test, so a failure on one device also skips the devices after it. It
    // guards the dereferences below.
    ASSERT_TRUE(garage);
    const auto img = r.frame(0.5);
    keep(img, std::string("garage_canvas_") + d.name + ".png");
    EXPECT_THAT(layoutFaults(garage->view(), {"imageItem"}), IsEmpty()) << "the parts have no pictures yet";
    const auto cells = garage->collectionView()->visibleCells();
    // Four is the three filled slots plus at least one free one. It is a lower bound and not eight
    // because just the cells visible at this screen size are returned.
    ASSERT_GE(cells.size(), 4u) << "two bikes, a part and free slots";
    for (const auto& cell : cells) {
      EXPECT_FALSE(background(r.centre(img, *cell))) << "a card";
    }
    // Takes the canvas off the fixture's stack while both still exist; the canvas pointer and then
    // the fixture are destroyed at the end of the loop body.
    garage->removeFromStack();
  }
}

TEST(FestGarageScreensRender, ThePrizeSceneShowsTheWonBikeThenItsCardAndAPartsCard) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    GarageRender r(d.screen);
    // A fixed seed gives the scene the same random sequence on every run, so the pictures can be
    // compared. The scene is given its address, so it is declared before the scene and outlives
    // that pointer.
    platform::RandomSource random{7};
    auto scene = std::make_shared<FestCollectPrizeAnimationViewController>(
        1.0, r.factory.get(), Point{100, 100}, FestBike::initWithId(std::string("won"), "3_A_S", 0), nullptr,
        [](bool) {}, 0, FestCollectPrizeAnimationViewController::ExtraChanceHandler{}, false);
    FestPrizeSceneServices s;
    s.random = &random;
    // Set before the scene is presented, so the random source is in place when the scene starts to
    // run.
    scene->setServices(s);
    r.hub->presentViewController(scene, false);
    r.frame(1.0);
    scene->openBox();
    // Waits for the show-off state in steps of 0.1 s, with a ceiling of 40 steps or 4 s. The loop
    // ends the same way on success and on timeout, so the assertion after it tells the two apart.
    for (int i = 0; i < 40 && !scene->isShowingOff(); ++i) r.frame(0.1);
    ASSERT_TRUE(scene->isShowingOff());
    auto img = r.frame(0.2);
    keep(img, std::string("prize_scene_") + d.name + ".png");
    EXPECT_THAT(layoutFaults(scene->view()), IsEmpty());
    EXPECT_FALSE(background(r.centre(img, *scene->imageWithPrize))) << "the won bike";

    // The same call means something else now: the first one opened the box, while this one, made
    // during the showing off, moves on to the earned card.
    scene->openBox();
    img = r.frame(0.8);
    keep(img, std::string("earned_bike_card_") + d.name + ".png");
    // A plain pointer into a card that the scene provides. It is used before the scene is
    // dismissed and not after.
    auto* card = dynamic_cast<BikeEarnedCardViewController*>(scene->card().get());
    ASSERT_TRUE(card);
    EXPECT_THAT(layoutFaults(card->view()), IsEmpty());
    EXPECT_FALSE(background(r.centre(img, *card->bikeCardContainer))) << "the bike's card";
    // Removes the scene so that the next picture shows the part's card over the hub and not over
    // the prize.
    r.hub->dismissViewController(false);

    // The part's card is a view loaded by its interface name, not a controller, so it is added
    // straight to the hub's view. The cast gives null if the name yields some other class.
    auto part = std::dynamic_pointer_cast<PartEarnedCardView>(InterfaceLoader::loadSelfOwned("PartEarnedCardView"));
    ASSERT_TRUE(part);
    part->setupWithPartName("Comet Helmet", "3_A_S_bike", 3, true);
    // No controller places this view, so it is centred by hand on the screen size of the current
    // device.
    part->setCenter({r.screen.bounds().width() / 2, r.screen.bounds().height() / 2});
    r.hub->view().addSubview(part);
    img = r.frame(0.2);
    keep(img, std::string("earned_part_card_") + d.name + ".png");
    EXPECT_THAT(layoutFaults(*part), IsEmpty());
    EXPECT_FALSE(background(r.centre(img, *part->partImage))) << "the part's picture";
  }
}

TEST(FestGarageScreensRender, AddSlotsAndGarageIsFull) {
  for (const Device& d : kDevices) {
    for (bool full : {false, true}) {
      SCOPED_TRACE(std::string(d.name) + (full ? " full" : " add slots"));
      // Built inside the inner loop, so GARAGE IS FULL is not drawn over what ADD SLOTS left
      // behind.
      GarageRender r(d.screen);
      if (full) {
        r.popups->presentGarageIsFullPopup();
      } else {
        r.popups->presentAddGarageSlotsPopupWithDismissAction({});
      }
      auto frame = r.popup();
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->popupTitle(), full ? "GARAGE IS FULL" : "ADD SLOTS");
      const auto img = r.frame();
      keep(img, std::string(full ? "garage_is_full_" : "add_slots_") + d.name + ".png");
      EXPECT_THAT(layoutFaults(frame->view()), IsEmpty());
      EXPECT_FALSE(background(r.centre(img, *frame->viewContent))) << "the popup's content";
      EXPECT_FALSE(background(r.centre(img, *frame->btnClose))) << "the close button";
      // Picks out the content that has two price buttons. For other content the cast gives null
      // and the block is skipped.
      if (auto* buy = dynamic_cast<FestBuySlotsViewController*>(frame->content().get())) {
        // Each price button fills its holder, so the two stand apart.
        const auto box = [](const FestPopupButtonViewController& b) {
          // A null target means window coordinates. The two buttons sit in different holders, so
          // their own frames cannot be compared until both are in one common space.
          return b.button->convertRectToView(b.button->bounds(), nullptr);
        };
        const Rect four = box(*buy->button1()), thirty = box(*buy->button2());
        EXPECT_FALSE(four.intersects(thirty));
        // Equal sizes show that the button was stretched to its holder; separate boxes alone would
        // also pass with buttons that kept a smaller size.
        EXPECT_EQ(four.size, buy->buttonHolder1->bounds().size);
      }
      r.hub->dismissViewController(false);
      // Dismissing takes the popup off the screen but does not break the links between the frame
      // and its content; clear() does that.
      frame->clear();
      r.frame(0.5);
    }
  }
}

TEST(FestGarageScreensRender, TheEvolutionPopups) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    GarageRender r(d.screen);
    auto* popups = r.popups.get();
    // Looks a bike up by its item id, such as "arrow", and not by its bike id "2_I". An id the
    // player does not own throws instead of giving an empty bike.
    const auto bike = [&](const char* id) { return r.factory->player()->bikes.at(id); };
    // Both bikes are put in a running tournament, matched by item id. The end times are relative
    // to the fixture's clock, 65 s and one hour ahead, so the countdowns do not depend on the real
    // time.
    r.active = {{"t-a", "arrow", r.clock->now() + 65, "Desert Cup"}, {"t-c", "comet", r.clock->now() + 3600, "Snow Cup"}};
    // What the evolution screen's missing slot opens.
    auto missing = std::make_shared<FestEvolutionMissingBike>("3_A_S", r.factory.get(), popups);
    // A name, used for the trace and the picture file, and the action that opens the popup. The
    // actions capture locals by reference and so may run just within this loop body.
    struct Case {
      const char* name;
      std::function<void()> present;
    };
    const Case cases[] = {
        {"evolution_issues",
         [&] {
           // Two different kinds of issue go in one list: a bike that is missing, and Arrow, owned
           // but with 0 xp against its threshold of 100.
           popups->presentVariedBikeIssuesPopup(
               {std::make_shared<FestEvolutionMissingBike>("3_A_S", r.factory.get(), popups),
                std::make_shared<FestEvolutionNotMaxLevelBike>(bike("arrow"), r.factory.get(), popups)});
         }},
        {"missing_bike", [&] { missing->buttonPressed(); }},
        {"bikes_in_tournaments",
         [&] {
           // The two callbacks do nothing, since this case checks how the warning is drawn and
           // presses none of its buttons.
           popups->presentWarningBikesInTournaments(
               {std::make_shared<FestEvolutionInUseBike>(bike("arrow"), r.factory.get(), popups),
                std::make_shared<FestEvolutionInUseBike>(bike("comet"), r.factory.get(), popups)},
               [] {}, [] {});
         }},
    };
    // The cases share one fixture, and popup() returns the frame presented last. Each popup must
    // therefore be dismissed and cleared before the next one opens.
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      c.present();
      auto frame = r.popup();
      ASSERT_TRUE(frame);
      const auto img = r.frame();
      keep(img, std::string(c.name) + "_" + d.name + ".png");
      EXPECT_THAT(layoutFaults(frame->view()), IsEmpty());
      EXPECT_FALSE(background(r.centre(img, *frame->viewContent))) << "the popup's content";
      // Cleared, the popup's countdowns stop with it.
      r.hub->dismissViewController(false);
      frame->clear();
      r.frame(0.2);
    }
  }
}

}  // namespace
}  // namespace velkor::test
