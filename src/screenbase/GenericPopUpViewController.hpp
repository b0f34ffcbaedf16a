// A two-button popup laid over the whole application window rather than presented. It fades in
// over a dark veil, reports the pressed button's tag and its parameters to its delegate, fades out
// and ends its own life; from `showPopUp` on it keeps itself alive.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Window.hpp"
#include "screenbase/BaseViewController.hpp"
#include "screenbase/CustomPopUpDelegate.hpp"

namespace velkor {

class GenericPopUpViewController : public BaseViewController {
 public:
  static constexpr double kEnterDuration = 0.4;
  static constexpr double kRemoveDuration = 0.2;

  explicit GenericPopUpViewController(std::string nibName) : BaseViewController(std::move(nibName)) {}

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void setTitle(const std::string& title, const std::string& bodyText, const std::string& button1Text,
                const std::string& button2Text, const CustomPopUpDelegate::Parameters& parameters,
                std::shared_ptr<CustomPopUpDelegate> delegate);
  virtual void updateScreen();
  void showPopUp();
  void buttonPressed(platform::ui::View& sender);
  void animateToEnterView();
  void animateToRemoveFromSuperview();

  /// The window the popup lies on; the application's unless a test hands its own.
  void setWindow(platform::ui::Window* window) { window_ = window; }

  std::string mainTitle, bodyText, button1Text, button2Text;
  CustomPopUpDelegate::Parameters parameters;
  std::shared_ptr<platform::ui::Label> lblTitle;
  std::shared_ptr<platform::ui::Label> lblBodyText;
  std::shared_ptr<platform::ui::Button> btn1;
  std::shared_ptr<platform::ui::Button> btn2;

 private:
  platform::ui::Window& window() const;
  std::shared_ptr<CustomPopUpDelegate> delegate_;
  std::shared_ptr<ViewController> keepAlive_;
  platform::ui::Window* window_ = nullptr;
  bool hasToShowPopUp_ = false;
  bool removing_ = false;
};

}  // namespace velkor
