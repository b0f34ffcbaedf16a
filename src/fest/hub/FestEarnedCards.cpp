/*
 * Fills the cards shown for something earned: a titled frame around an embedded bike card, and a
 * part tile with stars. The outlets exist only once the view is loaded, so methods that may be
 * called earlier load it first, and a missing outlet is skipped.
 */
#include "fest/hub/FestEarnedCards.hpp"

#include "common/UIViewPositioning.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

// `completed` picks only the title; the inner card is built here but placed when the view loads.
BikeEarnedCardViewController::BikeEarnedCardViewController(FestBikeCardViewController::Values card, bool completed)
    : completed_(completed), bikeCard_(std::make_shared<FestBikeCardViewController>(std::move(card))) {
  registerFestHubScreens();
}

void BikeEarnedCardViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("bikeCardContainer", bikeCardContainer);
  b.outlet("labelCompletedBike", labelCompletedBike);
}

void BikeEarnedCardViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (labelCompletedBike) labelCompletedBike->setText(completed_ ? kCompletedTitle : kEarnedTitle);
  if (bikeCardContainer) bikeCard_->presentOnView(*bikeCardContainer);
}

void BikeEarnedCardViewController::centerCardToPoint(Point point) {
  View& v = view();
  if (!bikeCardContainer) return;
  const Point inner = bikeCardContainer->center();
  const Point c = v.center();
  // Moves the whole view so that the container's centre lands on `point`, given a view whose frame
  // starts at (0, 0). With view centre (200, 150), container centre (120, 100) and point (300,
  // 200), the new centre is (380, 250).
  v.setCenter({c.x - inner.x + point.x, c.y - inner.y + point.y});
}

void BikeEarnedCardViewController::hideTitle() {
  // Loads the view so the label is bound; otherwise the hiding would be lost.
  view();
  if (labelCompletedBike) labelCompletedBike->setHidden(true);
}

void PartEarnedCardView::bindInterface(InterfaceBindings& b) {
  b.outlet("partName", partName);
  b.outlet("partImage", partImage);
  for (std::size_t i = 0; i < stars.size(); ++i) b.outlet("star" + std::to_string(i + 1), stars[i]);
}

void PartEarnedCardView::setupWithPartName(const std::string& name, const std::string& image, std::int32_t category,
                                           bool enabled) {
  for (std::size_t k = 0; k < stars.size(); ++k) {
    // Category 2 shows star1 and star2 and hides the rest; 0 hides them all.
    if (stars[k]) stars[k]->setHidden(static_cast<std::int32_t>(k + 1) > category);
  }
  if (partName) partName->setText(name);
  if (!partImage) return;
  auto picture = image.empty() ? nullptr : Image::named(image);
  if (enabled) {
    partImage->setImage(picture);
    // Restores full opacity in case the same view showed a disabled part before.
    partImage->setAlpha(1);
  } else {
    partImage->setImage(UIImageShadow::convertImageToGrayScale(picture));
    partImage->setAlpha(kDisabledAlpha);
  }
}

}  // namespace velkor
