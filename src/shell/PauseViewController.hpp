// The race's pause screen, presented full screen over the race: resume closes it (the race comes
// back ready, waiting for a touch), retry and menu go through the race screen's forwarding.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class PauseViewController : public platform::ui::ViewController {
 public:
  std::string className() const override { return "PauseViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void resume();
  void setRetryAction(std::function<void()> action) { retry_ = std::move(action); }
  void setMenuAction(std::function<void()> action) { menu_ = std::move(action); }

  std::shared_ptr<platform::ui::Button> btnResume;
  std::shared_ptr<platform::ui::Button> btnRetry;
  std::shared_ptr<platform::ui::Button> btnMenu;
  std::shared_ptr<platform::ui::View> viewRanking;

 private:
  /// Closes the screen, then runs `then` once the race screen is back.
  void close(std::function<void()> then);
  std::function<void()> retry_;
  std::function<void()> menu_;
};

}  // namespace velkor
