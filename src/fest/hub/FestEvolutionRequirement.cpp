/*
 * Gives each ingredient state its look, its tap and its popup button. The states share dress() for
 * the slot and popupButton() for the popups, and differ in text, alpha and the popup that
 * buttonPressed opens. A press on a popup button first closes the frame around it, then follows
 * the same buttonPressed path as a tap on the slot.
 */
#include "fest/hub/FestEvolutionRequirement.hpp"

#include "common/DVXAlertView.hpp"
#include "common/UIViewPositioning.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestEvolutionBikeButtonViewController.hpp"
#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "platform/ui/Animator.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Used for slots whose bike cannot go into the evolution: below top level or missing.
constexpr double kBlockedAlpha = 0.3;

struct BikeLooks {
  std::string image, name;
  int category = 0;
  std::string starImage;
};

// Works from the type alone, so it also serves a bike the player does not own. Without a catalogue
// only the image is filled; name and star image stay empty and the category stays 0.
BikeLooks looksOf(const std::string& type, const FestResourcesFactory* catalog) {
  BikeLooks l;
  l.image = FestBike::imageForType(type);
  if (!catalog) return l;
  l.name = catalog->nameForBikeType(type).value_or("");
  l.category = catalog->categoryForBikeType(type);
  l.starImage = catalog->starImageNameForBike(type);
  return l;
}

void playSound(FestPopupFactory* popups) {
  if (popups) popups->playButtonSound();
}
}  // namespace

void FestEvolutionRequirement::setupButton(Button&, ImageView&, Label&) {}

std::shared_ptr<FestEvolutionBikeButtonViewController> FestEvolutionRequirement::popupButtonWithPopup(
    std::shared_ptr<ViewController>) {
  return nullptr;
}

void FestEvolutionRequirement::doLabelAnimation(Label& label) {
  auto* l = &label;
  View::animate(0.8, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionAllowUserInteraction,
                [l] { l->setAlpha(0.4); });
}

void FestEvolutionRequirement::dress(Button& button, ImageView& bikeImage, Label& label, double alpha,
                                     const std::optional<std::string>& text) {
  button.setAlpha(alpha);
  bikeImage.setAlpha(alpha);
  label.setHidden(!text);
  if (button.tag() != kKeepTargetsTag) {
    // A slot can be dressed again when its state changes. Clearing first keeps one tap from also
    // reaching the handlers of earlier states.
    button.removeTargets(ControlEventTouchUpInside);
    // The button holds the state weakly: once the slot has dropped this state, a tap does nothing.
    std::weak_ptr<FestEvolutionRequirement> weak = weak_from_this();
    button.addTarget(
        [weak](Control&) {
          if (auto self = weak.lock()) self->buttonPressed();
        },
        ControlEventTouchUpInside, "buttonPressed");
  }
  if (text) label.setText(*text);
}

std::shared_ptr<FestEvolutionBikeButtonViewController> FestEvolutionRequirement::popupButton(
    std::shared_ptr<ViewController> popup, const std::string& error, const std::string& image) {
  // The action holds the state strongly, so it survives until the press, but the popup weakly,
  // since a popup showing this button would otherwise keep itself alive through it.
  auto self = shared_from_this();
  std::weak_ptr<ViewController> frame = popup;
  return std::make_shared<FestEvolutionBikeButtonViewController>(error, image, [self, frame] {
    auto owner = frame.lock();
    auto* o = dynamic_cast<FestControllerOwnerProtocol*>(owner.get());
    // Reached when the popup is already gone or cannot dismiss controllers; there is nothing to
    // close, so the state's popup opens directly.
    if (!o) {
      self->buttonPressed();
      return;
    }
    // Opening waits for the dismissal callback, so the new popup does not go over a frame that is
    // still closing.
    o->dismissController(*owner, [self] { self->buttonPressed(); });
  });
}

std::string FestEvolutionReadyBike::bikeType() const { return bike_ ? bike_->bikeType() : std::string(); }

void FestEvolutionReadyBike::setupButton(Button& button, ImageView& bikeImage, Label& label) {
  dress(button, bikeImage, label, 1.0, std::nullopt);
  // The same label may still be pulsing from a blocked or in-use state shown earlier.
  stopLabelAnimation(label);
}

void FestEvolutionReadyBike::stopLabelAnimation(Label& label) { label.removeAllAnimations(); }

void FestEvolutionReadyBike::buttonPressed() {
  playSound(popups_);
  ViewController* presenter = popups_ ? popups_->topmostController() : nullptr;
  // Without a screen to present on, the tap gives at most its sound.
  if (!presenter) return;
  DVXAlertView::presentWarningWithTitle("BIKE READY!",
                                        "This bike is ready to evolve. Press BEGIN EVOLUTION to get a better bike.",
                                        std::nullopt, *presenter);
}

std::string FestEvolutionBikeState::bikeType() const { return bike_ ? bike_->bikeType() : std::string(); }

std::string FestEvolutionBikeState::levelForBike(const FestBike& bike) const {
  if (!resourceFactory_) return "Lv. 0";
  const int level = resourceFactory_->levelForBike(bike);
  // With a top level of 5, level 3 gives "Lv. 3" and level 5 gives "Lv. MAX".
  return level < resourceFactory_->maxLevelForBike(bike) ? "Lv. " + std::to_string(level) : "Lv. MAX";
}

void FestEvolutionInUseBike::setupButton(Button& button, ImageView& bikeImage, Label& label) {
  dress(button, bikeImage, label, 1.0, "IN USE");
  doLabelAnimation(label);
}

double FestEvolutionInUseBike::endDate() const {
  if (!resourceFactory_ || !bike_) return 0;
  auto tourney = resourceFactory_->tourneyOfBike(*bike_);
  return tourney ? tourney->expiresAt : 0;
}

void FestEvolutionInUseBike::buttonPressed() {
  playSound(popupFactory_);
  if (!popupFactory_ || !bike_) return;
  const BikeLooks l = looksOf(bike_->bikeType(), resourceFactory_);
  // Looked up at the time of the press, as the tournament may have ended since the slot was
  // dressed; the popup then gets an empty name and an end of 0.
  auto tourney = resourceFactory_ ? resourceFactory_->tourneyOfBike(*bike_) : std::nullopt;
  popupFactory_->presentBikeInTournamentPopup(bike_, l.image, l.name, levelForBike(*bike_), l.category, l.starImage,
                                              tourney ? tourney->name : std::string(), tourney ? tourney->expiresAt : 0);
}

std::shared_ptr<FestEvolutionBikeButtonViewController> FestEvolutionInUseBike::popupButtonWithPopup(
    std::shared_ptr<ViewController> popup) {
  return popupButton(std::move(popup), "IN USE", bike_ ? bike_->imageName() : std::string());
}

void FestEvolutionNotMaxLevelBike::setupButton(Button& button, ImageView& bikeImage, Label& label) {
  dress(button, bikeImage, label, kBlockedAlpha, "NOT IN LVL MAX");
  doLabelAnimation(label);
}

void FestEvolutionNotMaxLevelBike::buttonPressed() {
  playSound(popupFactory_);
  if (!popupFactory_ || !bike_) return;
  const BikeLooks l = looksOf(bike_->bikeType(), resourceFactory_);
  popupFactory_->presentNotInLvUpPopup(bike_, l.image, l.name, levelForBike(*bike_), l.category, l.starImage);
}

std::shared_ptr<FestEvolutionBikeButtonViewController> FestEvolutionNotMaxLevelBike::popupButtonWithPopup(
    std::shared_ptr<ViewController> popup) {
  return popupButton(std::move(popup), "NOT LVL MAX", bike_ ? bike_->imageName() : std::string());
}

void FestEvolutionMissingBike::setupButton(Button& button, ImageView& bikeImage, Label& label) {
  dress(button, bikeImage, label, kBlockedAlpha, "MISSING");
  // Done on the image already in the view, so the picture has to be set before this call. If the
  // conversion yields nothing, the coloured picture stays.
  if (auto grey = UIImageShadow::convertImageToGrayScale(bikeImage.image())) bikeImage.setImage(grey);
  doLabelAnimation(label);
}

void FestEvolutionMissingBike::buttonPressed() {
  playSound(popupFactory_);
  if (!popupFactory_) return;
  const BikeLooks l = looksOf(type_, resourceFactory_);
  // The level text is empty because there is no owned bike to read a level from.
  popupFactory_->presentMissingBikePopup(l.image, l.name, "", l.category, l.starImage);
}

std::shared_ptr<FestEvolutionBikeButtonViewController> FestEvolutionMissingBike::popupButtonWithPopup(
    std::shared_ptr<ViewController> popup) {
  // The image comes from the type, as this state has no bike object to ask.
  return popupButton(std::move(popup), "MISSING", FestBike::imageForType(type_));
}

}  // namespace velkor
