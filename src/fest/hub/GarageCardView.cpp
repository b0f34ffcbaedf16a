/*
 * Shows one garage card from stored values. The setup calls overwrite those values and then run
 * refresh(), which redraws the picture, texts, count, stars and frame from them. A set cardName_
 * is what separates a filled card from an empty slot, both for drawing and for presses. The
 * loading state is switched separately by hideContent and showContent, and prepareForReuse ends
 * it, together with the glow, before the cell serves another item.
 */
#include "fest/hub/GarageCardView.hpp"

#include <cstdlib>

#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
std::shared_ptr<Image> imageOrNone(const std::string& name) { return name.empty() ? nullptr : Image::named(name); }

// The count text read as an integer, as a number field would read it: leading digits, else 0.
long long countValue(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }
}  // namespace

void GarageCardView::bindInterface(InterfaceBindings& b) {
  b.outlet("imageItem", imageItem);
  b.outlet("imageGlow", imageGlow);
  b.outlet("imageCount", imageCount);
  b.outlet("labelItem", labelItem);
  b.outlet("labelLevel", labelLevel);
  b.outlet("labelCount", labelCount);
  b.outlet("activityIndicator", activityIndicator);
  // Outlet names count from 1 and the array from 0: imageStars[0] is "imageStar1", imageStars[4]
  // is "imageStar5".
  for (std::size_t i = 0; i < imageStars.size(); ++i) b.outlet("imageStar" + std::to_string(i + 1), imageStars[i]);
  b.outlet("buttonFrame", buttonFrame);
  b.action("pressedCard", [this](View&) { pressedCard(); });
}

void GarageCardView::prepareForReuse() {
  // A reused cell must not keep pulsing for the item it showed before.
  stopGlowing();
  showContent();
}

void GarageCardView::setupWithCardId(std::optional<std::string> cardId, std::string imageName,
                                     std::optional<std::string> cardName, Action action, std::optional<std::string> level,
                                     int stars, std::string starImage, bool isBeyondSlotLimit,
                                     std::optional<std::string> quantity) {
  cardId_ = std::move(cardId);
  imageName_ = std::move(imageName);
  cardName_ = std::move(cardName);
  action_ = std::move(action);
  level_ = std::move(level);
  stars_ = stars;
  starImage_ = std::move(starImage);
  beyondLimit_ = isBeyondSlotLimit;
  quantity_ = std::move(quantity);
  refresh();
}

void GarageCardView::setupWithCardId(std::optional<std::string> cardId, std::string imageName,
                                     std::optional<std::string> cardName, Action action, std::optional<std::string> level,
                                     int stars, std::string starImage, bool isBeyondSlotLimit) {
  setupWithCardId(std::move(cardId), std::move(imageName), std::move(cardName), std::move(action), std::move(level),
                  stars, std::move(starImage), isBeyondSlotLimit, std::nullopt);
}

// Clearing the name is what makes refresh() draw the slot as empty. With no action a press only
// plays the sound, and 0 stars hides all five.
void GarageCardView::setupAsEmptySlot() {
  cardId_.reset();
  imageName_.clear();
  cardName_.reset();
  action_ = nullptr;
  level_.reset();
  stars_ = 0;
  refresh();
}

void GarageCardView::refresh() {
  // Dimming and count are only switched on further down, so without this reset a card with no
  // count would keep those of an earlier item.
  if (imageItem) imageItem->setAlpha(1);
  if (labelItem) labelItem->setAlpha(1);
  if (imageCount) imageCount->setHidden(true);
  if (labelCount) labelCount->setHidden(true);
  if (quantity_ && !quantity_->empty()) {
    // "0" dims the picture and the name to 0.4 and still shows the count; "12" leaves them at full
    // strength.
    if (countValue(*quantity_) == 0) {
      if (imageItem) imageItem->setAlpha(kDimmedAlpha);
      if (labelItem) labelItem->setAlpha(kDimmedAlpha);
    }
    if (labelCount) {
      labelCount->setText(*quantity_);
      labelCount->setHidden(false);
    }
    if (imageCount) imageCount->setHidden(false);
  }
  if (imageItem && cardName_) {
    imageItem->setImage(imageOrNone(imageName_));
    imageItem->setHidden(false);
    if (labelItem) labelItem->setText(*cardName_);
    if (labelLevel) {
      labelLevel->setText(level_.value_or(""));
      labelLevel->setHidden(!level_ || level_->empty());
    }
    // A named card lacking a picture name or an id still shows its name, but in the empty frame.
    if (!imageName_.empty() && cardId_) {
      if (beyondLimit_) {
        startGlowing();
      } else {
        stopGlowing();
      }
      setFrameImage("slot_full");
    } else {
      setFrameImage("slot_empty");
    }
  } else {
    if (labelLevel) labelLevel->setHidden(true);
    if (imageItem) imageItem->setHidden(true);
    if (labelItem) labelItem->setText("Empty");
    setFrameImage("slot_empty");
  }
  const auto star = imageOrNone(starImage_);
  for (std::size_t k = 0; k < imageStars.size(); ++k) {
    if (!imageStars[k]) continue;
    imageStars[k]->setImage(star);
    // With stars_ at 3, k from 0 to 2 gives 1 to 3 and those stay visible, while 4 and 5 are
    // hidden.
    imageStars[k]->setHidden(static_cast<int>(k + 1) > stars_);
  }
}

void GarageCardView::setFrameImage(const std::string& name) {
  frameImageName_ = name;
  if (buttonFrame) {
    const auto image = Image::named(name);
    for (unsigned state : {ControlStateNormal, ControlStateHighlighted, ControlStateDisabled}) {
      buttonFrame->setBackgroundImage(image, state);
    }
  }
  // The glow picture is named after the frame: "slot_full" goes with "slot_full_red".
  if (imageGlow) imageGlow->setImage(Image::named(name + "_red"));
}

void GarageCardView::startGlowing() {
  glowing_ = true;
  if (!imageGlow) return;
  // An earlier pulse is removed and the alpha put back to 0, so that the new one has the whole way
  // from 0 to 0.5 to run. It repeats there and back, one second each way, and the card still takes
  // presses meanwhile.
  imageGlow->removeAllAnimations();
  imageGlow->setAlpha(0);
  imageGlow->setHidden(false);
  View::animate(kGlowSeconds, 0,
                AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionAllowUserInteraction,
                [glow = imageGlow] { glow->setAlpha(kGlowAlpha); });
}

void GarageCardView::stopGlowing() {
  glowing_ = false;
  if (!imageGlow) return;
  imageGlow->removeAllAnimations();
  imageGlow->setHidden(true);
}

// Level, stars, count and frame stay as they are; only the picture and the name give way to the
// indicator.
void GarageCardView::hideContent() {
  if (activityIndicator) {
    activityIndicator->setHidden(false);
    activityIndicator->startAnimating();
  }
  if (imageItem) imageItem->setHidden(true);
  if (labelItem) labelItem->setHidden(true);
}

void GarageCardView::showContent() {
  if (activityIndicator) activityIndicator->stopAnimating();
  if (activityIndicator) activityIndicator->setHidden(true);
  if (imageItem) imageItem->setHidden(false);
  if (labelItem) labelItem->setHidden(false);
}

void GarageCardView::pressedCard() {
  if (buttonSound) buttonSound();
  if (imageItem && cardName_ && action_) {
    // The action may set the card up again; it runs from a copy.
    Action action = action_;
    action(*this);
  }
}

}  // namespace velkor
