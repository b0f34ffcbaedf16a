// The two pages of the tournament details on a headless UI: the tracks page's slots, places,
// attempts, countdown and presses; the position page's chests, labels, bar, markers and collect
// button for the player's prize probability.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "fest/FestDates.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/screens/TournamentDetailsPositionView.hpp"
#include "fest/screens/TournamentDetailsTracksView.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using json = nlohmann::json;

// A missing view and a view without a picture both give the empty string, so an expected "" covers
// either case and the tests need no null check of their own.
std::string imageName(const std::shared_ptr<ImageView>& view) {
  return view && view->image() ? view->image()->name() : "";
}

struct Pages : ::testing::Test, TournamentScreensGround {
  Pages() {
    // The player goes into the factory before a test builds a page, because the factory is what
    // the pages are handed at setup.
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithBikes({{"b1", "3_A_S", 0}})));
    // The pulse flag belongs to the class and not to a page, so it outlives a test. Without this
    // reset a page of an earlier test would already have used up the one pulse of the run.
    TournamentDetailsTracksView::forgetPulse();
  }

  /// A tournament ending `endsIn` seconds from now with `tracks` tracks of world 1; the player
  /// ("player-1") has `published` attempts of 3 on each, and the track ranks and standings given.
  std::shared_ptr<TournamentDetails> details(double endsIn, int tracks, int published, json trackRankings = json::object(),
                                             json standings = json::array()) {
    json course = json::array(), progress = json::array();
    // Tracks get the ids k1, k2 and so on, in slot order: slot 0 shows k1. Track rankings passed
    // in must use these ids as keys to reach a slot.
    for (int i = 1; i <= tracks; ++i) {
      const std::string id = "k" + std::to_string(i);
      course.push_back({{"id", id}, {"type", "qualifying"}, {"world", 1}, {"level", i}});
      progress.push_back({{"track_id", id}, {"max_qualifying_attempts", 3}, {"published_qualifying_attempts", published}});
    }
    // A negative endsIn puts the end before kNow, which is how the tests make a finished
    // tournament: details(-60, ...) ended a minute ago.
    json t{{"id", "t1"},
           {"expires_at", FestDates::isoMessageWithDate(kNow + endsIn)},
           {"course_info", {{"tracks", course}}},
           {"members", json::array({{{"player_id", "player-1"}, {"player_name", "Rider"}, {"qualifying_progress", progress}}})},
           {"standings", standings},
           {"track_rankings", trackRankings}};
    return TournamentDetails::tournamentDetailsWithDictionary(platform::Json(t));
  }

  std::shared_ptr<TournamentDetailsTracksView> tracksPage(std::shared_ptr<TournamentDetails> d,
                                                          TournamentDetailsTrackViewDelegate* delegate = nullptr) {
    // The outlets are loaded before setup and filled by the updateOutlets call at the end, so a
    // test can read labels and images as soon as it has the page.
    auto page = View::make<TournamentDetailsTracksView>();
    page->setFrame(Rect(0, 0, 460, 204));
    page->loadContents();
    ui.window->addSubview(page);
    page->setupWithResourcesFactory(factory.get(), std::move(d), delegate);
    page->updateOutlets();
    return page;
  }

  /// Standings of `probabilities` (the player at `playerPosition`, 0 for none).
  static json standings(const std::vector<float>& probabilities, int playerPosition) {
    json out = json::array();
    // Positions start at 1, so a playerPosition of 0 matches no row. With {1.0, 0.35, 0.0} and the
    // player at 2 the rows are other-1, player-1 and other-3, with 9, 8 and 7 points.
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
      const int position = static_cast<int>(i) + 1;
      out.push_back({{"player_id", position == playerPosition ? "player-1" : "other-" + std::to_string(position)},
                     {"position", position},
                     {"points", 10 - position},
                     {"reward_probability", probabilities[i]}});
    }
    return out;
  }

  // The end is given twice, once inside the details and once through the description made here, so
  // callers keep them in step: details(-60, ...) goes with an endedAgo of 60. A negative endedAgo
  // means the tournament still runs.
  std::shared_ptr<TournamentDetailsPositionView> positionPage(std::shared_ptr<TournamentDetails> d, double endedAgo) {
    auto page = View::make<TournamentDetailsPositionView>();
    page->setFrame(Rect(0, 0, 460, 204));
    page->loadContents();
    ui.window->addSubview(page);
    auto description = std::make_shared<TournamentDescription>();
    description->expiresAt = kNow - endedAgo;
    page->setupWithTournamentDetails(std::move(d), description, factory.get(), nullptr, nullptr, nullptr, nullptr);
    page->updateOutlets();
    return page;
  }

  // Records what the page reports. A track press is kept as the tag of its button, which is the
  // slot index counted from 0, and the vector also shows the order and any doubled report.
  struct Presses : TournamentDetailsTrackViewDelegate {
    std::vector<int> tracks;
    int refreshes = 0;
    void pressedRefresh(View&) override { ++refreshes; }
    void pressedTrack(View& sender) override { tracks.push_back(sender.tag()); }
  };
};

// Eleven is the case that a rule on the last digit alone gets wrong: it reads 11th, while 21 and
// 22 go back to 21st and 22nd. Badges stop at the fourth, so 4, 11, 21 and 22 share one, and place
// 0 has neither text nor badge.
TEST_F(Pages, TrackPlacesReadAsOrdinalsWithABadgeUpToTheFourth) {
  struct Case {
    std::uint64_t position;
    const char* text;
    const char* badge;
  };
  for (const Case& c : std::vector<Case>{{0, "", ""},
                                         {1, "1st", "place_1.png"},
                                         {2, "2nd", "place_2.png"},
                                         {3, "3rd", "place_3.png"},
                                         {4, "4th", "place_4.png"},
                                         {11, "11th", "place_4.png"},
                                         {21, "21st", "place_4.png"},
                                         {22, "22nd", "place_4.png"}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(TournamentDetailsTracksView::placeText(c.position), c.text);
    EXPECT_EQ(TournamentDetailsTracksView::placeBadgeName(c.position), c.badge);
  }
  // Spaces in the track's name become underscores between the prefix and the upper-case extension.
  EXPECT_EQ(TournamentDetailsTracksView::thumbnailName("Dune Hills 3"), "Thumb_Dune_Hills_3.PNG");
}

// Three pages cover the three states of a slot: raced in a running tournament shows the place,
// unraced shows the touch-to-race label in its stead, and a finished tournament shows the place
// whether or not the player raced.
TEST_F(Pages, ASlotShowsItsTrackAttemptsAndPlaceOnceRacedAndEveryPlaceOnceFinished) {
  // The player's row comes second, so the page has to find it by player id and not take the first
  // row. Only k1 has a ranking, which leaves slot 1 raced but without a place.
  const json ranks{{"k1", json::array({{{"player_id", "someone"}, {"track_position", 1}},
                                        {{"player_id", "player-1"}, {"track_position", 21}}})}};
  auto running = tracksPage(details(3600, 4, 1, ranks));
  EXPECT_EQ(running->labelTrack[0]->text(), running->tournamentDetails()->tracks()[0]->name());
  EXPECT_EQ(running->labelAttempt[0]->text(), "ATTEMPTS: 1/3");
  // A button holds a picture for each control state, so the three are asked for one by one. The
  // assertion stops the test before a missing picture is dereferenced, and the image's name comes
  // without the extension.
  for (unsigned state : {ControlStateNormal, ControlStateHighlighted, ControlStateDisabled}) {
    const auto thumbnail = running->buttonTrack[0]->imageForState(state);
    ASSERT_TRUE(thumbnail) << "the track's thumbnail is found under the name the page asks for";
    EXPECT_EQ(thumbnail->name(), "Thumb_Desert_1");
  }
  EXPECT_EQ(running->labelPosition[0]->text(), "21st");
  EXPECT_EQ(imageName(running->imagePosition[0]), "place_4");
  EXPECT_FALSE(running->imagePosition[0]->isHidden());
  EXPECT_TRUE(running->labelTouchToRace[0]->isHidden());
  // Raced, but without a row in the track's ranking: no place.
  EXPECT_EQ(running->labelPosition[1]->text(), "");
  EXPECT_EQ(imageName(running->imagePosition[1]), "");
  // The page title is the world's name in capitals. The cast to unsigned char is needed because
  // toupper is undefined for negative char values.
  std::string title = running->tournamentDetails()->tracks()[3]->worldName();
  for (auto& ch : title) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(running->labelTitle->text(), title);

  auto unraced = tracksPage(details(3600, 4, 0));
  EXPECT_TRUE(unraced->labelPosition[0]->isHidden());
  EXPECT_TRUE(unraced->imagePosition[0]->isHidden());
  EXPECT_FALSE(unraced->labelTouchToRace[0]->isHidden());

  // No attempt is published here, so it is the passed end alone that brings the place labels out.
  auto finished = tracksPage(details(-60, 4, 0, ranks));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(finished->labelPosition[static_cast<std::size_t>(i)]->isHidden()) << i;
  EXPECT_EQ(finished->labelPosition[0]->text(), "21st");

  // A member without progress on a track reads 0 of 0.
  auto strange = details(3600, 1, 0);
  // This second message has no members, so the 3 attempts allowed by the first one must not
  // survive it; otherwise the label would read 0/3.
  strange->updateWithDictionary(platform::Json(json{{"id", "t1"},
                                                    {"expires_at", FestDates::isoMessageWithDate(kNow + 60)},
                                                    {"course_info", {{"tracks", json::array({{{"id", "k1"}, {"world", 1}, {"level", 1}}})}}}}));
  EXPECT_EQ(tracksPage(strange)->labelAttempt[0]->text(), "ATTEMPTS: 0/0");
}

// With two tracks, slots 0 and 1 are filled and slots 2 and 3 are empty. The empty buttons must be
// disabled as well as hidden, and slot 1 is the boundary that has to stay visible.
TEST_F(Pages, ATournamentOfFewerTracksHidesTheEmptySlotsAndTheirButtonsDoNothing) {
  Presses presses;
  auto page = tracksPage(details(3600, 2, 0), &presses);
  for (std::size_t i = 2; i < 4; ++i) {
    EXPECT_TRUE(page->buttonTrack[i]->isHidden()) << i;
    EXPECT_FALSE(page->buttonTrack[i]->isEnabled()) << i;
    EXPECT_TRUE(page->labelTrack[i]->isHidden()) << i;
  }
  EXPECT_FALSE(page->buttonTrack[1]->isHidden());
}

// One press locks all four slots, so a second track cannot be chosen while the first is being
// handled. The lock stays until enableButtons is called, which falls to whoever received the
// press.
TEST_F(Pages, ATrackPressDisablesTheFourButtonsUntilTheyAreEnabledAgain) {
  Presses presses;
  auto page = tracksPage(details(3600, 4, 0), &presses);
  page->buttonTrack[2]->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_EQ(presses.tracks, std::vector<int>{2});
  for (const auto& b : page->buttonTrack) EXPECT_FALSE(b->isEnabled());
  page->enableButtons();
  for (const auto& b : page->buttonTrack) EXPECT_TRUE(b->isEnabled());
  page->buttonRefresh->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_EQ(presses.refreshes, 1);
}

TEST_F(Pages, TheCountdownTicksOnTheDeviceClockStaysStillDuringARaceAndStopsAtTheEnd) {
  // The limit itself belongs to the calm side: 119.5 seconds left is red, exactly 120 is still
  // black.
  EXPECT_EQ(TournamentDetailsTracksView::expiryColor(119.5), Color::rgba(1, 0, 0, 1));
  EXPECT_EQ(TournamentDetailsTracksView::expiryColor(120), Color::black());
  auto page = tracksPage(details(5, 4, 0));
  EXPECT_EQ(page->labelExpiresAt->text(), "5s");
  auto& threads = GameThreadManager::sharedGameThreadManager();
  // The race state sits in a shared manager, so this call has to be paired with isGoingBackToMenu
  // below, or later tests would run as if a race were still on.
  threads.isGoingToGame();
  seconds(2);
  EXPECT_EQ(page->labelExpiresAt->text(), "5s") << "no change while a race runs";
  threads.isGoingBackToMenu();
  // The label jumps from 5s to 2s because the time left comes from the clock and not from counting
  // ticks: the 2 seconds spent racing and this one are both taken off.
  seconds(1);
  EXPECT_EQ(page->labelExpiresAt->text(), "2s");
  // Six seconds have now passed for an end that was five away, so the time left is -1 and the
  // label must hold at 0s.
  seconds(3);
  EXPECT_EQ(page->labelExpiresAt->text(), "0s");
  EXPECT_FALSE(page->isCountingDown()) << "the timer goes once the end has passed";
}

// Eight labels on two pages could pulse and one does: slot 0 of the page set up first. The second
// page finds the class's flag already set and leaves its labels at full alpha.
TEST_F(Pages, OnlyTheFirstTouchToRaceLabelOfTheRunPulses) {
  auto first = tracksPage(details(3600, 4, 0));
  auto second = tracksPage(details(3600, 4, 0));
  EXPECT_TRUE(TournamentDetailsTracksView::pulseStarted());
  // A pulsing label's own alpha is already the animation's end.
  EXPECT_EQ(first->labelTouchToRace[0]->alpha(), 0);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(first->labelTouchToRace[i]->alpha(), 1) << i;
  for (const auto& label : second->labelTouchToRace) EXPECT_EQ(label->alpha(), 1);
}

TEST_F(Pages, ThePlayersProbabilityGivesTheChestsThePlaceAndTheCollectButton) {
  struct Case {
    float probability;
    double endedAgo;  // negative: still running
    int chests;
    const char* place;
    const char* youAreIn;
    bool collect;
  };
  // Chests are the whole tenths of the probability, so 0.35 gives 3. Having a place is judged
  // apart from that: 0.05 earns no chest yet still counts as placed and can collect, while 0.0005
  // is treated like 0. The third case differs from the second only in the end, which is still to
  // come.
  for (const Case& c : std::vector<Case>{{1.0f, 60, 10, "2nd PLACE", "YOU ARE IN", true},
                                         {0.35f, 60, 3, "2nd PLACE", "YOU ARE IN", true},
                                         {0.35f, -60, 3, "2nd PLACE", "YOU ARE IN", false},
                                         {0.0f, 60, 0, "HAVE NOT RACED", "YOU", false},
                                         {0.0005f, 60, 0, "HAVE NOT RACED", "YOU", false},
                                         {0.05f, 60, 0, "2nd PLACE", "YOU ARE IN", true}}) {
    SCOPED_TRACE(testing::Message() << c.probability << " ended " << c.endedAgo);
    // The sign is turned because details takes seconds until the end and positionPage seconds
    // since it. The player is second of three, hence the 2nd PLACE texts.
    auto page = positionPage(details(-c.endedAgo, 4, 1, json::object(), standings({1.0f, c.probability, 0.0f}, 2)),
                             c.endedAgo);
    EXPECT_EQ(page->numberOfChests(), c.chests);
    EXPECT_EQ(page->lblNumberOfChests->text(), std::to_string(c.chests) + " of 10");
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(imageName(page->chestAtSlot(k)), k < c.chests ? "prize_chest_blue" : "prize_chest_empty") << k;
    }
    EXPECT_EQ(page->lblCurrentPosition->text(), c.place);
    EXPECT_EQ(page->lblYouAreInText->text(), c.youAreIn);
    EXPECT_EQ(page->btnCollectPrize->isEnabled(), c.collect);
    EXPECT_EQ(page->btnCollectPrize->alpha(), c.collect ? 1.0 : 0.75);
    // The bar follows the probability itself and not the chest count: 0.35 fills 35 percent of the
    // reference width although only 3 of 10 chests are won. The tolerance allows for float
    // rounding.
    EXPECT_NEAR(page->imgProgressBar->frame().width(), page->imgProgressBarReference->frame().width() * c.probability,
                1e-3);
  }
  // Slots count chests in the order they are won, which is not the order of the outlets: slot 2,
  // the third chest of 0.35, is drawn by imgChest[7]. Code that cares about winning order has to
  // go through chestAtSlot.
  EXPECT_EQ(imageName(positionPage(details(-60, 4, 1, json::object(), standings({0.35f}, 1)), 60)->imgChest[7]),
            "prize_chest_blue")
      << "the third chest won is imgChest8";
}

// Places count from 1 and the list from 0, so place 2 of 3 gives index 1. Place 0 is held at the
// first entry and place 9 at the last. An empty list also gives 0, so a caller has to check the
// size before reading.
TEST_F(Pages, ThePlacesProbabilityIndexStaysInsideTheList) {
  using V = TournamentDetailsPositionView;
  EXPECT_EQ(V::probabilityIndex(0, 3), 0u);
  EXPECT_EQ(V::probabilityIndex(1, 3), 0u);
  EXPECT_EQ(V::probabilityIndex(2, 3), 1u);
  EXPECT_EQ(V::probabilityIndex(9, 3), 2u);
  EXPECT_EQ(V::probabilityIndex(4, 0), 0u);
}

TEST_F(Pages, EachPlacesMarkerStandsOverTheLastChestItEarns) {
  auto page = positionPage(details(-60, 4, 1, json::object(), standings({1.0f, 0.3f, 0.1f, 0.0f}, 1)), 60);
  View* markers = page->imgProgressBarReference->superview();
  std::vector<TournamentDetailsPositionIconView*> icons;
  // Markers are picked out by type because they share their parent with the bar. The plain
  // pointers are good only until the next redraw replaces the markers, so icons is not used after
  // the updateOutlets call below.
  for (const auto& sub : markers->subviews()) {
    if (auto* icon = dynamic_cast<TournamentDetailsPositionIconView*>(sub.get())) icons.push_back(icon);
  }
  ASSERT_EQ(icons.size(), 4u);
  const auto chestX = [&](int slot) {
    // A chest's frame is relative to its own parent, so its bounds are converted to the markers'
    // parent before the two x positions are compared.
    const auto& chest = page->chestAtSlot(slot);
    return chest->convertRectToView(chest->bounds(), markers).midX();
  };
  // Probabilities 1.0, 0.3 and 0.1 earn 10, 3 and 1 chests, so their last chests are in slots 9, 2
  // and 0. The fourth place earns none, and its marker is held at slot 0 instead of going to -1.
  const int slots[] = {9, 2, 0, 0};
  const char* texts[] = {"1st", "2nd", "3rd", "4th"};
  for (std::size_t i = 0; i < icons.size(); ++i) {
    EXPECT_DOUBLE_EQ(icons[i]->center().x, chestX(slots[i])) << i;
    EXPECT_DOUBLE_EQ(icons[i]->center().y, page->imgProgressBarReference->frame().midY()) << i;
    EXPECT_EQ(icons[i]->lblPosition->text(), texts[i]);
  }
  EXPECT_EQ(imageName(icons[3]->imgPosition), "prize_bar_4th");
  // A redraw replaces the markers rather than adding to them.
  page->updateOutlets();
  int count = 0;
  for (const auto& sub : markers->subviews()) count += dynamic_cast<TournamentDetailsPositionIconView*>(sub.get()) != nullptr;
  EXPECT_EQ(count, 4);
  // The icon's helpers take an index from 0, unlike placeText, which takes the place itself: 21
  // gives 22nd here and 21st there. The badge is capped at the fourth here too.
  EXPECT_EQ(TournamentDetailsPositionIconView::text(21), "22nd");
  EXPECT_EQ(TournamentDetailsPositionIconView::badgeName(21), "prize_bar_4th.png");
}

TEST_F(Pages, BeforeAnyDetailsThePageShowsNothingWonAndCannotCollect) {
  // The tournament has ended according to the description, so the disabled button comes from the
  // missing details and not from the date. The page must read the same as for a player with
  // probability 0, with no markers on the bar.
  auto page = positionPage(nullptr, 60);
  EXPECT_EQ(page->numberOfChests(), 0);
  EXPECT_EQ(page->lblNumberOfChests->text(), "0 of 10");
  EXPECT_EQ(page->lblCurrentPosition->text(), "HAVE NOT RACED");
  EXPECT_EQ(page->lblYouAreInText->text(), "YOU");
  EXPECT_EQ(page->imgProgressBar->frame().width(), 0);
  EXPECT_FALSE(page->btnCollectPrize->isEnabled());
  for (const auto& sub : page->imgProgressBarReference->superview()->subviews()) {
    EXPECT_FALSE(dynamic_cast<TournamentDetailsPositionIconView*>(sub.get()));
  }
}

}  // namespace
}  // namespace velkor::test
