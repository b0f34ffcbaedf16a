/*
 * Draws one tile: digit pictures for the number, stars, and either a playable state or a wobbling
 * one that can be deleted. setNumber and setStars load the view on demand, while refreshView does
 * nothing until it is loaded, so the edit flag may be set early and viewDidLoad applies it. Taps
 * pass levelId to the parent, a delete only after the user confirms it.
 */
#include "userlevels/screens/MyTrackItemViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/LayerAnimation.hpp"
#include "userlevels/screens/MyTracksViewController.hpp"

namespace velkor {

using namespace platform::ui;

MyTrackItemViewController::MyTrackItemViewController(MyTracksViewController* parent)
    : ViewController(Utils::isIpad() ? "MyTrackItemViewIpad" : "MyTrackItemView"), parent_(parent) {}

void MyTrackItemViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("label", label);
  b.outlet("firstStar", firstStar);
  b.outlet("secondStar", secondStar);
  b.outlet("thirdStar", thirdStar);
  b.outlet("digitsView", digitsView);
  b.outlet("btnPlayLevel", btnPlayLevel);
  b.outlet("btnDeleteLevel", btnDeleteLevel);
  b.action("playLevel:", [this](View&) { playLevel(); });
  b.action("deleteTrack:", [this](View&) { deleteTrack(); });
}

void MyTrackItemViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  digits_.clear();
  refreshView();
}

// The old digits are removed first, so a negative number leaves the area blank, while 0 still
// draws one digit.
void MyTrackItemViewController::setNumber(int number) {
  loadViewIfNeeded();
  for (auto& d : digits_) d->removeFromSuperview();
  digits_.clear();
  if (!digitsView || number < 0) return;
  const std::string text = std::to_string(number);
  const std::size_t n = text.size();
  const Rect area = digitsView->bounds();
  // More digits get a smaller share of the area's height: in an area 50 high, 7 is drawn 49 high,
  // 42 is 40 and 123 is 32.5.
  const double f = n == 1 ? 0.98 : n == 2 ? 0.8 : 0.65;
  const bool tablet = Utils::isIpad();
  const double d = tablet ? 0.25 : 0.16;
  const double e = tablet ? 0.38 : 0.25;
  const double height = f * area.height();
  const double centre = area.midX();
  for (std::size_t i = 0; i < n; ++i) {
    auto image = Image::named("txt_" + std::string(1, text[i]) + ".png");
    // Scaled to the digit height, keeping the picture's proportions.
    const double width = image && image->size().height > 0 ? height * image->size().width / image->size().height : height * 0.6;
    const std::size_t fromRight = n - 1 - i;  // 0 units, 1 tens, 2 hundreds
    double x = centre;
    if (n == 2) x = centre + (fromRight == 0 ? d : -d) * area.width();
    // Tens stay at the centre and each place further left moves by another e of the width. On a
    // phone, with an area 100 wide starting at 0, 123 has its digits centred at 25, 50 and 75, and
    // a thousands digit would be centred at 0.
    if (n >= 3) x = centre + (fromRight == 0 ? e : fromRight == 1 ? 0.0 : -e * static_cast<double>(fromRight - 1)) * area.width();
    auto view = View::make<ImageView>(image);
    view->setContentMode(ContentMode::ScaleAspectFit);
    view->setFrame(Rect(x - width / 2, area.midY() - height / 2, width, height));
    digitsView->addSubview(view);
    digits_.push_back(view);
  }
}

// Because stars are only ever revealed, a lower count needs a new tile; the parent makes new ones
// after reloadTracks.
void MyTrackItemViewController::setStars(int stars) {
  loadViewIfNeeded();
  if (stars < 1 || stars > 3) return;
  if (firstStar) firstStar->setHidden(false);
  if (stars >= 2 && secondStar) secondStar->setHidden(false);
  if (stars >= 3 && thirdStar) thirdStar->setHidden(false);
}

void MyTrackItemViewController::setIsOnEditState(bool editing) {
  isOnEditMode = editing;
  refreshView();
}

void MyTrackItemViewController::refreshView() {
  if (!isViewLoaded()) return;
  if (btnDeleteLevel) btnDeleteLevel->setHidden(!isOnEditMode);
  // Play is disabled while editing, so a tap on a wobbling tile cannot start a race.
  if (btnPlayLevel) btnPlayLevel->setEnabled(!isOnEditMode);
  if (isOnEditMode) beginDeleteEffect(); else endDeleteEffect();
}

// The tilt is set on the view itself and outlasts the animation, which is finite: 100 repeats at
// 0.12 s each way.
void MyTrackItemViewController::beginDeleteEffect() {
  view().setTransform(AffineTransform::rotation(-kWobbleRadians));
  LayerAnimation wobble;
  wobble.keyPath = "transform.rotation";
  wobble.fromValue = 0;
  wobble.toValue = 2 * kWobbleRadians;
  wobble.duration = 0.12;
  wobble.autoreverses = true;
  wobble.repeatCount = 100;
  view().addAnimation(wobble, "wobble");
}

// Both steps are needed: removing the animation alone would leave the view tilted.
void MyTrackItemViewController::endDeleteEffect() {
  view().removeAnimation("wobble");
  view().setTransform(AffineTransform::identity());
}

void MyTrackItemViewController::playLevel() {
  if (parent_) parent_->playLevelWithLevelId(levelId);
}

void MyTrackItemViewController::deleteTrack() {
  if (!parent_) return;
  // The action captures copies, not the tile, because a reload of the parent can release the tile
  // while the alert is open.
  const std::string id = levelId;
  MyTracksViewController* parent = parent_;
  DVXAlertView::presentAlertWithTitle(
      platform::localized("Delete track?"), platform::localized("Are you sure you want to delete this track from 'My Tracks'?"),
      {DVXAction::actionWithTitle(platform::localized("Delete"), [parent, id] { parent->deleteLevelWithLevelId(id); })},
      DVXAction::actionWithTitle(platform::localized("Cancel")), *parent_);
}

}  // namespace velkor
