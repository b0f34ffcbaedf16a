// A fresh ads world for a test: a manual clock as the process clock, defaults in a temporary
// folder, a notification centre, the house back end over a window's root screen, and the ad events
// recorded as the two analytics back ends would receive them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.hpp"
#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/HouseAdBackend.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::test {

struct AdsWorld {
  struct Tagged {
    std::string name;
    platform::PlistValue::Dictionary attributes;
  };
  struct Logged {
    std::string name;
    AdsEventBackEnds::Parameters parameters;
  };

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000, 100);
  std::shared_ptr<platform::Clock> previousClock = platform::Clock::sharedPointer();
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  platform::NotificationCenter center;
  platform::HouseAdBackend backend;
  platform::HouseAdBackend* previousBackend = nullptr;
  platform::ui::Animator animator{clock};
  std::shared_ptr<platform::ui::Window> window =
      platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 480, 320));
  std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
  std::vector<Tagged> tagged;
  std::vector<Logged> logged;
  std::optional<std::string> country = std::string("US");
  bool pad = false;

  AdsWorld() {
    platform::Clock::setShared(clock);
    platform::ui::Animator::setCurrent(&animator);
    previousBackend = platform::HouseAdBackend::setShared(&backend);
    window->setRootViewController(root);
    backend.setRootViewController(root.get());
    AdsEventBackEnds b;
    b.tagEvent = [this](const std::string& n, const platform::PlistValue::Dictionary& a) { tagged.push_back({n, a}); };
    b.logEvent = [this](const std::string& n, const AdsEventBackEnds::Parameters& p) { logged.push_back({n, p}); };
    b.countryCode = [this] { return country; };
    b.isPad = [this] { return pad; };
    AdsControllerEvents::setBackEnds(std::move(b));
  }
  ~AdsWorld() {
    AdsControllerEvents::setBackEnds({});
    platform::HouseAdBackend::setShared(previousBackend);
    platform::ui::Animator::setCurrent(nullptr);
    // Blocks posted for listeners of this test die with it.
    platform::RunLoop::main().pump();
    platform::Clock::setShared(previousClock);
  }

  /// Moves time on, runs due timers and queued blocks, and one animation frame.
  void step(double seconds) {
    clock->advance(seconds);
    platform::RunLoop::main().pump();
    animator.tick();
    window->frame(clock->monotonic());
    platform::RunLoop::main().pump();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) step(0);
  }

  std::vector<std::string> sessionNames() const {
    std::vector<std::string> out;
    for (const auto& t : tagged) out.push_back(t.name);
    return out;
  }
  void clearEvents() {
    tagged.clear();
    logged.clear();
  }
};

}  // namespace velkor::test
