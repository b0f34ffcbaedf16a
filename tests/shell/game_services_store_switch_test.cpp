// The shop follows the remote setting "useStoreKit" once the deferred start bound the settings'
// receivers, and a settings object that outlives the services never reaches a shop that is gone.
#include <gtest/gtest.h>

#include "config/RemoteConfig.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "shell/GameServices.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using namespace platform::store;

struct StoreSwitch : ::testing::Test {
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  ScriptedStoreBackend store;
  PaymentQueue queue{store};
  std::unique_ptr<DVXStoreKit> kit;

  void SetUp() override {
    RemoteConfig::sharedInstance().setValue("useStoreKit", platform::PlistValue(false));
    DVXStoreKit::Collaborators k;
    k.queue = &queue;
    k.backend = &store;
    k.sendEvent = [](const std::string&, platform::PlistValue::Dictionary) {};
    kit = std::make_unique<DVXStoreKit>(k);
  }
  void TearDown() override { RemoteConfig::sharedInstance().setValue("useStoreKit", platform::PlistValue(false)); }

  void wire(ShopViewController& shop) {
    ShopViewController::PurchaseCollaborators c;
    c.storeKit = kit.get();
    c.paymentQueue = &queue;
    c.backend = &store;
    c.useStoreKit = [] { return RemoteConfig::sharedInstance().useStoreKit(); };
    c.isInGame = [] { return false; };
    c.defaults = &defaults;
    c.presenter = [] { return nullptr; };
    shop.setPurchaseCollaborators(c);
    shop.reset();
  }
};

TEST_F(StoreSwitch, TheBoundShopSwitchesPathsBothWays) {
  ShopViewController shop;
  wire(shop);
  GameServices s(shop, false, [this]() -> platform::UserDefaults& { return defaults; });
  // Bound twice, as a second deferred start would: still one observer, so one product request.
  s.call(ShellCall::RemoteConfigBindReceivers, false);
  s.call(ShellCall::RemoteConfigBindReceivers, false);
  ASSERT_TRUE(shop.isObservingPaymentQueue());
  const std::size_t before = store.requestedIdentifiers.size();

  RemoteConfig::sharedInstance().setValue("useStoreKit", platform::PlistValue(true));
  EXPECT_TRUE(shop.isObservingStoreKit());
  ASSERT_EQ(store.requestedIdentifiers.size(), before + 1);
  const auto rubies = ShopCatalogue::rubyProductIDs(false);
  const auto& registered = kit->registeredProductIds();
  ASSERT_GE(registered.size(), rubies.size());
  EXPECT_EQ(std::vector<std::string>(registered.begin(), registered.begin() + 6), rubies);

  // The same value again changes nothing.
  RemoteConfig::sharedInstance().setValue("useStoreKit", platform::PlistValue(true));
  EXPECT_EQ(store.requestedIdentifiers.size(), before + 1);

  RemoteConfig::sharedInstance().setValue("useStoreKit", platform::PlistValue(false));
  EXPECT_TRUE(shop.isObservingPaymentQueue());
  EXPECT_EQ(store.requestedIdentifiers.size(), before + 2);
}

TEST_F(StoreSwitch, NoObserverOutlivesTheServices) {
  ShopViewController shop;
  wire(shop);
  {
    GameServices s(shop, false, [this]() -> platform::UserDefaults& { return defaults; });
    s.call(ShellCall::RemoteConfigBindReceivers, false);
  }
  // The settings object lives on; the services that bound the shop are gone and so is their observer.
  RemoteConfig::sharedInstance().setValue("useStoreKit", platform::PlistValue(true));
  EXPECT_FALSE(shop.isObservingStoreKit());
}

}  // namespace
}  // namespace velkor
