// The item picker against the local tournaments server: no download for a fresh garage, the
// grid's cells (the remove card, bikes, then parts), a failed download with its retry and cancel,
// and the delegate's optional calls.
#include <gtest/gtest.h>

#include "PowerUpGround.hpp"
#include "fest/hub/GarageCardView.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Records what the picker reports, in order, as item ids or "remove". The two flags are the
// answers to whether this delegate takes the optional calls, so a test can switch one off and
// check that the picker then leaves it alone.
struct Choices : ItemSelectionProtocol {
  bool takesParts = true, takesRemove = true;
  std::vector<std::string> chosen;
  void pressedBike(const std::shared_ptr<FestBike>& bike) override { chosen.push_back(bike->uid().value_or("")); }
  void pressedPart(const std::shared_ptr<FestPart>& part) override { chosen.push_back(part->uid().value_or("")); }
  void pressedRemove() override { chosen.push_back("remove"); }
  bool answersPressedPart() const override { return takesParts; }
  bool answersPressedRemove() const override { return takesRemove; }
};

class ItemPicker : public PowerUpGround {
 protected:
  /// A picker of `bikes` and `parts` (none: every one), pushed and settled.
  std::shared_ptr<ItemSelectionViewController> open(bool showParts, bool showRemove, std::set<std::string> bikes = {},
                                                    std::set<std::string> parts = {}) {
    ItemSelectionValues v;
    v.client = client.get();
    v.resourcesFactory = factory.get();
    v.controllerStack = &stack;
    v.showParts = showParts;
    v.showRemoveIcon = showRemove;
    // The sets are captured by value because the picker calls the selectors after `open()` has
    // returned. An empty set lets everything through, so a test that wants no bikes passes an id
    // that matches none.
    v.bikeSelector = [bikes](const FestBike& b) { return bikes.empty() || bikes.count(b.uid().value_or("")) > 0; };
    v.partSelector = [parts](const FestPart& p) { return parts.empty() || parts.count(p.uid().value_or("")) > 0; };
    v.delegate = &choices;
    auto picker = ItemSelectionViewController::make(std::move(v));
    stack.pushController(picker);
    run(0.6);
    return picker;
  }
  /// The held player goes stale (as after a power-up) and its next download fails.
  void stale() {
    // All three steps are needed: the held player is marked out of date, the cached answer is
    // dropped so that a request goes out, and a single failure is queued. A retry therefore gets
    // the server's normal answer.
    factory->player()->setDirty();
    client->invalidateCacheGroup(1);
    server->answerNext("player", {{TournamentsServer::Answer::Status, 500, ""}});
  }
  int cells(ItemSelectionViewController& picker) { return picker.collectionView->numberOfItems(0); }
  GarageCardView& card(ItemSelectionViewController& picker, int item) {
    // The caller gets a plain reference, so the vector keeps the cell alive for the rest of the
    // test. A cell of another class makes the reference cast throw.
    cellsKept.push_back(picker.cellForItem(*picker.collectionView, IndexPath::forItem(item, 0)));
    return dynamic_cast<GarageCardView&>(*cellsKept.back());
  }

  Choices choices;
  std::vector<std::shared_ptr<CollectionViewCell>> cellsKept;
};

TEST_F(ItemPicker, AFreshGarageIsShownWithoutADownloadRemoveCardFirstThenBikesThenParts) {
  player("five_bikes");
  // Counted after the player is loaded, so only a download caused by the picker would change it.
  const int downloads = server->count("player");
  auto picker = open(true, true, {"b-2", "b-3", "b-top"}, {"p-helmet-c", "p-front-1"});
  EXPECT_EQ(server->count("player"), downloads);
  EXPECT_EQ(hub->loading, 0) << "the hub's loading is hidden once the grid is built";
  // The remove card, three bikes and two parts.
  ASSERT_EQ(cells(*picker), 6);
  EXPECT_EQ(card(*picker, 0).cardName(), "Remove item");
  EXPECT_EQ(card(*picker, 0).cardId(), std::nullopt);
  struct Expected {
    int cell;
    const char* id;
    const char* name;
    std::optional<std::string> level;
    int stars;
  };
  // In both groups the two-star item precedes the one-star ones. The bikes' order is not that of
  // the id set, which would put "b-2" first. Parts have no level.
  for (const Expected& e : {Expected{1, "b-3", "Clover Scout", "Lv. 2", 2}, Expected{2, "b-2", "Rewind Scout", "Lv. 1", 1},
                            Expected{3, "b-top", "Hauler Scout", "Lv. MAX", 1},
                            Expected{4, "p-helmet-c", "Helmet Clover Scout", std::nullopt, 2},
                            Expected{5, "p-front-1", "Front Iron Scout", std::nullopt, 1}}) {
    SCOPED_TRACE(e.id);
    GarageCardView& c = card(*picker, e.cell);
    EXPECT_EQ(c.cardId(), e.id);
    EXPECT_EQ(c.cardName(), e.name);
    EXPECT_EQ(c.level(), e.level);
    EXPECT_EQ(c.stars(), e.stars);
  }
  card(*picker, 1).pressedCard();
  card(*picker, 4).pressedCard();
  card(*picker, 0).pressedCard();
  EXPECT_EQ(choices.chosen, (std::vector<std::string>{"b-3", "p-helmet-c", "remove"}));
  // Closing the picker is left to the delegate, and this one only takes notes.
  EXPECT_EQ(stack.callStack().back(), picker) << "the picker never leaves by itself";
}

TEST_F(ItemPicker, CellZeroWithoutTheRemoveCardAndHiddenPartsAreInert) {
  player("five_bikes");
  choices.takesParts = false;
  auto picker = open(false, false, {"no such bike"});
  // Cell zero exists even with nothing to show, so an empty picker still counts one.
  ASSERT_EQ(cells(*picker), 1);
  // The cell on screen is reused by the next reload: what it showed must not show or choose again.
  run(kFrame);
  // Asked of the collection view this time, to get the instance on screen and not a new one.
  auto shown = std::dynamic_pointer_cast<GarageCardView>(picker->collectionView->cellForItem(IndexPath::forItem(0, 0)));
  ASSERT_TRUE(shown);
  // Fill the cell as a bike card whose handler leaves a trace, so anything that survives the
  // reload can be seen.
  shown->setupWithCardId(std::string("b-2"), "1_R_bike", std::string("Rewind Scout"),
                         [this](GarageCardView&) { choices.chosen.push_back("stale"); }, std::string("Lv. 1"), 1, "", false);
  picker->collectionView->reloadData();
  run(kFrame);
  auto reused = std::dynamic_pointer_cast<GarageCardView>(picker->collectionView->cellForItem(IndexPath::forItem(0, 0)));
  // Fatal, because the checks below mean something only if it is the same cell that came back.
  ASSERT_EQ(reused, shown);
  EXPECT_EQ(reused->cardId(), std::nullopt);
  EXPECT_EQ(reused->cardName(), std::nullopt);
  reused->pressedCard();
  EXPECT_TRUE(choices.chosen.empty());

  auto withRemove = open(false, true, {"no such bike"});
  ASSERT_EQ(cells(*withRemove), 1);
  EXPECT_EQ(card(*withRemove, 0).cardName(), "Remove item");
  auto parts = open(true, false, {"no such bike"});
  // Cell zero and the garage's three parts; no bike matches, so cell 1 is already a part.
  ASSERT_EQ(cells(*parts), 4);
  card(*parts, 1).pressedCard();
  EXPECT_TRUE(choices.chosen.empty()) << "a delegate that takes no parts is not told";
}

TEST_F(ItemPicker, AFailedDownloadOffersATryAgainThatRebuildsTheGridFromTheNewPlayer) {
  player("five_bikes");
  // The garage held locally differs from the server's, so the ids tell which of the two the grid
  // was built from.
  factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithSlots(fixtureGarage("held_before"))));
  stale();
  auto picker = open(false, true);
  ASSERT_TRUE(loop.runUntil([&] { return alert() != nullptr; }, 30));
  run(0.1);
  EXPECT_EQ(alert()->title(), "Connection error");
  EXPECT_EQ(alert()->message(), "It wasn't possible to download your garage");
  run(0.1);
  // The remove card and one bike: the failed download leaves the old garage in use.
  EXPECT_EQ(cells(*picker), 2) << "the garage held before";
  EXPECT_EQ(card(*picker, 1).cardId(), "b-gone");

  ASSERT_TRUE(press("Try again"));
  // The remove card and the five bikes of the server's garage; parts are switched off here.
  ASSERT_TRUE(loop.runUntil([&] { return cells(*picker) == 6; }, 30));
  EXPECT_EQ(card(*picker, 1).cardId(), "b-3");
  EXPECT_EQ(alert(), nullptr);
}

TEST_F(ItemPicker, CancelInTheFailureAlertLeavesThePicker) {
  player("five_bikes");
  stale();
  auto picker = open(true, true);
  ASSERT_TRUE(loop.runUntil([&] { return alert() != nullptr; }, 30));
  ASSERT_TRUE(press("Cancel"));
  run(0.6);
  // The picker was the only screen pushed, so leaving it empties the stack.
  EXPECT_TRUE(stack.callStack().empty());
}

}  // namespace
}  // namespace velkor::test
