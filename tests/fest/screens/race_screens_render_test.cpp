// A tournament race's screens drawn offscreen at phone and tablet size over the hub: the track
// popup with attempts left and with none (its extra-retry face), the results popup after a
// qualifying race with its ranking and after practice with the time, and the player's level-up
// once its band, digits and bonus line have come in. VELKOR_UI_SNAPSHOT=DIR keeps the pictures.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "../hub/FestHubRender.hpp"
#include "TournamentScreensFixture.hpp"
#include "fest/FestClient.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TrackAttempt.hpp"
#include "fest/hub/FestPlayerLevelUpAnimationViewController.hpp"
#include "fest/hub/FestRaceResultsViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/TournamentTrackPopupViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using ::testing::IsEmpty;

// Tells the bare dark ground from something drawn, allowing a difference of 5 in each channel:
// (31, 21, 26) still counts as ground, (32, 26, 26) does not. The tests ask for false at a view's
// centre as a sign that the view has been painted.
bool background(Rgb p) { return std::abs(p[0] - 26) < 6 && std::abs(p[1] - 26) < 6 && std::abs(p[2] - 26) < 6; }

// Both phone widths: these screens are laid out on the wider one and must still fit the narrower.
const Device kScreensWithFourInch[] = {kDevices[0], {"four_inch_phone", Screen::fourInchPhone()}, kDevices[1]};

/// Whether `v`'s unturned box lies wholly on `s`'s screen.
bool onScreen(const View& v, const Screen& s) {
  // Just the centre is converted to window coordinates; the size is taken from the view's own
  // bounds. Converting the whole rectangle would give the larger box around a turned view and
  // report it as off the screen.
  const Point mid = v.convertPointToView(Point{v.bounds().midX(), v.bounds().midY()}, nullptr);
  const double halfW = v.bounds().width() / 2, halfH = v.bounds().height() / 2;
  const Rect screen = s.bounds();
  // Half a point of slack on each side: on a screen starting at 0, a view 100 wide centred at x =
  // 49.5 reaches -0.5 and still passes.
  return mid.x - halfW >= screen.minX() - 0.5 && mid.x + halfW <= screen.maxX() + 0.5 &&
         mid.y - halfH >= screen.minY() - 0.5 && mid.y + halfH <= screen.maxY() + 0.5;
}

// Three riders at the track, the player second.
std::vector<TrackRank> trackRanking() {
  // Position, points and time agree: 9, 8 and 7 points with 41, 42 and 43 seconds. The rows
  // therefore come in the same order whichever of them a screen sorts by.
  std::vector<TrackRank> ranks;
  for (std::uint32_t i = 1; i <= 3; ++i) {
    TrackRank t;
    // The same id as the offline client's, so the second row is the player's own.
    t.playerId = i == 2 ? "player-1" : "p" + std::to_string(i);
    t.playerName = i == 2 ? "Rider" : "Player " + std::to_string(i);
    t.trackPosition = i;
    t.trackPoints = 10 - i;
    t.bestElapsedTime = 40 + i;
    t.hasEverRaced = true;
    ranks.push_back(t);
  }
  return ranks;
}

// What a race screen needs besides the hub: a player with one bike, a track and a client that
// can't send. Attempts made here point into this object, so each test declares it before its
// popup, which is then destroyed first.
struct RaceRender : FestHubRender {
  // No host: nothing is ever sent.
  FestClient offline{nullptr, "player-1"};
  std::shared_ptr<FestTrack> track = std::make_shared<FestTrack>(1, 3, "track-1", "qualifying");
  FestTournamentScreens screens;

  explicit RaceRender(const Screen& s) : FestHubRender(s, kScreensCatalogue) {
    registerFestScreens();
    // The player has to be in the factory before attempts() is called, because it hands
    // factory->player() on to the TrackAttempt.
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithBikes({{"b1", "2_I", 0}})));
    factory->player()->extraTurnPrice = 2;
  }
  /// The player's attempts at the track: `published` of `allowed` used.
  std::shared_ptr<TrackAttempt> attempts(std::uint64_t allowed, std::uint64_t published) {
    return std::make_shared<TrackAttempt>(&offline, detailsWithAttempts(allowed, published, &network), factory->player(),
                                          track, nullptr, factory.get());
  }
};

TEST(FestRaceScreensRender, TheTrackPopupWithAttemptsLeftAndWithNone) {
  for (const Device& d : kScreensWithFourInch) {
    // Of three allowed attempts, one used leaves two to race with; three used leave none and bring
    // up the extra-retry face.
    for (std::uint64_t published : {1u, 3u}) {
      const bool none = published == 3;
      SCOPED_TRACE(std::string(d.name) + (none ? " none left" : " attempts left"));
      RaceRender r(d.screen);
      TrackPopupValues v;
      v.resourcesFactory = r.factory.get();
      v.track = r.track;
      v.attemptsManager = r.attempts(3, published);
      v.ranking = trackRanking();
      auto popup = std::make_shared<TournamentTrackPopupViewController>(std::move(v));
      popup->showOnTopOfController(*r.hub, [] {}, [] {}, [] {}, nullptr);
      // The time text is supplied from outside, so the test passes one in; without it the picture
      // would not show the label with a real value.
      popup->updateExpiresIn("1h 5s", Color::rgba(1, 0, 0));
      // 0.6 s give the popup time to come in before positions and colours are read.
      const auto img = r.frame(0.6);
      keep(img, std::string("track_popup_") + (none ? "none_left_" : "attempts_left_") + d.name + ".png");
      EXPECT_THAT(layoutFaults(popup->view(), {"imageThumb"}), IsEmpty());
      // The panel has no outlet of its own and is reached as the race button's superview. The
      // loop's `v` hides the values above, which have already been moved from.
      for (const View* v : std::initializer_list<const View*>{popup->buttonRace->superview(), popup->closeButton.get()}) {
        EXPECT_TRUE(onScreen(*v, d.screen)) << (v->outletName().empty() ? "the panel" : v->outletName());
      }
      EXPECT_FALSE(background(r.centre(img, *popup->buttonRace))) << "the race button";
      EXPECT_FALSE(background(r.centre(img, *popup->buttonPractice))) << "the practice button";
      // The two faces share one button, and which of them is hidden depends on whether attempts
      // are left.
      EXPECT_EQ(popup->viewWithExtraChanceText->isHidden(), !none);
      const View& face = none ? *popup->viewWithExtraChanceText : *popup->viewWithRaceText;
      // Face and button are both converted to window coordinates, as frames under different
      // parents can't be compared directly. The face's centre has to lie on the button; its edges
      // are not checked.
      const Rect shown = face.convertRectToView(face.bounds(), nullptr);
      const Rect button = popup->buttonRace->convertRectToView(popup->buttonRace->bounds(), nullptr);
      EXPECT_TRUE(button.contains({shown.midX(), shown.midY()})) << "the button's face stands on it";
    }
  }
}

TEST(FestRaceScreensRender, TheResultsAfterAQualifyingRaceAndAfterPractice) {
  for (const Device& d : kDevices) {
    // Both passes use the same attempts and time, so the practice flag and the standings given
    // below are what make the screens differ.
    for (bool practice : {false, true}) {
      SCOPED_TRACE(std::string(d.name) + (practice ? " practice" : " qualifying"));
      RaceRender r(d.screen);
      FestRaceResultsViewController::Services services;
      // Just the screens are provided; the other services keep their defaults. The pointer leads
      // into `r`, which outlives the controller.
      services.screens = &r.screens;
      auto results = std::make_shared<FestRaceResultsViewController>(r.factory.get(), r.attempts(3, 1), 42.37, practice,
                                                                     services);
      results->showOnTopOfController(*r.hub, {}, nullptr);
      // The standings arrive after the popup is on screen, as an answer from a server would.
      // Practice gets none and shows the time instead.
      if (!practice) results->rankingReadyWithStandings(trackRanking());
      const auto img = r.frame(1.0);
      keep(img, std::string("race_results_") + (practice ? "practice_" : "qualifying_") + d.name + ".png");
      EXPECT_THAT(layoutFaults(results->view()), IsEmpty());
      EXPECT_FALSE(background(r.centre(img, *results->buttonClose))) << "the close button";
      EXPECT_FALSE(background(r.centre(img, *results->buttonRetry))) << "the retry button";
      if (practice) {
        EXPECT_FALSE(results->viewWithPractiseTime->isHidden());
        EXPECT_FALSE(results->labelPractiseTime->text().empty());
      } else {
        // Stops the test before the next line would dereference a missing controller. It leaves
        // the whole test, so the sizes still to come are not drawn after such a failure.
        ASSERT_TRUE(results->controllerRanking());
        const View& table = results->controllerRanking()->view();
        // The table has to sit inside the place reserved for it, not merely exist.
        EXPECT_TRUE(table.isDescendantOf(results->viewRanking.get()));
        EXPECT_FALSE(background(r.centre(img, table, 0.1))) << "the ranking's first row";
      }
    }
  }
}

TEST(FestRaceScreensRender, TheLevelUpOnceItsBandDigitsAndBonusHaveComeIn) {
  for (const Device& d : kScreensWithFourInch) {
    SCOPED_TRACE(d.name);
    RaceRender r(d.screen);
    // The 12 has two digits, which is why two digit views are expected further down.
    auto levelUp = std::make_shared<FestPlayerLevelUpAnimationViewController>(3, 12, [] {});
    r.hub->presentViewController(levelUp, false);
    // Moves on in steps of 0.1 s until the screen says it may be dismissed, for 40 frames or 4 s
    // at most. The assertion after it tells a finished animation from one that ran out of time.
    for (int i = 0; i < 40 && !levelUp->canDismissLevelUpAnimation(); ++i) r.frame(0.1);
    ASSERT_TRUE(levelUp->canDismissLevelUpAnimation());
    // The loop throws its pictures away, so one more frame is drawn with everything in place.
    const auto img = r.frame(0.1);
    keep(img, std::string("level_up_") + d.name + ".png");
    EXPECT_THAT(layoutFaults(levelUp->view()), IsEmpty());
    ASSERT_TRUE(levelUp->viewDigits());
    ASSERT_EQ(levelUp->viewDigits()->subviews().size(), 2u);
    // Each digit is checked at its own centre, so one that failed to draw is reported by its
    // outlet name.
    for (const auto& digit : levelUp->viewDigits()->subviews()) {
      EXPECT_FALSE(background(r.centre(img, *digit))) << digit->outletName();
    }
    EXPECT_FALSE(background(r.centre(img, *levelUp->imageViewGemIcon))) << "the ruby after the bonus line";
    EXPECT_FALSE(background(r.centre(img, *levelUp->imageViewLevelUp))) << "the LEVEL UP picture";
    // The parts that could reach past the narrower phone's edges, tested one by one. The view
    // around the digits has no outlet name, hence the fallback text in the message.
    for (const View* v : std::initializer_list<const View*>{levelUp->imageViewLevelUp.get(), levelUp->imageViewSplash.get(),
                                                            levelUp->viewDigits().get(), levelUp->viewGemBonus.get(),
                                                            levelUp->labelTapToContinue.get()}) {
      EXPECT_TRUE(onScreen(*v, d.screen)) << (v->outletName().empty() ? "the digits" : v->outletName());
    }
  }
}

}  // namespace
}  // namespace velkor::test
