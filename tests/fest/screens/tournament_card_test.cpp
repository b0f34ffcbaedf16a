// The tournament list card on a headless UI with the manual clock: the mode table, the press
// order, the stars, the countdown between beginDisplaying and endDisplaying, the grey disabled
// look, and the place balloon.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "common/UIViewPositioning.hpp"
#include "fest/hub/TournamentCardImageCache.hpp"
#include "fest/screens/TournamentDescriptionView.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Drives tournament cards from a small state record and checks what they show, which delegate
// method a press reaches and how the countdown behaves. A card is loaded from its interface, given
// a setup built from the state, and then pressed, displayed or laid out again. The delegate writes
// a word for each call into one vector, so a single comparison covers both the choice and the
// number of calls. End times are measured from kNow, and tests move time forward with seconds().
struct Calls : TournamentDescriptionProtocol {
  std::vector<std::string> calls;
  void pressedResults(const std::shared_ptr<TournamentDescription>&) override { calls.push_back("results"); }
  void pressedRace(const std::shared_ptr<TournamentDescription>&) override { calls.push_back("race"); }
  void pressedJoin(const std::shared_ptr<TournamentDescription>&) override { calls.push_back("join"); }
  void pressedUnmetReqs(const std::shared_ptr<TournamentDescription>&) override { calls.push_back("unmet"); }
  void tournamentDescriptionExpired(const std::shared_ptr<TournamentDescription>&) override {
    calls.push_back("expired");
  }
};

// The defaults describe a joinable card: not joined, a suitable bike that is free, ten minutes
// left. Cases name the fields that differ through designated initializers, which must follow the
// declaration order, so reordering these fields breaks the cases.
struct CardState {
  bool joined = false, eligible = false, hasBike = true, inUse = false;
  double secondsLeft = 600;
  int stars = 3;
  bool special = false;
};

struct TournamentCards : ::testing::Test, TournamentScreensGround {
  Calls delegate;
  // The cards get this cache in their setup, which lets tests compare a card's pictures directly
  // with the cache's own.
  std::shared_ptr<TournamentCardImageCache> cache = std::make_shared<TournamentCardImageCache>();
  int sounds = 0;

  // The cast confirms that the interface produces the expected class. If it does not, the failure
  // is recorded here and the caller receives null.
  std::shared_ptr<TournamentDescriptionView> card() {
    auto view = std::dynamic_pointer_cast<TournamentDescriptionView>(
        InterfaceLoader::loadSelfOwned(TournamentCard::kInterfaceName));
    EXPECT_TRUE(view);
    return view;
  }
  // The end is an absolute time, kNow plus secondsLeft, so -5 describes a tournament that ended
  // five seconds ago. The description and the setup receive the same value.
  TournamentCard::Setup setupFor(const CardState& s) {
    auto t = std::make_shared<TournamentDescription>();
    t->uid = "t-1";
    t->playerEligible = s.eligible;
    t->expiresAt = kNow + s.secondsLeft;
    // A reward that names a bike is what makes the prize special; without it the reward stays at
    // its default.
    if (s.special) t->reward = platform::Json(nlohmann::json{{"bike_id", "3_A_S"}});
    t->requirement = std::make_shared<RequirementBike>("3_A_S");
    TournamentCard::Setup v;
    v.position = 2;
    v.stars = s.stars;
    v.timeToFinish = t->expiresAt;
    v.delegate = &delegate;
    v.requirement = t->requirement;
    v.userJoined = s.joined;
    v.userHasBike = s.hasBike;
    v.bikeInUse = s.inUse;
    v.description = t;
    v.staminaCost = 5;
    v.resourcesFactory = factory.get();
    v.imageCache = cache;
    v.buttonSound = [this] { ++sounds; };
    return v;
  }
  std::shared_ptr<TournamentDescriptionView> cardFor(const CardState& s) {
    auto c = card();
    c->setup(setupFor(s));
    return c;
  }
  // Looks at direct subviews and skips nested pictures. The returned pointers do not own the
  // views, so they must be fetched again after a new layout.
  static std::vector<ImageView*> requirementImages(View& root) {
    std::vector<ImageView*> out;
    for (const auto& sub : root.subviews()) {
      if (auto* image = dynamic_cast<ImageView*>(sub.get())) out.push_back(image);
    }
    return out;
  }
};

TEST_F(TournamentCards, TheModeTableDecidesTitleMessageAndLook) {
  struct Case {
    const char* name;
    CardState state;
    bool titleShown;
    std::string title;  // when shown
    bool balloon;
    std::string message;  // empty: no centred message
    bool disabled;
    bool stamina;
  };
  // The cases also fix which condition wins. With no suitable bike and the end passed, the message
  // is REQUIREMENT NOT MET, not FINISHED. The end disables a card that could have been joined, but
  // a joined and eligible one keeps its normal look and changes its title.
  const std::vector<Case> cases = {
      {"joined, eligible", {.joined = true, .eligible = true}, true, "RACING", true, "", false, false},
      {"joined, eligible, ended", {.joined = true, .eligible = true, .secondsLeft = -5}, true, "FINISHED", true, "",
       false, false},
      {"joined, not eligible", {.joined = true}, false, "", false, "JOINED", false, false},
      {"bike in use", {.inUse = true}, false, "", false, "BIKE IN USE", false, false},
      {"no suitable bike, ended", {.hasBike = false, .secondsLeft = -5}, false, "", false, "REQUIREMENT NOT MET", true,
       false},
      {"free bike, ended", {.secondsLeft = -5}, false, "", false, "FINISHED", true, false},
      {"joinable", {}, true, "   JOIN", false, "", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = cardFor(c.state);
    EXPECT_EQ(!v->lblTitle->isHidden(), c.titleShown);
    if (c.titleShown) {
      EXPECT_EQ(v->lblTitle->text(), c.title);
    }
    EXPECT_EQ(!v->positionView->isHidden(), c.balloon);
    EXPECT_EQ(!v->lblDisabled->isHidden(), !c.message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(v->lblDisabled->text(), c.message);
    }
    EXPECT_EQ(!v->viewStaminaCost->isHidden(), c.stamina);
    EXPECT_DOUBLE_EQ(v->viewContent->alpha(), c.disabled ? 0.6 : 1.0);
    EXPECT_EQ(v->imgBackground->image(), c.disabled ? cache->cardBGGray : cache->cardBGNormal);
    EXPECT_EQ(v->stars[0]->image(), c.disabled ? cache->starGray : cache->starNormal);
    EXPECT_EQ(v->btnResults->isEnabled(), !c.disabled);
    // The main button stays enabled even on a greyed card, because a press there still has to
    // reach the delegate with "results" or "unmet".
    EXPECT_TRUE(v->btnMain->isEnabled());
    // A bike in use dims the requirement alone to 0.3; the content around it stays at full alpha
    // because the card is not disabled.
    EXPECT_DOUBLE_EQ(v->viewRequirement->alpha(), c.state.inUse ? 0.3 : 1.0);
    // A joined card past its end shows the results area instead of the requirement.
    const bool results = c.state.joined && c.state.secondsLeft <= 0;
    EXPECT_EQ(!v->viewButton->isHidden(), results);
    EXPECT_EQ(!v->viewRequirements->isHidden(), !results);
  }
}

TEST_F(TournamentCards, APressCallsExactlyOneDelegateInTheTestedOrder) {
  struct Case {
    const char* name;
    CardState state;
    const char* call;
  };
  // The end is tested first, then joining, then the bike. A joined player without a bike gets
  // "race" with 600 seconds left but "results" one second after the end. A bike in use still leads
  // to "join", although its card shows a message instead of the JOIN title.
  const std::vector<Case> cases = {
      {"ended before all", {.joined = true, .hasBike = false, .secondsLeft = -1}, "results"},
      {"no bike and ended: results", {.hasBike = false, .secondsLeft = -1}, "results"},
      {"joined", {.joined = true, .hasBike = false}, "race"},
      {"suitable bike", {}, "join"},
      {"bike in use still joins", {.inUse = true}, "join"},
      {"no suitable bike", {.hasBike = false}, "unmet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The delegate and the sound counter belong to the fixture, so they are reset or one case
    // would see the calls of the case before it.
    delegate.calls.clear();
    sounds = 0;
    cardFor(c.state)->buttonPressed();
    // Comparing the whole vector makes a second, unwanted call fail as well as a wrong one.
    EXPECT_EQ(delegate.calls, std::vector<std::string>{c.call});
    EXPECT_EQ(sounds, 1);
  }
}

TEST_F(TournamentCards, StarsShowTheCategoryCentredWithoutGaps) {
  auto none = cardFor({.stars = 0});
  for (const auto& star : none->stars) EXPECT_TRUE(star->isHidden());

  auto three = cardFor({.stars = 3});
  const auto& s = three->stars;
  EXPECT_FALSE(s[0]->isHidden());
  EXPECT_FALSE(s[2]->isHidden());
  EXPECT_TRUE(s[3]->isHidden());
  EXPECT_TRUE(s[4]->isHidden());
  // Neighbouring stars touch: each begins where the one before it ends. The middle of the visible
  // group then has to match the middle of viewStars, whatever number is shown.
  EXPECT_DOUBLE_EQ(s[1]->frame().minX(), s[0]->frame().maxX());
  EXPECT_DOUBLE_EQ(s[2]->frame().minX(), s[1]->frame().maxX());
  EXPECT_DOUBLE_EQ((s[0]->frame().minX() + s[2]->frame().maxX()) / 2, three->viewStars->bounds().width() / 2);

  // Above five the stars stay as the previous tournament left them.
  three->setup(setupFor({.stars = 7}));
  // s refers to the card's own stars, so these lines see the state after the second setup: three
  // visible, as before.
  EXPECT_FALSE(s[2]->isHidden());
  EXPECT_TRUE(s[3]->isHidden());
}

TEST_F(TournamentCards, ASpecialPrizeShowsItsArtworkAndBackgroundUnlessDisabled) {
  auto enabled = cardFor({.special = true});
  EXPECT_FALSE(enabled->viewSpecial->isHidden());
  EXPECT_TRUE(enabled->viewStars->isHidden());
  EXPECT_EQ(enabled->imgBackground->image(), cache->cardBGSpecial);
  // Being disabled outranks the special prize, so the grey background replaces the special one.
  auto disabled = cardFor({.hasBike = false, .secondsLeft = -1, .special = true});
  EXPECT_EQ(disabled->imgBackground->image(), cache->cardBGGray);
}

TEST_F(TournamentCards, ADisabledCardGreysTheRequirementPicture) {
  auto enabled = cardFor({});
  auto pictures = requirementImages(*enabled->viewRequirement);
  ASSERT_EQ(pictures.size(), 1u);
  const auto colour = pictures[0]->image();
  ASSERT_TRUE(colour);
  auto disabled = cardFor({.hasBike = false});
  pictures = requirementImages(*disabled->viewRequirement);
  ASSERT_EQ(pictures.size(), 1u);
  // The expected grey picture is made from the colour one of the enabled card. The comparison
  // relies on the conversion's cache handing back the same picture for the same source.
  EXPECT_EQ(pictures[0]->image(), UIImageShadow::convertImageToGrayScaleWithCache(colour));
  // Laying out again draws the requirement afresh rather than adding a second picture.
  disabled->updatePosition(4);
  EXPECT_EQ(requirementImages(*disabled->viewRequirement).size(), 1u);
}

TEST_F(TournamentCards, TheCountdownTicksUntilTheEndThenTellsTheCanvasOnce) {
  auto v = cardFor({.joined = true, .eligible = true, .secondsLeft = 3});
  // The main run loop is shared, so the test compares with a starting count instead of assuming
  // that no timers exist.
  const auto timers = platform::RunLoop::main().timerCount();
  v->beginDisplaying();
  v->beginDisplaying();  // a reused card must not tick twice
  EXPECT_EQ(platform::RunLoop::main().timerCount(), timers + 1);
  seconds(1);
  EXPECT_EQ(v->lblTimeToFinish->text(), "2s");
  EXPECT_EQ(v->lblTitle->text(), "RACING");
  seconds(2);
  // One second and then two more use up the three seconds, so the remaining time is exactly zero,
  // and that already counts as the end.
  EXPECT_EQ(delegate.calls, std::vector<std::string>{"expired"});
  EXPECT_EQ(v->lblTimeToFinish->text(), "---");
  EXPECT_EQ(v->lblTitle->text(), "FINISHED");
  EXPECT_FALSE(v->viewButton->isHidden());
  EXPECT_FALSE(v->isCountingDown());
  // Three more seconds give a leftover timer the chance to fire, which would add a second
  // "expired".
  seconds(3);
  EXPECT_EQ(delegate.calls.size(), 1u);
  EXPECT_EQ(platform::RunLoop::main().timerCount(), timers);

  // A joinable card turns into a disabled "FINISHED" one.
  auto joinable = cardFor({.secondsLeft = 1});
  joinable->beginDisplaying();
  seconds(1);
  // Reaching the end chooses the mode again without a new setup, so the card moves from JOIN to
  // the greyed message by itself.
  EXPECT_EQ(joinable->lblDisabled->text(), "FINISHED");
  EXPECT_DOUBLE_EQ(joinable->viewContent->alpha(), 0.6);
}

TEST_F(TournamentCards, AnEndEqualToNowIsExpiredAndStartsNoTimer) {
  auto v = cardFor({.secondsLeft = 0});
  // The dashes are there straight after setup, before the card is displayed.
  EXPECT_EQ(v->lblTimeToFinish->text(), "---");
  v->beginDisplaying();
  EXPECT_FALSE(v->isCountingDown());
}

TEST_F(TournamentCards, EndDisplayingAndReleaseStopTheCountdown) {
  const auto timers = platform::RunLoop::main().timerCount();
  auto v = cardFor({});
  v->beginDisplaying();
  v->endDisplaying();
  EXPECT_FALSE(v->isCountingDown());
  v->beginDisplaying();
  // Dropping the last reference while the countdown runs must remove the timer too. A timer that
  // kept the card alive would leave the count above its starting value.
  v.reset();
  seconds(2);
  EXPECT_EQ(platform::RunLoop::main().timerCount(), timers);
  EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(TournamentCards, ThePlaceBalloonPicksItsPictureAndOrdinal) {
  struct Case {
    int position;
    const char* image;
    const char* text;
  };
  // Places from 4 up share one picture, and 0 falls back to the first. The ordinals cover the
  // irregular endings: 12 takes "th" although it ends in 2, while 21 takes "st".
  for (const Case& c : std::vector<Case>{{1, "place_1", "1st"}, {2, "place_2", "2nd"}, {3, "place_3", "3rd"},
                                         {4, "place_4", "4th"}, {12, "place_4", "12th"}, {0, "place_1", "0th"},
                                         {21, "place_4", "21st"}}) {
    SCOPED_TRACE(c.position);
    PositionBalloonView balloon;
    balloon.setupWithPosition(c.position);
    ASSERT_TRUE(balloon.imgBalloon->image());
    EXPECT_EQ(balloon.imgBalloon->image()->name(), c.image);
    EXPECT_EQ(balloon.lblText->text(), c.text);
  }
  PositionBalloonView balloon;
  balloon.setFrame(Rect(0, 0, 50, 40));
  balloon.setupWithPosition(1);
  // Mirrored left to right, in the same place.
  EXPECT_DOUBLE_EQ(balloon.imgBalloon->transform().a, -1);
  // A flip about the picture's centre leaves its frame unchanged; a flip about an edge would push
  // it out of the balloon.
  EXPECT_EQ(balloon.imgBalloon->frame(), Rect(0, 0, 50, 40));
}

}  // namespace
}  // namespace velkor::test
