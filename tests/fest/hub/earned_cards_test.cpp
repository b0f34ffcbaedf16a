// The reward scenes' cards: the won bike's title by how it was won, the card's centring, and a
// part's stars and its grey, faint look when not owned.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "fest/hub/FestEarnedCards.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Runs once for a completed bike and once for an earned one; only the title may differ, while the
// nested card and the centring behave alike.
TEST(EarnedCards, TheBikeCardsTitleSaysHowTheBikeWasWonAndTheCardCentresOnAPoint) {
  UITest ui;
  for (bool completed : {true, false}) {
    FestBikeCardViewController::Values v;
    v.bikeName = "Comet";
    v.category = 3;
    BikeEarnedCardViewController card(v, completed);
    // Loads the card's view first, since the checks below read its labels and container.
    card.view();
    EXPECT_EQ(card.labelCompletedBike->text(), completed ? "You have just COMPLETED a NEW BIKE"
                                                         : "You have just EARNED a NEW BIKE");
    EXPECT_TRUE(card.bikeCardController()->view().isDescendantOf(card.bikeCardContainer.get()));
    EXPECT_EQ(card.bikeCardController()->labelName->text(), "Comet");

    const Point before = card.view().center();
    // The target point is where the container's centre should land, so aiming at the centre it
    // already has is a shift of zero and the card stays put.
    card.centerCardToPoint(card.bikeCardContainer->center());
    EXPECT_EQ(card.view().center().x, before.x);
    EXPECT_EQ(card.view().center().y, before.y);
    card.centerCardToPoint({before.x + 10, before.y - 4});
    // The card's centre moves by the point minus the container's centre. With a card centred at
    // 284, a container at 250 and a target of 294, the shift is 44 and the new centre 328.
    EXPECT_DOUBLE_EQ(card.view().center().x, before.x + 10 - card.bikeCardContainer->center().x + before.x);
    card.hideTitle();
    EXPECT_TRUE(card.labelCompletedBike->isHidden());
  }
}

TEST(EarnedCards, APartShowsItsStarsAndIsGreyAndFaintWhenNotOwned) {
  UITest ui;
  // The card is loaded by name below, so the hub's screens have to be registered first.
  registerFestHubScreens();
  auto card = std::dynamic_pointer_cast<PartEarnedCardView>(InterfaceLoader::loadSelfOwned("PartEarnedCardView"));
  ASSERT_TRUE(card);
  card->setupWithPartName("Comet Helmet", "1_A_bike", 3, false);
  EXPECT_EQ(card->partName->text(), "Comet Helmet");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(card->stars[static_cast<std::size_t>(k)]->isHidden(), k >= 3) << k;
  EXPECT_DOUBLE_EQ(card->partImage->alpha(), PartEarnedCardView::kDisabledAlpha);
  // A reference into the bitmap of the image now on the card, so it must not be used once the card
  // is set up again further down.
  const auto& grey = card->partImage->image()->bitmap().rgba;
  const auto colourImage = Image::named("1_A_bike");  // held: the pixels live as long as the image
  const auto& colour = colourImage->bitmap().rgba;
  bool coloured = false, allGrey = true;
  // Steps over four bytes a pixel and compares the first three, leaving alpha out. The same index
  // reads both bitmaps, so they must have the same size.
  for (std::size_t i = 0; i + 3 < grey.size(); i += 4) {
    allGrey = allGrey && grey[i] == grey[i + 1] && grey[i + 1] == grey[i + 2];
    coloured = coloured || colour[i] != colour[i + 1] || colour[i + 1] != colour[i + 2];
  }
  // Without this the next check could pass for nothing: a picture that was grey to begin with
  // would look grey with no conversion at all.
  EXPECT_TRUE(coloured);
  EXPECT_TRUE(allGrey);

  // The same card is used again, so full alpha, the original picture and five hidden stars show
  // that nothing is left over from the first setup.
  card->setupWithPartName("Comet Helmet", "1_A_bike", 0, true);
  EXPECT_DOUBLE_EQ(card->partImage->alpha(), 1.0);
  EXPECT_EQ(card->partImage->image()->name(), Image::named("1_A_bike")->name());
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(card->stars[static_cast<std::size_t>(k)]->isHidden());
}

}  // namespace
}  // namespace velkor::test
