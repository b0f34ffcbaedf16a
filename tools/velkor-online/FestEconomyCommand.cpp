// `fest buy PRODUCT [SECONDS]`, `fest deliver [SECONDS]` and `fest claim TOURNAMENT [--ads]`: the
// game's ruby store and prize claimer run as the hub runs them. A purchase goes through the game's
// local store in the data root, whose question this driver answers itself (and says so); the ruby
// store then credits it on the tournaments server, printing each attempt's event, for at most
// SECONDS (70 by default). A purchase not credited by then stays open in the local store and is
// delivered by the next `fest buy` or `fest deliver`. A claim downloads the catalogue and the
// player first and prints the prize.
#include <iostream>

#include "OnlineCommand.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestRewardClaimer.hpp"
#include "fest/RubyStore.hpp"
#include "fest/TournamentsManager.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/store/LocalStoreBackend.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "shop/ShopCatalogue.hpp"

namespace velkor::online {

namespace {

constexpr double kDefaultDeliveryWait = 70.0;
// Limits each of three waits separately: for the store's products, for the catalogue with the
// player, and for the claim.
constexpr double kAnswerWait = 60.0;

// Answers yes to each purchase question as soon as it is asked, since nobody is there to press a
// button, and prints the question with its answer. It keeps only a reference to the stream.
class DriverConfirmation final : public platform::store::PurchaseConfirmation {
 public:
  explicit DriverConfirmation(std::ostream& out) : out_(out) {}
  void confirm(const platform::store::Product& product, const std::string& priceText,
               std::function<void(bool)> answer) override {
    out_ << "store: the driver answers \"" << confirmButton() << "\" to: " << message(product, priceText) << "\n";
    answer(true);
  }

 private:
  std::ostream& out_;
};

// Prints what the ruby store reports and counts the credits. `deliver` reads that count to learn
// when a purchase has gone through.
struct Printer final : RubyStoreDelegate {
  explicit Printer(std::ostream& out) : out(out) {}
  bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string& productID) override {
    out << "credited: " << productID << ", the player has " << player["gems_count"].intValue() << " rubies\n";
    ++credited;
    return true;
  }
  // An error is printed but not counted, so it does not end the wait by itself; a later attempt
  // within the time may still bring the credit.
  void purchaseFinishedWithError(const RubyStoreError& error) override {
    out << "failed: " << error.domain << " " << error.code << "\n";
  }
  std::ostream& out;
  int credited = 0;
};

// `at` is where SECONDS would stand: 2 after `buy PRODUCT`, 1 after `deliver`. A shorter list
// gives the default, and text that does not start with a number is a usage error.
double seconds(const std::vector<std::string>& args, std::size_t at) {
  if (args.size() <= at) return kDefaultDeliveryWait;
  try {
    return std::stod(args[at]);
  } catch (const std::exception&) {
    throw UsageError("fest: SECONDS must be a number, not " + args[at]);
  }
}

// Serves both `buy` and `deliver`, which differ only in whether a new purchase is started and in
// what ends the wait. The backend, queue, kit, printer and store are declared so that each comes
// after what it points to, and they are destroyed in reverse; keep that order. Returns 1 while
// purchases remain open.
int deliver(CommandContext& context, const std::shared_ptr<FestClient>& client, const std::string& playerId) {
  const auto& args = context.arguments;
  const bool buying = args[0] == "buy";
  if (buying && (args.size() < 2 || args.size() > 3)) throw UsageError("usage: fest buy PRODUCT [SECONDS]");
  if (!buying && args.size() > 2) throw UsageError("usage: fest deliver [SECONDS]");
  // Read before the store is set up, so a bad number stops the command before anything is bought.
  const double wait = seconds(args, buying ? 2 : 1);
  platform::RunLoop& loop = platform::RunLoop::main();

  platform::store::LocalStoreBackend backend(platform::store::LocalStoreBackend::defaultCatalogue(), context.dataDir,
                                             std::make_shared<DriverConfirmation>(context.out));
  platform::store::PaymentQueue queue(backend);
  DVXStoreKit kit(DVXStoreKit::Collaborators{&queue, &backend, &loop, [](auto&&...) {}, {}});
  // The ids are registered before the request for product data, which is about the registered
  // products.
  for (const auto& id : ShopCatalogue::rubyProductIDs(false)) kit.registerProduct(id);
  kit.requestProductsData();
  loop.runUntil([&] { return !kit.products().empty(); }, kAnswerWait);

  Printer printer(context.out);
  RubyStore::Collaborators c;
  c.storeKit = &kit;
  c.timers = &loop;
  // The ruby store's own events are printed here, in the same form as the client's events.
  c.sendEvent = [&context](const std::string& name, int type, const FestEvents::Parameters& parameters) {
    context.out << "event: " << FestEvents::eventName(name, type);
    if (parameters) {
      for (const auto& [key, v] : *parameters) context.out << " " << key << "=" << v.stringValue();
    }
    context.out << "\n";
  };
  RubyStore store(client, playerId, nullptr, c);
  // Added before the purchase starts, so that no credit or error is missed.
  store.addDelegate(&printer);
  if (buying) {
    // A name without a dot gets the prefix: "pack" becomes "velkorfree.pack". A name with a dot is
    // taken as a full product id.
    const std::string product = args[1].find('.') == std::string::npos ? "velkorfree." + args[1] : args[1];
    // A product that gives less than one ruby is refused before the purchase is made.
    if (ShopCatalogue::rubiesToGiveWithProductIdentifier(product, false) < 1) {
      throw UsageError("fest buy: " + product + " is no ruby pack");
    }
    store.buyRubiesWithProductId(product, "FestShop");
  }
  const auto open = [&queue] {
    std::size_t n = 0;
    for (const auto& t : queue.transactions()) {
      // Adds 1 for each transaction past the purchasing state: of three with one still purchasing,
      // two are open.
      n += t->transactionState != platform::store::TransactionState::Purchasing;
    }
    return n;
  };
  // For `buy`, an empty count is not enough: while the new transaction is still purchasing, it is
  // not counted as open, so a credit is required as well. `deliver` starts no purchase and needs
  // only that nothing is left open.
  loop.runUntil([&] { return (printer.credited > 0 || !buying) && open() == 0; }, wait);
  // Counted again because the loop may have stopped on the time limit instead of the condition.
  const std::size_t left = open();
  if (left > 0) {
    context.out << "open: " << left << " purchase(s) wait for the tournaments server; `fest deliver` tries again\n";
    return 1;
  }
  if (!buying && printer.credited == 0) context.out << "nothing to deliver\n";
  return 0;
}

int claim(CommandContext& context, const std::shared_ptr<FestClient>& client, const std::string& playerId) {
  const auto& args = context.arguments;
  if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--ads")) {
    throw UsageError("usage: fest claim TOURNAMENT [--ads]");
  }
  platform::RunLoop& loop = platform::RunLoop::main();
  std::optional<platform::Json> items, player;
  bool failed = false;
  // Both requests are started before the wait and may be answered in either order. A failure of
  // either sets the flag, which saves waiting out the full minute.
  client->itemCatalogWithSuccess([&](const platform::Json& v) { items = v; }, [&](long) { failed = true; });
  client->playerWithSuccess([&](const platform::Json& v) { player = v; }, [&](long) { failed = true; });
  loop.runUntil([&] { return failed || (items && player); }, kAnswerWait);
  // Tests the two values and not the flag, so a time-out is caught as well as a failure.
  if (!items || !player) {
    context.out << "failed: the catalogue or the player did not arrive\n";
    return 1;
  }
  FestResourcesFactory catalog(*items, nullptr, nullptr);
  // Must come before the claimer is made, which is handed the catalogue's player by dereferencing
  // it.
  catalog.setPlayer(FestPlayer::festPlayerFromDictionary(*player));
  TournamentsManager manager(playerId, client.get(), nullptr);
  // Has three states: empty while waiting, true once the claim is answered, false when it fails.
  // The callbacks refer to it, so it must live until the wait is over.
  std::optional<bool> done;
  auto claimer = FestRewardClaimer::claimerWithManager(manager, args[1], catalog, *catalog.player(), nullptr);
  claimer->claimRewardWithAds(
      args.size() == 3,
      [&](const std::shared_ptr<ItemProtocol>& prize, const std::vector<std::shared_ptr<FestPart>>& used,
          const std::shared_ptr<FestBike>& completed, const platform::Json&, long long retryPrice, bool adForExtra) {
        // A claim can succeed without a prize; that still counts as done and exits with 0.
        if (!prize) {
          context.out << "prize: none\n";
        } else if (auto part = std::dynamic_pointer_cast<FestPart>(prize)) {
          context.out << "prize: part " << catalog.nameForPart(*part) << " (" << part->bikeType() << ")\n";
        } else {
          // A bike type the catalogue has no name for is shown by its type id.
          context.out << "prize: bike " << catalog.nameForBikeType(prize->bikeType()).value_or(prize->bikeType())
                      << " (" << prize->bikeType() << ")\n";
        }
        // Set when the prize completes a bike; the parts listed with it are the ones that went
        // into it.
        if (completed) {
          context.out << "completed: " << catalog.nameForBikeType(completed->bikeType()).value_or(completed->bikeType())
                      << ", " << used.size() << " part(s) used up\n";
        }
        context.out << "rubies: " << catalog.player()->gemsCount() << "\nretry price: " << retryPrice
                    << "\nad for an extra prize: " << (adForExtra ? "YES" : "NO") << "\n";
        done = true;
      },
      [&] { done = false; });
  if (!done) loop.runUntil([&] { return done.has_value(); }, kAnswerWait);
  // An empty value also differs from true, so this one test covers both the failed claim and the
  // time-out.
  if (done != true) {
    context.out << "failed: no prize to claim for " << args[1] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

// Anything but `claim` goes to `deliver`, which tells `buy` from the rest by the first argument.
// The caller must therefore pass only these three calls, with the call's name still first in the
// list.
int festEconomy(CommandContext& context, const std::shared_ptr<FestClient>& client, const std::string& playerId) {
  if (context.arguments[0] == "claim") return claim(context, client, playerId);
  return deliver(context, client, playerId);
}

}  // namespace velkor::online
