/*
 * Shows the player's level balloon and the state of the Facebook link. The level half works in two
 * steps: setupWithCurrentLevel stores the numbers, and updateLevelBalloon lays out the bar and its
 * labels from them. The Facebook half is unlinked, synced or linked to a different account; the
 * last two put up loading indicators, request the name and picture, and fill them in when the
 * answers arrive. awakeFromNib has to run first, since it loads the interface and records the
 * button frame that setBalloon goes back to.
 */
#include "fest/hub/PlayerInfoView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
void spin(ActivityIndicatorView* spinner, bool on) {
  if (!spinner) return;
  spinner->setHidden(!on);
  if (on) {
    spinner->startAnimating();
  } else {
    spinner->stopAnimating();
  }
}
// The width is left practically unbounded so that the label reports what its text needs, not what
// its frame allows.
double fittedWidth(const Label& label) { return label.sizeThatFits(Size{1e6, label.bounds().height()}).width; }
}  // namespace

void PlayerInfoView::bindInterface(InterfaceBindings& b) {
  b.outlet("imgBalloonBG", imgBalloonBG);
  b.outlet("lblBalloonLevel", lblBalloonLevel);
  b.outlet("imgBalloonXpBg", imgBalloonXpBg);
  b.outlet("imgBalloonXpFill", imgBalloonXpFill);
  b.outlet("lblBalloonXpEarned", lblBalloonXpEarned);
  b.outlet("lblBalloonXpMissing", lblBalloonXpMissing);
  b.outlet("viewFBButton", viewFBButton);
  b.outlet("btnFacebook", btnFacebook);
  b.outlet("actFBButton", actFBButton);
  b.outlet("viewFBLoggedIn", viewFBLoggedIn);
  b.outlet("lblFBName", lblFBName);
  b.outlet("actFBName", actFBName);
  b.outlet("imgFBPic", imgFBPic);
  b.outlet("actFBImage", actFBImage);
  b.outlet("imgFBIcon", imgFBIcon);
  b.outlet("viewFBButtonReference", viewFBButtonReference);
  b.action("facebookPressed", [this](View&) {
    if (facebookAction_) facebookAction_();
  });
}

void PlayerInfoView::awakeFromNib() {
  // A second call would add the content again on top of the first.
  if (loaded_) return;
  loaded_ = true;
  auto content = InterfaceLoader::load("PlayerInfoView", this);
  content->setFrame(Rect(0, 0, content->frame().width(), content->frame().height()));
  addSubview(content);
  // Saved before the state is set up, because setBalloon(false) puts the button back to this
  // frame.
  if (viewFBButton) origFBButtonViewFrame_ = viewFBButton->frame();
  // Until the hub knows the link state the balloon offers the link.
  setupFacebookNotAssociated();
}

void PlayerInfoView::setupWithCurrentLevel(std::int32_t level, std::int32_t xp, std::int32_t requiredXP,
                                           std::vector<long long> fameScale) {
  currentLevel_ = level;
  currentXP_ = xp;
  requiredXP_ = requiredXP;
  fameScale_ = std::move(fameScale);
}

void PlayerInfoView::updateLevelBalloon() {
  // A requirement of 0 stands for the last level, as does kLastLevelXP itself; the bar is then
  // empty and the missing XP hidden.
  const std::int32_t required = requiredXP_ == 0 ? kLastLevelXP : requiredXP_;
  const bool lastLevel = required == kLastLevelXP;
  if (lblBalloonLevel) lblBalloonLevel->setText(std::to_string(currentLevel_));
  if (!imgBalloonXpBg) return;
  const Rect bar = imgBalloonXpBg->frame();
  // One is added to the requirement, so reaching it exactly falls just short of a full bar. With
  // 50 xp of 99 and a bar 200 wide, 50 / 100 fills 100.
  const float fraction = static_cast<float>(currentXP_) / (static_cast<float>(required) + 1.0f);
  const double fillWidth = lastLevel ? 0.0 : std::max(0.0, bar.width() * static_cast<double>(fraction));
  if (imgBalloonXpFill) imgBalloonXpFill->setFrame(Rect(bar.minX(), bar.minY(), fillWidth, bar.height()));
  // Makes the label 3 wider than the given width and centres it vertically on the bar; the x is
  // left for the caller to set.
  const auto centreOnBar = [&bar](Label& label, double width) {
    const double h = label.frame().height();
    return Rect(label.frame().minX(), std::trunc(bar.minY() + bar.height() / 2 - h / 2), std::trunc(width + 3), h);
  };
  if (lblBalloonXpEarned) {
    Label& earned = *lblBalloonXpEarned;
    earned.setText(std::to_string(currentXP_) + "xp");
    const double fitted = fittedWidth(earned);
    Rect f = centreOnBar(earned, fitted);
    // Centred in the filled part but held at the bar's start: with the bar at x 10 and text 30
    // wide, a fill of 100 gives 10 + 50 - 15 = 45, while no fill gives -5 and becomes 10.
    f.origin.x = std::trunc(std::max(bar.minX(), bar.minX() + fillWidth / 2 - fitted / 2));
    earned.setFrame(f);
  }
  if (lblBalloonXpMissing) {
    Label& missing = *lblBalloonXpMissing;
    // In 64 bits: the missing XP of a player past the level's span is negative, never wrapped.
    missing.setText(std::to_string(static_cast<std::int64_t>(required) - currentXP_) + "xp");
    missing.setHidden(lastLevel);
    Rect f = centreOnBar(missing, fittedWidth(missing));
    const long long w = static_cast<long long>(f.width());
    const long long unfilled = static_cast<long long>(std::trunc(bar.width() - fillWidth));
    const double right = bar.minX() + bar.width();
    // Centred in the unfilled part but held inside the bar's right end: with right 210 and w 33,
    // 100 unfilled gives 210 - 50 - 16 = 144, while 10 unfilled gives 189 and is pulled back to
    // 177.
    f.origin.x = std::min(right - unfilled / 2 - w / 2, right - static_cast<double>(w));
    missing.setFrame(f);
  }
}

void PlayerInfoView::requestFacebookDetails(const std::string& facebookID) {
  // Stored before the requests because the users' answer is looked up under this id.
  facebookID_ = facebookID;
  OrbFacebookManager& fb = facebook_ ? *facebook_ : OrbFacebookManager::getInstance();
  fb.requestPicturesForUsers({facebookID}, *this);
  fb.requestUsersInfo({facebookID}, false, *this);
}

// Undone in two parts as the answers come: setFBName for the name, setFBPicture for the picture
// and the icon.
void PlayerInfoView::enterNameLoading() {
  if (lblFBName) lblFBName->setHidden(true);
  if (imgFBIcon) imgFBIcon->setHidden(true);
  if (imgFBPic) imgFBPic->setHidden(true);
  spin(actFBName.get(), true);
  spin(actFBImage.get(), true);
}

void PlayerInfoView::setBalloon(bool big) {
  big_ = big;
  if (viewFBButton) viewFBButton->setFrame(big && viewFBButtonReference ? viewFBButtonReference->frame() : origFBButtonViewFrame_);
  if (!imgBalloonBG) return;
  auto picture = Image::named(big ? "balao_bg" : "balao_bg_small");
  imgBalloonBG->setImage(picture);
  if (!picture || picture->size().width <= 0) return;
  const Rect f = imgBalloonBG->frame();
  // The width stays and the height follows the picture's shape: a 200 by 80 picture in a frame 100
  // wide gives 40. The test above keeps the division from a zero width.
  imgBalloonBG->setFrame(Rect(f.minX(), f.minY(), f.width(), f.width() * picture->size().height / picture->size().width));
}

void PlayerInfoView::setupFacebookSynced(const std::string& facebookID) {
  // The view shows what comes back whatever the state: the name and picture arrive later.
  spin(actFBButton.get(), false);
  spin(actFBName.get(), false);
  if (viewFBButton) viewFBButton->setHidden(true);
  if (viewFBLoggedIn) viewFBLoggedIn->setHidden(false);
  enterNameLoading();
  setBalloon(false);
  // Comes last, so that an answer delivered at once is not covered by the loading state.
  requestFacebookDetails(facebookID);
}

void PlayerInfoView::setupFacebookNotAssociated() {
  spin(actFBButton.get(), false);
  spin(actFBName.get(), false);
  if (viewFBButton) viewFBButton->setHidden(false);
  if (viewFBLoggedIn) viewFBLoggedIn->setHidden(true);
  setBalloon(false);
}

void PlayerInfoView::setupFacebookDifferentAssociation(const std::string& facebookID) {
  spin(actFBButton.get(), false);
  spin(actFBName.get(), false);
  if (viewFBLoggedIn) viewFBLoggedIn->setHidden(false);
  if (viewFBButton) viewFBButton->setHidden(false);
  setBalloon(true);
  enterNameLoading();
  requestFacebookDetails(facebookID);
}

// Needs hideLoadingOnFBButton afterwards: the setup methods stop this indicator but do not enable
// the button again.
void PlayerInfoView::showLoadingOnFBButton() {
  if (btnFacebook) btnFacebook->setEnabled(false);
  spin(actFBButton.get(), true);
}

void PlayerInfoView::hideLoadingOnFBButton() {
  if (btnFacebook) btnFacebook->setEnabled(true);
  spin(actFBButton.get(), false);
}

void PlayerInfoView::setFBName(const std::string& name) {
  if (lblFBName) {
    lblFBName->setText(name);
    lblFBName->setHidden(false);
  }
  spin(actFBName.get(), false);
}

void PlayerInfoView::setFBPicture(std::shared_ptr<Image> picture) {
  if (imgFBPic) {
    imgFBPic->setImage(std::move(picture));
    imgFBPic->setHidden(false);
  }
  if (imgFBIcon) imgFBIcon->setHidden(false);
  spin(actFBImage.get(), false);
}

void PlayerInfoView::handleReceivedPicture(std::shared_ptr<Image> picture, const std::string&) {
  if (picture) setFBPicture(std::move(picture));
}

// An answer without the id last asked for changes nothing, so the name's indicator keeps turning
// until the matching one arrives.
void PlayerInfoView::handleReceivedSeveralUsersInformation(const OrbFacebookUsers& users) {
  auto it = users.find(facebookID_);
  if (it != users.end()) setFBName(it->second.name);
}

}  // namespace velkor
