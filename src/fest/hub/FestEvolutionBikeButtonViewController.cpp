/*
 * Shows one bike with its problem text, and forwards a single press to the action it was given.
 * Loading stores the picture's designed frame and then lays everything out from the kept strings;
 * a subtitle set before loading is kept and applied then. The text pulses from appearing until
 * disappearing.
 */
#include "fest/hub/FestEvolutionBikeButtonViewController.hpp"

#include "common/UIViewPositioning.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

Rect fitImageInto(const Rect& box, Size image) {
  if (image.width <= 0 || image.height <= 0) return box;
  // The longer side of the image decides the scale. In a 100x100 box, a 200x100 image becomes
  // 100x50 and sits 25 below the top; a square image takes the second branch.
  Size size = image.width > image.height ? Size{box.size.width, box.size.width * image.height / image.width}
                                         : Size{box.size.height * image.width / image.height, box.size.height};
  return Rect(box.origin.x + (box.size.width - size.width) / 2, box.origin.y + (box.size.height - size.height) / 2,
              size.width, size.height);
}

void FestEvolutionBikeButtonViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblError", lblError);
  b.outlet("lblSubtitle", lblSubtitle);
  b.outlet("imgBike", imgBike);
  b.outlet("imgButton", imgButton);
  b.action("buttonPressed", [this](View&) { buttonPressed(); });
}

void FestEvolutionBikeButtonViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  // Must come before layout(), which overwrites the frame with the fitted one; later fits start
  // from this box.
  if (imgBike) originalImageFrame_ = imgBike->frame();
  layout();
}

void FestEvolutionBikeButtonViewController::layout() {
  if (lblError) lblError->setText(error_);
  if (imgBike) {
    auto image = Image::named(imageName_);
    imgBike->setImage(image);
    imgBike->setFrame(image ? fitImageInto(originalImageFrame_, image->size()) : originalImageFrame_);
  }
  if (imgButton) {
    if (auto grey = UIImageShadow::convertImageToGrayScale(imgButton->backgroundImageForState(ControlStateNormal))) {
      imgButton->setBackgroundImage(grey);
    }
  }
  layoutSubtitle();
}

void FestEvolutionBikeButtonViewController::layoutSubtitle() {
  if (!lblSubtitle) return;
  lblSubtitle->setHidden(!subtitle_);
  if (subtitle_) lblSubtitle->setText(*subtitle_);
}

void FestEvolutionBikeButtonViewController::showSubtitle(std::optional<std::string> subtitle) {
  subtitle_ = std::move(subtitle);
  layoutSubtitle();
}

void FestEvolutionBikeButtonViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  if (!lblError) return;
  auto label = lblError;
  View::animate(1.0, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionAllowUserInteraction,
                [label] { label->setAlpha(0.5); });
}

void FestEvolutionBikeButtonViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  if (!lblError) return;
  lblError->removeAllAnimations();
  // The animation block left alpha at 0.5, so full opacity has to be restored by hand.
  lblError->setAlpha(1);
}

void FestEvolutionBikeButtonViewController::buttonPressed() {
  // Emptied before the call, so a second or nested press finds nothing to run, and no member is
  // touched after the action.
  auto action = std::move(buttonAction_);
  buttonAction_ = nullptr;
  if (action) action();
}

}  // namespace velkor
