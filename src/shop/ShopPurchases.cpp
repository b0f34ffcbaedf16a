// Purchases and restores on both paths: the store's payment queue observed directly, or the
// purchase layer, chosen by the remote setting "useStoreKit"; the one waiting caller told of the
// end; prices from the product responses.
#include <algorithm>

#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Operation.hpp"
#include "platform/store/PriceFormatter.hpp"
#include "platform/store/Store.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"
#include "common/DVXAlertView.hpp"
#include "config/GameAnalytics.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "shop/ShopCatalogue.hpp"
#include "config/VelkorAnalytics.hpp"
#include "shop/ShopViewController.hpp"
#include "social/VelkorCloud.hpp"

namespace velkor {

using platform::store::TransactionPtr;
using platform::store::TransactionState;

// The shop's ears on the store: one object per shop, so a copied shop never hears for another.
class ShopViewController::StoreLink final : public DVXStoreDelegate,
                                            public platform::store::PaymentTransactionObserver,
                                            public platform::store::ProductsRequestDelegate,
                                            public std::enable_shared_from_this<StoreLink> {
 public:
  // Keeps a plain reference to the shop, which owns this object through wiring_.link. Work that
  // runs later holds a weak pointer to the link instead, and does nothing once the link is gone.
  explicit StoreLink(ShopViewController& shop) : shop_(shop) {}
  // The result goes back to the purchase layer. For products other than ruby packs it is false,
  // because the shop finishes those transactions itself after the save.
  bool purchaseFinishedSucessfullyForProductId(const std::string& productId, const std::string& transactionId) override {
    shop_.stopActivityIndicator();
    return shop_.deliveredByStoreKit(productId, transactionId);
  }
  void purchaseFinishedWithError(const platform::store::StoreError& error) override {
    shop_.stopActivityIndicator();
    // An error without a "ProductID" entry is passed on with an empty id, so the waiting caller
    // still hears of the failure.
    shop_.failedPurchase(error.userInfo.count("ProductID") ? error.userInfo.at("ProductID").stringValue() : std::string(),
                         error.code);
  }
  void paymentQueueUpdatedTransactions(const std::vector<TransactionPtr>& transactions) override {
    shop_.paymentQueueUpdatedTransactions(transactions);
  }
  void productsRequestDidReceiveResponse(platform::store::ProductsRequest&,
                                         const platform::store::ProductsResponse& response) override {
    // Copied because the block may run after this callback has returned, when the response may no
    // longer exist.
    const std::vector<platform::store::Product> products = response.products;
    std::weak_ptr<StoreLink> self = weak_from_this();
    auto apply = [self, products] {
      if (auto link = self.lock()) link->shop_.applyProducts(products);
    };
    const bool inRace = shop_.wiring_.c.isInGame ? shop_.wiring_.c.isInGame()
                                                 : GameThreadManager::sharedGameThreadManager().isInGame();
    if (!inRace) {
      apply();
      return;
    }
    // During a race the answer waits its turn on the never-suspended default work queue, and the
    // caches the screen reads are still only ever touched on the main queue.
    GameThreadManager::sharedGameThreadManager().addBlock(
        platform::BlockOperation::make([apply] { platform::DispatchQueue::main().async(apply); }), "");
  }
  // A failed request leaves the prices of earlier responses in place.
  void requestDidFailWithError(platform::store::ProductsRequest&, const platform::store::StoreError&) override {}
  // Keeps the latest request alive while it runs, and lets requestProductData() and the shop's
  // destructor cancel it.
  std::shared_ptr<platform::store::ProductsRequest> request;
  ShopViewController& shop() { return shop_; }

 private:
  ShopViewController& shop_;
};

namespace {
// Enough for every purchase a player can have waiting at once; the oldest goes first.
constexpr std::size_t kMaxGrantedTransactions = 64;
}

ShopViewController::~ShopViewController() {
  // Must run while the collaborators and the link still exist, since it uses both to remove the
  // observer from the store.
  stopObserving();
  // The screen's timer and campaign observers reach this object.
  if (screen_.giftCardsTimer) screen_.giftCardsTimer->invalidate();
  removeCampaignNotifications();
  if (wiring_.offerTimer) wiring_.offerTimer->invalidate();
  // The request was given a plain pointer to the link, so it is cancelled before the members are
  // destroyed.
  if (wiring_.link && wiring_.link->request) wiring_.link->request->cancel();
}

// Made on first use, and through make_shared because weak_from_this() works only on an object
// owned by a shared pointer.
ShopViewController::StoreLink& ShopViewController::link() {
  if (!wiring_.link) wiring_.link = std::make_shared<StoreLink>(*this);
  return *wiring_.link;
}

void ShopViewController::setPurchaseCollaborators(PurchaseCollaborators c) {
  // Comes before the new collaborators are stored: the observer has to be removed from the store
  // it was added to, and the old collaborators are what lead there. Observing does not start again
  // here; registerPurchaseObserver() does that.
  stopObserving();
  wiring_.c = std::move(c);
}

// Resolved on each call and not cached, so a change of collaborators takes effect at once. The
// payment queue and the defaults are looked up the same way.
DVXStoreKit& ShopViewController::storeKit() const {
  return wiring_.c.storeKit ? *wiring_.c.storeKit : DVXStoreKit::sharedInstance();
}

platform::store::PaymentQueue& ShopViewController::paymentQueue() const {
  return wiring_.c.paymentQueue ? *wiring_.c.paymentQueue : platform::store::PaymentQueue::defaultQueue();
}

platform::UserDefaults& ShopViewController::defaults() const {
  return wiring_.c.defaults ? *wiring_.c.defaults : platform::UserDefaults::standard();
}

OrbFileSaver::Backing ShopViewController::fileSaver() const {
  return wiring_.c.fileSaver ? *wiring_.c.fileSaver : OrbFileSaver::Backing::standard();
}

// A supplied hook replaces the analytics object. With neither present the event is dropped.
void ShopViewController::bikeUnlocked(const std::string& name, int kind) const {
  if (wiring_.c.bikeUnlocked) wiring_.c.bikeUnlocked(name, kind);
  else if (analytics_) analytics_->bikeUnlocked(name, kind);
}

void ShopViewController::generalEvent(const std::string& name) const {
  if (wiring_.c.generalEvent) wiring_.c.generalEvent(name);
  else GameAnalytics::shared().logEvent(name, {});
}

void ShopViewController::refresh() { update(true); }

// Each start function first leaves the other path, so the shop listens on one path at a time and a
// purchase is not reported to it by both.
void ShopViewController::registerPurchaseObserver() {
  if (useStoreKit()) startObservingStoreKit();
  else startObservingPaymentQueue();
}

void ShopViewController::startObservingStoreKit() {
  // Makes a repeated call harmless: the link is not added to the store a second time.
  if (wiring_.observing == Observing::StoreKit) return;
  stopObserving();
  wiring_.observing = Observing::StoreKit;
  storeKit().addStoreObserver(link());
}

void ShopViewController::startObservingPaymentQueue() {
  if (wiring_.observing == Observing::PaymentQueue) return;
  stopObserving();
  wiring_.observing = Observing::PaymentQueue;
  paymentQueue().addTransactionObserver(link());
}

// wiring_.observing records where the link was added, so it is removed from that side only. Once
// it is reset to Nothing, further calls do nothing.
void ShopViewController::stopObserving() {
  if (wiring_.observing == Observing::StoreKit) storeKit().removeStoreObserver(link());
  if (wiring_.observing == Observing::PaymentQueue) paymentQueue().removeTransactionObserver(link());
  wiring_.observing = Observing::Nothing;
}

void ShopViewController::useStoreKitChanged(bool oldValue, bool newValue) {
  if (oldValue == newValue) return;
  if (newValue) {
    startObservingStoreKit();
    // Ruby packs and shop products are both registered before their data is requested.
    for (const std::string& id : ShopCatalogue::rubyProductIDs(paidEdition())) storeKit().registerProduct(id);
    for (const std::string& id : productIDs()) storeKit().registerProduct(id);
    storeKit().requestProductsData();
  } else {
    startObservingPaymentQueue();
    requestProductData();
  }
}


// Serves both paths. The payment queue path sends one request for ruby packs and shop products
// together, and the answer reaches applyProducts() through the link.
void ShopViewController::requestProductData() {
  if (useStoreKit()) {
    storeKit().requestProductsData();
    return;
  }
  std::vector<std::string> ids = ShopCatalogue::rubyProductIDs(paidEdition());
  for (const std::string& id : productIDs()) ids.push_back(id);
  StoreLink& l = link();
  // A newer request replaces the one before it, so the link keeps a single request at a time.
  if (l.request) l.request->cancel();
  l.request = std::make_shared<platform::store::ProductsRequest>(std::move(ids), wiring_.c.backend);
  l.request->setDelegate(&l);
  l.request->start();
}

// Adds to the caches without clearing them, so a product absent from this response keeps its
// earlier price. localeOfUser_ ends up as the locale of the last product in the list.
void ShopViewController::applyProducts(const std::vector<platform::store::Product>& products) {
  for (const auto& p : products) {
    dictionaryOfPrices_[p.productIdentifier] = platform::store::PriceFormatter::format(p.price, p.priceLocale);
    dictionaryOfRawPrices_[p.productIdentifier] = p.priceValue();
    localeOfUser_ = p.priceLocale;
  }
  // Runs after the loop because checkForDiscounts() compares against the highest raw price, which
  // is known only when all the products are in.
  if (!products.empty()) checkForDiscounts();
}

// The purchase layer keeps its own prices, so the local cache is read only on the payment queue
// path. No value means the price is not known yet, and getPriceForProductIdentifier() then shows
// "Buy it".
std::optional<std::string> ShopViewController::getPriceForShopIdentifier(const std::string& productId) const {
  if (useStoreKit()) return storeKit().getProductPriceByProductId(productId);
  auto it = dictionaryOfPrices_.find(productId);
  if (it == dictionaryOfPrices_.end()) return std::nullopt;
  return it->second;
}

void ShopViewController::setEventListener(std::shared_ptr<ShopEventListener> listener) {
  wiring_.listener = std::move(listener);
}

void ShopViewController::requestPurchase(const std::string& productId) { buyProduct(productId, "Shop"); }

// Only starts the purchase; the outcome arrives later through the observer. The source text is
// sent on the purchase layer path only, as a payment for the queue does not carry it.
void ShopViewController::buyProduct(const std::string& productId, const std::string& fromExternalSource) {
  if (useStoreKit()) {
    storeKit().buyProduct(productId, {{"Source", fromExternalSource}});
  } else {
    paymentQueue().addPayment({productId, 1});
  }
}

void ShopViewController::buyProduct(const std::string& productId, const std::string& fromExternalSource,
                                    std::function<void()> success, std::function<void()> failure) {
  // Stored before the purchase starts, so an early answer finds them. There is one slot for each
  // and it is not tied to a product: a second call replaces callbacks that are still waiting.
  wiring_.success = std::move(success);
  wiring_.failure = std::move(failure);
  buyProduct(productId, fromExternalSource);
}

void ShopViewController::tellListenerCompleted(const std::string& productId) {
  // The slot is emptied before the call, so a listener hears of one outcome only and may register
  // a new listener from inside its handler.
  if (auto listener = std::exchange(wiring_.listener, nullptr)) listener->handleOnShopTransactionCompleted(productId);
  // Both callbacks are cleared before success runs. If success starts another purchase with
  // callbacks of its own, those are kept.
  auto success = std::exchange(wiring_.success, nullptr);
  wiring_.failure = nullptr;
  if (success) success();
}

// Mirror of tellListenerCompleted(): the success callback is dropped unused.
void ShopViewController::tellListenerFailed(const std::string& productId) {
  if (auto listener = std::exchange(wiring_.listener, nullptr)) listener->handleOnShopTransactionFailed(productId);
  auto failure = std::exchange(wiring_.failure, nullptr);
  wiring_.success = nullptr;
  if (failure) failure();
}

// Grants a transaction once, whichever path delivered it. The result is what provideContent()
// reports, or false for a transaction seen before. An empty finish means that someone else closes
// the transaction, as with ruby packs.
bool ShopViewController::completeTransaction(const std::string& transactionId, const std::string& productId,
                                             std::function<void()> finish, Delivery delivery) {
  auto seen = [&transactionId](const std::vector<std::string>& ids) {
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
  };
  if (seen(finishedTransactions_) || seen(grantedTransactions_)) {
    // Delivered again: granted already. Once that grant is on disk the store may let it go; while
    // its save is still out (or failed) the transaction waits, to come again at the next start.
    if (finish && !wiring_.awaitingSave.count(transactionId)) platform::DispatchQueue::main().async(std::move(finish));
    return false;
  }
  // Recorded before anything is granted, so the same transaction arriving again during the grant
  // is recognised as a duplicate.
  finishedTransactions_.push_back(transactionId);
  SaveDone whenSaved;
  if (finish) {
    grantedTransactions_.push_back(transactionId);
    // With 64 ids held, the next one makes 65 and the first in the list is removed.
    if (grantedTransactions_.size() > kMaxGrantedTransactions) grantedTransactions_.erase(grantedTransactions_.begin());
    whenSaved = finishWhenSaved(transactionId, std::move(finish));
  }
  justBoughtContent(productId);
  // The finish step travels with the grant as whenSaved, so the store is not told the transaction
  // is done before the content is saved. The listener is told last, when the content has already
  // been provided.
  const bool granted = provideContent(productId, delivery, std::move(whenSaved));
  earnedBikeWithProductIdentifier(productId);
  tellListenerCompleted(productId);
  return granted;
}

// Has no duplicate check, so every restored transaction provides its content again. The empty id
// passed on means the save is not tracked in awaitingSave.
void ShopViewController::restoreProduct(const std::string& productId, std::function<void()> finish) {
  justRestoredContent(productId);
  provideContent(productId, Delivery::Restore, finishWhenSaved({}, std::move(finish)));
  tellListenerCompleted(productId);
}

// Calls done with whether the records were written. With saveRecordsThen the answer comes from
// that hook.
void ShopViewController::saveGrant(SaveDone done) {
  if (wiring_.c.saveRecordsThen) {
    wiring_.c.saveRecordsThen(std::move(done));
    return;
  }
  if (wiring_.c.saveRecords) wiring_.c.saveRecords();
  // Nothing answers for this save: it counts as written, on the main queue as an answer would come.
  platform::DispatchQueue::main().async([done = std::move(done)] { done(true); });
}

ShopViewController::SaveDone ShopViewController::finishWhenSaved(const std::string& transactionId,
                                                                 std::function<void()> finish) {
  if (!finish) return {};
  // While the id is in this set, completeTransaction() does not finish a repeated delivery of the
  // same transaction.
  if (!transactionId.empty()) wiring_.awaitingSave.insert(transactionId);
  std::weak_ptr<StoreLink> self = link().weak_from_this();
  return [self, transactionId, finish = std::move(finish)](bool written) {
    auto l = self.lock();
    if (!l || !written) return;  // a failed save keeps the transaction for the next start
    // Reached only after a successful save, so after a failed one the id stays in the set and the
    // transaction stays unfinished. Erasing the empty id of a restore has no effect.
    l->shop().wiring_.awaitingSave.erase(transactionId);
    finish();
  };
}

// The ruby ids are those of the current edition, so the answer can differ between the paid and the
// free one.
bool ShopViewController::isRubyProduct(const std::string& productId) const {
  const std::vector<std::string> rubies = ShopCatalogue::rubyProductIDs(paidEdition());
  return std::find(rubies.begin(), rubies.end(), productId) != rubies.end();
}

bool ShopViewController::deliveredByStoreKit(const std::string& productId, const std::string& transactionId) {
  // Ruby packs are finished by the ruby store once its server credited them.
  if (isRubyProduct(productId)) return completeTransaction(transactionId, productId);
  // The layer hands restores over as purchases; the queue still tells which is which.
  Delivery delivery = Delivery::Purchase;
  for (const TransactionPtr& t : paymentQueue().transactions()) {
    // A transaction counts as a restore if its state says so or if it points to an original one.
    // When the queue holds no match, the delivery stays a purchase.
    if (t->transactionIdentifier == transactionId &&
        (t->transactionState == TransactionState::Restored || t->originalTransaction)) {
      delivery = Delivery::Restore;
    }
  }
  std::weak_ptr<StoreLink> self = link().weak_from_this();
  // The result of the grant is not used; the block finishes the transaction through the layer once
  // the save has succeeded.
  completeTransaction(transactionId, productId, [self, transactionId] {
    if (auto l = self.lock()) l->shop().storeKit().finishTransactionWithId(transactionId);
  }, delivery);
  // Not taken yet, as far as the layer knows: it keeps the transaction until the grant is saved,
  // and the shop finishes it then.
  return false;
}

// Forgets granted ids whose transaction has left the queue: with A, B and C granted and only B
// still queued, only B is kept. finishedTransactions_ is not changed.
void ShopViewController::keepGrantedTransactionsStillQueued() {
  if (grantedTransactions_.empty()) return;
  const std::vector<TransactionPtr>& queued = paymentQueue().transactions();
  std::erase_if(grantedTransactions_, [&queued](const std::string& id) {
    return std::none_of(queued.begin(), queued.end(), [&id](const TransactionPtr& t) { return t->transactionIdentifier == id; });
  });
}

void ShopViewController::failedPurchase(const std::string& productId, long errorCode) {
  // A cancelled purchase shows no alert, but the listener is still told, so the waiting caller is
  // released.
  if (errorCode != platform::store::kErrorPaymentCancelled) erro();
  tellListenerFailed(productId);
}

void ShopViewController::erro() {
  platform::ui::ViewController* presenter = wiring_.c.presenter
                                                ? wiring_.c.presenter()
                                                : platform::ui::Application::shared().keyWindow().topViewController();
  // Without a view controller to present on, the alert is skipped and the event is still logged.
  if (presenter) {
    DVXAlertView::presentWarningWithTitle("Failed to connect", "Unable to connect to the Appstore. Try again later.",
                                          std::nullopt, *presenter);
  }
  generalEvent("Shop - fail to connect to appstore");
}

void ShopViewController::paymentQueueUpdatedTransactions(const std::vector<TransactionPtr>& transactions) {
  for (const TransactionPtr& t : transactions) {
    // A restored transaction names its product through the original one, so that is preferred when
    // present.
    const std::string productId =
        t->originalTransaction ? t->originalTransaction->payment.productIdentifier : t->payment.productIdentifier;
    // Ruby packs belong to the ruby store, which finishes them once its server credited them.
    if (isRubyProduct(productId)) continue;
    const auto state = t->transactionState;
    // Other states are not final, so the activity indicator keeps running for them.
    if (state == TransactionState::Purchased || state == TransactionState::Failed || state == TransactionState::Restored) {
      stopActivityIndicator();
    }
    switch (state) {
      case TransactionState::Purchased:
        // A purchased transaction that points to an original one is content bought earlier, so it
        // takes the restore route and skips the duplicate check.
        if (t->originalTransaction) restoreTransaction(t);
        else completeTransaction(t);
        break;
      case TransactionState::Failed: failedTransaction(t); break;
      case TransactionState::Restored: restoreTransaction(t); break;
      default: break;
    }
  }
}

void ShopViewController::completeTransaction(const TransactionPtr& t) {
  std::weak_ptr<StoreLink> self = link().weak_from_this();
  // The block holds its own copy of t, since finishing happens only after the grant is saved,
  // possibly long after this call.
  completeTransaction(t->transactionIdentifier, t->payment.productIdentifier, [self, t] {
    if (auto l = self.lock()) l->shop().paymentQueue().finishTransaction(t);
  });
}

void ShopViewController::restoreTransaction(const TransactionPtr& t) {
  std::weak_ptr<StoreLink> self = link().weak_from_this();
  restoreProduct(t->originalTransaction ? t->originalTransaction->payment.productIdentifier : t->payment.productIdentifier,
                 [self, t] {
                   if (auto l = self.lock()) l->shop().paymentQueue().finishTransaction(t);
                 });
}

void ShopViewController::failedTransaction(const TransactionPtr& t) {
  failedPurchase(t->payment.productIdentifier, t->error ? t->error->code : platform::store::kErrorUnknown);
  // Finished at once, unlike a purchase: nothing was granted, so there is no save to wait for.
  paymentQueue().finishTransaction(t);
}

void ShopViewController::restoreAllTransaction() {
  platform::ui::ViewController* presenter = wiring_.c.presenter
                                                ? wiring_.c.presenter()
                                                : platform::ui::Application::shared().keyWindow().topViewController();
  // Without a screen to ask on, nothing is restored, because the restore starts only from the
  // player's choice in the alert.
  if (!presenter) return;
  DVXAlertView::presentAlertWithTitle(
      "Restore previous purchases?",
      "Do you want to recover previously bought bikes and worlds? You must be logged to your corresponding Apple ID.",
      {DVXAction::actionWithTitle("Recover", [this] { restoreNow(); })}, DVXAction::actionWithTitle("Cancel", {}),
      *presenter);
}

// The cloud sync is started first when a cloud is supplied. Restored items come back through the
// observer like purchases, so the shop has to be observing the chosen path.
void ShopViewController::restoreNow() {
  if (wiring_.c.cloud) wiring_.c.cloud->sync();
  if (useStoreKit()) storeKit().restorePurchases();
  else paymentQueue().restoreCompletedTransactions();
}

}  // namespace velkor
