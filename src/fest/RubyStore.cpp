/*
 * Takes a ruby purchase from the purchase layer's callback to a finished transaction. The callback
 * claims the transaction in a process-wide table and sends the credit request; the reply then
 * finishes the transaction, arms a retry timer or gives the claim up. The working data sits in a
 * shared State that the reply callbacks keep alive, so a reply can settle its transaction after
 * the RubyStore is destroyed. A claim must leave the table before the open transactions are
 * replayed, or the store they reach takes them for being in delivery.
 */
#include "fest/RubyStore.hpp"

#include <algorithm>

#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Timer.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "shop/ShopCatalogue.hpp"

namespace velkor {

namespace {
// The kind "IAP" of the ruby changes.
constexpr int kRubyChangeIAP = 4;
constexpr double kRetryDelays[] = {4, 8, 16};
constexpr double kLongRetryDelay = 30;
}  // namespace

struct RubyStore::State {
  std::shared_ptr<FestClient> client;
  VelkorAnalytics* analytics = nullptr;
  Collaborators c;
  // The callbacks test this before they touch delegates, analytics or timers.
  RubyStore* owner = nullptr;  // none once the store is gone
  std::vector<RubyStoreDelegate*> delegates;
  // How many retry delays were handed out for the transaction.
  std::map<std::string, int> retriesByTransactionId;
  std::map<std::string, std::shared_ptr<platform::Timer>> retryTimers;
  /// What this store delivers now, with or without a request out.
  std::set<std::string> held;
  // Requests without a reply yet; the destructor leaves their claims in place.
  std::set<std::string> requestsOut;

  DVXStoreKit& storeKit() const { return c.storeKit ? *c.storeKit : DVXStoreKit::sharedInstance(); }
  void event(const std::string& name, const FestEvents::Parameters& parameters) const {
    if (c.sendEvent) c.sendEvent(name, FestEvents::kRubies, parameters);
    else FestEvents::sendEvent(name, FestEvents::kRubies, parameters);
  }
};

namespace {

// The holders are weak, so a claim whose State has died counts as free and blocks nobody.
struct Deliveries {
  /// Transaction id → the state of the store delivering it.
  std::map<std::string, std::weak_ptr<void>> holders;
  /// The stores alive, oldest first.
  std::vector<RubyStore*> stores;
};

// Allocated once and not deleted, so a store destroyed during process exit still finds it.
Deliveries& deliveries() {
  static Deliveries* d = new Deliveries();
  return *d;
}

}  // namespace

RubyStore::RubyStore(std::shared_ptr<FestClient> client, std::string playerId, VelkorAnalytics* analytics,
                     Collaborators collaborators)
    : playerId_(std::move(playerId)), state_(std::make_shared<State>()) {
  state_->client = std::move(client);
  state_->analytics = analytics;
  state_->c = std::move(collaborators);
  state_->owner = this;
  deliveries().stores.push_back(this);
  // Comes last: the replay may call back into this store at once, and that needs the client, the
  // collaborators and the owner already set.
  storeKit().addStoreObserver(*this);
}

RubyStore::~RubyStore() {
  State& s = *state_;
  // Cleared first, so a reply or timer that comes later sees that the store is gone.
  s.owner = nullptr;
  s.delegates.clear();
  for (auto& [id, timer] : s.retryTimers) {
    if (timer) timer->invalidate();
  }
  s.retryTimers.clear();
  auto& stores = deliveries().stores;
  // Must precede handOver(), which would otherwise pick this dying store as the heir.
  stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
  storeKit().removeStoreObserver(*this);
  // Waiting transactions go back now; one with its request out keeps its place until the reply.
  bool released = false;
  // With A and B held and B's request out, A is released here and B stays claimed until its reply.
  for (auto it = s.held.begin(); it != s.held.end();) {
    if (s.requestsOut.count(*it)) {
      ++it;
      continue;
    }
    deliveries().holders.erase(*it);
    it = s.held.erase(it);
    released = true;
  }
  if (released) handOver();
}

DVXStoreKit& RubyStore::storeKit() const { return state_->storeKit(); }

// Adding the newest store as an observer again is what triggers the replay. With no store alive
// nothing is done: the transactions stay open, and the next store's registration replays them.
void RubyStore::handOver() {
  const auto& stores = deliveries().stores;
  if (stores.empty()) return;
  RubyStore* heir = stores.back();
  heir->storeKit().addStoreObserver(*heir);
}

bool RubyStore::isInDelivery(const std::string& transactionId) {
  auto& holders = deliveries().holders;
  auto it = holders.find(transactionId);
  if (it == holders.end()) return false;
  if (it->second.expired()) {
    holders.erase(it);
    return false;
  }
  return true;
}

void RubyStore::addDelegate(RubyStoreDelegate* delegate) {
  auto& d = state_->delegates;
  if (delegate && std::find(d.begin(), d.end(), delegate) == d.end()) d.push_back(delegate);
}

void RubyStore::removeDelegate(RubyStoreDelegate* delegate) {
  auto& d = state_->delegates;
  d.erase(std::remove(d.begin(), d.end(), delegate), d.end());
}

int RubyStore::rubiesFor(const std::string& productId) const {
  return ShopCatalogue::rubiesToGiveWithProductIdentifier(productId, state_->c.paidEdition);
}

void RubyStore::buyRubiesWithProductId(const std::string& productId, const std::string& source) {
  storeKit().addStoreObserver(*this);
  storeKit().buyProduct(productId, {{"Source", platform::PlistValue(source)}});
}

// Returns false on every path. A product worth no rubies still sets No Ads but is not claimed. A
// replay of a transaction that is waiting for its retry finds the claim and sends no second
// request.
bool RubyStore::purchaseFinishedSucessfullyForProductId(const std::string& productId, const std::string& transactionId) {
  const int rubies = rubiesFor(productId);
  if (state_->c.setNoAds) state_->c.setNoAds();
  if (rubies >= 1 && !isInDelivery(transactionId)) {
    // Claimed before the request goes out, because finish() clears the claim: one made after an
    // immediate reply would stay behind.
    deliveries().holders[transactionId] = state_;
    state_->held.insert(transactionId);
    processTransactionWithId(transactionId, productId);
  }
  // The purchase layer would finish the transaction on a YES; it stays open until credited.
  return false;
}

void RubyStore::purchaseFinishedWithError(const platform::store::StoreError& error) {
  RubyStoreError forward{error.domain, error.code, {}};
  // Without a "ProductID" entry the forwarded product id stays empty.
  if (auto it = error.userInfo.find("ProductID"); it != error.userInfo.end()) forward.productId = it->second.stringValue();
  const std::vector<RubyStoreDelegate*> delegates = state_->delegates;
  for (RubyStoreDelegate* d : delegates) d->purchaseFinishedWithError(forward);
}

// Static and given the State, since a reply may have to finish a transaction when no store is
// left.
void RubyStore::finish(State& s, const std::string& transactionId) {
  s.held.erase(transactionId);
  s.requestsOut.erase(transactionId);
  deliveries().holders.erase(transactionId);
  s.storeKit().finishTransactionWithId(transactionId);
}

double RubyStore::secondsForTransactionId(const std::string& transactionId) {
  int& n = state_->retriesByTransactionId[transactionId];
  // An unknown id starts at 0, so its calls give 4, 8, 16, 30, 30. The 3 is the length of
  // kRetryDelays and must change with it.
  const double delay = n < 3 ? kRetryDelays[n] : kLongRetryDelay;
  n += 1;
  return delay;
}

void RubyStore::processTransactionWithId(const std::string& transactionId, const std::string& productId) {
  State& s = *state_;
  const int rubies = rubiesFor(productId);
  s.event("IAP_05_RequestToBackend_" + productId, platform::PlistValue::Dictionary{{"fez request", platform::PlistValue(true)}});
  if (s.c.userPaid) s.c.userPaid();
  if (!s.client) {
    // Without a client no reply can come: the transaction waits for the next store.
    return;
  }
  s.requestsOut.insert(transactionId);
  // This strong reference also keeps the weak claim from expiring: if the State died with the
  // store, another store could send the same transaction while this request is still out.
  std::shared_ptr<State> keep = state_;
  s.client->purchaseGemsWithTransactionId(
      transactionId, static_cast<unsigned long long>(rubies),
      [keep, transactionId, productId, rubies](long, const platform::Json& player) {
        State& st = *keep;
        st.requestsOut.erase(transactionId);
        if (st.owner) {
          if (st.analytics) {
            st.analytics->rubyChange(kRubyChangeIAP, rubies,
                                     static_cast<int>(FestResourcesFactory::gemsFromPlayerDictionary(player)));
          }
          st.event("IAP_06_DeliveredOK_" + productId,
                   platform::PlistValue::Dictionary{{"recebeu resposta", platform::PlistValue("sucesso")}});
          const std::vector<RubyStoreDelegate*> delegates = st.delegates;
          // Walks a copy but checks the live list before each call, because a delegate may remove
          // another one, or destroy the store, which empties the list.
          for (RubyStoreDelegate* d : delegates) {
            if (std::find(st.delegates.begin(), st.delegates.end(), d) != st.delegates.end()) {
              (void)d->purchaseFinishedSucessfullyWithPlayer(player, productId);
            }
          }
        }
        // Outside the owner check: the player has been credited, so the transaction is finished
        // even with no store left.
        finish(st, transactionId);
      },
      [keep, transactionId, productId](long status) {
        State& st = *keep;
        st.requestsOut.erase(transactionId);
        if (st.owner) {
          st.event("IAP_06_DeliveredFailed_" + productId,
                   platform::PlistValue::Dictionary{
                       {"recebeu resposta", platform::PlistValue("falha com id: " + std::to_string(static_cast<int>(status)))}});
          const RubyStoreError error{kDeliveryErrorDomain, static_cast<long>(static_cast<int>(status)), productId};
          const std::vector<RubyStoreDelegate*> delegates = st.delegates;
          for (RubyStoreDelegate* d : delegates) {
            if (std::find(st.delegates.begin(), st.delegates.end(), d) != st.delegates.end()) d->purchaseFinishedWithError(error);
          }
        }
        // 404 ends here; 401, 500 and -1 go on to a retry. The delegates have heard of the failure
        // in both cases.
        if (status >= 400 && status <= 499 && status != 401) {
          // Refused for good: nothing more can be credited for this transaction.
          finish(st, transactionId);
          return;
        }
        // No store is left to retry, perhaps because a delegate destroyed it just above, so the
        // claim is given up and the transaction replayed to a living store.
        if (!st.owner) {
          st.held.erase(transactionId);
          deliveries().holders.erase(transactionId);
          handOver();
          return;
        }
        RubyStore& store = *st.owner;
        platform::RunLoop& loop = st.c.timers ? *st.c.timers : platform::RunLoop::main();
        // The State holds the timer, so a strong capture in the timer's callback could keep both
        // alive after the store is gone.
        std::weak_ptr<State> weak = keep;
        st.retryTimers[transactionId] =
            loop.scheduleTimer(store.secondsForTransactionId(transactionId), false,
                               [weak, transactionId, productId](platform::Timer&) {
                                 auto s = weak.lock();
                                 if (!s || !s->owner) return;
                                 // Erased before the new attempt, which may fail at once and put
                                 // its own timer under the same id.
                                 s->retryTimers.erase(transactionId);
                                 s->owner->processTransactionWithId(transactionId, productId);
                               });
      });
}

}  // namespace velkor
