// The base of the multiplayer popups and the account panel: a controller loaded from its
// interface file (the status bar is never shown in this game), widened on four-inch phones to the
// whole screen when its file is smaller.
#pragma once

#include <string>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class MultiplayerInterfaceViewController : public platform::ui::ViewController {
 public:
  MultiplayerInterfaceViewController() = default;
  explicit MultiplayerInterfaceViewController(std::string nibName) : ViewController(std::move(nibName)) {}

  void loadView() override;
};

}  // namespace velkor
