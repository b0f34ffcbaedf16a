/*
 * Presents and dismisses popups for the event's screens, and supplies the context's random numbers
 * and daily bonus managers. Both constructors register the event's screens, so a derived
 * controller has that done before its own constructor body runs.
 */
#include "worldcup/screens/WorldCupBaseViewController.hpp"

#include "platform/foundation/RandomSource.hpp"
#include "platform/ui/Animator.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "worldcup/screens/WorldCupScreens.hpp"

namespace velkor {

using namespace platform::ui;

WorldCupBaseViewController::WorldCupBaseViewController() { registerWorldCupScreens(); }

WorldCupBaseViewController::WorldCupBaseViewController(std::string nibName) : BaseViewController(std::move(nibName)) {
  registerWorldCupScreens();
}

// The covered controller must already be owned by a shared_ptr, since shared_from_this is called
// on it. The presentation and fade completions hold weak references and do nothing if the screen
// or view has gone by then.
void WorldCupBaseViewController::presentPopup(ViewController& covered, const ViewController::Ptr& popup) {
  covered.setModalPresentationStyle(ModalPresentationStyle::CurrentContext);
  popup->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
  if (auto* base = dynamic_cast<BaseViewController*>(popup.get())) base->setParent(&covered);
  std::weak_ptr<ViewController> weakCovered = covered.shared_from_this();
  covered.presentViewController(popup, false, [weakCovered] {
    auto screen = weakCovered.lock();
    if (!screen || !screen->isViewLoaded()) return;
    View& v = screen->view();
    v.setAlpha(0);
    v.setUserInteractionEnabled(false);
    std::weak_ptr<View> weakView = screen->viewPointer();
    Animator::current().animate(kCoveredFadeSeconds, 0, AnimationOptionCurveEaseInOut, [&v] { v.setAlpha(1); },
                                [weakView](bool) {
                                  if (auto view = weakView.lock()) view->setUserInteractionEnabled(true);
                                });
  });
}

// Without a presenting controller nothing is dismissed and the completion is not called.
void WorldCupBaseViewController::closePopup(std::function<void()> completion) {
  if (presentingViewController()) dismissViewController(false, std::move(completion));
}

// A random function set on the context takes precedence; otherwise the result is the shared
// source's value shifted down by 32 bits.
std::uint32_t WorldCupScreenContext::random32() const {
  if (random) return random();
  return static_cast<std::uint32_t>(platform::RandomSource::shared().next() >> 32);
}

// Each call builds a new manager owned by the caller. The availability check captures the manager
// pointer rather than this context, so that object must outlive the returned one; a null pointer
// counts as unavailable. Without a store of its own, the context uses the standard backing.
std::unique_ptr<DailyBonusManager> WorldCupScreenContext::dailyBonus() const {
  WorldCupAvailabilityManager* manager = availability;
  return std::make_unique<DailyBonusManager>(DailyBonusManager::Collaborators{
      now, [manager] { return manager && manager->isAvailable(); }, store ? *store : OrbFileSaver::Backing::standard(),
      center()});
}

}  // namespace velkor
