// Buying a locked world from the world menu in the local store, run by the program itself over one
// data folder: the question says no payment is made, confirming opens the world at once and for
// good, cancelling leaves it locked without an error; with the save file gone and the receipts
// kept, a restore brings the pack back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/store/LocalStoreBackend.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/ShopViewController.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

test::ProgramRun runScript(const std::filesystem::path& dir, const std::string& script) {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string file = (test::sourceDir() / "tests/app/data" / script).string();
  return test::runProgram(std::string(test::kChildSanitizerEnvironment) + " cd '" + dir.string() + "' && '" + binary +
                          "' --headless --data-dir '" + (dir / "home").string() + "' --script '" + file + "'");
}

bool lockShown(const std::string& output, int world, bool hidden) {
  const std::string entry = std::string("\"hidden\":") + (hidden ? "true" : "false") + ",\"outlet\":\"lock" +
                            std::to_string(world) + "\"";
  return output.find(entry) != std::string::npos;
}

TEST(StorePurchaseScript, BoughtWorldOpensAtOnceAndAfterARestart) {
  test::TempDir dir;
  const test::ProgramRun buy = runScript(dir.path(), "store_buy_world.script");
  ASSERT_EQ(buy.status, 0) << buy.output;
  EXPECT_NE(buy.output.find("no payment is made"), std::string::npos) << buy.output;
  EXPECT_TRUE(lockShown(buy.output, 4, true)) << buy.output;
  // The last dump is world 4's level list, opened by the same button that asked to buy before.
  EXPECT_NE(buy.output.rfind("WorldViewController"), std::string::npos) << buy.output;
  EXPECT_EQ(buy.output.find("Failed to connect"), std::string::npos) << buy.output;

  const test::ProgramRun again = runScript(dir.path(), "store_world_menu.script");
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_TRUE(lockShown(again.output, 4, true)) << again.output;
  EXPECT_TRUE(lockShown(again.output, 5, false)) << "only the bought world opens\n" << again.output;
}

TEST(StorePurchaseScript, CancellingLeavesTheWorldLockedWithoutAnError) {
  test::TempDir dir;
  const test::ProgramRun cancel = runScript(dir.path(), "store_cancel_world.script");
  ASSERT_EQ(cancel.status, 0) << cancel.output;
  EXPECT_TRUE(lockShown(cancel.output, 4, false)) << cancel.output;
  EXPECT_EQ(cancel.output.find("Failed to connect"), std::string::npos) << cancel.output;
}

TEST(StorePurchaseScript, RestoreAfterTheSaveFileIsGoneBringsThePackBack) {
  test::TempDir dir;
  ASSERT_EQ(runScript(dir.path(), "store_buy_world.script").status, 0);
  std::filesystem::remove_all(dir.path() / "home" / "Documents");
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "home" / "Library" / "Store" / "receipts.plist"));
  const test::ProgramRun fresh = runScript(dir.path(), "store_world_menu.script");
  ASSERT_EQ(fresh.status, 0) << fresh.output;
  EXPECT_TRUE(lockShown(fresh.output, 4, false)) << "a lost save file forgets the pack\n" << fresh.output;

  // The shop screen that offers the restore comes later: the shop restores over the same receipts.
  auto catalogue = platform::store::LocalStoreBackend::readCatalogue(test::sourceDir() / "assets/store/catalogue.json");
  ASSERT_TRUE(catalogue);
  platform::store::LocalStoreBackend store(std::move(catalogue).value(), dir.path() / "home", nullptr);
  platform::store::PaymentQueue queue(store);
  platform::UserDefaults defaults(dir.path() / "defaults.plist");
  OrbSecureUDID udid(defaults);
  ShopViewController shop;
  ShopViewController::PurchaseCollaborators c;
  c.paymentQueue = &queue;
  c.backend = &store;
  c.isInGame = [] { return false; };
  c.defaults = &defaults;
  c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
  c.generalEvent = [](const std::string&) {};
  c.presenter = [] { return nullptr; };
  shop.setPurchaseCollaborators(c);
  shop.reset();
  ASSERT_FALSE(shop.worldPackBought(4));
  shop.restoreNow();
  while (platform::RunLoop::main().pump() > 0) {
  }
  EXPECT_TRUE(shop.comprouHill());
  EXPECT_TRUE(shop.worldPackBought(4));
  EXPECT_FALSE(shop.worldPackBought(5));
}

}  // namespace
}  // namespace velkor
