/*
 * Paints a card from its bike and passes the player's actions on to the shop and the parent.
 * setBike and viewDidLoad both call updateBikeCard, which does nothing until bike and view are
 * both present, so either may come first. Completeness then selects the branch: part slots are
 * filled for an unfinished bike, while a finished one gets its rating, full image and switch
 * state. The switch position is read back from the shop and not stored here.
 */
#include "worldcup/screens/WorldCupBikeCardViewController.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "shop/ShopViewController.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"
#include "worldcup/WorldCupUtils.hpp"
#include "worldcup/screens/WorldCupScreens.hpp"

namespace velkor {

using namespace platform::ui;

WorldCupBikeCardViewController::WorldCupBikeCardViewController() { registerWorldCupScreens(); }

void WorldCupBikeCardViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("labelCountry", labelCountry);
  b.outlet("imageCountry", imageCountry);
  b.outlet("lblBikeDescription", lblBikeDescription);
  b.outlet("viewBikeParts", viewBikeParts);
  b.outlet("viewBikeComplete", viewBikeComplete);
  b.outlet("viewBikeRating", viewBikeRating);
  b.outlet("viewBike", viewBike);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    b.outlet("imageR" + n, imageR[i]);
    b.outlet("viewPartRatityR" + n, viewPartRatityR[i]);
    b.outlet("imgLockPartR" + n, imgLockPartR[i]);
    b.outlet("imgBackgroundPartR" + n, imgBackgroundPartR[i]);
  }
  b.outlet("imageBikeFullImage", imageBikeFullImage);
  b.outlet("switchTurnBikeOnOff", switchTurnBikeOnOff);
  b.outlet("imgBackgroundBikeCompleted", imgBackgroundBikeCompleted);
  b.outlet("buttonGetIt", buttonGetIt);
  b.action("pressedGetIt:", [this](View& sender) { pressedGetIt(sender); });
  b.action("switchValueChanged:", [this](View& sender) { switchValueChanged(sender); });
}

void WorldCupBikeCardViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  updateBikeCard();
}

// The bike is not owned and must outlive its use here. Passing null leaves the card's earlier
// contents on screen, because the update returns at once.
void WorldCupBikeCardViewController::setBike(WorldCupBike* bike) {
  bike_ = bike;
  updateBikeCard();
}

// Every subview of the holder is removed, so it must contain nothing but the rating.
void WorldCupBikeCardViewController::replaceRating(View& holder, int rating) {
  // A rating row cannot change once placed: a refill puts a new one in place of the old.
  while (!holder.subviews().empty()) holder.subviews().back()->removeFromSuperview();
  WorldCupRatingViewController::createAndAddToView(holder, rating);
}

// A missing part's image is only slightly faded, to 0.9; the lock and background carry the rest of
// the difference. Both of those may be null, but the image is required.
void WorldCupBikeCardViewController::prepareCard(bool hasPart, ImageView& image, ImageView* lock, ImageView* background) {
  image.setAlpha(hasPart ? 1.0 : 0.9);
  if (background) background->setImage(Image::named(hasPart ? kOwnedBackground : kMissingBackground));
  if (lock) lock->setHidden(hasPart);
}

void WorldCupBikeCardViewController::updateBikeCard() {
  if (!isViewLoaded() || !bike_) return;
  if (labelCountry) labelCountry->setText(bike_->printableName());
  if (imageCountry) imageCountry->setImage(bike_->flagImage());
  if (lblBikeDescription) lblBikeDescription->setText(bike_->printableDescriptionText());
  const bool complete = bike_->complete();
  if (viewBikeParts) viewBikeParts->setHidden(complete);
  if (viewBikeComplete) viewBikeComplete->setHidden(!complete);
  if (viewBikeRating) viewBikeRating->setHidden(!complete);
  if (!complete) {
    for (const auto& part : bike_->partsByRarity()) {
      // The remainder keeps the index within the four-slot arrays, so a relative rarity of 5 would
      // land in slot 1. Two parts with the same remainder share a slot, and the later one
      // overwrites the earlier.
      const std::size_t slot = part->rarityRelative() % 4;
      // The image is the one outlet a slot cannot do without; when it is unbound, the slot's
      // rating, lock and background are skipped too.
      if (!imageR[slot]) continue;
      WorldCupUtils::setImageWithRightProportionToImageView(part->currentImage(), *imageR[slot]);
      if (viewPartRatityR[slot]) replaceRating(*viewPartRatityR[slot], part->rarity());
      prepareCard(part->hasPart(), *imageR[slot], imgLockPartR[slot].get(), imgBackgroundPartR[slot].get());
    }
    // An unfinished bike stops here, leaving the rating, full image and switch of the hidden
    // complete view untouched.
    return;
  }
  if (viewBikeRating) replaceRating(*viewBikeRating, bike_->rarity());
  if (imageBikeFullImage) WorldCupUtils::setImageWithRightProportionToImageView(bike_->bikeImage(), *imageBikeFullImage);
  updateBikeSwitch();
}

void WorldCupBikeCardViewController::updateBikeSwitch() {
  if (!isViewLoaded() || !bike_ || !bike_->complete() || !switchTurnBikeOnOff) return;
  // Without a shop the switch is set to off.
  switchTurnBikeOnOff->setOn(context_.shop && context_.shop->isUsingWorldCupBike(bike_->countryKey()), true);
}

void WorldCupBikeCardViewController::switchValueChanged(View&) {
  if (!bike_ || !switchTurnBikeOnOff) return;
  // The shop must change before the parent is told, because the parent's refresh makes the cards
  // read their state from the shop; in the other order they would show the old selection.
  if (context_.shop) context_.shop->setUseWorldCupBike(switchTurnBikeOnOff->isOn(), bike_->countryKey());
  if (parent_) parent_->changedSwitchValue();
}

void WorldCupBikeCardViewController::pressedGetIt(View&) {
  if (parent_ && bike_) parent_->pressedGetItForBike(*bike_);
}

}  // namespace velkor
