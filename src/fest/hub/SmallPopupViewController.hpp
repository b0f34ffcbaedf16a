// The common frame of the tournaments' small dialogs: a title bar, a close button and the area
// that receives a content screen. It fades in over 0.4 s on its first appearance only and fades
// out over 0.4 s before it runs its dismiss action and asks its owner to close it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class SmallPopupViewController : public BaseViewController,
                                 public FestOwnedControllerProtocol,
                                 public FestControllerOwnerProtocol {
 public:
  static constexpr double kFadeSeconds = 0.4;

  /// The frame becomes the content's owner; `owner` (the hub) presents the frame and closes it.
  template <class Frame = SmallPopupViewController>
  static std::shared_ptr<Frame> make(std::shared_ptr<platform::ui::ViewController> owner, std::string title,
                                     std::shared_ptr<platform::ui::ViewController> content,
                                     std::function<void()> dismissAction = {}) {
    auto frame = std::make_shared<Frame>();
    frame->setup(std::move(owner), std::move(title), std::move(content), std::move(dismissAction));
    return frame;
  }
  SmallPopupViewController();
  ~SmallPopupViewController() override;

  std::string className() const override { return "SmallPopupViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  void dismiss() { dismissWithCallback({}); }
  void dismissWithCallback(std::function<void()> callback);
  using FestControllerOwnerProtocol::dismissController;
  /// Closes the frame whichever controller is named.
  void dismissController(platform::ui::ViewController& controller, std::function<void()> callback) override;
  void clear() override;

  const std::string& popupTitle() const { return title_; }
  const std::shared_ptr<platform::ui::ViewController>& content() const { return content_; }
  bool animatedIN() const { return animatedIn_; }

  std::shared_ptr<platform::ui::Button> btnClose;
  std::shared_ptr<platform::ui::View> viewContent;
  std::shared_ptr<platform::ui::Label> lblTitle;

 private:
  void setup(std::shared_ptr<platform::ui::ViewController> owner, std::string title,
             std::shared_ptr<platform::ui::ViewController> content, std::function<void()> dismissAction);
  void layout();

  std::string title_;
  std::shared_ptr<platform::ui::ViewController> content_;
  std::function<void()> dismissAction_;
  bool animatedIn_ = false;
};

/// The same frame, larger, for contents that list several bikes.
class BikeCollectionPopupViewController : public SmallPopupViewController {
 public:
  std::string className() const override { return "BikeCollectionPopupViewController"; }
};

/// Sets exclusive touch on every button of `root`'s tree, so two buttons are never pressed at once.
void setExclusiveTouchOnButtons(platform::ui::View& root);

}  // namespace velkor
