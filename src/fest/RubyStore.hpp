// Ruby packs: bought through the purchase layer, then credited to the player on the tournaments
// server, and only then finished in the store. The store answers NO to the purchase layer, so a
// ruby transaction stays open until the server has answered for good (credited, or refused with a
// 4xx other than 401); other failures are tried again after 4, 8, 16 and then every 30 s, on
// main-run-loop timers. Every product the purchase layer reports switches the interstitials off.
//
// One set of transactions in delivery is kept for the whole process: each hub opening makes a new
// store, whose registration replays the open transactions while an older store may still be
// waiting to retry the same one, so a transaction is delivered by one store at a time. A store
// that goes away stops its timers and hands what it held back to a store still alive; a request
// already out still finishes (or releases) its transaction when its reply comes. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fest/FestEvents.hpp"
#include "fest/RubyStoreDelegate.hpp"
#include "shop/DVXStoreKit/DVXStoreDelegate.hpp"

namespace velkor {

class DVXStoreKit;
class FestClient;
class VelkorAnalytics;

namespace platform {
class RunLoop;
class Timer;
}  // namespace platform

class RubyStore final : public DVXStoreDelegate {
 public:
  static constexpr const char* kDeliveryErrorDomain = "com.dravix.velkor";

  struct Collaborators {
    DVXStoreKit* storeKit = nullptr;   // none: the shared purchase layer
    platform::RunLoop* timers = nullptr;  // none: the main run loop
    bool paidEdition = false;
    /// The shop's No Ads flag set to YES.
    std::function<void()> setNoAds;
    /// `AppDelegate.userPaid`.
    std::function<void()> userPaid;
    /// none: FestEvents.
    std::function<void(const std::string& name, int type, const FestEvents::Parameters& parameters)> sendEvent;
  };

  /// Registers with the purchase layer, which replays its open transactions to the new store.
  RubyStore(std::shared_ptr<FestClient> client, std::string playerId, VelkorAnalytics* analytics,
            Collaborators collaborators);
  ~RubyStore() override;
  RubyStore(const RubyStore&) = delete;
  RubyStore& operator=(const RubyStore&) = delete;

  const std::string& playerId() const { return playerId_; }
  /// Not owned: a delegate removes itself before it goes. Held once.
  void addDelegate(RubyStoreDelegate* delegate);
  void removeDelegate(RubyStoreDelegate* delegate);
  /// `source`: where the purchase began ("FestShop", "RubyOfferPopup").
  void buyRubiesWithProductId(const std::string& productId, const std::string& source);

  bool purchaseFinishedSucessfullyForProductId(const std::string& productId, const std::string& transactionId) override;
  void purchaseFinishedWithError(const platform::store::StoreError& error) override;

  /// One attempt to credit the transaction (the first and every retry).
  void processTransactionWithId(const std::string& transactionId, const std::string& productId);
  /// The delay before the next retry of the transaction; counts the retry.
  double secondsForTransactionId(const std::string& transactionId);

  /// Whether some store of the process is delivering the transaction now.
  static bool isInDelivery(const std::string& transactionId);

 private:
  struct State;
  /// Replays the open transactions to a store still alive, which takes what nobody delivers.
  static void handOver();
  static void finish(State& state, const std::string& transactionId);
  DVXStoreKit& storeKit() const;
  int rubiesFor(const std::string& productId) const;

  std::string playerId_;
  std::shared_ptr<State> state_;
};

}  // namespace velkor
