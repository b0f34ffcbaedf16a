/*
 * Binds the help screen's buttons, brings its second page forward on request, and clears the
 * stored cloud credentials only from the YES button of an alert.
 */
#include "shell/HelpViewController.hpp"

#include "multiplayer/data/AmazonClientManager.hpp"
#include "common/DVXAlertView.hpp"

namespace velkor {

using platform::ui::View;

void HelpViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("botaoBack", botaoBack);
  b.outlet("botaoNext", botaoNext);
  b.outlet("advancedHelp", advancedHelp);
  b.action("goBack", [this](View&) { goBack(); });
  b.action("next", [this](View&) { next(); });
  b.action("cleanAmazonCredentials:", [this](View&) { cleanAmazonCredentials(); });
}

void HelpViewController::goBack() { dismissViewController(true); }

void HelpViewController::next() {
  // Reordering needs a parent view, so nothing happens when the page is unbound or detached.
  if (!advancedHelp || !advancedHelp->superview()) return;
  View* page = advancedHelp->superview();
  page->bringSubviewToFront(advancedHelp.get());
  // This must follow the page's own move, or the page would lie over the back button.
  if (botaoBack && botaoBack->superview() == page) page->bringSubviewToFront(botaoBack.get());
}

void HelpViewController::cleanAmazonCredentials() {
  // Chosen when the button is pressed; the YES action keeps the raw pointer, so the manager must
  // outlive the alert.
  AmazonClientManager* manager = credentials_ ? credentials_ : &AmazonClientManager::shared();
  DVXAlertView::presentAlertWithTitle(
      "Cleaning credentials",
      "Are you sure you want to clean your credentials? Please log out of multiplayer first. (this may cause "
      "undesirable behavior)",
      {DVXAction::actionWithTitle("YES",
                                  [manager] { manager->clearAllKeychainCredentials(); })},
      DVXAction::actionWithTitle("NO"), *this);
}

}  // namespace velkor
