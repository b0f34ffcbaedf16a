/*
 * Binds the pause screen's buttons and sends all three through close().
 */
#include "shell/PauseViewController.hpp"

namespace velkor {

void PauseViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("btnResume", btnResume);
  b.outlet("btnRetry", btnRetry);
  b.outlet("btnMenu", btnMenu);
  b.outlet("viewRanking", viewRanking);
  b.action("resume:", [this](platform::ui::View&) { resume(); });
  b.action("retry:", [this](platform::ui::View&) { close(retry_); });
  b.action("menu:", [this](platform::ui::View&) { close(menu_); });
}

void PauseViewController::resume() { close({}); }

void PauseViewController::close(std::function<void()> then) {
  // A second tap while the screen is closing is dropped, so retry and menu cannot both run.
  if (!presentingViewController() || isBeingDismissed()) return;
  dismissViewController(true, std::move(then));
}

}  // namespace velkor
