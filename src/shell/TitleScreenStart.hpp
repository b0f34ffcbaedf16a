// Puts the title screen at the window's root and connects the menus to the application delegate:
// its progress records, its save file, its shop, once those exist.
#pragma once

#include <memory>

#include "platform/ui/Window.hpp"

namespace velkor {

class AppDelegate;
class BikeFestAvailability;
class MainMenuViewController;

class TitleScreenStart {
 public:
  /// Connects `app`'s menus and makes a title screen, handed them, the window's root.
  static std::shared_ptr<MainMenuViewController> install(platform::ui::Window& window, AppDelegate& app);
  /// The tournaments' availability: the progress of `app`, the network clock, and the remote end
  /// date, read now and again whenever the remote settings change.
  static std::shared_ptr<BikeFestAvailability> createBikeFestAvailability(AppDelegate& app);
};

}  // namespace velkor
