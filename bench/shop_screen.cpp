// The shop screen: opening it (its interface file, about 25 cards with their own files, the first
// layout of the row and the first refresh) and one refresh of every card afterwards. Goals: the
// opening within 100 ms, a refresh within 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Window.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/ShopViewController.hpp"
#include <filesystem>

namespace {

using namespace velkor;

// Everything a shop needs, kept in a scratch directory. Member order matters: dir comes first
// because the defaults and the achievements build their paths from it, and clock comes before the
// animator that takes it.
struct Fixture {
  std::filesystem::path dir = [] {
    // The process id in the name keeps two runs at the same time out of each other's files.
    auto d = std::filesystem::temp_directory_path() / ("velkor-shop-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1'000'000, 100);
  platform::ui::Animator animator{clock};
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  std::shared_ptr<platform::ui::Window> window = platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 568, 320));
  Fixture() {
    platform::ui::Animator::setCurrent(&animator);
    achievements.initialize();
  }
  // The current animator is a plain pointer to a member, so it is cleared before that member goes.
  // The error_code form of remove_all keeps a failed deletion from throwing out of the destructor.
  ~Fixture() {
    platform::ui::Animator::setCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  // Makes a new shop with its view not yet loaded. It is handed raw pointers to the fixture's
  // window, achievements and defaults, so a caller declares the fixture first and lets the shop go
  // before it.
  std::shared_ptr<ShopViewController> shop() {
    auto s = std::make_shared<ShopViewController>();
    s->setAnnouncementCollaborators({window.get(), &achievements, nullptr, nullptr});
    ShopViewController::PurchaseCollaborators c;
    c.defaults = &defaults;
    c.isInGame = [] { return false; };
    c.presenter = [] { return nullptr; };
    s->setPurchaseCollaborators(c);
    return s;
  }
};

void BM_OpenShop(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    auto shop = f.shop();
    shop->loadViewIfNeeded();
    shop->viewWillAppear(false);
    benchmark::DoNotOptimize(shop->screenParts().allShopCards.size());
    // Closing and destroying the shop are kept out of the figure. The reset has to come before
    // timing resumes, or the teardown at the end of the loop body would be measured as part of the
    // opening.
    state.PauseTiming();
    shop->viewWillDisappear(false);
    shop.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMillisecond);

// One shop is opened before the loop and stays open, so only update is timed, without the loading
// or the first refresh.
void BM_RefreshShop(benchmark::State& state) {
  Fixture f;
  auto shop = f.shop();
  shop->loadViewIfNeeded();
  shop->viewWillAppear(false);
  for (auto _ : state) shop->update(false);
  shop->viewWillDisappear(false);
}
BENCHMARK(BM_RefreshShop)->Unit(benchmark::kMillisecond);

}  // namespace
