// The shop's saved forms and the one-bike rule, with the encrypted record in a temporary store.
#include <gtest/gtest.h>

#include "common/OrbSecureUDID.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using platform::PlistValue;

// The fixture's own shop writes, and further shops wired to the same defaults and udid read, as a
// new launch would. What one shop puts in the encrypted record is therefore visible to the next.
struct State : ::testing::Test {
  TempDir root;
  platform::UserDefaults defaults{root / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  ShopViewController shop;
  bool paid = false;
  // The edition is copied from paid at this moment, so a test must set paid before wiring a shop.
  // Events from the wired shops go into one common list.
  void wire(ShopViewController& s) {
    ShopViewController::PurchaseCollaborators c;
    c.paidEdition = paid;
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.generalEvent = [this](const std::string& e) { events.push_back(e); };
    // No store is reached: the observer registration of a restore goes to a queue nobody feeds.
    c.paymentQueue = &queue;
    s.setPurchaseCollaborators(c);
  }
  struct NoStore : platform::store::StoreBackend {
    void requestProducts(const std::vector<std::string>&, ProductsAnswer, ProductsFailure) override {}
    void addPayment(const platform::store::TransactionPtr&, Listener&) override {}
    void finishTransaction(const platform::store::PaymentTransaction&) override {}
    void restoreCompletedTransactions(Listener&) override {}
    std::vector<platform::store::TransactionPtr> unfinishedTransactions() override { return {}; }
  } noStore;
  platform::store::PaymentQueue queue{noStore};
  std::vector<std::string> events;
  State() { wire(shop); }
};

TEST_F(State, AFullArrayRoundTripsExactly) {
  shop.setComprouSuperNivlo(true);
  shop.setComprouHills2(true);
  shop.setComprouUltraBike(true);
  shop.setUseRetroBike(true);
  shop.setEstoqueDeRetry(7);
  shop.setEstrelasBonus(5);
  shop.setGasto(11);
  const PlistValue::Array saved = shop.toArray();
  ASSERT_EQ(saved.size(), 43u);
  ShopViewController restored;
  wire(restored);
  restored.inicia(saved, 22);
  // Comparing whole arrays catches a field written to one index and read from another, which
  // single getters could miss.
  EXPECT_EQ(restored.toArray(), saved);
  EXPECT_TRUE(restored.comprouUltraBike());
  EXPECT_EQ(restored.equippedBike(), 6);
}

TEST_F(State, ShortArraysClearWhatTheyDoNotHoldAndOldFilesGetRetries) {
  shop.setComprouUltraBike(true);
  // The record is written before the arrays are cut, so Ultra can come back from it even when the
  // array is too short to hold the bike.
  shop.saveUltraBikeInformation();
  PlistValue::Array a = shop.toArray();
  // Sets the late fields to true, so one that reads false afterwards was cleared for being absent.
  // Thirty-three elements end at index 32, before this range; thirty-five reach index 34, which
  // brings Hill back but not Beach.
  for (std::size_t i = 34; i < 41; ++i) a[i] = true;
  a[19] = true;

  ShopViewController s33;
  wire(s33);
  s33.inicia(PlistValue::Array(a.begin(), a.begin() + 33), 22);
  EXPECT_TRUE(s33.comprouEasyBike());
  EXPECT_FALSE(s33.comprouHill());
  EXPECT_FALSE(s33.comprouHills2());
  EXPECT_TRUE(s33.comprouUltraBike()) << "the encrypted record brings Ultra back";

  ShopViewController s35;
  wire(s35);
  s35.inicia(PlistValue::Array(a.begin(), a.begin() + 35), 22);
  EXPECT_TRUE(s35.comprouHill());
  EXPECT_FALSE(s35.comprouBeach());

  const struct {
    int version, retries, expected;
  } cases[] = {{17, 0, 3}, {17, 5, 5}, {22, 0, 0}};
  // Element 4 holds the retries. A version 17 file with 0 is raised to 3, one with 5 keeps its 5,
  // and a version 22 file keeps its 0 because there it is a real count.
  for (const auto& c : cases) {
    a[4] = c.retries;
    ShopViewController s;
    wire(s);
    s.inicia(a, c.version);
    EXPECT_EQ(s.estoqueDeRetry(), c.expected) << c.version << " " << c.retries;
  }

  ShopViewController tooShort;
  wire(tooShort);
  tooShort.setEstoqueDeRetry(9);
  // Ten elements are too few to restore from, so the whole array is refused: the 9 set before
  // stays and an event is logged.
  tooShort.inicia(PlistValue::Array(a.begin(), a.begin() + 10), 22);
  EXPECT_EQ(tooShort.estoqueDeRetry(), 9);
  EXPECT_EQ(events.back(), "Erro: Loja faltando elementos");
}

TEST_F(State, RestoreKeepsOneBikeInUseButLeavesTheDailyBikeOutOfTheCount) {
  PlistValue::Array a = shop.toArray();
  a[16] = true;  // Ninja
  a[18] = true;  // Retro
  ShopViewController twoBikes;
  wire(twoBikes);
  twoBikes.inicia(a, 22);
  // Two bikes marked as in use contradict each other, and the restore drops both rather than
  // choosing one.
  EXPECT_TRUE(twoBikes.noBikeSelected());

  ShopViewController daily;
  wire(daily);
  daily.setUseDailyBike(true);
  daily.saveUltraBikeInformation();
  // Leaves Ninja as the only counted bike in the array. The daily bike is also in use but does not
  // count as a second one, so both survive.
  a[18] = false;
  daily.inicia(a, 22);
  EXPECT_TRUE(daily.useNinjaBike());
  EXPECT_TRUE(daily.useDailyBike());
}

TEST_F(State, WithoutTheEncryptedRecordTheFreeEditionLosesUltraAndThePaidKeepsIt) {
  shop.setComprouUltraBike(true);
  PlistValue::Array a = shop.toArray();
  // Removes the encrypted record while the array still says Ultra is owned, so the two sources
  // disagree and the edition decides.
  defaults.remove("shopSavedFileInformation");
  for (bool edition : {false, true}) {
    paid = edition;
    ShopViewController s;
    wire(s);
    s.inicia(a, 22);
    EXPECT_EQ(s.comprouUltraBike(), edition);
  }
}

TEST_F(State, OwnedBikesFollowShopOrderAndRecentBikesKeepSix) {
  EXPECT_EQ(shop.ownedBikes(), std::vector<int>{0});
  shop.setComprouGoldBike(true);
  shop.setComprouEasyBike(true);
  // Bike 0 is there without a purchase, and 10 comes before 9, so the list must not be sorted by
  // number.
  EXPECT_EQ(shop.ownedBikes(), (std::vector<int>{0, 10, 9}));
  shop.setUseRetroBike(true);
  shop.setUseSuperNivlo(true);
  // The plain setters do not clear each other, so Retro and Super are both marked here;
  // equippedBike settles it in favour of 6, Retro.
  EXPECT_EQ(shop.equippedBike(), 6);
  shop.setAllUseItemToNo();
  shop.setUseDailyBike(true);
  EXPECT_EQ(shop.equippedBike(), 0);

  // After 1 to 7 the list is 7, 6, 5, 4, 3, 2, with 1 pushed out by the limit of six. Equipping 3
  // again moves it to the front instead of adding a second entry.
  for (int t : {1, 2, 3, 4, 5, 6, 7, 3}) shop.equip(t);
  EXPECT_EQ(shop.recentlyEquippedBikes(), (std::vector<int>{3, 7, 6, 5, 4, 2}));
  EXPECT_EQ(defaults.array("recent_bikes").size(), 6u);
  EXPECT_EQ(shop.recentBikes(), std::vector<int>{}) << "none of them is owned";
  // Unlike the plain setters, equip takes the previous bike out of use, the daily one included.
  shop.equip(21);
  EXPECT_FALSE(shop.useDailyBike());
  shop.equip(72);
  EXPECT_TRUE(shop.useBikeInfo());
  EXPECT_EQ(shop.equippedBike(), 72);
}

TEST_F(State, OwnershipOfProductIds) {
  shop.setComprouSuperNivlo(true);
  // One ownership flag answers for both the regular product and the offer, but not for an id with
  // the other edition's prefix.
  EXPECT_TRUE(shop.hasBoughtProductWithId("velkorfree.superoffer50off"));
  EXPECT_TRUE(shop.hasBoughtProductWithId("velkorfree.superBike"));
  EXPECT_FALSE(shop.hasBoughtProductWithId("velkorpaid.superBike"));
  shop.setComprouHill(true);
  EXPECT_FALSE(shop.hasBoughtProductWithId("velkorfree.unlockhills"));
}

}  // namespace
}  // namespace velkor::test
