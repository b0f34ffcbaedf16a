// The track popup on a headless UI: the race button's three faces, the extra-retry question and the
// missing-rubies offer when no attempt is left, the thumbnail's name and the expiry line.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "fest/FestClient.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TrackAttempt.hpp"
#include "fest/screens/TournamentTrackPopupViewController.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Image.hpp"
#include "race/levels/BuiltInLevels.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// The ground base supplies ui, factory and network, so they are built before the members here and
// outlive them. Player, root and track are shared by every popup a test shows; show() replaces
// only details.
struct TrackPopup : ::testing::Test, TournamentScreensGround {
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  // No host: every purchase fails at once.
  FestClient offline{nullptr, "player-1"};
  std::shared_ptr<TournamentDetails> details;
  std::shared_ptr<FestTrack> track = std::make_shared<FestTrack>(1, 3, "track-1", "qualifying");
  int races = 0, practices = 0, closes = 0;
  std::vector<std::int64_t> offers;

  // The extra-retry price is fixed at 2 here. The tests choose a branch by setting the gem count
  // around it: 2 or 5 leads to the question, 1 to the offer.
  TrackPopup() {
    ui.window->setRootViewController(root);
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithBikes({{"b1", "2_I", 0}})));
    factory->player()->extraTurnPrice = 2;
  }
  // The body runs before the members are destroyed, so the window lets go of the controllers while
  // the counters and offers that the popup's callbacks write through this still exist.
  ~TrackPopup() override { ui.window->setRootViewController(nullptr); }

  // Builds a tournament with the given attempt counts and presents its popup over root. The
  // callbacks only count or record, so a test sees what the popup asked for without a race or a
  // shop being opened.
  std::shared_ptr<TournamentTrackPopupViewController> show(std::uint64_t allowed, std::uint64_t published,
                                                           bool finished) {
    details = detailsWithAttempts(allowed, published, &network);
    TrackPopupValues v;
    v.resourcesFactory = factory.get();
    v.track = track;
    v.attemptsManager = std::make_shared<TrackAttempt>(&offline, details, factory->player(), track, nullptr, factory.get());
    v.tournamentFinished = finished;
    // Keeps the shortfall alone: a price of 2 against 1 gem pushes 1. The offer itself is replaced
    // by this recorder, so no controller appears for it.
    v.presentRubyOffer = [this](ViewController&, std::int64_t missing, std::function<void(std::int64_t)>) {
      offers.push_back(missing);
    };
    auto popup = std::make_shared<TournamentTrackPopupViewController>(std::move(v));
    popup->showOnTopOfController(*root, [this] { ++races; }, [this] { ++practices; }, [this] { ++closes; }, nullptr);
    ui.step(0);
    ui.step(0);
    return popup;
  }
  // Null when the top controller is something other than an alert, which lets the tests use it as
  // a check that a question is up. The pointer is borrowed, so ask again after a step.
  AlertController* alert() const { return dynamic_cast<AlertController*>(ui.window->topViewController()); }
  // The title must match exactly; one that matches no button presses nothing. A failed ASSERT
  // returns from this helper alone, and the calling test carries on.
  void press(const std::string& title) {
    ASSERT_TRUE(alert());
    for (const auto& b : alert()->buttons()) {
      if (b->currentTitle() == title) b->sendActionsForControlEvents(ControlEventTouchUpInside);
    }
    ui.step(0);
    ui.step(0);
  }
};

TEST_F(TrackPopup, TheRaceButtonsThreeFaces) {
  // raceText is null where the extra-chance view takes the place of the race text, so the label's
  // content is not checked for that row.
  struct Case {
    const char* name;
    std::uint64_t allowed, published;
    bool finished;
    bool extraShown;
    const char* raceText;
    bool countShown, practiceEnabled;
    int racesAfterPress;
  };
  // The first and last rows have the same counts, 3 - 3 = 0 left, and differ only in finished: a
  // finished tournament replays at once, an open one asks for a paid retry first.
  const Case cases[] = {
      {"finished", 3, 3, true, false, "REPLAY", false, false, 1},
      {"attempts left", 3, 1, false, false, "RACE", true, true, 1},
      {"none left", 3, 3, false, true, nullptr, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    races = 0;
    auto popup = show(c.allowed, c.published, c.finished);
    ASSERT_TRUE(popup->labelRaceButton && popup->viewWithExtraChanceText && popup->labelRetriesAvailable);
    EXPECT_EQ(popup->viewWithExtraChanceText->isHidden(), !c.extraShown);
    EXPECT_EQ(popup->viewWithRaceText->isHidden(), c.extraShown);
    if (c.raceText) {
      EXPECT_EQ(popup->labelRaceButton->text(), c.raceText);
    }
    EXPECT_EQ(popup->labelRetriesAvailable->isHidden(), !c.countShown);
    // The subtraction is unsigned, so a row must keep published at or below allowed. The text is
    // checked even where the label is hidden: the finished row still holds "0".
    EXPECT_EQ(popup->labelRetriesAvailable->text(), std::to_string(c.allowed - c.published));
    EXPECT_EQ(popup->buttonPractice->isEnabled(), c.practiceEnabled);
    EXPECT_EQ(popup->labelTitle->text(), track->name());
    EXPECT_EQ(popup->labelExtraChancePrice->text(), "2");
    // Five gems cover the price of 2, so the row without attempts gets the question and not the
    // ruby offer.
    factory->player()->setGemsCount(5);
    popup->pressedRace();
    ui.step(0);
    EXPECT_EQ(races, c.racesAfterPress);
    // The question has to be answered before the popup is closed, or it would still be on top of
    // the shared root when the next row presents its own popup.
    if (alert()) press("No");
    popup->close();
    ui.step(0);
  }
}

// Walks one popup through both sides of the price: enough rubies bring the question, too few the
// offer.
TEST_F(TrackPopup, NoAttemptLeftAsksForRubiesOrOffersTheMissingOnes) {
  auto popup = show(2, 2, false);
  // Exactly the price: a balance equal to the cost must count as enough.
  factory->player()->setGemsCount(2);
  popup->pressedRace();
  ui.step(0);
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Extra Retry");
  EXPECT_EQ(alert()->message(), "Use 2 ruby to get another retry?");
  press("No");
  EXPECT_EQ(races, 0);
  EXPECT_TRUE(popup->buttonRace->isEnabled());
  // "Yes" buys; a refused purchase gives the buttons back and starts nothing.
  popup->pressedRace();
  ui.step(0);
  press("Yes");
  EXPECT_EQ(races, 0);
  EXPECT_TRUE(popup->buttonRace->isEnabled());
  EXPECT_EQ(factory->player()->gemsCount(), 2u) << "rubies go only with a purchase";

  // One short of the price, 2 - 1 = 1. The offer is checked without a step, so it must be made
  // before pressedRace returns. Comparing the whole vector also proves that the earlier presses
  // with 2 gems made no offer.
  factory->player()->setGemsCount(1);
  popup->pressedRace();
  EXPECT_EQ(offers, std::vector<std::int64_t>{1});
}

TEST_F(TrackPopup, ThumbnailNamesAndTheExpiryLine) {
  // Spaces become underscores between the prefix and an upper-case extension.
  EXPECT_EQ(TournamentTrackPopupViewController::thumbnailName("Dune Hills 3"), "Thumb_Dune_Hills_3.PNG");
  auto popup = show(3, 0, false);
  ASSERT_TRUE(popup->imageThumb && popup->imageThumb->image());
  // The fixture's track is world 1, level 3, whose name gives "Desert_3". The loaded image reports
  // its name without the extension.
  EXPECT_EQ(popup->imageThumb->image()->name(), "Thumb_Desert_3");
  ASSERT_TRUE(popup->labelExpiresAt);
  EXPECT_TRUE(popup->labelExpiresAt->isHidden());
  popup->updateExpiresIn("1h 5s", Color::rgba(1, 0, 0));
  EXPECT_FALSE(popup->labelExpiresAt->isHidden());
  EXPECT_EQ(popup->labelExpiresAt->text(), "TOURNEY ENDS IN: 1h 5s");
  // An empty text hides the line again instead of leaving the prefix with nothing after it.
  popup->updateExpiresIn("", Color::black());
  EXPECT_TRUE(popup->labelExpiresAt->isHidden());
  popup->showMissingBikePopup();
  ui.step(0);
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Missing bike");
}

TEST(TrackThumbnails, EveryLevelATournamentCanNameHasItsPicture) {
  // A tournament names its tracks by built-in world and level; the popup and the tracks page ask
  // for the track's name, so a name that no picture answers would show an empty frame.
  velkor::test::UITest ui;
  int found = 0;
  // The range may have gaps, which are skipped. A world numbered above 30 would not be looked at,
  // so raise the bound together with the expected total if one is added.
  for (unsigned world = 1; world <= 30; ++world) {
    if (!isBuiltInWorld(static_cast<int>(world))) continue;
    for (unsigned level = 1; level <= 8; ++level) {
      std::string file = TournamentTrackPopupViewController::thumbnailName(FestTrack(world, level, "t", "qualifying").name());
      // Swaps the last four characters, ".PNG", for the lower-case extension the lookup is given
      // here. This relies on thumbnailName ending in a four-character suffix.
      file.replace(file.size() - 4, 4, ".png");
      auto image = Image::find(file);
      // EXPECT and not ASSERT, so one run lists all the absent pictures; the if below keeps
      // value() from being called without an image.
      EXPECT_TRUE(image) << file;
      if (image) {
        EXPECT_EQ(image.value()->size(), (Size{176, 112})) << file;
        ++found;
      }
    }
  }
  // 96 is 12 worlds of 8 levels. The total also guards against the loop passing because it skipped
  // worlds, and it has to change when a world is added.
  EXPECT_EQ(found, 96);
}

}  // namespace
}  // namespace velkor::test
