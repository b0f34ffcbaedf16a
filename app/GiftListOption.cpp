/*
 * Polls the main run loop until the Facebook session is open, then fetches the pending gifts and
 * shows the list. If the session stays closed, the list is requested anyway once the polls run
 * out.
 */
#include "GiftListOption.hpp"

#include <memory>

#include "platform/foundation/RunLoop.hpp"
#include "shell/AppGiftHost.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/GiftManager.hpp"
#include "social/GiftMediator.hpp"

namespace velkor {

namespace {

// The silent reopening of a kept session comes with the first activation's multiplayer start.
constexpr double kPollInterval = 0.1;
// 50 polls 0.1 s apart give the session about 5 s to open.
constexpr int kPolls = 50;

void show(const std::shared_ptr<platform::ui::ViewController>& over) {
  GiftMediator::sharedInstance().showGiftListOnTopOfController(over, std::make_shared<AppGiftListParent>(*over));
}

// Holds the screen weakly between polls, so waiting does not keep it alive, and the polling ends
// once it is gone.
void waitForSession(std::weak_ptr<platform::ui::ViewController> over, int pollsLeft) {
  auto screen = over.lock();
  if (!screen) return;
  if (!DVXFacebookSessionWithCache::instance().isSessionOpen()) {
    if (pollsLeft <= 0) {
      show(screen);
      return;
    }
    platform::RunLoop::main().after(kPollInterval, platform::RunLoop::main().queue(),
                                    [over, pollsLeft] { waitForSession(over, pollsLeft - 1); });
    return;
  }
  GiftManager::getInstance().receiveAllPendingGiftsWithCompletionHandler([over](const auto&, const auto&) {
    if (auto s = over.lock()) show(s);
  });
}

}  // namespace

void openGiftList(platform::ui::ViewController& over) {
  // shared_from_this needs `over` to be owned by a shared_ptr already.
  waitForSession(std::static_pointer_cast<platform::ui::ViewController>(over.shared_from_this()), kPolls);
}

}  // namespace velkor
