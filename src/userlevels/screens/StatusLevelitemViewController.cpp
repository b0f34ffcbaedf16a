/*
 * Shows a status text with an optional activity spinner; both are stored first and applied by
 * refreshView once the view is loaded, so setText may be called before or after loading.
 */
#include "userlevels/screens/StatusLevelitemViewController.hpp"

#include "platform/ui/InterfaceOwner.hpp"

namespace velkor {

using namespace platform::ui;

void StatusLevelitemViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblText", lblText);
  b.outlet("activityIndicator", activityIndicator);
}

void StatusLevelitemViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  // The default applies only if setText was never called, so a text given before loading is not
  // overwritten, even an empty one.
  if (!textSet_) {
    textToShow_ = "Loading";
    showActivity_ = true;
  }
  if (lblText) lblText->setFont(Font::game(lblText->font().pointSize()));
  refreshView();
}

void StatusLevelitemViewController::setText(const std::string& text, bool showActivityMonitor) {
  textToShow_ = text;
  showActivity_ = showActivityMonitor;
  textSet_ = true;
  refreshView();
}

void StatusLevelitemViewController::refreshView() {
  if (!isViewLoaded()) return;
  if (lblText) lblText->setText(textToShow_);
  if (activityIndicator) {
    activityIndicator->setHidden(!showActivity_);
    if (showActivity_) activityIndicator->startAnimating(); else activityIndicator->stopAnimating();
  }
}

}  // namespace velkor
