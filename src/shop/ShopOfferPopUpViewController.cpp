/*
 * Sells packs of multiplayer retries from a small popup and closes it once the purchase has an
 * answer. A button calls buy, which makes the popup the shop's listener, starts the purchase and
 * shows the loading view. Completion, failure and the close button all end in finishWaitingState.
 * The shop has to be set beforehand, or the buy buttons do nothing.
 */
#include "shop/ShopOfferPopUpViewController.hpp"

#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "common/Utils.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {
// Runs during static initialisation, so the owner class is registered without anyone calling a
// function.
const bool registered = [] {
  platform::ui::InterfaceLoader::registerOwnerClass("ShopOfferPopUpViewController",
                                                    [] { return std::make_shared<ShopOfferPopUpViewController>(); });
  return true;
}();
}  // namespace

void ShopOfferPopUpViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblMultiplayerRetryTitle", lblMultiplayerRetryTitle);
  b.outlet("lblMultiplayerRetryDescription", lblMultiplayerRetryDescription);
  b.outlet("viewLoading", viewLoading);
  b.action("buy3", [this](platform::ui::View&) { buy3(); });
  b.action("buy15", [this](platform::ui::View&) { buy15(); });
  b.action("buy50", [this](platform::ui::View&) { buy50(); });
  b.action("close", [this](platform::ui::View&) { close(); });
}

void ShopOfferPopUpViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const platform::ui::Color white = platform::ui::Color::white();
  if (lblMultiplayerRetryTitle) {
    lblMultiplayerRetryTitle->setText(platform::localized("Multiplayer Retry"));
    // The size is read back from the label, so the phone and tablet files each keep their own; the
    // cast drops any fraction.
    Utils::formatStarsLabelToAvengeanceFont(lblMultiplayerRetryTitle.get(), static_cast<int>(lblMultiplayerRetryTitle->font().pointSize()), white);
  }
  if (lblMultiplayerRetryDescription) {
    lblMultiplayerRetryDescription->setText(platform::localized("Get a second chance on multiplayer"));
    Utils::formatStarsLabelToAvengeanceFont(lblMultiplayerRetryDescription.get(),
                                            static_cast<int>(lblMultiplayerRetryDescription->font().pointSize()), white);
  }
  if (viewLoading) viewLoading->setHidden(true);
}

void ShopOfferPopUpViewController::buy(const std::string& suffix) {
  if (!shop_) return;
  auto self = std::dynamic_pointer_cast<ShopOfferPopUpViewController>(shared_from_this());
  // Registered before buying, so that an answer arriving at once still finds its listener. Getting
  // self requires the popup to be owned by a shared_ptr.
  shop_->setEventListener(self);
  shop_->buyProduct(ShopCatalogue::productId(suffix, shop_->paidEdition()), kSource);
  enterWaitingState();
}

void ShopOfferPopUpViewController::enterWaitingState() {
  if (viewLoading) viewLoading->setHidden(false);
}

void ShopOfferPopUpViewController::finishWaitingState() {
  if (viewLoading) viewLoading->setHidden(true);
  // The finish callback runs while the popup's view is still in place.
  if (onFinish_) onFinish_();
  view().removeFromSuperview();
}

void ShopOfferPopUpViewController::handleOnShopTransactionCompleted(const std::string&) { finishWaitingState(); }
void ShopOfferPopUpViewController::handleOnShopTransactionFailed(const std::string&) { finishWaitingState(); }

}  // namespace velkor
