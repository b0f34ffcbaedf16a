// The game's own store: products and prices from the catalogue shipped with the game, and a
// purchase that asks the player to confirm in a question that says plainly that no payment is
// made. Confirmed purchases are kept as receipts under the data root, so a restore brings back
// every non-consumable product bought before, with its original transaction, and a purchase the
// game did not finish is reported again at the next start. A receipts file that cannot be read is
// set aside (".damaged") and the store starts with none.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/Result.hpp"
#include "platform/store/PurchaseConfirmation.hpp"
#include "platform/store/StoreBackend.hpp"

namespace velkor::platform::store {

class LocalStoreBackend final : public StoreBackend {
 public:
  struct CatalogueEntry {
    Product product;
    /// Used up when granted (retries, stars, gems): never restored.
    bool consumable = false;
  };
  using Catalogue = std::map<std::string, CatalogueEntry>;

  /// {"products": [{"id", "price", "currency", "locale", "title", "consumable"}…]}.
  static Result<Catalogue> readCatalogue(const std::filesystem::path& file);
  /// The catalogue among the resources ("store/catalogue.json"); empty, with a line on stderr,
  /// when it is missing or unreadable.
  static Catalogue defaultCatalogue();

  LocalStoreBackend(Catalogue catalogue, std::filesystem::path dataRoot, std::shared_ptr<PurchaseConfirmation> confirmation);

  void requestProducts(const std::vector<std::string>& identifiers, ProductsAnswer answer,
                       ProductsFailure failure) override;
  void addPayment(const TransactionPtr& transaction, Listener& listener) override;
  void finishTransaction(const PaymentTransaction& transaction) override;
  void restoreCompletedTransactions(Listener& listener) override;
  std::vector<TransactionPtr> unfinishedTransactions() override;

  std::filesystem::path receiptsFile() const { return root_ / "Library" / "Store" / "receipts.plist"; }

 private:
  void loadReceipts();
  void saveReceipts();
  std::string nextIdentifier();
  void fail(const TransactionPtr& transaction, long code, Listener& listener);
  void ask(const Product& product, const TransactionPtr& transaction, Listener& listener);

  Catalogue catalogue_;
  std::filesystem::path root_;
  std::shared_ptr<PurchaseConfirmation> confirmation_;
  bool loaded_ = false;
  PlistValue::Array receipts_;
  std::int64_t nextNumber_ = 1;
};

}  // namespace velkor::platform::store
