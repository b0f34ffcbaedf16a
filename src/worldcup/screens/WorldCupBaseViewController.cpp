#include "worldcup/screens/WorldCupBaseViewController.hpp"

#include "platform/ui/Animator.hpp"

namespace velkor {

using namespace platform::ui;

void WorldCupBaseViewController::presentPopup(ViewController& covered, const ViewController::Ptr& popup) {
  popup->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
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

}  // namespace velkor
