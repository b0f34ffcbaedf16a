// The local game service's leaderboard of total multiplayer wins as a sheet over a screen: the
// local player and the best total reported to "grp.velkor.globalwins", and Done.
#pragma once

#include <memory>

namespace velkor {

namespace platform {
class GameCenter;
namespace ui {
class AlertController;
class ViewController;
}  // namespace ui
}  // namespace platform

class GlobalWinsLeaderboard {
 public:
  static constexpr const char* kLeaderboard = "grp.velkor.globalwins";
  static std::shared_ptr<platform::ui::AlertController> showOnViewController(platform::ui::ViewController& over,
                                                                             const platform::GameCenter& service);
};

}  // namespace velkor
