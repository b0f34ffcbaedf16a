/*
 * Builds alerts and presents them from the topmost screen reachable from the caller's presenter. A
 * warning is the general alert with an empty action list and its one button passed as the cancel
 * action, so both entry points share one path. That path fills the controller with buttons first,
 * then walks the chain of presented screens, then presents and hands the controller back to the
 * caller.
 */
#include "common/DVXAlertView.hpp"

namespace velkor {

using platform::ui::AlertAction;
using platform::ui::AlertController;

std::shared_ptr<AlertController> DVXAlertView::presentWarningWithTitle(const std::string& title,
                                                                       const std::string& message,
                                                                       std::optional<DVXAction> action,
                                                                       platform::ui::ViewController& presenter,
                                                                       std::function<void()> completion) {
  if (!action) action = DVXAction::actionWithTitle("OK");
  return presentAlertWithTitle(title, message, {}, std::move(action), presenter, std::move(completion));
}

std::shared_ptr<AlertController> DVXAlertView::presentAlertWithTitle(const std::string& title,
                                                                     const std::string& message,
                                                                     const std::vector<DVXAction>& actions,
                                                                     std::optional<DVXAction> cancelAction,
                                                                     platform::ui::ViewController& presenter,
                                                                     std::function<void()> completion) {
  auto alert = AlertController::make(title, message);
  // Added before the loop below, so the cancel button is first in the controller's order, and the
  // others follow in the order of the vector.
  if (cancelAction) alert->addAction({cancelAction->title, AlertAction::Style::Cancel, cancelAction->handler});
  for (const DVXAction& a : actions) alert->addAction({a.title, AlertAction::Style::Default, a.handler});
  // The frontmost screen presents, so an alert asked for by a covered screen is still seen.
  platform::ui::ViewController* front = &presenter;
  // A screen on its way out is not chosen, since it would go away under the alert. With A
  // presenting B and B presenting C while C is being dismissed, the walk stops at B.
  while (front->presentedViewController() && !front->presentedViewController()->isBeingDismissed()) {
    front = front->presentedViewController();
  }
  front->presentViewController(alert, false, std::move(completion));
  return alert;
}

}  // namespace velkor
