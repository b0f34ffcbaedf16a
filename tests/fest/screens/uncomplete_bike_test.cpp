// The bike being collected from parts: the missing-parts line, one card per kind in order for as
// many containers as there are (at most four), the look of a kind not held, and the abilities box.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "fest/BikeInfoSerializer.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/screens/UncompleteFestBikeViewController.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// The ground is a member here and not a base. Screens keep a raw pointer to its factory; they are
// locals of the tests, so they are gone before the fixture is destroyed.
class UncompleteBike : public ::testing::Test {
 protected:
  // The category comes from the factory's lookup of the type, so the stars on the screen follow
  // the type and not the name or the parts passed in.
  std::shared_ptr<UncompleteFestBikeViewController> make(const std::string& type, const std::string& name,
                                                         std::map<std::string, int> parts) {
    UncompleteBikeValues v;
    v.bikeType = type;
    v.bikeName = name;
    v.category = g.factory->categoryForBikeType(type);
    v.parts = std::move(parts);
    v.factory = g.factory.get();
    auto screen = std::make_shared<UncompleteFestBikeViewController>(std::move(v));
    // The result is dropped: the call is there to load the view, so that labels, containers and
    // cards can be read as soon as make() returns.
    screen->view();
    return screen;
  }
  TournamentScreensGround g;
};

TEST_F(UncompleteBike, TheMissingLineCountsTheKindsHeldByNone) {
  struct Case {
    std::map<std::string, int> parts;
    const char* text;
  };
  // Kinds are counted, not pieces. In the last row only "front" is held, "back" is 0 and two kinds
  // are absent from the map, so 4 - 1 = 3. Two backs do not make up for a suit at 0. The word is
  // plural for 3 but singular for both 0 and 1.
  const Case cases[] = {
      {{{"front", 1}, {"back", 2}, {"helmet", 1}, {"suit", 1}}, "0 part missing to complete"},
      {{{"front", 1}, {"back", 2}, {"helmet", 1}, {"suit", 0}}, "1 part missing to complete"},
      {{{"front", 1}, {"back", 0}}, "3 parts missing to complete"},
  };
  for (const auto& c : cases) {
    auto screen = make("3_A_S", "Comet", c.parts);
    EXPECT_EQ(screen->labelMissingParts->text(), c.text);
  }
}

TEST_F(UncompleteBike, CardsFollowTheKindOrderAndShowWhatIsHeld) {
  // Covers three states at once: a kind held twice, one listed with 0, and two not listed.
  auto screen = make("3_A_S", "Comet", {{"front", 2}, {"helmet", 0}});
  EXPECT_EQ(screen->description(), "COMET PARTS");
  EXPECT_EQ(screen->labelBikeName->text(), "COMET");
  ASSERT_EQ(screen->cards().size(), 4u);
  // The map iterates its keys alphabetically, "back" before "front", so the cards cannot simply
  // follow the map; this fixed order decides which container a kind lands in.
  const std::vector<std::string> kinds{"front", "back", "helmet", "suit"};
  for (std::size_t i = 0; i < 4; ++i) {
    auto& card = *screen->cards()[i];
    EXPECT_EQ(card.part()->type(), kinds[i]);
    EXPECT_EQ(card.part()->bikeType(), "3_A_S");
    // Card i must sit inside container i: the right order in cards() would not show that a card
    // was attached to the wrong place.
    EXPECT_TRUE(card.view().isDescendantOf(screen->partViews[i].get()));
  }
  const auto& held = *screen->cards()[0];
  EXPECT_EQ(held.labelQuantity->text(), "2");
  EXPECT_DOUBLE_EQ(held.imagePart->alpha(), 1.0);
  EXPECT_EQ(held.imageBalloon->image()->name(), Image::named("number_parts.png")->name());
  // "back" is absent from the counts: 0, faint, the zero badge; its picture stands for its name.
  const auto& absent = *screen->cards()[1];
  EXPECT_EQ(absent.quantity(), 0u);
  EXPECT_EQ(absent.labelQuantity->text(), "0");
  EXPECT_DOUBLE_EQ(absent.imagePart->alpha(), UncompleteFestBikePartCardViewController::kMissingAlpha);
  EXPECT_EQ(absent.imageBalloon->image()->name(), Image::named("number_parts_zero.png")->name());
  EXPECT_TRUE(absent.imagePart->image());
  EXPECT_TRUE(absent.labelName->isHidden());
  // A bike type without pictures: the kind is named instead.
  auto unknown = make("9_Z", "Nobody", {});
  // Unknown types still get all four cards, and empty counts are valid input.
  ASSERT_EQ(unknown->cards().size(), 4u);
  const auto& unpictured = *unknown->cards()[1];
  EXPECT_FALSE(unpictured.imagePart->image());
  EXPECT_FALSE(unpictured.labelName->isHidden());
  EXPECT_EQ(unpictured.labelName->text(), "back");
  // Type 3_A_S shows three of the five stars: indices 0 to 2 are visible, 3 and 4 hidden.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(screen->stars[static_cast<std::size_t>(k)]->isHidden(), k >= 3) << k;
}

// Reads the default catalogue from its file and not the fixture's factory, so an entry added there
// without a picture fails here.
TEST_F(UncompleteBike, EveryBikeAndPartOfTheShippedCatalogueHasItsPicture) {
  const auto catalogue = BikeInfoSerializer::loadDefaultCatalogFromFile();
  ASSERT_TRUE(catalogue);
  const platform::Json items = (*catalogue)["items"];
  std::size_t parts = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const platform::Json descriptor = items.at(i)["descriptor"];
    // Whatever is not typed "bike" is read as a part and counted below.
    const bool bike = descriptor["type"].stringValue() == "bike";
    const std::string picture = bike ? FestBike::bikeWithDictionary(descriptor)->imageName()
                                     : FestPart::partWithDictionary(descriptor)->imageName();
    // An empty name stops the test at that entry, while a name without a picture is reported and
    // the loop goes on.
    ASSERT_FALSE(picture.empty()) << i;
    EXPECT_TRUE(Image::find(picture)) << picture;
    if (!bike) ++parts;
  }
  // 148 / 4 = 37 bikes. Adding a bike with its four parts raises the number to 152.
  EXPECT_EQ(parts, 148u) << "four kinds for each of the catalogue's bikes";
}

TEST_F(UncompleteBike, AsManyCardsAsContainersUpToFour) {
  auto screen = make("3_A_S", "Comet", {});
  // One screen is refilled for all rows, so the order matters: after 3 cards, the 5 containers
  // must give 4 and not 3 + 4, and the last row must leave none behind from the row before.
  for (const auto& [containers, cards] : std::vector<std::pair<int, std::size_t>>{{3, 3}, {5, 4}, {0, 0}}) {
    screen->partViews.clear();
    for (int i = 0; i < containers; ++i) screen->partViews.push_back(View::make<View>(Rect(0, 0, 110, 100)));
    screen->fill();
    EXPECT_EQ(screen->cards().size(), cards) << containers;
    if (cards == 3) {
      // With three containers the last kind, "suit", is the one dropped.
      EXPECT_EQ(screen->cards()[2]->part()->type(), "helmet");
    }
  }
}

TEST_F(UncompleteBike, TheAbilitiesBoxHoldsOnlyThePowersTheBikeHas) {
  // A bike without powers keeps the singular heading and shows the "no abilities" label. The
  // unused icons and labels are taken out of the view tree, not just hidden, hence the superview
  // checks.
  auto none = make("2_I", "Arrow", {});
  EXPECT_EQ(none->labelAbility->text(), "Ability");
  EXPECT_FALSE(none->labelNoAbilities->isHidden());
  EXPECT_NE(none->labelNoAbilities->superview(), nullptr);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(none->imageViewAbilities[i]->superview(), nullptr) << i;
    EXPECT_EQ(none->labelAbilities[i]->superview(), nullptr) << i;
  }
  // Height of the box with nothing but the "no abilities" label, kept as the baseline for the bike
  // with powers below.
  const double emptyBox = none->viewWithAbilitie->bounds().height();

  // Two powers fill indices 0 and 1, so index 2 is the first label that must be out of the box,
  // and the "no abilities" label leaves it too.
  auto two = make("3_A_S", "Comet", {});
  EXPECT_EQ(two->labelAbility->text(), "Abilities");
  EXPECT_EQ(two->labelNoAbilities->superview(), nullptr);
  EXPECT_NE(two->labelAbilities[1]->superview(), nullptr);
  EXPECT_EQ(two->labelAbilities[2]->superview(), nullptr);
  EXPECT_FALSE(two->labelAbilities[0]->text().empty());
  EXPECT_GT(two->viewWithAbilitie->bounds().height(), emptyBox);
}

}  // namespace
}  // namespace velkor::test
