/*
 * Builds the purchase question and shows it as a two-button alert on the top view controller,
 * passing the player's choice to the answer callback as true or false.
 */
#include "platform/store/AlertPurchaseConfirmation.hpp"

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform::store {

std::string PurchaseConfirmation::message(const Product& product, const std::string& priceText) {
  // A product without a title is shown by its identifier, so the question still names something.
  const std::string name = product.localizedTitle.empty() ? product.productIdentifier : product.localizedTitle;
  return "This is the game's local store: no payment is made and nothing is charged.\n\nGet " + name + " (" +
         priceText + ")?";
}

void AlertPurchaseConfirmation::confirm(const Product& product, const std::string& priceText,
                                        std::function<void(bool)> answer) {
  ui::ViewController* top = ui::Application::shared().keyWindow().topViewController();
  if (!top) {
    // Queued rather than called here, so confirm() has returned before the caller hears the
    // refusal.
    DispatchQueue::main().async([answer] { answer(false); });
    return;
  }
  auto alert = ui::AlertController::make(title(), message(product, priceText));
  // Both actions hold their own copy of the callback, which therefore outlives this call.
  alert->addAction({cancelButton(), ui::AlertAction::Style::Cancel, [answer] { answer(false); }});
  alert->addAction({confirmButton(), ui::AlertAction::Style::Default, [answer] { answer(true); }});
  top->presentViewController(alert, true);
}

}  // namespace velkor::platform::store
