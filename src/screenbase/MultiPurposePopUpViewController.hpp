// A presented popup with a title, a message, an image and one confirm button, a success block
// and a failure block. It grows in when it comes on screen; closing fades it out, dismisses it and
// runs `failure` once it is gone, so `failure` means "the popup was closed". Its layout is
// ui/MultiPurposePopUpViewController.json unless a subclass names its own.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class MultiPurposePopUpViewController : public BaseViewController {
 public:
  static constexpr double kShadowAlpha = 0.75;
  static constexpr double kShadowFade = 0.4;
  static constexpr double kPopDelay = 0.1;
  static constexpr double kPopStep = 0.1;

  MultiPurposePopUpViewController();
  explicit MultiPurposePopUpViewController(std::string nibName);
  /// Title and button title are kept upper-cased.
  MultiPurposePopUpViewController(const std::string& title, std::string message, std::string image,
                                  const std::string& buttonTitle, std::function<void()> success,
                                  std::function<void()> failure);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  /// Runs `success`; the popup stays.
  virtual void confirm();
  /// Closes: the closing animation, the dismissal, then `failure`.
  virtual void cancel();
  /// The closing animation, then `block`; the block never runs before 0.4 s.
  void doAnimationCloseWithBlock(std::function<void()> block);

  std::string message;
  std::string buttonTitle;
  std::string image;
  std::function<void()> success;
  std::function<void()> failure;

  std::shared_ptr<platform::ui::View> viewPopup;
  std::shared_ptr<platform::ui::View> viewShadow;
  std::shared_ptr<platform::ui::Label> lblTitle;
  std::shared_ptr<platform::ui::Label> lblMessage;
  std::shared_ptr<platform::ui::Label> lblButton;
  std::shared_ptr<platform::ui::ImageView> imageView;

 private:
  void runEntrance();
};

}  // namespace velkor
