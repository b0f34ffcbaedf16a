/*
 * Offers one of two ruby packs over a host screen and reports how many rubies were bought, 0 when
 * the player closes it. The pack is drawn when the view loads, and buy() sends its identifier to
 * the store, which answers through the two purchaseFinished methods while the offer is registered
 * as a delegate. closing_ marks the end: once a purchase succeeds or the player closes, later taps
 * and store answers are ignored. The completion runs at most once.
 */
#include "fest/hub/FestRubyOfferViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "fest/RubyStore.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/ui/Image.hpp"
#include "shop/ShopCatalogue.hpp"

namespace velkor {

using namespace platform::ui;

std::shared_ptr<FestRubyOfferViewController> FestRubyOfferViewController::addOfferToViewController(
    ViewController& host, std::int64_t missingRubies, Completion completion, FestRubyOfferServices services) {
  auto offer = std::make_shared<FestRubyOfferViewController>(missingRubies, std::move(completion), std::move(services));
  host.setModalPresentationStyle(ModalPresentationStyle::CurrentContext);
  // Not animated, because viewWillAppear() makes the view transparent and viewDidAppear() fades it
  // in.
  host.presentViewController(offer, false);
  return offer;
}

FestRubyOfferViewController::FestRubyOfferViewController(std::int64_t missingRubies, Completion completion,
                                                         FestRubyOfferServices services)
    : missingRubies_(missingRubies), completionBlock_(std::move(completion)), services_(std::move(services)) {
  setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
}

FestRubyOfferViewController::~FestRubyOfferViewController() {
  // The store is given a plain pointer to this object, so it must be taken out before the object
  // goes, even if viewWillDisappear() never ran.
  if (registered_ && services_.store) services_.store->removeDelegate(this);
}

std::string FestRubyOfferViewController::missingRubiesText(std::int64_t missingRubies) {
  // Values below 2 share the singular text, so 0 also reads "1 ruby".
  if (missingRubies < 2) return "You are missing 1 ruby";
  return "You are missing " + std::to_string(missingRubies) + " rubies";
}

// 2 is a cancelled purchase, a negative code a lost connection, and the rest, such as 0, a plain
// failure.
std::pair<std::string, std::string> FestRubyOfferViewController::errorTexts(long code) {
  if (code == 2) return {"Cancelled", "Purchase cancelled"};
  if (code < 0)
    return {"Connection problem",
            "We lost connection with our server. Your purchase is secured and your rubies will be delivered soon"};
  return {"Error", "Purchase failed"};
}

void FestRubyOfferViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("imageRubyToSell", imageRubyToSell);
  b.outlet("labelNumberOfRubiesToSell", labelNumberOfRubiesToSell);
  b.outlet("labelMissingRubies", labelMissingRubies);
  b.outlet("activityIndicatorLoading", activityIndicatorLoading);
  b.outlet("buttonBuy", buttonBuy);
  b.outlet("buttonClose", buttonClose);
  b.action("buy:", [this](View&) { buy(); });
  b.action("close:", [this](View&) { close(); });
}

void FestRubyOfferViewController::drawProduct() {
  platform::RandomSource& random = services_.random ? *services_.random : platform::RandomSource::shared();
  // One draw decides identifier, picture and count together, so what is shown is what gets bought:
  // a 0 gives the pack of 12 and a 1 the pack of 24.
  const bool twelve = random.uniform(2) == 0;
  shopProductIdentifier_ =
      ShopCatalogue::rubyPrefix(services_.paidEdition) + (twelve ? "twelverubies" : "twentyfourrubies");
  imageName_ = twelve ? "shop_ruby1" : "shop_ruby2";
  rubiesText_ = twelve ? "12" : "24";
}

void FestRubyOfferViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (activityIndicatorLoading) activityIndicatorLoading->setHidden(true);
  drawProduct();
  if (imageRubyToSell) imageRubyToSell->setImage(Image::named(imageName_));
  if (labelNumberOfRubiesToSell) labelNumberOfRubiesToSell->setText(rubiesText_);
  if (labelMissingRubies) labelMissingRubies->setText(missingRubiesText(missingRubies_));
}

void FestRubyOfferViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  view().setAlpha(0);
  // The flag keeps a repeated appearance from registering the same delegate twice.
  if (services_.store && !registered_) {
    services_.store->addDelegate(this);
    registered_ = true;
  }
}

void FestRubyOfferViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (closing_) return;
  View::animate(kFadeSeconds, [this] { view().setAlpha(1); });
}

// Store answers are wanted only while the offer is on screen; a new appearance registers it again.
void FestRubyOfferViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  if (registered_ && services_.store) services_.store->removeDelegate(this);
  registered_ = false;
}

void FestRubyOfferViewController::play(const std::function<void()>& sound) const {
  if (sound) sound();
}

// Close is locked along with buy, so the player cannot leave by the button while a purchase is
// pending.
void FestRubyOfferViewController::setBuying(bool buying) {
  if (buttonBuy) buttonBuy->setEnabled(!buying);
  if (buttonClose) buttonClose->setEnabled(!buying);
  if (activityIndicatorLoading) {
    activityIndicatorLoading->setHidden(!buying);
    if (buying) {
      activityIndicatorLoading->startAnimating();
    } else {
      activityIndicatorLoading->stopAnimating();
    }
  }
}

void FestRubyOfferViewController::buy() {
  if (closing_) return;
  setBuying(true);
  play(services_.buySound);
  if (!services_.store) {
    // Without a store the purchase fails through the usual error path, which unlocks the buttons
    // again; code 0 gives "Purchase failed".
    purchaseFinishedWithError(RubyStoreError{RubyStore::kDeliveryErrorDomain, 0, shopProductIdentifier_});
    return;
  }
  services_.store->buyRubiesWithProductId(shopProductIdentifier_, kPurchaseSource);
}

void FestRubyOfferViewController::runCompletion(int rubies) {
  // Taken out of the member before the call, so a completion that leads back here finds nothing to
  // run a second time.
  auto completion = std::move(completionBlock_);
  completionBlock_ = nullptr;
  if (completion) completion(rubies);
}

void FestRubyOfferViewController::fadeOutAndDismiss(std::function<void()> done) {
  // Keeps the offer alive through the fade and the dismissal, even if its other owners let go of
  // it.
  auto keep = std::static_pointer_cast<FestRubyOfferViewController>(shared_from_this());
  View::animate(
      kFadeSeconds, [this] { view().setAlpha(0); },
      [keep, done = std::move(done)](bool) {
        ViewController* presenter = keep->presentingViewController();
        // With no presenter there is nothing to dismiss, but done must still run.
        if (!presenter) {
          if (done) done();
          return;
        }
        presenter->dismissViewController(false, [keep, done] {
          if (done) done();
        });
      });
}

// Returns whether this offer claims the purchase.
bool FestRubyOfferViewController::purchaseFinishedSucessfullyWithPlayer(const platform::Json&,
                                                                        const std::string& productID) {
  // Another screen's pack, or one credited after the offer closed, is not this offer's to answer.
  if (closing_ || productID != shopProductIdentifier_) return false;
  closing_ = true;
  const int rubies = ShopCatalogue::rubiesToGiveWithProductIdentifier(productID, services_.paidEdition);
  play(services_.buttonSound);
  auto keep = std::static_pointer_cast<FestRubyOfferViewController>(shared_from_this());
  // The rubies are reported only after the offer is dismissed, so the receiver can present
  // something else at once.
  fadeOutAndDismiss([keep, rubies] { keep->runCompletion(rubies); });
  return true;
}

// The offer stays open with its buttons unlocked, so the player can try again or close.
void FestRubyOfferViewController::purchaseFinishedWithError(const RubyStoreError& error) {
  if (closing_) return;
  setBuying(false);
  const auto [title, message] = errorTexts(error.code);
  DVXAlertView::presentWarningWithTitle(title, message, std::nullopt, *this);
}

void FestRubyOfferViewController::close() {
  if (closing_) return;
  closing_ = true;
  play(services_.buttonSound);
  // Unlike after a purchase, the answer is given before the fade, and the dismissal has nothing
  // left to report.
  runCompletion(0);
  fadeOutAndDismiss({});
}

}  // namespace velkor
