// Purchases that survive a kill: a child process buys the world 4 pack and one bonus star in the
// local store and stops dead before its k-th file write lands, for every k until it gets through;
// each next start over the same folder must own both products, once, and leave no transaction
// unfinished. A save that fails keeps its transaction for the next start.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "common/OrbSecureUDID.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/store/LocalStoreBackend.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "progress/ProgressStore.hpp"
#include "shop/ShopViewController.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

extern char** environ;

namespace velkor {
namespace {

using platform::PlistValue;
namespace fs = std::filesystem;

constexpr const char* kDirVariable = "VELKOR_PURCHASE_KILL_DIR";
constexpr const char* kKillAtVariable = "VELKOR_PURCHASE_KILL_AT";
constexpr int kKilled = 42;

// The player says yes to every purchase, on a later turn of the main queue as a question would.
struct AlwaysBuys : platform::store::PurchaseConfirmation {
  void confirm(const platform::store::Product&, const std::string&, std::function<void(bool)> answer) override {
    platform::DispatchQueue::main().async([answer] { answer(true); });
  }
};

// The progress as the save file keeps it, reduced to the shop's array.
struct ShopProgress : SaveFileServices {
  explicit ShopProgress(ShopViewController& shop) : shop(shop) {}
  PlistValue::Array serializeRecords() override { return {PlistValue(shop.toArray())}; }
  void initRecords(const PlistValue::Array& progress) override {
    if (!progress.empty()) shop.inicia(progress[0].arrayValue(), 22);
  }
  void resetRecords() override { shop.reset(); }
  void hasRecordsInformation(bool) override {}
  float soundMusicVolume() override { return 1; }
  float soundFXVolume() override { return 1; }
  void setSoundMusicVolumeController(float) override {}
  void setSoundFXVolumeController(float) override {}
  ShopViewController& shop;
};

platform::store::LocalStoreBackend::Catalogue catalogue() {
  auto c = platform::store::LocalStoreBackend::readCatalogue(test::sourceDir() / "assets/store/catalogue.json");
  return c ? std::move(c).value() : platform::store::LocalStoreBackend::Catalogue{};
}

// One start of the game's purchase path over `root`: the store, the encrypted store, the save file
// and the shop restored from it.
struct Start {
  explicit Start(const fs::path& root, const fs::path& documents = {})
      : defaults(root / "Preferences" / "velkor.plist"),
        udid(defaults),
        store(catalogue(), root, std::make_shared<AlwaysBuys>()),
        queue(store),
        progressServices(shop),
        progress(documents.empty() ? root / "Documents" : documents, progressServices, settings) {
    ShopViewController::PurchaseCollaborators c;
    c.paymentQueue = &queue;
    c.backend = &store;
    c.isInGame = [] { return false; };
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.generalEvent = [](const std::string&) {};
    c.bikeUnlocked = [](const std::string&, int) {};
    c.presenter = [] { return nullptr; };
    c.saveRecords = [this] { progress.saveRecords(); };
    c.saveRecordsThen = [this](ShopViewController::SaveDone done) { progress.saveRecords(std::move(done)); };
    shop.setPurchaseCollaborators(c);
    progress.setHasRecords(true);
    progress.load(false);
  }
  ~Start() { progress.flush(); }

  // Runs the main queue until `done` holds, the save queue's answers included.
  bool settle(const std::function<bool()>& done) {
    for (int i = 0; i < 20000; ++i) {
      while (platform::RunLoop::main().pump() > 0) {
      }
      if (done()) return true;
      progress.flush();
      usleep(500);
    }
    return false;
  }
  // Every write queued so far done and its answer heard.
  void drain() {
    for (int i = 0; i < 3; ++i) {
      progress.flush();
      while (platform::RunLoop::main().pump() > 0) {
      }
    }
  }
  bool nothingUnfinished() { return queue.transactions().empty(); }
  void buy(const std::string& productId) {
    shop.buyProduct(productId, "Shop");
    settle([&] { return nothingUnfinished(); });
  }

  platform::UserDefaults defaults;
  OrbSecureUDID udid;
  platform::store::LocalStoreBackend store;
  platform::store::PaymentQueue queue;
  ShopViewController shop;
  ShopProgress progressServices;
  SaveSettings settings;
  ProgressStore progress;
};

// The child: stops dead before its k-th file write lands. Disabled, so only the parent starts it.
TEST(PurchaseKillChild, DISABLED_BuysAWorldAndAStar) {
  const char* dir = std::getenv(kDirVariable);
  const char* killAt = std::getenv(kKillAtVariable);
  if (!dir || !killAt) GTEST_SKIP() << "runs only as the child of PurchaseUnderKill";
  static int writes = 0;
  static const int k = std::atoi(killAt);
  platform::AtomicFile::setBeforeEveryRename([](const fs::path&) {
    if (++writes == k) _exit(kKilled);
  });
  Start start(dir);
  start.buy("velkorfree.unlockhills");
  start.buy("velkorfree.star");
  start.progress.flush();
  _exit(0);
}

int runChild(const fs::path& root, int killAt) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=PurchaseKillChild.DISABLED_BuysAWorldAndAStar";
  std::string disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), disabled.data(), nullptr};
  const std::string dirVar = std::string(kDirVariable) + "=" + root.string();
  const std::string killVar = std::string(kKillAtVariable) + "=" + std::to_string(killAt);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(const_cast<char*>(dirVar.c_str()));
  env.push_back(const_cast<char*>(killVar.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PurchaseUnderKill, EveryBoughtProductIsOwnedOnceAfterARestart) {
  int killAt = 1;
  for (; killAt < 100; ++killAt) {
    SCOPED_TRACE("stopped before write " + std::to_string(killAt));
    test::TempDir root;
    const int status = runChild(root.path(), killAt);
    ASSERT_TRUE(status == kKilled || status == 0) << "the child ended with " << status;

    Start next(root.path());
    ASSERT_TRUE(next.settle([&] { return next.nothingUnfinished(); })) << "a transaction stays unfinished";
    // What the child got to buy before it stopped is owned, once; what it did not is not.
    const bool boughtStar = next.shop.estrelasBonus() > 0;
    EXPECT_TRUE(next.shop.comprouHill() || !boughtStar) << "the world was bought first";
    EXPECT_LE(next.shop.estrelasBonus(), 1) << "the star was granted twice";
    EXPECT_EQ(next.shop.gasto(), (next.shop.comprouHill() ? 1 : 0) + next.shop.estrelasBonus());
    const auto receipts = next.store.unfinishedTransactions();
    EXPECT_TRUE(receipts.empty());
    // Whatever the store kept a receipt of was granted: the store never holds a purchase for nothing.
    auto read = platform::PropertyList::readFile(next.store.receiptsFile());
    const std::size_t bought = read ? (*read)["receipts"].arrayValue().size() : 0;
    EXPECT_EQ(bought, static_cast<std::size_t>(next.shop.comprouHill()) + static_cast<std::size_t>(next.shop.estrelasBonus()));
    if (status == 0) {
      EXPECT_TRUE(next.shop.comprouHill());
      EXPECT_EQ(next.shop.estrelasBonus(), 1);
      break;
    }
  }
  EXPECT_GT(killAt, 4) << "the purchases wrote too few files to stop between them";
}

TEST(PurchaseUnderKill, AGrantWhoseSaveFailsIsDeliveredAgainAtTheNextStart) {
  test::TempDir root;
  // The save file's folder is a plain file: nothing can be saved there.
  const fs::path blocked = root.path() / "blocked";
  { std::ofstream(blocked) << "x"; }
  {
    Start first(root.path(), blocked / "Documents");
    first.shop.buyProduct("velkorfree.unlockhills", "Shop");
    ASSERT_TRUE(first.settle([&] { return first.shop.comprouHill(); }));
    first.drain();
    EXPECT_EQ(first.queue.transactions().size(), 1u) << "finished though its grant was never saved";
  }
  Start next(root.path());
  ASSERT_TRUE(next.settle([&] { return next.nothingUnfinished(); }));
  EXPECT_TRUE(next.shop.comprouHill());
  EXPECT_EQ(next.shop.gasto(), 1);
}

}  // namespace
}  // namespace velkor
