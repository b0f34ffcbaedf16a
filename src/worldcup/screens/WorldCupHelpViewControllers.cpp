/*
 * Runs the two popups that open when a spin cannot be paid for. Each is created with its context
 * and a plain pointer to whoever should react, then presented over the covered controller. The
 * button handlers close the popup and pass control on, to multiplayer, to the delegate or to the
 * canvas parent, and hold a reference to the popup while doing so.
 */
#include "worldcup/screens/WorldCupHelpViewControllers.hpp"

#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "config/RemoteConfig.hpp"
#include "common/DVXAlertView.hpp"

namespace velkor {

using namespace platform::ui;

void WorldCupSoftHelpViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("buttonWatchAnAd", buttonWatchAnAd);
  b.action("playMultiplayer:", [this](View& sender) { playMultiplayer(sender); });
  b.action("watchAnAd:", [this](View& sender) { watchAnAd(sender); });
  b.action("close:", [this](View& sender) { close(sender); });
}

void WorldCupSoftHelpViewController::viewDidLoad() {
  WorldCupBaseViewController::viewDidLoad();
  // The outlet may be missing from the interface, hence the null test; the remote flag decides
  // whether the video offer is visible.
  if (buttonWatchAnAd) buttonWatchAnAd->setHidden(!RemoteConfig::sharedInstance().boolValue("shouldShowVideoAds"));
}

std::shared_ptr<WorldCupSoftHelpViewController> WorldCupSoftHelpViewController::addControllerOnTopOfController(
    ViewController& covered, const WorldCupScreenContext& context, WorldCupSoftHelpProtocol* delegate) {
  auto popup = std::make_shared<WorldCupSoftHelpViewController>();
  popup->setContext(context);
  popup->delegate = delegate;
  presentPopup(covered, popup);
  return popup;
}

void WorldCupSoftHelpViewController::playMultiplayer(View&) {
  context().sound().buttonPressed();
  context().send("[WC] Go to multiplayer not enough coins popup");
  // Closing may drop the last outside reference to the popup, so this one keeps it alive until the
  // handler returns.
  auto keep = shared_from_this();
  // Read before closing, because a dismissed popup no longer has a presenting controller.
  ViewController* covered = presentingViewController();
  // The callback may be unset, which counts as locked.
  if (context().multiplayerOpen && context().multiplayerOpen()) {
    closePopup();
    if (context().goToMultiplayer) context().goToMultiplayer();
    return;
  }
  if (!covered) return;
  // The warning goes over the screen the popup covered, once the popup has gone.
  std::weak_ptr<ViewController> weakCovered = covered->shared_from_this();
  // The warning waits for the completion because the covered screen cannot present it while the
  // popup is still up. The weak reference skips the warning if that screen has gone.
  dismissViewController(false, [weakCovered] {
    if (auto screen = weakCovered.lock()) {
      DVXAlertView::presentWarningWithTitle(platform::localized(kLockedTitle, kLockedTitle),
                                            platform::localized(kLockedMessage, kLockedMessage), std::nullopt, *screen);
    }
  });
}

void WorldCupSoftHelpViewController::watchAnAd(View&) {
  context().sound().buttonPressed();
  auto keep = shared_from_this();
  // The delegate may be released during this call, as the canvas behind it is replaced, so it is
  // not touched again afterwards.
  if (delegate) delegate->watchAnAdPressed();
  closePopup();
}

void WorldCupSoftHelpViewController::close(View&) {
  context().sound().buttonPressed();
  closePopup();
}

void WorldCupHardHelpViewController::bindInterface(InterfaceBindings& b) {
  b.action("goToGemShop:", [this](View& sender) { goToGemShop(sender); });
}

std::shared_ptr<WorldCupHardHelpViewController> WorldCupHardHelpViewController::addControllerOnTopOfController(
    ViewController& covered, const WorldCupScreenContext& context, WorldCupCanvasDelegate* parent) {
  auto popup = std::make_shared<WorldCupHardHelpViewController>();
  popup->setContext(context);
  popup->canvasParent = parent;
  presentPopup(covered, popup);
  return popup;
}

void WorldCupHardHelpViewController::goToGemShop(View&) {
  context().sound().buttonPressed();
  auto keep = shared_from_this();
  closePopup();
  // The popup is closed before the canvas changes. Reading canvasParent at this point relies on
  // the reference held above.
  if (canvasParent) canvasParent->updateCanvasTo(WorldCupCanvasDelegate::GemShop);
}

}  // namespace velkor
