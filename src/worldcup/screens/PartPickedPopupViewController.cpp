/*
 * Fills the popup for a drawn part and carries out the player's answer. setupWithPart has to run
 * first: it stores the part, chooses the collect or the sell panel and, for a new part, remembers
 * the bike that collect needs. Collecting marks the part as owned, then either closes the popup
 * and starts the unlocked-bike animation or flies the part into its slot. Selling and closing both
 * end in close. Part and bike are held as plain pointers, so they must outlive the popup.
 */
#include "worldcup/screens/PartPickedPopupViewController.hpp"

#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "worldcup/BikePart.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"
#include "worldcup/WorldCupUtils.hpp"
#include "worldcup/screens/WorldCupBikeCardViewController.hpp"
#include "worldcup/screens/WorldCupUnlockedBikeAnimationViewController.hpp"

namespace velkor {

using namespace platform::ui;

void PartPickedPopupViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("buttonClose", buttonClose);
  b.outlet("labelPartName", labelPartName);
  b.outlet("labelPartCountryName", labelPartCountryName);
  b.outlet("imageCountryFlag", imageCountryFlag);
  b.outlet("viewWithPartRarity", viewWithPartRarity);
  b.outlet("imageBikePart", imageBikePart);
  b.outlet("viewWithCollectInfo", viewWithCollectInfo);
  b.outlet("viewWithSellInfo", viewWithSellInfo);
  b.outlet("labelValueToSellInfo", labelValueToSellInfo);
  b.outlet("viewWithPartGained", viewWithPartGained);
  b.outlet("viewBaseViewForAnimations", viewBaseViewForAnimations);
  b.outlet("labelCountry", labelCountry);
  b.outlet("imageCountry", imageCountry);
  b.outlet("labelPartsMissingToComplete", labelPartsMissingToComplete);
  b.outlet("viewWithBikeParts", viewWithBikeParts);
  // Builds the keys imageR0 to imageR3 and their companions. The spelling viewPartRatityR is part
  // of the key and has to match the interface file.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    b.outlet("imageR" + n, imageR[i]);
    b.outlet("viewPartRatityR" + n, viewPartRatityR[i]);
    b.outlet("imgLockPartR" + n, imgLockPartR[i]);
    b.outlet("imgBackgroundPartR" + n, imgBackgroundPartR[i]);
  }
  b.action("collect:", [this](View& sender) { collect(sender); });
  b.action("sell:", [this](View& sender) { sell(sender); });
  b.action("pressedClose:", [this](View& sender) { pressedClose(sender); });
}

// Sharing this object works only if a shared_ptr already owns it, so the popup cannot live on the
// stack.
void PartPickedPopupViewController::addControllerOnTopOfController(ViewController& controller) {
  presentPopup(controller, std::static_pointer_cast<ViewController>(shared_from_this()));
}

void PartPickedPopupViewController::setupWithPart(BikePart& part, std::shared_ptr<CurrencyWallet> wallet, unsigned sellPrice) {
  // Outlets are null until the view is loaded. Without this call the checks below would quietly
  // skip the texts and images.
  loadViewIfNeeded();
  part_ = &part;
  wallet_ = std::move(wallet);
  sellPrice_ = sellPrice;
  // Used below without a check, so the part must belong to a bike.
  WorldCupBike* bike = part.bike();
  if (labelPartName) labelPartName->setText(part.name());
  if (viewWithPartRarity) {
    WorldCupRatingViewController::createAndAddToView(*viewWithPartRarity, part.rarity(), WorldCupRatingViewController::Right);
  }
  if (imageCountryFlag) imageCountryFlag->setImage(bike->flagImage());
  if (labelPartCountryName) labelPartCountryName->setText(bike->printableName());
  if (imageBikePart) imageBikePart->setImage(part.imageHD());
  if (viewWithPartGained) viewWithPartGained->setHidden(false);
  if (viewWithBikeParts) viewWithBikeParts->setHidden(true);
  // A duplicate gets the sell panel and leaves before bike_ is set. In a fresh popup bike_ is then
  // still null, and collect would stop after its sound.
  if (part.hasPart()) {
    if (viewWithCollectInfo) viewWithCollectInfo->setHidden(true);
    if (viewWithSellInfo) viewWithSellInfo->setHidden(false);
    if (labelValueToSellInfo) labelValueToSellInfo->setText(std::to_string(sellPrice));
    return;
  }
  // Holds only while the panel is drawn, so that the loop below shows and counts the new part as
  // owned. It is set back to false after the loop, because collect compares the bike before and
  // after gaining the part. Returning in between would leave the part owned and the celebration
  // would not start.
  part.setHasPart(true);
  bike_ = bike;
  if (viewWithCollectInfo) viewWithCollectInfo->setHidden(false);
  if (viewWithSellInfo) viewWithSellInfo->setHidden(true);
  if (labelCountry) labelCountry->setText(bike->printableName());
  if (imageCountry) imageCountry->setImage(bike->flagImage());
  int missing = 0;
  for (const auto& p : bike->partsByRarity()) {
    // The remainder keeps the index inside the four-element arrays and gives the part the same
    // slot number that getDestinationPointOfPart uses.
    const std::size_t i = p->rarityRelative() % 4;
    missing += !p->hasPart();
    if (imageR[i]) WorldCupUtils::setImageWithRightProportionToImageView(p->currentImage(), *imageR[i]);
    if (viewPartRatityR[i]) WorldCupRatingViewController::createAndAddToView(*viewPartRatityR[i], p->rarity());
    if (imageR[i]) {
      imageR[i]->setAlpha(p->hasPart() ? 1.0 : 0.9);
      if (imgBackgroundPartR[i]) {
        imgBackgroundPartR[i]->setImage(Image::named(p->hasPart() ? WorldCupBikeCardViewController::kOwnedBackground
                                                                  : WorldCupBikeCardViewController::kMissingBackground));
      }
      if (imgLockPartR[i]) imgLockPartR[i]->setHidden(p->hasPart());
    }
  }
  // The shown card counts the drawn part as owned already.
  part.setHasPart(false);
  // With four parts, two of them owned earlier and a third just drawn, missing is 1 and the text
  // says "1 part". At 0 the label is hidden.
  if (labelPartsMissingToComplete) {
    const int left = missing;
    labelPartsMissingToComplete->setText("Only missing " + std::to_string(left) + " part" + (left == 1 ? "" : "s") +
                                         " to complete this bike");
    labelPartsMissingToComplete->setHidden(left == 0);
  }
}

void PartPickedPopupViewController::collect(View&) {
  context().sound().partCollect();
  if (!part_ || !bike_) return;
  // Comparing both states starts the celebration only on the step that completes the bike, not
  // when it was complete already.
  const bool before = bike_->complete();
  part_->setHasPart(true);
  const bool after = bike_->complete();
  if (!before && after) {
    // Read before closing, while the popup still knows which screen it covers. The closure takes
    // its own copies and a weak reference, so it does not depend on the popup, and it skips the
    // celebration if the covered screen has gone.
    ViewController* covered = parent();
    auto keep = shared_from_this();
    WorldCupBike* bike = bike_;
    const WorldCupScreenContext c = context();
    std::weak_ptr<ViewController> weakCovered = covered ? covered->shared_from_this() : nullptr;
    closePopup([weakCovered, bike, c] {
      if (auto screen = weakCovered.lock()) WorldCupUnlockedBikeAnimationViewController::addOnTopOfController(*screen, *bike, c);
    });
    return;
  }
  doPosCollectAnimation();
}

// The slots lie a sixth of the panel's size from its centre. For a 300 by 180 panel centred at
// (150, 90) the offsets are 50 and 30: slot 0 is upper left at (100, 60), 1 lower right at (200,
// 120), 2 upper right at (200, 60) and 3 lower left at (100, 120).
Point PartPickedPopupViewController::getDestinationPointOfPart() const {
  if (!viewWithPartGained || !part_) return {};
  const Point c = viewWithPartGained->center();
  const double a = viewWithPartGained->bounds().width() / 6, b = viewWithPartGained->bounds().height() / 6;
  switch (part_->rarityRelative() % 4) {
    case 0: return {c.x - a, c.y - b};
    case 1: return {c.x + a, c.y + b};
    case 2: return {c.x + a, c.y - b};
    default: return {c.x - a, c.y + b};
  }
}

void PartPickedPopupViewController::doPosCollectAnimation() {
  // Blocks presses during the flight, so Collect cannot be pressed twice. Each way out has to
  // switch touches on again, including the early return below.
  view().setUserInteractionEnabled(false);
  if (!viewWithBikeParts || !viewWithPartGained) {
    view().setUserInteractionEnabled(true);
    return;
  }
  viewWithBikeParts->setHidden(false);
  viewWithBikeParts->setAlpha(0);
  const Point d = getDestinationPointOfPart();
  View* parts = viewWithBikeParts.get();
  View* gained = viewWithPartGained.get();
  // Weak, so that a running animation does not keep a closed popup alive. The completion ignores
  // its flag, so an interrupted flight also hides the part and gives touches back.
  std::weak_ptr<ViewController> self = shared_from_this();
  Animator::current().animate(kFlightSeconds, 0, AnimationOptionCurveEaseInOut, [parts, gained, d] {
    parts->setAlpha(1);
    gained->setTransform(AffineTransform::scale(0.1, 0.1));
    gained->setAlpha(0);
    gained->setCenter(d);
  }, [self](bool) {
    auto s = self.lock();
    if (!s || !s->isViewLoaded()) return;
    auto& popup = static_cast<PartPickedPopupViewController&>(*s);
    if (popup.viewWithPartGained) popup.viewWithPartGained->setHidden(true);
    popup.view().setUserInteractionEnabled(true);
  });
}

void PartPickedPopupViewController::sell(View&) {
  context().sound().partSell();
  // The coins were paid when the part was drawn; this shows them.
  context().softWallet()->notifyChanges();
  close();
}

void PartPickedPopupViewController::pressedClose(View&) { close(); }

void PartPickedPopupViewController::close() {
  // Closing may release the last outside reference; this one keeps the object alive until the
  // method returns.
  auto keep = shared_from_this();
  closePopup();
}

}  // namespace velkor
