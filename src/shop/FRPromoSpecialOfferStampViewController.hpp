// The special-offer stamp of a running promotion campaign, in the upper right corner of the title
// screen and of the race's end-of-level panel: the stamp pulses, a shine turns behind it without
// end, and a label counts down the campaign's time left once a second. At one second or less left
// it takes itself away. A tap opens the shop at the promoted product (unscrolled when the
// campaign has just ended). Laid out in ui/FRPromoSpecialOfferStampViewController.json.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Geometry.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FRPromoManager;

class FRPromoSpecialOfferStampViewController : public platform::ui::InterfaceOwner {
 public:
  static constexpr const char* kSpinAnimation = "SpinAnimation";

  struct Collaborators {
    /// The campaigns; none: `FRPromoManager.getInstance`.
    FRPromoManager* promotions = nullptr;
    /// The shop screen a tap presents; none: the tap presents nothing.
    std::function<platform::ui::ViewController::Ptr()> shopScreen;
    /// Keeps the product the shop scrolls to when it next shows.
    std::function<void(const std::string& productId)> scheduleAnimationToItemWithId;
  };

  FRPromoSpecialOfferStampViewController() : FRPromoSpecialOfferStampViewController(Collaborators{}) {}
  explicit FRPromoSpecialOfferStampViewController(Collaborators collaborators);
  ~FRPromoSpecialOfferStampViewController() override;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// The stamp's view, loaded on first use.
  const std::shared_ptr<platform::ui::View>& view();

  /// Adds the stamp to `host` (the controller's own view by default), touching its upper and
  /// right edges, and starts the animation.
  void addToViewController(platform::ui::ViewController& controller);
  void addToViewController(platform::ui::ViewController& controller, platform::ui::View& host);
  void startAnimating();
  /// Ends the shine at once; the pulse and the countdown stop at their next step.
  void stopAnimating();
  void removeFromView();
  void pressedSpecialOffer();
  /// One step of the countdown (see the class comment).
  void updateLabels();

  bool isAnimating() const { return isAnimating_; }

  std::shared_ptr<platform::ui::ImageView> imgShine;
  std::shared_ptr<platform::ui::View> viewWithStamp;
  std::shared_ptr<platform::ui::Label> lblTimeLeft;

 private:
  FRPromoManager& promotions() const;
  void pulse();
  void startShine();
  void scheduleCountdown();

  Collaborators c_;
  platform::ui::ViewController* parent_ = nullptr;
  std::shared_ptr<platform::ui::View> view_;
  platform::ui::AffineTransform originalTransform_ = platform::ui::AffineTransform::identity();
  bool isAnimating_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
