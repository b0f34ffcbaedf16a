// The bike choice against the local tournaments server: the fresh player it downloads, free
// bikes first and bikes in use after them with the time they are free again, the row's margins,
// the level and ability texts, and a pick handed to the canvas.
#include <gtest/gtest.h>

#include <set>

#include "../../platform/ui/UITestSupport.hpp"
#include "../FestServerTest.hpp"
#include "TournamentScreensFixture.hpp"
#include "fest/FestBike.hpp"
#include "fest/screens/BikeSelectionViewController.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Stands in for the canvas behind the row and records what the screen tells it. A bike without a
// uid would be kept as an empty string, so a wrong pick still shows up in the list.
struct Picks : BikeSelectionProtocol {
  std::vector<std::string> picked;
  int removals = 0;
  void bikeSelected(const std::shared_ptr<FestBike>& bike) override { picked.push_back(bike->uid().value_or("")); }
  void removePopup() override { ++removals; }
};

class BikeSelection : public FestServerTest {
 protected:
  // The player must exist on the server before the client is made, because the client is built
  // with that player's id.
  BikeSelection() : FestServerTest(true) {
    registerFestScreens();
    playerId = createPlayer();
    client = std::make_unique<FestClient>(httpClient(), playerId, executor());
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kScreensCatalogue).value(), nullptr,
                                                     nullptr);
    // What the factory held before: one bike, replaced by the download.
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithBikes({{"old", "2_I", 0}})));
  }
  // The client goes first: this body runs before the base fixture, which supplies its HTTP client
  // and executor, is torn down.
  ~BikeSelection() override { client.reset(); }

  /// The server answers the next player download with a player holding `bikes`.
  void serve(const platform::Json& player) {
    // Only the next player download gets this answer, so call it before open(), which starts the
    // download, and again before a second open().
    server->answerNext("player", {{TournamentsServer::Answer::Body, 200, nlohmann::json{{"player", player.raw()}}.dump()}});
  }

  /// The choice for a tournament that takes every bike, with `inUse` entered elsewhere until
  /// `freeAt`; built in a row `rowWidth` wide.
  std::shared_ptr<BikeSelectionViewController> open(std::set<std::string> inUse, double freeAt, double rowWidth = 600,
                                                    std::function<bool(const FestBike&)> suitable = nullptr) {
    if (!suitable) suitable = [](const FestBike&) { return true; };
    BikeSelectionValues v;
    v.client = client.get();
    v.resources = factory.get();
    v.delegate = &picks;
    // The two selectors split the suitable bikes: a bike whose uid is in `inUse` passes only the
    // second, the others only the first, and an unsuitable bike passes neither. They capture by
    // value because the screen still calls them after open() has returned.
    v.availableBikeSelector = [=](const FestBike& b) { return suitable(b) && !inUse.count(b.uid().value_or("")); };
    v.bikeInUseSelector = [=](const FestBike& b) { return suitable(b) && inUse.count(b.uid().value_or("")) > 0; };
    // An absolute time on the clock, not a duration: kNow + 7500 is shown as 2h 5m. A free bike
    // has no such time.
    v.bikeTimeToFinishMap = [=](const FestBike& b) -> std::optional<double> {
      if (inUse.count(b.uid().value_or(""))) return freeAt;
      return std::nullopt;
    };
    auto screen = std::dynamic_pointer_cast<BikeSelectionViewController>(
        FestTournamentScreens([this] { ++sounds; }).makeBikeSelection(std::move(v)));
    // The view is loaded first so that `scroll` exists, and the row gets its size before the wait,
    // since the cards are laid out in it when the download ends.
    screen->loadViewIfNeeded();
    screen->scroll->setFrame(Rect(0, 0, rowWidth, 200));
    // A hidden indicator marks the end of the download, whether it succeeded or failed, so the
    // failure test can use the same wait.
    EXPECT_TRUE(loop.runUntil([&] { return screen->activityIndicator->isHidden(); }, 30));
    return screen;
  }

  UITest ui;
  // The screen holds this by plain pointer. As a fixture member it outlives the screens, which are
  // locals of the tests.
  Picks picks;
  int sounds = 0;
};

TEST_F(BikeSelection, FreeBikesComeFirstThenBikesInUseInTheCataloguesOrder) {
  // The slots are deliberately out of order, so the expected row can only come from sorting.
  // Sorted by category alone, Gale would lead; being in use puts it behind Arrow.
  serve(playerWithBikes({{"arrow", "2_I", 0}, {"comet-1", "3_A_S", 50}, {"gale", "4_R_G_S", 0},
                         {"comet-2", "3_A_S", 150}, {"blaze", "3_R_G", 600}}));
  auto screen = open({"gale", "comet-2"}, kNow + 7500);
  std::vector<std::string> order;
  for (const auto& b : screen->cardBikes()) order.push_back(*b->uid());
  // Category first (Gale 4 stars), then rarity (Comet over Blaze), level within a type.
  EXPECT_EQ(order, (std::vector<std::string>{"comet-1", "blaze", "arrow", "gale", "comet-2"}));
  EXPECT_TRUE(screen->labelNoBikes->isHidden());
  EXPECT_EQ(factory->player()->bikes.size(), 5u) << "the downloaded player replaced the one held before";

  const auto& cards = screen->cards();
  ASSERT_EQ(cards.size(), 5u);
  for (std::size_t k = 0; k < cards.size(); ++k) {
    SCOPED_TRACE(k);
    const bool free = k < 3;
    EXPECT_EQ(cards[k]->button->isHidden(), !free);
    EXPECT_EQ(cards[k]->labelUnavailable->isHidden(), free);
  }
  EXPECT_EQ(cards[3]->labelUnavailable->text(), "ALREADY IN USE\nAVAILABLE IN 2h 5m ");
  // Comet's thresholds are 100 and 300, so 50 XP is level 1 and 150 XP level 2. Blaze's last
  // threshold is 500, so its 600 XP reads MAX.
  EXPECT_EQ(cards[0]->levelLabel->text(), "Lv. 1");
  EXPECT_EQ(cards[1]->levelLabel->text(), "Lv. MAX");
  EXPECT_EQ(cards[4]->levelLabel->text(), "Lv. 2") << "Comet at 150 XP";

  // Three stars for Comet, with its two abilities centred; Gale's five powers fill four slots.
  int stars = 0;
  for (const auto& s : cards[0]->stars) stars += s->isHidden() ? 0 : 1;
  EXPECT_EQ(stars, 3);
  EXPECT_FALSE(cards[0]->abilities[1]->isHidden());
  EXPECT_TRUE(cards[0]->abilities[2]->isHidden());
  ASSERT_TRUE(cards[0]->abilities[0]->image());
  EXPECT_EQ(cards[0]->abilities[0]->image()->name(), "ability_turbo");
  // The middle of the visible pair, from the first icon's left edge to the second's right edge,
  // must be the middle of the card. Hidden slots take no room.
  const double centre = (cards[0]->abilities[0]->frame().minX() + cards[0]->abilities[1]->frame().maxX()) / 2;
  EXPECT_DOUBLE_EQ(centre, cards[0]->view().bounds().width() / 2);
  for (const auto& a : cards[3]->abilities) EXPECT_FALSE(a->isHidden());
  // The fourth slot shows Gale's fourth power; the fifth, BikePowerHog, has no slot and is
  // dropped.
  ASSERT_TRUE(cards[3]->abilities[3]->image());
  EXPECT_EQ(cards[3]->abilities[3]->image()->name(), "ability_acrobatic");
}

TEST_F(BikeSelection, CardsSitAMarginApartAndTheContentEndsAtTheLastCard) {
  serve(playerWithBikes({{"a", "3_A_S", 0}, {"b", "3_R_G", 0}, {"c", "2_I", 0}}));
  auto screen = open({}, 0, 600);
  const auto& cards = screen->cards();
  ASSERT_EQ(cards.size(), 3u);
  const double width = cards[0]->view().frame().width();
  for (std::size_t k = 0; k < 3; ++k) {
    const Rect f = cards[k]->view().frame();
    // With card width w the left edges are 30, w + 60 and 2w + 90: one margin before the first
    // card and one between neighbours.
    EXPECT_DOUBLE_EQ(f.minX(), 30 + static_cast<double>(k) * (width + 30));
    // Half of the 200 that open() gives the row as its height.
    EXPECT_DOUBLE_EQ(f.midY(), 100);
  }
  // The content is 3w + 90 wide, so no margin follows the last card.
  EXPECT_DOUBLE_EQ(screen->scroll->contentSize().width, cards[2]->view().frame().maxX());
  EXPECT_DOUBLE_EQ(screen->scroll->contentSize().height, 200);
}

TEST_F(BikeSelection, APickShowsTheActivityAndTellsTheCanvas) {
  serve(playerWithBikes({{"a", "3_A_S", 0}, {"b", "3_R_G", 0}}));
  auto screen = open({}, 0);
  // Index 1 is "b": both bikes have three stars, and Comet's rarity 7 puts "a" before Blaze's 1.
  screen->cards()[1]->buttonPressed();
  EXPECT_EQ(picks.picked, std::vector<std::string>{"b"});
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(screen->activityIndicator->isHidden());
  for (const auto& card : screen->cards()) EXPECT_TRUE(card->view().isHidden());
  // A failed join gives the cards back.
  screen->hideActivityIndicator();
  for (const auto& card : screen->cards()) EXPECT_FALSE(card->view().isHidden());
  screen->leave();
  EXPECT_EQ(picks.removals, 1);
  EXPECT_EQ(sounds, 2);
}

TEST_F(BikeSelection, NoSuitableBikeShowsTheNoBikesLabelAndOnlyBikesInUseCannotBePicked) {
  serve(playerWithBikes({{"a", "3_A_S", 0}, {"b", "3_R_G", 0}}));
  // Only Gale would suit and the player has none, so neither selector accepts a bike and the row
  // stays empty.
  auto none = open({}, 0, 600, [](const FestBike& b) { return b.type() == "4_R_G_S"; });
  EXPECT_TRUE(none->cards().empty());
  EXPECT_FALSE(none->labelNoBikes->isHidden());

  serve(playerWithBikes({{"a", "3_A_S", 0}, {"b", "3_R_G", 0}}));
  // 86430 s is one day and 30 s. Zero hours are left out, while zero minutes are still written.
  auto busy = open({"a", "b"}, kNow + 86430);
  ASSERT_EQ(busy->cards().size(), 2u);
  for (const auto& card : busy->cards()) {
    EXPECT_TRUE(card->button->isHidden());
    EXPECT_EQ(card->labelUnavailable->text(), "ALREADY IN USE\nAVAILABLE IN 1d 0m");
  }
}

TEST_F(BikeSelection, AFailedDownloadBuildsTheRowFromThePlayerHeld) {
  // The row falls back on the bike "old", which the fixture's constructor gave the factory.
  server->answerNext("player", {{TournamentsServer::Answer::Status, 500, ""}});
  auto screen = open({}, 0);
  ASSERT_EQ(screen->cards().size(), 1u);
  EXPECT_EQ(*screen->cardBikes()[0]->uid(), "old");
}

TEST(BikeSelectionCard, TheUnavailableTextCountsDaysHoursAndMinutes) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 90061.9 s is 86400 + 3600 + 60 + 1.9, and what is left below a minute is dropped. A time
  // already past reads 0m. The text ends in a space when the minutes are not zero, and the
  // comparison includes it.
  for (const Case& c : std::vector<Case>{{86430, "1d 0m"},
                                         {7500, "2h 5m "},
                                         {59, "0m"},
                                         {90061.9, "1d 1h 1m "},
                                         {-30, "0m"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(BikeSelectionCardViewController::unavailableText(c.seconds),
              std::string("ALREADY IN USE\nAVAILABLE IN ") + c.text);
  }
}

}  // namespace
}  // namespace velkor::test
