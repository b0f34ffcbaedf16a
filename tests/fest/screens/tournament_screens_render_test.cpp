// The tournament screens drawn offscreen at phone and tablet size: list cards of each state, the
// join popup plain and with a special prize, the bike choice with free and in-use bikes, both
// ranking tables, the tournament details' two pages (running and finished) and the chest choice
// closed and opened. VELKOR_UI_SNAPSHOT=DIR keeps the frames.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "fest/hub/TournamentCardImageCache.hpp"
#include "fest/FestBike.hpp"
#include "fest/screens/BikeSelectionViewController.hpp"
#include "fest/screens/ChestChoiceViewController.hpp"
#include "fest/screens/JoinTournamentPopupViewController.hpp"
#include "common/ScreenSize.hpp"
#include "fest/FestDates.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/screens/RankingTables.hpp"
#include "fest/screens/TournamentDetailsPositionView.hpp"
#include "fest/screens/TournamentDetailsViewController.hpp"
#include "fest/screens/TournamentDescriptionView.hpp"
#include "fest/screens/TournamentTrackPopupViewController.hpp"
#include "fest/screens/UncompleteFestBikeViewController.hpp"
#include "fest/FestClient.hpp"
#include "fest/TrackAttempt.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "support/NoNetworkTime.hpp"
#include "support/ScreenRender.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Checks what the screens look like by drawing them into pictures and probing the colour of chosen
// points, not by comparing with stored images. Each test walks kDevices, builds a fresh Render,
// puts a screen on its root view, draws it with frame, hands the picture to keep, and then reads
// points through at or centre. The colour predicates below turn those points into loose yes or no
// answers, so small changes of shade don't fail a test. Ends and expiry dates are offsets from
// kNow, the same value Render passes to its base, so "3600 left" means the same on each run.
constexpr double kNow = 800000000.0;

// One window with its own clock, network clock and resources factory, built anew for each device
// or variant. It publishes its network clock as the shared one, so two Renders must not be alive
// together: the first to go would clear the pointer the other relies on.
struct Render : ScreenRender {
  // Built from the base class's clock, which exists by now because bases are constructed before
  // members.
  NetworkClock network{clock, std::make_unique<NoNetworkTime>()};
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  std::shared_ptr<FestResourcesFactory> factory;

  explicit Render(const Screen& s) : ScreenRender(s, kNow) {
    // The shared pointer refers to a member of this object and is set before the factory and the
    // screens are made, so they can already find a clock.
    NetworkClock::setShared(&network);
    registerFestScreens();
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kScreensCatalogue).value(), nullptr, nullptr);
    app.keyWindow().setRootViewController(root);
    // About 26 on a scale of 255 in all three channels. That counts as greyish, so an
    // EXPECT_FALSE(greyish) also fails where only this bare ground shows.
    root->view().setBackgroundColor(Color::rgba(0.1f, 0.1f, 0.1f));
  }
  // Lets go of the root controller while the shared clock is still in place, then clears the
  // shared pointer before the member it refers to is destroyed.
  ~Render() {
    app.keyWindow().setRootViewController(nullptr);
    NetworkClock::setShared(nullptr);
  }
};

// Channels run red, green, blue from 0 to 255. Blue has to beat red by more than 30 as well as
// pass 70: (40, 60, 80) counts, while (60, 60, 80) is too close to grey and the chest screen's
// ground (18, 8, 42) is too dark.
bool blueish(Rgb p) { return p[2] > 70 && p[2] > p[0] + 30; }
// Grey means red lies within 11 of both blue and green. The floor on red keeps black and nearly
// black points from passing as grey.
bool greyish(Rgb p) { return std::abs(p[0] - p[2]) < 12 && std::abs(p[0] - p[1]) < 12 && p[0] > 20; }
// The cap on blue separates gold from white: (255, 200, 60) passes, (255, 255, 255) doesn't.
bool goldish(Rgb p) { return p[0] > 170 && p[1] > 120 && p[2] < 120; }

// Builds a card in one state. Eligibility and the end time travel on the description, while the
// joined, has-bike and in-use flags go straight into the setup, so a caller must pass a
// combination that makes sense together. The setup keeps a raw pointer to r's factory, which means
// r has to outlive the use of the card.
std::shared_ptr<TournamentDescriptionView> card(Render& r, const std::shared_ptr<TournamentCardImageCache>& cache,
                                                bool joined, bool eligible, bool hasBike, bool inUse, double left) {
  auto t = std::make_shared<TournamentDescription>();
  t->playerEligible = eligible;
  t->expiresAt = kNow + left;
  t->requirement = std::make_shared<RequirementCategory>(2);
  TournamentCard::Setup s;
  s.position = 1;
  s.stars = 3;
  // Taken from the description so that the card's countdown and the tournament's end can't
  // disagree.
  s.timeToFinish = t->expiresAt;
  s.requirement = t->requirement;
  s.userJoined = joined;
  s.userHasBike = hasBike;
  s.bikeInUse = inUse;
  s.description = t;
  s.staminaCost = 3;
  s.resourcesFactory = r.factory.get();
  s.imageCache = cache;
  auto v = std::dynamic_pointer_cast<TournamentDescriptionView>(InterfaceLoader::loadSelfOwned(TournamentCard::kInterfaceName));
  v->setup(s);
  return v;
}

TEST(TournamentScreensRender, CardsOfEachState) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    auto cache = std::make_shared<TournamentCardImageCache>();
    std::vector<std::shared_ptr<TournamentDescriptionView>> cards = {
        card(r, cache, true, true, true, false, 3600),    // racing, with the balloon
        card(r, cache, false, false, true, false, 600),   // joinable
        card(r, cache, false, false, true, true, 600),    // bike in use
        card(r, cache, false, false, false, false, 600),  // requirement not met
    };
    // The 50 leaves room for five gaps of 10 around four cards. With cards 200 wide on a screen
    // 568 wide the scale is 568 / 850, about 0.67.
    const double scale = r.screen.bounds().width() / (cards.size() * cards[0]->frame().width() + 50);
    for (std::size_t k = 0; k < cards.size(); ++k) {
      cards[k]->setTransform(AffineTransform::scale(scale, scale));
      // Read after the transform is set, because the spacing below needs the width as drawn. For a
      // drawn width of 130 the centres fall at 75 and 215, which puts the second card's left edge
      // at 150, 10 past the first one's right edge at 140.
      const Rect f = cards[k]->frame();
      cards[k]->setCenter({10 + f.width() / 2 + static_cast<double>(k) * (f.width() + 10), 10 + f.height() / 2});
      r.root->view().addSubview(cards[k]);
    }
    const auto img = r.frame(0.2);
    keep(img, std::string("tournament_cards_") + d.name + ".png");
    for (std::size_t k = 0; k < cards.size(); ++k) {
      SCOPED_TRACE(k);
      // The point is given in the card's own coordinates as a share of its bounds, so it hits the
      // same part of the artwork whatever the scale.
      const Rgb ground = r.at(img, *cards[k], {cards[k]->bounds().width() * 0.1, cards[k]->bounds().height() * 0.45});
      // Only the last card has neither eligibility nor a bike. The card whose bike is in use still
      // has to keep the blue ground.
      if (k == 3) {
        EXPECT_TRUE(greyish(ground)) << ground[0] << "," << ground[1] << "," << ground[2];
      } else {
        EXPECT_TRUE(blueish(ground)) << ground[0] << "," << ground[1] << "," << ground[2];
      }
    }
    // Card 0 is the joined one and its position is 1, hence the gold colour expected of its
    // balloon.
    const auto& balloon = *cards[0]->positionView;
    EXPECT_TRUE(goldish(r.at(img, balloon, {balloon.bounds().width() * 0.3, balloon.bounds().height() * 0.15})))
        << "the first place's balloon";
    // Both cards are set up with three stars, so the second star is a lit one on either. The pair
    // of checks therefore shows the effect of the disabled state and not of the star count.
    EXPECT_FALSE(greyish(r.centre(img, *cards[1]->stars[1])));
    EXPECT_TRUE(greyish(r.centre(img, *cards[3]->stars[1]))) << "the disabled card's grey stars";
  }
}

TEST(TournamentScreensRender, TheJoinPopupPlainAndSpecial) {
  for (const Device& d : kDevices) {
    for (bool special : {false, true}) {
      SCOPED_TRACE(std::string(d.name) + (special ? " special" : " plain"));
      Render r(d.screen);
      JoinPopupValues v;
      v.requirement = std::make_shared<RequirementBike>("3_A_S");
      v.expireDate = kNow + 5000;
      v.worldName = "Dunes";
      v.staminaCost = 3;
      v.factory = r.factory.get();
      // The two kinds of prize fill different fields: a special one brings a name, a picture and
      // its own end date, a plain one only a category. The fields of the other kind stay at their
      // defaults.
      if (special) {
        v.prizeName = "Comet (bike or part)";
        v.prizeImage = "3_A_S_bike";
        v.specialEndDate = kNow + 9000;
      } else {
        v.prizeCategory = 4;
      }
      auto popup = std::make_shared<JoinTournamentPopupViewController>(v);
      r.root->presentViewController(popup, false);
      const auto img = r.frame(0.2);
      keep(img, std::string("join_popup_") + (special ? "special_" : "plain_") + d.name + ".png");
      if (special) {
        EXPECT_FALSE(greyish(r.centre(img, *popup->imgBanner))) << "the banner";
        EXPECT_FALSE(popup->lblSpecialEndDate->isHidden());
      } else {
        for (int k = 0; k < 5; ++k) {
          const Rgb p = r.centre(img, *popup->stars[static_cast<std::size_t>(k)]);
          // Comparing two booleans checks both directions at once. For category 4 the stars 0 to 3
          // must be bright, with green above 140, and star 4 must not be.
          EXPECT_EQ(p[1] > 140, k < 4) << k;
        }
      }
    }
  }
}

TEST(TournamentScreensRender, TheBikeChoiceWithFreeAndBusyBikes) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    // The busy bike "b" is placed in the middle on purpose for the checks below: its card is
    // expected last, behind the two free bikes, so the player's own order must not survive
    // unchanged.
    r.factory->setPlayer(FestPlayer::festPlayerFromDictionary(
        playerWithBikes({{"a", "3_A_S", 0}, {"b", "4_R_G_S", 0}, {"c", "2_I", 0}})));
    BikeSelectionValues v;
    v.resources = r.factory.get();
    // The two selectors split the bikes without overlap: "a" and "c" are available, "b" is in use.
    // A bike matching neither would be a third case this test doesn't cover.
    v.availableBikeSelector = [](const FestBike& b) { return b.uid() != "b"; };
    v.bikeInUseSelector = [](const FestBike& b) { return b.uid() == "b"; };
    // Only the bike in use has a time at which it comes free, here 2 hours and 5 minutes after
    // kNow. The others answer nullopt and not a zero date.
    v.bikeTimeToFinishMap = [](const FestBike& b) -> std::optional<double> {
      if (b.uid() == "b") return kNow + 7500;
      return std::nullopt;
    };
    auto screen = std::dynamic_pointer_cast<BikeSelectionViewController>(FestTournamentScreens().makeBikeSelection(v));
    r.root->presentViewController(screen->viewController(), false);
    const auto img = r.frame(0.2);
    keep(img, std::string("bike_choice_") + d.name + ".png");
    // An assertion and not an expectation, since the lines below index up to card 2.
    ASSERT_EQ(screen->cards().size(), 3u);
    EXPECT_FALSE(screen->cards()[0]->button->isHidden());
    EXPECT_FALSE(screen->cards()[2]->labelUnavailable->isHidden());
    for (const auto& c : screen->cards()) {
      // Four points in from the left edge, to land on the card's own ground and not on its
      // content.
      const Rgb ground = r.at(img, c->view(), {4, c->view().bounds().height() * 0.4});
      EXPECT_GT(ground[0], 150) << "the card's light ground";
    }
  }
}

TEST(TournamentScreensRender, BothRankingTables) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    std::vector<TournamentStanding> standings;
    for (int i = 1; i <= 5; ++i) {
      TournamentStanding s;
      s.playerId = "p" + std::to_string(i);
      s.playerName = "Player " + std::to_string(i);
      s.position = i;
      s.points = 100 - i * 10;
      s.rewardEligible = true;
      // One row without XP among rows that have it, so the table draws both forms. The track table
      // gets its odd row from i == 5, a player who never raced.
      s.xp = i == 2 ? 0 : 20;
      standings.push_back(s);
    }
    std::vector<TrackRank> ranks;
    for (std::uint32_t i = 1; i <= 5; ++i) {
      TrackRank t;
      t.playerId = "p" + std::to_string(i);
      t.playerName = "Player " + std::to_string(i);
      t.trackPosition = i;
      t.trackPoints = 10;
      t.bestElapsedTime = 30 + i;
      t.hasEverRaced = i != 5;
      ranks.push_back(t);
    }
    const Rect b = r.screen.bounds();
    // Two columns with a margin of 5 at each side. On a screen 568 wide the left one spans 5 to
    // 279 and the right one 289 to 563.
    auto left = View::make(Rect(5, 5, b.width() / 2 - 10, b.height() - 10));
    auto right = View::make(Rect(b.width() / 2 + 5, 5, b.width() / 2 - 10, b.height() - 10));
    r.root->view().addSubview(left);
    r.root->view().addSubview(right);
    auto standingsTable = std::make_shared<RankingTableViewController>(standings, "p3", true);
    auto trackTable = std::make_shared<TrackRankingViewController>(ranks, "p3");
    r.root->addChildViewController(standingsTable);
    r.root->addChildViewController(trackTable);
    left->addSubview(standingsTable->viewPointer());
    right->addSubview(trackTable->viewPointer());
    // The tables are embedded as children and not presented, so the test calls viewDidAppear
    // itself. The reload follows once both views hang in their columns, and the first row can then
    // be asked for after the frame is drawn.
    standingsTable->viewDidAppear(false);
    trackTable->viewDidAppear(false);
    standingsTable->tableView().reloadData();
    trackTable->tableView().reloadData();
    const auto img = r.frame(0.2);
    keep(img, std::string("ranking_tables_") + d.name + ".png");
    for (auto* table : {&standingsTable->tableView(), &trackTable->tableView()}) {
      // A null cell, whether the row isn't there or is of another class, stops the test here
      // before the outlets are read.
      auto first = std::dynamic_pointer_cast<RankingCellBase>(table->cellForRow({0, 0}));
      ASSERT_TRUE(first);
      const auto& medal = *first->imagePosition;
      EXPECT_TRUE(goldish(r.at(img, medal, {medal.bounds().width() * 0.22, medal.bounds().height() * 0.6})))
          << "the gold medal";
      const auto& points = *first->labelPoints;
      // Passing nullptr converts both right edges into the same outer coordinates, which makes
      // them comparable although label and table are nested differently. The 0.5 allows for
      // rounding: with the table ending at 279, the label may end at 279.5 at most.
      EXPECT_LE(points.convertPointToView({points.bounds().width(), 0}, nullptr).x,
                table->convertPointToView({table->bounds().width(), 0}, nullptr).x + 0.5)
          << "the points inside the row";
    }
  }
}

// Four tracks; the player ("player-1") raced the first two and stands second of three.
std::shared_ptr<TournamentDetails> detailsEnding(double in) {
  using json = nlohmann::json;
  // The course and the player's progress are joined by track id, so both are filled in the same
  // loop. With i <= 2 the tracks "k1" and "k2" have one of three qualifying attempts published,
  // "k3" and "k4" none.
  json course = json::array(), progress = json::array();
  for (int i = 1; i <= 4; ++i) {
    course.push_back({{"id", "k" + std::to_string(i)}, {"type", "qualifying"}, {"world", 1}, {"level", i}});
    progress.push_back({{"track_id", "k" + std::to_string(i)}, {"max_qualifying_attempts", 3},
                        {"published_qualifying_attempts", i <= 2 ? 1 : 0}});
  }
  json members = json::array({{{"player_id", "player-1"}, {"player_name", "Rider"}, {"qualifying_progress", progress}},
                              {{"player_id", "a"}, {"player_name", "Alma"}},
                              {{"player_id", "b"}, {"player_name", "Bruno"}}});
  json standings = json::array({{{"player_id", "a"}, {"position", 1}, {"points", 7}, {"reward_probability", 1.0}, {"fame_points", 60}},
                                {{"player_id", "player-1"}, {"position", 2}, {"points", 5}, {"reward_probability", 0.35}, {"fame_points", 40}},
                                {{"player_id", "b"}, {"position", 3}, {"points", 2}, {"reward_probability", 0.1}, {"fame_points", 10}}});
  // The outer braces hold pairs that start with a string, which nlohmann reads as an object keyed
  // by track. json::array keeps each track's ranking a list, also for "k1" with its single entry.
  // The player leads "k1" and comes second on "k2"; the unraced tracks have no entry.
  json ranks{{"k1", json::array({{{"player_id", "player-1"}, {"track_position", 1}, {"best_elapsed_time", 14.5}}})},
             {"k2", json::array({{{"player_id", "a"}, {"track_position", 1}}, {{"player_id", "player-1"}, {"track_position", 2}}})}};
  return TournamentDetails::tournamentDetailsWithDictionary(platform::Json(json{
      {"id", "t1"}, {"expires_at", FestDates::isoMessageWithDate(kNow + in)}, {"course_info", {{"tracks", course}}},
      {"members", members}, {"standings", standings}, {"track_rankings", ranks}}));
}

TEST(TournamentScreensRender, TheDetailsTracksAndPrizePagesRunningAndFinished) {
  for (const Device& d : kDevices) {
    for (bool finished : {false, true}) {
      SCOPED_TRACE(std::string(d.name) + (finished ? " finished" : " running"));
      Render r(d.screen);
      // The pages are spread over two widths of the game's screen.
      ScreenSize::set(static_cast<float>(r.screen.bounds().width()), static_cast<float>(r.screen.bounds().height()));
      r.factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithBikes({{"b1", "3_A_S", 0}})));
      auto description = std::make_shared<TournamentDescription>();
      // The same offset goes into detailsEnding further down, so the description and the details
      // agree on whether the tournament is over: it ended a minute ago or runs for two more hours.
      description->expiresAt = kNow + (finished ? -60 : 7200);
      TournamentDetailsValues v;
      v.resourcesFactory = r.factory.get();
      v.tournamentDescription = description;
      auto screen = std::make_shared<TournamentDetailsViewController>(v);
      View& view = screen->view();
      // The screen is added as a plain subview and not presented, so it has to be given its size
      // by hand.
      view.setFrame(r.screen.bounds());
      r.root->view().addSubview(screen->viewPointer());
      const auto details = detailsEnding(finished ? -60 : 7200);
      auto* tracks = screen->tracksView();
      auto* position = screen->positionView();
      ASSERT_TRUE(tracks && position);
      // Each page gets its data directly, with no download involved. updateOutlets comes after the
      // setup because it fills the widgets from what the setup handed over.
      tracks->setupWithResourcesFactory(r.factory.get(), details, nullptr);
      tracks->updateOutlets();
      position->setupWithTournamentDetails(details, description, r.factory.get(), nullptr, nullptr, nullptr, nullptr);
      position->updateOutlets();
      const auto left = r.frame(0.2);
      keep(left, std::string("details_tracks_") + (finished ? "finished_" : "running_") + d.name + ".png");
      EXPECT_TRUE(blueish(r.at(left, *tracks->buttonRefresh, {tracks->buttonRefresh->bounds().width() * 0.3,
                                                             tracks->buttonRefresh->bounds().height() * 0.5})))
          << "the refresh button";
      // The track rankings put the player first on "k1", which is why track 0 shows a position
      // and, further down, a gold badge.
      EXPECT_FALSE(tracks->labelPosition[0]->isHidden());
      // The first track's thumbnail: the desert's sky over its ground.
      const View& thumbnail = *tracks->buttonTrack[0];
      const double tw = thumbnail.bounds().width(), th = thumbnail.bounds().height();
      // Both points lie on the thumbnail's middle line, one near the top and one near the bottom,
      // so an evenly filled or upside-down picture can't meet both colour checks.
      const Rgb sky = r.at(left, thumbnail, {tw * 0.5, th * 0.15}), ground = r.at(left, thumbnail, {tw * 0.5, th * 0.9});
      EXPECT_TRUE(sky[2] > 180 && sky[2] > sky[0] + 40) << "the thumbnail's sky " << sky[0] << "," << sky[1] << "," << sky[2];
      EXPECT_TRUE(ground[0] > ground[2] + 40) << "the thumbnail's ground " << ground[0] << "," << ground[1] << "," << ground[2];
      EXPECT_TRUE(goldish(r.at(left, *tracks->imagePosition[0], {tracks->imagePosition[0]->bounds().width() * 0.5,
                                                                 tracks->imagePosition[0]->bounds().height() * 0.3})))
          << "the first place's badge";

      // The prize page lies one screen width to the right, so the points below must be read from
      // the new picture; in the earlier one the chests weren't on the screen.
      screen->scrollRight();
      const auto right = r.frame(0.2);
      keep(right, std::string("details_prizes_") + (finished ? "finished_" : "running_") + d.name + ".png");
      // Slots count from 0, so slot 2 is the third chest. Checking slots 2 and 3 together pins the
      // border between won and not won from both sides.
      const auto body = [&](int slot) {
        const auto& chest = position->chestAtSlot(slot);
        return r.at(right, *chest, {chest->bounds().width() * 0.36, chest->bounds().height() * 0.8});
      };
      EXPECT_TRUE(blueish(body(2))) << "the third chest is won";
      EXPECT_FALSE(blueish(body(3))) << "the fourth is not";
      const auto& bar = *position->imgProgressBar;
      EXPECT_TRUE(blueish(r.at(right, bar, {bar.bounds().width() * 0.5, bar.bounds().height() * 0.5}))) << "the filled bar";
      // The prize can be collected only once the tournament is over, so the button's state must
      // equal the loop variable in both passes.
      EXPECT_EQ(position->btnCollectPrize->isEnabled(), finished);
      // ScreenSize is global and outlives this Render. Leaving the device's size in it would
      // change the layout in whatever runs next.
      ScreenSize::set(568, 320);
    }
  }
}

TEST(TournamentScreensRender, TheChestChoiceClosedAndOpened) {
  // The screen's own ground, #12082a.
  const auto ground = [](Rgb p) { return std::abs(p[0] - 18) < 14 && std::abs(p[1] - 8) < 14 && std::abs(p[2] - 42) < 14; };
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    auto choice = std::make_shared<ChestChoiceViewController>(
        r.factory.get(), nullptr, FestBike::initWithId("won", "3_A_S", 0), nullptr, 4,
        FestBike::initWithId(std::nullopt, "3_A_S", 0), std::vector<float>{1.0f}, 1, nullptr, nullptr, 0, false);
    r.root->presentViewController(choice, false);
    const auto closed = r.frame(0.2);
    keep(closed, std::string("chest_choice_closed_") + d.name + ".png");
    // The checks work by absence: a point that differs from the ground has something drawn on it.
    // Render's own backdrop doesn't pass for this ground either, as its green of about 26 is some
    // 18 away from 8.
    for (const auto& chest : choice->buttonsChest) EXPECT_FALSE(ground(r.centre(closed, *chest))) << chest->tag();
    EXPECT_TRUE(ground(r.centre(closed, *choice->btnOverall))) << "no overall button before the opening";

    // Index 4 stands for the player's pick. Its chest and prize are hidden by hand and the same
    // index goes to showChests, so the spot must show bare ground afterwards while other chests
    // reveal their prizes.
    choice->buttonsChest[4]->setHidden(true);
    choice->dreamPrizes[4]->setHidden(true);
    choice->showChests(4);
    const auto opened = r.frame(1.5);
    keep(opened, std::string("chest_choice_opened_") + d.name + ".png");
    EXPECT_TRUE(ground(r.centre(opened, *choice->buttonsChest[4]))) << "the player's chest is gone";
    int shown = 0;
    for (const auto& prize : choice->dreamPrizes) {
      // Slots without a picture are skipped, so the count after the loop is what proves that
      // prizes appeared at all.
      if (!prize->image()) continue;
      ++shown;
      EXPECT_FALSE(ground(r.centre(opened, *prize))) << prize->tag();
    }
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(ground(r.centre(opened, *choice->btnOverall)));
    r.root->dismissViewController(false);
    // A dismissal takes effect with a following frame, so one more is drawn before the controller
    // and the window go away.
    r.frame(0.1);
  }
}

TEST(TournamentScreensRender, TheTrackPopupShowsTheTracksThumbnail) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    r.factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithBikes({{"b1", "3_A_S", 0}})));
    // A client without a connection behind it. Its player id matches the member in detailsEnding,
    // and it is declared before the popup so that it outlives the attempt object that holds its
    // address.
    FestClient offline{nullptr, "player-1"};
    const auto details = detailsEnding(7200);
    // Arctic 1: the loops over the snow.
    auto track = std::make_shared<FestTrack>(2, 1, "k1", "qualifying");
    TrackPopupValues v;
    v.resourcesFactory = r.factory.get();
    v.track = track;
    // The track shares the id "k1" with the details but names world 2, where the details say world
    // 1. The arctic sky expected below therefore shows that the thumbnail follows the track handed
    // to the popup.
    v.attemptsManager = std::make_shared<TrackAttempt>(&offline, details, r.factory->player(), track, nullptr, r.factory.get());
    auto popup = std::make_shared<TournamentTrackPopupViewController>(std::move(v));
    popup->showOnTopOfController(*r.root, [] {}, [] {}, [] {}, nullptr);
    const auto img = r.frame(0.8);
    keep(img, std::string("track_popup_") + d.name + ".png");
    ASSERT_TRUE(popup->imageThumb && popup->imageThumb->image());
    const View& thumbnail = *popup->imageThumb;
    const Rgb sky = r.at(img, thumbnail, {thumbnail.bounds().width() * 0.5, thumbnail.bounds().height() * 0.12});
    EXPECT_TRUE(sky[2] > 200 && sky[2] > sky[0] + 40) << "the arctic sky " << sky[0] << "," << sky[1] << "," << sky[2];
    // Closing and drawing once more lets the root release the popup while the client and the
    // factory still exist.
    popup->close();
    r.frame(0.1);
  }
}

TEST(TournamentScreensRender, TheBikeFromPartsShowsEachPartsPicture) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    UncompleteBikeValues v;
    v.bikeType = "3_A_S";
    v.bikeName = "Comet";
    v.category = 3;
    v.parts = {{"front", 1}, {"back", 0}, {"helmet", 2}, {"suit", 1}};
    v.factory = r.factory.get();
    auto screen = std::make_shared<UncompleteFestBikeViewController>(std::move(v));
    screen->view().setFrame(r.screen.bounds());
    r.root->view().addSubview(screen->viewPointer());
    const auto img = r.frame(0.2);
    keep(img, std::string("bike_from_parts_") + d.name + ".png");
    ASSERT_EQ(screen->cards().size(), 4u);
    // The helmet's shell shows in the bike's gold somewhere in its card's picture.
    const View& helmet = *screen->cards()[2]->imagePart;
    int gold = 0;
    // Samples a grid of 7 by 7 inner points, from 1/8 to 7/8 of each side, and adds 1 for each
    // gold one. Four hits out of 49 are enough, which leaves the helmet's exact place and shape
    // free.
    for (int i = 1; i < 8; ++i) {
      for (int j = 1; j < 8; ++j) {
        gold += goldish(r.at(img, helmet, {helmet.bounds().width() * i / 8, helmet.bounds().height() * j / 8}));
      }
    }
    EXPECT_GE(gold, 4) << "the helmet's picture";
    // The root view outlives the local screen, so the view is taken out before its controller is
    // destroyed.
    screen->view().removeFromSuperview();
  }
}

}  // namespace
}  // namespace velkor::test
