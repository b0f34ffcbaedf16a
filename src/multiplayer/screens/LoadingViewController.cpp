/*
 * Supplies the view of the loading overlay and keeps its text, both as a stored string and on the
 * label.
 */
#include "multiplayer/screens/LoadingViewController.hpp"

#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {

void LoadingViewController::bindInterface(platform::ui::InterfaceBindings& b) { b.outlet("lblLoading", lblLoading); }

std::shared_ptr<platform::ui::View> LoadingViewController::overlayView() {
  return view().shared_from_this();
}

void LoadingViewController::setText(const std::string& text) {
  text_ = text;
  // view() comes first so the interface can load and bind lblLoading before the test.
  view();
  if (lblLoading) lblLoading->setText(text);
}

}  // namespace velkor
