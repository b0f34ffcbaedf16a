// The garage canvas inside a stand-in hub: which card stands where, the slot line and its red
// glow, the card look (dimmed counts, glowing cards past the capacity, empty slots), and where the
// bike and part cards lead. The player is fresh, so the canvas downloads nothing.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "StandInHub.hpp"
#include "common/UIViewPositioning.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestCanvasGarageViewController.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestScreens.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using Canvas = FestCanvasGarageViewController;

// Comet has thresholds, so that a level can be worked out for it. Arrow has none but has two
// parts, front and back, for the view of a bike still being collected.
const char* kCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "3_A_S"},
   "metadata": {"bike_name": "Comet", "rarity": 7, "category": 3, "xp_level_threshold": [100, 300]}},
  {"descriptor": {"type": "bike", "bike_id": "2_I"}, "metadata": {"bike_name": "Arrow", "rarity": 0, "category": 2}},
  {"descriptor": {"type": "part", "bike_id": "2_I", "part_id": "front"}},
  {"descriptor": {"type": "part", "bike_id": "2_I", "part_id": "back"}}
]})";

// Builds a player with bikes b0, b1 and so on, then parts p0, p1 and so on. Even bikes are Comets
// and odd ones Arrows; only b0 has XP. The parts are all fronts of the Arrow, so they pile up on
// one count. The capacity doesn't limit the items, which lets tests overfill the garage.
platform::Json garagePlayer(int capacity, int bikes, int parts) {
  nlohmann::json slots = nlohmann::json::array();
  for (int i = 0; i < bikes; ++i) {
    slots.push_back({{"type", "bike"}, {"item_id", "b" + std::to_string(i)}, {"bike_id", i % 2 ? "2_I" : "3_A_S"},
                     {"xp", i == 0 ? 500 : 0}});
  }
  for (int i = 0; i < parts; ++i) {
    slots.push_back({{"type", "part"}, {"item_id", "p" + std::to_string(i)}, {"bike_id", "2_I"}, {"part_id", "front"}});
  }
  return platform::Json(nlohmann::json{{"id", "me"}, {"reserved_slots_count", capacity}, {"slots", slots}});
}

// Notes which bike each screen was asked for instead of building it. The details and the
// uncomplete-bike screens return an empty controller because the stack needs something to push;
// the makers these tests don't use return null.
struct RecordingScreens final : FestScreens {
  ViewController::Ptr makeJoinPopup(JoinPopupValues) override { return nullptr; }
  std::shared_ptr<BikeSelectionScreen> makeBikeSelection(BikeSelectionValues) override { return nullptr; }
  ViewController::Ptr makeBikeDetails(const std::shared_ptr<FestBike>& bike, const FestGarageValues&) override {
    detailsFor.push_back(bike->uid().value_or(""));
    return std::make_shared<ViewController>();
  }
  void openLevelUp(ViewController&, const std::shared_ptr<FestBike>& bike) override {
    levelUpFor.push_back(bike->uid().value_or(""));
  }
  ViewController::Ptr makeUncompleteBike(UncompleteBikeValues values) override {
    uncomplete.push_back(std::move(values));
    return std::make_shared<ViewController>();
  }
  std::vector<std::string> detailsFor, levelUpFor;
  std::vector<UncompleteBikeValues> uncomplete;
};

class GarageCanvas : public ::testing::Test {
 protected:
  // The player is set before the canvas is made, so the canvas finds it on its first look. The
  // canvas then joins a hub that is already in the window, and the zero step lets it settle
  // without time passing.
  void open(int capacity, int bikes, int parts) {
    platform::Clock::setShared(ui.clock);
    registerFestHubScreens();
    hub->festScreens = &screens;
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kCatalogue).value(), nullptr, nullptr);
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(garagePlayer(capacity, bikes, parts)));
    ui.window->setRootViewController(hub);
    hub->view().addSubview(hub->canvasArea);
    canvas = std::dynamic_pointer_cast<Canvas>(FestCanvasFactory::createCanvasForType(
        FestCanvasGarage, &stack, nullptr, factory.get(), nullptr, extraInfo.get(), nullptr, nullptr));
    // A failed assertion returns only from open(), not from the test, which is why the destructor
    // checks for a null canvas.
    ASSERT_TRUE(canvas);
    hub->canvasArea->addSubview(canvas->viewPointer());
    ui.step(0);
  }
  // The canvas is told it left while the hub, the factory and the label it was given still exist;
  // the shared clock is reset last.
  ~GarageCanvas() override {
    if (canvas) canvas->removeFromStack();
    ui.window->setRootViewController(nullptr);
    platform::Clock::setShared(nullptr);
  }
  // Asks the canvas for the cell directly, so a card can be checked even when it lies outside the
  // visible part of the collection.
  std::shared_ptr<GarageCardView> card(int index) {
    auto& cv = *canvas->collectionView();
    return std::dynamic_pointer_cast<GarageCardView>(canvas->cellForItem(cv, IndexPath::forItem(index, 0)));
  }
  // The glow is a tagged view inside the label, so finding the tag is enough to know that the
  // label glows.
  static bool labelGlows(View& label) { return label.viewWithTag(UIViewGlow::kGlowTag) != nullptr; }

  UITest ui;
  std::shared_ptr<StandInHub> hub = std::make_shared<StandInHub>();
  FestControllerStack stack{hub.get()};
  RecordingScreens screens;
  std::shared_ptr<FestResourcesFactory> factory;
  std::shared_ptr<Label> extraInfo = View::make<Label>(Rect(0, 0, 80, 30));
  // Declared last so that it is released first: it was given plain pointers to the stack, the
  // factory and the label above.
  std::shared_ptr<Canvas> canvas;
};

// Works on the static grid functions alone, with no UI. Cards follow one order, and the index is
// placed in it by the counts of bikes, parts and capacity.
TEST(GarageGrid, CardsAreBikesThenPartsThenFreeSlotsThenCatalogAndMoreSlots) {
  using K = Canvas::CardKind;
  // The larger of items and capacity, plus the two closing cards. 7 + 2 items in 10 slots give 10
  // + 2 = 12; 8 + 4 items overflow the 10 slots and give 12 + 2 = 14; an empty garage with no
  // slots still has 2.
  EXPECT_EQ(Canvas::cardCount(7, 2, 10), 12);
  EXPECT_EQ(Canvas::cardCount(8, 4, 10), 14);
  EXPECT_EQ(Canvas::cardCount(0, 0, 0), 2);
  struct Case {
    int index, bikes, parts, capacity;
    K kind;
    int item;
    bool beyond;
  };
  // Index 10 of 8 bikes and 4 parts is part 10 - 8 = 2, and it lies beyond the limit because slots
  // 0 to 9 use up the capacity of 10. The last case shows that a bike can be beyond it too.
  const Case cases[] = {
      {0, 7, 2, 10, K::Bike, 0, false},     {7, 7, 2, 10, K::Part, 0, false},  {9, 7, 2, 10, K::EmptySlot, 0, false},
      {10, 7, 2, 10, K::Catalog, 0, false}, {11, 7, 2, 10, K::MoreSlots, 0, false},
      {9, 8, 4, 10, K::Part, 1, false},     {10, 8, 4, 10, K::Part, 2, true},  {11, 8, 4, 10, K::Part, 3, true},
      {12, 8, 4, 10, K::Catalog, 0, false}, {13, 8, 4, 10, K::MoreSlots, 0, false},
      {0, 0, 0, 0, K::Catalog, 0, false},   {1, 2, 0, 1, K::Bike, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " of " << c.bikes << "+" << c.parts << " in " << c.capacity);
    const auto card = Canvas::cardAt(c.index, c.bikes, c.parts, c.capacity);
    EXPECT_EQ(card.kind, c.kind);
    // The item number is an index into the bikes or the parts, so it isn't compared for the other
    // kinds.
    if (c.kind == K::Bike || c.kind == K::Part) {
      EXPECT_EQ(card.item, c.item);
    }
    EXPECT_EQ(card.beyondLimit, c.beyond);
  }
}

TEST_F(GarageCanvas, AGarageWithRoomShowsItsCardsAndSlotsWithoutGlowAndDownloadsNothing) {
  open(10, 7, 2);
  EXPECT_EQ(canvas->playerDownloads(), 0);
  EXPECT_EQ(canvas->collectionView()->numberOfItems(0), 12);
  EXPECT_EQ(extraInfo->text(), "SLOTS\n9/10");
  EXPECT_FALSE(labelGlows(*extraInfo));
  EXPECT_GT(hub->hudUpdates, 0);

  const auto top = card(0);  // Comet at 500 XP: past its last threshold
  EXPECT_EQ(top->cardName(), "Comet");
  EXPECT_EQ(top->level(), "Lv. MAX");
  // Three stars match Comet's category of 3 and not its rarity of 7.
  EXPECT_EQ(top->stars(), 3);
  EXPECT_EQ(top->frameImageName(), "slot_full");
  // Bikes take cards 0 to 6, so card 7 is the first part. Parts have no level, and the label for
  // it is hidden rather than left blank.
  const auto part = card(7);
  EXPECT_FALSE(part->level());
  EXPECT_TRUE(part->labelLevel->isHidden());
  const auto empty = card(9);
  EXPECT_FALSE(empty->cardId());
  EXPECT_EQ(empty->labelItem->text(), "Empty");
  EXPECT_EQ(empty->frameImageName(), "slot_empty");
  EXPECT_TRUE(empty->imageItem->isHidden());
  EXPECT_EQ(card(10)->cardName(), "CATALOG");
  EXPECT_EQ(card(11)->cardName(), "MORE SLOTS");
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(card(i)->isGlowing()) << i;

  // An empty slot does nothing when pressed; a part card opens the bike being collected.
  empty->pressedCard();
  EXPECT_TRUE(screens.uncomplete.empty());
  part->pressedCard();
  ASSERT_EQ(screens.uncomplete.size(), 1u);
  EXPECT_EQ(screens.uncomplete[0].bikeType, "2_I");
  EXPECT_EQ(screens.uncomplete[0].bikeName, "Arrow");
  EXPECT_EQ(screens.uncomplete[0].category, 2);
  // Both front parts in the slots are counted together. The back is listed with 0, although the
  // player has none, because the catalogue names it as a part of this bike.
  EXPECT_EQ(screens.uncomplete[0].parts, (std::map<std::string, int>{{"front", 2}, {"back", 0}}));
  EXPECT_EQ(stack.callStack().size(), 1u);
  // Both presses make a sound, the one on the empty slot too, although only the part card pushed a
  // screen.
  EXPECT_EQ(hub->sounds, 2);
}

// The grid fills downwards: the second card stands under the first and the third starts a new
// column. Two rows have to fit at each height, and the cards keep their 100 to 110 shape while
// they shrink or grow. At 222 points a card is less than 111 high and so less than 101 wide.
TEST_F(GarageCanvas, TheCardsFillTwoRowsOfTheCanvasAtTheHeightsTheHubGivesIt) {
  open(11, 2, 1);
  auto& cv = *canvas->collectionView();
  for (const double height : {222.0, 230.0, 300.0}) {
    SCOPED_TRACE(height);
    canvas->view().setFrame(Rect(0, 0, 568, height));
    ui.step(0);
    const Rect first = cv.frameForItem(IndexPath::forItem(0, 0));
    const Rect second = cv.frameForItem(IndexPath::forItem(1, 0));
    const Rect third = cv.frameForItem(IndexPath::forItem(2, 0));
    EXPECT_DOUBLE_EQ(second.minX(), first.minX());
    EXPECT_GT(second.minY(), first.maxY());
    EXPECT_LE(second.maxY(), height);
    EXPECT_GT(third.minX(), first.maxX());
    EXPECT_NEAR(first.width() / first.height(), 100.0 / 110.0, 1e-9);
  }
}

// With 12 items in 10 slots the last two parts, cards 10 and 11, glow. Cards 12 and 13 are the
// catalogue and the extra slots; they come after the limit as well but aren't items, so they stay
// plain.
TEST_F(GarageCanvas, ItemsPastTheCapacityGlowRedAndSoDoesTheSlotLine) {
  open(10, 8, 4);
  EXPECT_EQ(canvas->collectionView()->numberOfItems(0), 14);
  EXPECT_EQ(extraInfo->text(), "SLOTS\n12/10");
  EXPECT_TRUE(labelGlows(*extraInfo));
  for (int i = 0; i < 14; ++i) EXPECT_EQ(card(i)->isGlowing(), i == 10 || i == 11) << i;
  EXPECT_EQ(card(10)->imageGlow->image() != nullptr, true);
  EXPECT_FALSE(card(10)->imageGlow->isHidden());

  // Leaving the window is the canvas's disappearing: the line stops glowing and is emptied.
  canvas->view().removeFromSuperview();
  EXPECT_FALSE(labelGlows(*extraInfo));
  // The label was handed to the canvas from outside, so it must be given back empty and without a
  // glow for whatever uses it next.
  EXPECT_EQ(extraInfo->text(), "");
}

TEST_F(GarageCanvas, BikeCardsAndLevelUpOpenTheBikeDetails) {
  open(10, 2, 0);
  card(1)->pressedCard();
  EXPECT_EQ(screens.detailsFor, (std::vector<std::string>{"b1"}));
  // Levelling up opens two things in turn: the details of the bike are pushed, then the level-up
  // is opened for the same bike. That is why b0 appears in both lists and the stack ends with two
  // screens.
  canvas->goToLevelUp(factory->player()->bikes.at("b0"));
  EXPECT_EQ(screens.detailsFor, (std::vector<std::string>{"b1", "b0"}));
  EXPECT_EQ(screens.levelUpFor, (std::vector<std::string>{"b0"}));
  EXPECT_EQ(stack.callStack().size(), 2u);
}

// One card is set up three times in a row, as a reused cell would be, so each setup must also undo
// what the one before it left behind.
TEST(GarageCard, ACountOfZeroDimsTheCardAndACountShowsItsBadge) {
  UITest ui;
  registerFestHubScreens();
  auto card = std::dynamic_pointer_cast<GarageCardView>(InterfaceLoader::loadSelfOwned(GarageCardView::kInterfaceName));
  ASSERT_TRUE(card);
  int pressed = 0;
  const GarageCardView::Action action = [&](GarageCardView&) { ++pressed; };
  // A count of "0" is still a count: the badge is shown, and the picture and the name are dimmed.
  // It isn't the same as passing no count, as the last setup does.
  card->setupWithCardId(std::string("b1"), "", std::string("Comet"), action, std::string("Lv. 2"), 2, "", false,
                        std::string("0"));
  EXPECT_DOUBLE_EQ(card->imageItem->alpha(), GarageCardView::kDimmedAlpha);
  EXPECT_DOUBLE_EQ(card->labelItem->alpha(), GarageCardView::kDimmedAlpha);
  EXPECT_FALSE(card->labelCount->isHidden());
  // No picture: the frame of an empty slot, and the glow left alone.
  EXPECT_EQ(card->frameImageName(), "slot_empty");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(card->imageStars[static_cast<std::size_t>(k)]->isHidden(), k >= 2) << k;

  card->setupWithCardId(std::string("b1"), "btn_add.png", std::string("Comet"), action, std::nullopt, 0, "", true,
                        std::string("3"));
  // Back to full alpha, since the dimming from the count of zero must not stick to the card.
  EXPECT_DOUBLE_EQ(card->imageItem->alpha(), 1.0);
  EXPECT_EQ(card->labelCount->text(), "3");
  EXPECT_TRUE(card->isGlowing());
  card->pressedCard();
  EXPECT_EQ(pressed, 1);

  // Leaves the count out and turns the glow off, so the badge and the glow of the previous setup
  // must both disappear.
  card->setupWithCardId(std::string("b1"), "btn_add.png", std::string("Comet"), action, std::nullopt, 0, "", false);
  EXPECT_TRUE(card->labelCount->isHidden());
  EXPECT_FALSE(card->isGlowing());
  EXPECT_TRUE(card->imageGlow->isHidden());
}

}  // namespace
}  // namespace velkor::test
