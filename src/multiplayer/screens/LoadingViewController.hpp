// The multiplayer mode's loading overlay: one label whose text the flow sets.
#pragma once

#include <memory>
#include <string>

#include "multiplayer/flow/MultiplayerFlowHost.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

namespace platform::ui {
class Label;
}

// Both a view controller and the loading screen that the flow sees through
// MultiplayerLoadingScreen.
class LoadingViewController : public platform::ui::ViewController, public MultiplayerLoadingScreen {
 public:
  explicit LoadingViewController(std::string nibName) : ViewController(std::move(nibName)) {}

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  std::shared_ptr<platform::ui::View> overlayView() override;
  void setText(const std::string& text) override;
  // Returns the stored string, so the answer is right even when no label is bound.
  std::string text() const override { return text_; }

  // Filled by bindInterface; null until then.
  std::shared_ptr<platform::ui::Label> lblLoading;

 private:
  std::string text_;
};

}  // namespace velkor
