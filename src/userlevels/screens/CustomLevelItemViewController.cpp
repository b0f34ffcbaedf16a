/*
 * Drives one level page that shows either a featured level or a level gifted by a friend.
 * currentGift_ alone decides between the two: setGift stores it, and updateViews switches the
 * views to match, at once or when the view loads. Presses are passed to the parent controller, a
 * plain pointer that may be null but is not owned here.
 */
#include "userlevels/screens/CustomLevelItemViewController.hpp"

#include <cctype>

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

// Converts byte by byte; the unsigned cast keeps toupper defined for bytes above 127.
std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

CustomLevelItemViewController::CustomLevelItemViewController(std::int32_t page, CustomLevelsViewController* parent)
    : ViewController("CustomLevelItemView"), pageNumber(page), parent_(parent) {}

void CustomLevelItemViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("levelLabel", levelLabel);
  b.outlet("levelButton", levelButton);
  b.outlet("viewForFeaturedLevels", viewForFeaturedLevels);
  b.outlet("viewForGiftedLevels", viewForGiftedLevels);
  b.outlet("lblGiftedLevelText", lblGiftedLevelText);
  b.outlet("imgGiftSenderImage", imgGiftSenderImage);
  b.outlet("lblSendGiftBackFromButton", lblSendGiftBackFromButton);
  b.action("touchLevel", [this](View&) { touchLevel(); });
  b.action("sendGiftBack:", [this](View&) { sendGiftBack(); });
}

void CustomLevelItemViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (levelLabel) {
    levelLabel->setFont(Font::game(17));
    levelLabel->setTextColor(darkOrange());
    levelLabel->setAdjustsFontSizeToFitWidth(true);
    // The scale is relative to the 17 point font, so a long title shrinks to 8 points at the
    // least.
    levelLabel->setMinimumScaleFactor(8.0 / 17.0);
  }
  if (lblSendGiftBackFromButton) lblSendGiftBackFromButton->setFont(Font::game(lblSendGiftBackFromButton->font().pointSize()));
  if (lblGiftedLevelText) {
    lblGiftedLevelText->setFont(Font::game(lblGiftedLevelText->font().pointSize()));
    lblGiftedLevelText->setTextColor(darkOrange());
  }
  // Applies a gift that was set before the view loaded, when setGift could only store it.
  updateViews();
}

// Passing nullopt returns the page to its featured look.
void CustomLevelItemViewController::setGift(std::optional<UserLevelGift> gift) {
  currentGift_ = std::move(gift);
  updateViews();
}

// Does nothing until the view has loaded, so setGift may be called at any time. Exactly one of the
// two containers is left visible if both are connected.
void CustomLevelItemViewController::updateViews() {
  if (!isViewLoaded()) return;
  if (viewForFeaturedLevels) viewForFeaturedLevels->setHidden(currentGift_.has_value());
  if (viewForGiftedLevels) viewForGiftedLevels->setHidden(!currentGift_.has_value());
  // Needed before the gift is dereferenced below; the old sender text stays in place, but its
  // container is hidden by now.
  if (!currentGift_) return;
  if (lblGiftedLevelText) lblGiftedLevelText->setText(upperCase("Gifted level from " + currentGift_->senderName));
  // The sender's own picture comes from the social layer's picture cache, which the desktop build
  // does not have yet: the placeholder avatar stands for every sender.
  if (imgGiftSenderImage) imgGiftSenderImage->setImage(Image::named("VKMulti_barra-avatar.png"));
}

// Hands over the page number, not a level, so the parent has to know which level belongs to the
// page.
void CustomLevelItemViewController::touchLevel() {
  if (parent_) parent_->saveTrack(pageNumber);
}

// Without a gift there is no sender to answer, so the press is ignored.
void CustomLevelItemViewController::sendGiftBack() {
  if (currentGift_ && parent_) parent_->sendOneMoreTrackToUser(currentGift_->senderId);
}

}  // namespace velkor
