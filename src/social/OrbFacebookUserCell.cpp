/*
 * Fills one row of a user list with a name, a status, a picture and a background, and reports
 * presses on its action button. setUserId does the whole fill and remembers the id and listener;
 * actionButtonWasPressed later hands that id to that listener. Since a refill overwrites both, a
 * press speaks for the user set last.
 */
#include "social/OrbFacebookUserCell.hpp"

#include "common/Utils.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {
// The .f makes each division fractional: 177 / 255.f is about 0.69, where integer division would
// give 0.
const platform::ui::Color kBrown = platform::ui::Color::rgba(177 / 255.f, 134 / 255.f, 104 / 255.f);
}

void OrbFacebookUserCell::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("facebookUserNameLabel", facebookUserNameLabel);
  b.outlet("statusTextLabel", statusTextLabel);
  b.outlet("facebookSquarePictureImageButton", facebookSquarePictureImageButton);
  b.outlet("backgroundImageButton", backgroundImageButton);
  b.outlet("actionImageButton", actionImageButton);
  b.action("actionButtonWasPressed:", [this](platform::ui::View&) { actionButtonWasPressed(); });
}

const char* OrbFacebookUserCell::backgroundFor(bool isFirst, bool isLast) {
  // A lone row is both first and last, so this test must precede the two single ones. Three rows
  // get topo, meio and final; one row gets unico.
  if (isFirst && isLast) return "VKMulti_player-unico.png";
  if (isFirst) return "VKMulti_barra-topo.png";
  if (isLast) return "VKMulti_barra-final.png";
  return "VKMulti_barra-meio.png";
}

void OrbFacebookUserCell::setUserId(const std::string& userId, const std::string& name,
                                    std::shared_ptr<platform::ui::Image> image, OrbFacebookUserCellEventListener* listener,
                                    bool isFirst, bool isLast, bool, bool) {
  userCellId = userId;
  facebookId = userId;
  eventListener_ = listener;
  setBackgroundColor(platform::ui::Color::clear());
  if (facebookUserNameLabel) {
    facebookUserNameLabel->setText(OrbFacebookManager::adjustUserName(name));
    // The label's own point size is passed back in, cut to a whole number: 17.5 would become 17.
    Utils::formatStarsLabelToAvengeanceFont(facebookUserNameLabel.get(),
                                            static_cast<int>(facebookUserNameLabel->font().pointSize()), kBrown);
  }
  if (statusTextLabel) {
    statusTextLabel->setText(platform::localized("I am ready!"));
    Utils::formatStarsLabelToAvengeanceFont(statusTextLabel.get(), static_cast<int>(statusTextLabel->font().pointSize()),
                                            kBrown);
  }
  if (backgroundImageButton) backgroundImageButton->setImage(platform::ui::Image::named(backgroundFor(isFirst, isLast)));
  setUserImage(std::move(image));
}

void OrbFacebookUserCell::setUserImage(std::shared_ptr<platform::ui::Image> image) {
  if (!facebookSquarePictureImageButton) return;
  // A null image sets the default avatar, so a refilled row does not keep the previous user's
  // picture.
  facebookSquarePictureImageButton->setImage(image ? std::move(image) : platform::ui::Image::named(kDefaultAvatar));
}

void OrbFacebookUserCell::actionButtonWasPressed() {
  if (eventListener_) eventListener_->handleActionButtonWasPressed(userCellId);
}

}  // namespace velkor
