// The evolution ingredient states and the popups they open, on a headless UI with a manual clock:
// how each state dresses its slot, the slot button's one action (a tagged button keeps its own),
// the bike buttons the list popups show, and the order in which closing them runs their actions.
#include <gtest/gtest.h>

#include "PopupFrameFixture.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestEvolutionBikeButtonViewController.hpp"
#include "fest/hub/FestEvolutionRequirement.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestMissingBikeViewController.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestVariedBikeIssuesViewController.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// The XP thresholds decide the states below: a Comet with 150 XP is past 100 but short of 300, so
// it isn't at its top level, while a Gale needs only 100.
const char* kCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "3_A_S"},
   "metadata": {"bike_name": "Comet", "rarity": 2, "category": 3, "xp_level_threshold": [100, 300]}},
  {"descriptor": {"type": "bike", "bike_id": "4_R"},
   "metadata": {"bike_name": "Gale", "rarity": 3, "category": 4, "xp_level_threshold": [100]}}
]})";

// Adds a catalogue and a popup factory to the popup fixture. Tests build ingredient states with
// the helpers below, open a popup from them and read it back through frame().
struct EvolutionPopups : PopupFrameTest {
  static constexpr double kNow = 800000000.0;
  FestControllerStack stack{hub.get()};
  // The factory reads this list through a callback, so a tournament added by a test after
  // construction counts from the next read.
  std::vector<FestResourcesFactory::ActiveTournament> active;
  std::shared_ptr<FestResourcesFactory> factory;
  std::unique_ptr<FestPopupFactory> popups;
  int sounds = 0;

  EvolutionPopups() {
    // The time is set and shared before the factory is built, because tournament ends are absolute
    // times measured on this clock.
    ui.clock->setNow(kNow);
    platform::Clock::setShared(ui.clock);
    FestResourcesFactory::Collaborators c;
    c.activeTournaments = [this] { return active; };
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kCatalogue).value(), nullptr, nullptr, c);
    popups = std::make_unique<FestPopupFactory>(factory, nullptr, &stack, nullptr);
    popups->setButtonSound([this] { ++sounds; });
  }
  // The popup factory goes first because it holds a plain pointer to the stack. Then the window
  // drops the hub, the stack lets go of it, and the shared clock is reset for the next test.
  ~EvolutionPopups() override {
    popups.reset();
    ui.window->setRootViewController(nullptr);
    stack.setMainController(nullptr);
    platform::Clock::setShared(nullptr);
  }
  std::shared_ptr<FestBike> bike(const char* id, const char* type, int xp) {
    return FestBike::initWithId(std::string(id), type, static_cast<std::uint64_t>(xp));
  }
  // Registers a running tournament for the bike as well as making the state. The end is stored as
  // an absolute time: 65 seconds from now becomes 800000065.
  std::shared_ptr<FestEvolutionRequirement> inUse(const char* id, double endsIn) {
    active.push_back({"t-" + std::string(id), id, ui.clock->now() + endsIn, "Desert Cup"});
    return std::make_shared<FestEvolutionInUseBike>(bike(id, "4_R", 100), factory.get(), popups.get());
  }
  std::shared_ptr<FestEvolutionRequirement> missing() {
    return std::make_shared<FestEvolutionMissingBike>("3_A_S", factory.get(), popups.get());
  }
  std::shared_ptr<FestEvolutionRequirement> ready() { return std::make_shared<FestEvolutionReadyBike>(bike("r", "4_R", 100), popups.get()); }
  // Stepping by zero gives a pending presentation its chance without moving the countdowns. The
  // result is null when nothing is presented or when it is another kind of controller, so callers
  // assert on it first. It shares ownership, so the popup outlives its own closing.
  std::shared_ptr<SmallPopupViewController> frame() {
    ui.step(0);
    return std::dynamic_pointer_cast<SmallPopupViewController>(hub->presentedViewController()
                                                                    ? hub->presentedViewController()->shared_from_this()
                                                                    : nullptr);
  }
};

TEST_F(EvolutionPopups, EachStateDressesItsSlotAndTakesTheButtonsTap) {
  struct Case {
    std::shared_ptr<FestEvolutionRequirement> state;
    double alpha;
    std::optional<std::string> label;
    // The two flags are independent: a state that blocks makes canDoEvolution() false, whereas a
    // bike in use doesn't block the evolution but is reported by isInUse().
    bool blocks, asks;
  };
  const std::vector<Case> cases{
      {ready(), 1.0, std::nullopt, false, false},
      {inUse("u", 600), 1.0, "IN USE", false, true},
      {std::make_shared<FestEvolutionNotMaxLevelBike>(bike("n", "3_A_S", 150), factory.get(), popups.get()), 0.3,
       "NOT IN LVL MAX", true, false},
      {missing(), 0.3, "MISSING", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label.value_or("ready"));
    auto button = View::make<Button>(Rect(0, 0, 60, 60));
    auto image = View::make<ImageView>(Rect(0, 0, 60, 60));
    auto label = View::make<Label>(Rect(0, 0, 60, 20));
    // A leftover action from an earlier use of the button. Setting the state up has to remove it,
    // otherwise one tap would run both.
    button->addTarget([](Control&) {}, ControlEventTouchUpInside, "old");
    c.state->setupButton(*button, *image, *label);
    EXPECT_EQ(button->alpha(), c.alpha);
    EXPECT_EQ(image->alpha(), c.alpha);
    EXPECT_EQ(label->isHidden(), !c.label);
    if (c.label) {
      EXPECT_EQ(label->text(), *c.label);
      EXPECT_TRUE(ui.animator.isAnimating(*label)) << "the label pulses";
    }
    EXPECT_EQ(button->actionNames(), std::vector<std::string>{"buttonPressed"}) << "the state is the only target";
    EXPECT_EQ(c.state->canDoEvolution(), !c.blocks);
    EXPECT_EQ(c.state->isInUse(), c.asks);

    // Dressed as ready afterwards: the pulse stops, the label hides, full alpha again.
    ready()->setupButton(*button, *image, *label);
    EXPECT_FALSE(ui.animator.isAnimating(*label));
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(button->alpha(), 1.0);

    // A button with this tag is dressed like the others but must keep the action it came with, and
    // the state must not add its own next to it.
    auto tagged = View::make<Button>(Rect(0, 0, 60, 60));
    tagged->setTag(FestEvolutionRequirement::kKeepTargetsTag);
    tagged->addTarget([](Control&) {}, ControlEventTouchUpInside, "pressedChangeRecipe");
    c.state->setupButton(*tagged, *image, *label);
    EXPECT_EQ(tagged->actionNames(), std::vector<std::string>{"pressedChangeRecipe"}) << "a tag-10 button keeps its action";
  }
}

// Follows one missing ingredient through two popups: the list opens with a single bike button,
// pressing it closes the list and opens the bike's own popup, and that popup's button closes
// everything.
TEST_F(EvolutionPopups, TheMissingBikesButtonClosesTheListThenOpensMissingBikeWithNoLevel) {
  popups->presentVariedBikeIssuesPopup({ready(), missing(), ready()});
  auto list = frame();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->popupTitle(), "FIX ISSUES TO EVOLVE");
  auto* content = dynamic_cast<FestVariedBikeIssuesViewController*>(list->content().get());
  ASSERT_TRUE(content);
  ASSERT_EQ(content->buttons().size(), 1u) << "ready ingredients give no button";
  auto button = content->buttons()[0];
  EXPECT_EQ(button->error(), "MISSING");
  EXPECT_EQ(button->imageName(), "3_A_S_bike") << "the missing type's picture";
  const auto& row = button->view();
  EXPECT_NEAR(row.frame().origin.x + row.frame().size.width / 2, content->viewButtons->bounds().size.width / 2, 0.5)
      << "one button, centred";

  button->buttonPressed();
  // A second tap before the list has gone must do nothing. The sound count at the end shows that
  // it was ignored.
  button->buttonPressed();
  // Time for the list to close and for the next popup to open in its place.
  run(0.5);
  auto single = frame();
  ASSERT_TRUE(single);
  EXPECT_EQ(single->popupTitle(), "MISSING BIKE");
  auto* missingBike = dynamic_cast<FestMissingBikeViewController*>(single->content().get());
  ASSERT_TRUE(missingBike);
  // A missing ingredient is only a bike type, with no bike of the player's behind it, so the level
  // and the id are empty while the name still comes from the catalogue.
  EXPECT_EQ(missingBike->card().level, "");
  EXPECT_EQ(missingBike->card().cardId, "");
  EXPECT_EQ(missingBike->card().cardName, "Comet");
  EXPECT_EQ(missingBike->card().stars, 3);
  EXPECT_EQ(sounds, 1) << "pressed twice, the button acted once";

  missingBike->button()->buttonPressed();
  run(0.5);
  EXPECT_EQ(hub->presentedViewController(), nullptr);
}

// Runs with one bike and with two, which changes the wording between singular and plural. The
// first round closes the popup by its frame, the second by its evolve button, so both ways out are
// covered.
TEST_F(EvolutionPopups, BikeInTournamentCountsDownAndClosesThroughItsCancelFirst) {
  struct Case {
    int bikes;
    const char *top, *bottom;
  };
  for (const auto& c : std::vector<Case>{
           {1, "YOUR BIKE IS IN A TOURNAMENT", "YOU WON'T BE ABLE TO RACE THIS TOURNAMENT"},
           {2, "YOUR BIKES ARE IN TOURNAMENTS", "YOU WON'T BE ABLE TO RACE THESE TOURNAMENTS"}}) {
    // The ready state is there to be filtered out: the popup lists only bikes in use, so the first
    // button belongs to bike "a" with its 65 seconds, shown as 1m 5s.
    std::vector<std::shared_ptr<FestEvolutionRequirement>> states{ready(), inUse("a", 65)};
    if (c.bikes == 2) states.push_back(inUse("b", 3600));
    std::vector<std::string> log;
    popups->presentWarningBikesInTournaments(states, [&] { log.push_back("evolve"); }, [&] { log.push_back("cancel"); });
    auto f = frame();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->popupTitle(), "BIKE IN TOURNAMENT");
    auto* content = dynamic_cast<FestBikeInTournamentViewController*>(f->content().get());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->requirements().size(), static_cast<std::size_t>(c.bikes)) << "only the in-use states";
    EXPECT_EQ(content->lblTop->text(), c.top);
    EXPECT_EQ(content->lblBottom->text(), c.bottom);
    ASSERT_EQ(content->buttons().size(), static_cast<std::size_t>(c.bikes));
    EXPECT_EQ(content->buttons()[0]->subtitle(), "AVAILABLE IN 1m 5s");
    // Advancing the clock alone doesn't change the text; pumping the run loop is what fires the
    // timer that is now due and renews the subtitle to 64 seconds.
    ui.clock->advance(1.0);
    platform::RunLoop::main().pump();
    EXPECT_EQ(content->buttons()[0]->subtitle(), "AVAILABLE IN 1m 4s") << "renewed every second";

    if (c.bikes == 1) {
      f->dismiss();  // the frame's close
      run(0.5);
      EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    } else {
      // Evolving closes the popup like any other way out, so the cancel action runs as well, and
      // before the evolve one. Code given to the popup can't take a cancel to mean that the
      // evolution was refused.
      content->btnEvolve()->buttonPressed();
      run(0.5);
      EXPECT_EQ(log, (std::vector<std::string>{"cancel", "evolve"})) << "the cancel, then the evolve once it is gone";
    }
    EXPECT_EQ(hub->presentedViewController(), nullptr);
    // Both rounds use a bike "a". If the old tournament stayed in the list, the second round could
    // find its earlier end and count down from less than 65 seconds.
    active.clear();
  }
}

// The tournament ends after 2 seconds and the clock runs for 3, so the last tick falls one second
// past the end, where the text must stay at 0s and not go negative.
TEST_F(EvolutionPopups, TheBikeInUsePopupCountsToNothingOnceTheTournamentEnds) {
  auto state = inUse("u", 2);
  // Here the state opens its popup itself, as it would from its slot's button, without passing
  // through a list.
  state->buttonPressed();
  auto f = frame();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->popupTitle(), "BIKE IN USE");
  auto* content = dynamic_cast<FestBikeInUseViewController*>(f->content().get());
  ASSERT_TRUE(content);
  EXPECT_EQ(content->tourneyName(), "Desert Cup");
  EXPECT_EQ(content->lblAvailable->text(), "AVAILABLE IN 2s");
  for (int i = 0; i < 3; ++i) {
    ui.clock->advance(1.0);
    platform::RunLoop::main().pump();
  }
  EXPECT_EQ(content->lblAvailable->text(), "AVAILABLE IN 0s");
  f->dismiss();
  run(0.5);
}

}  // namespace
}  // namespace velkor::test
