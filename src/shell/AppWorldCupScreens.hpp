// What the World Tour screens reach of the game, as the application hands it to them: the shop,
// the sounds (only while sound effects are on), the rewarded videos, the analytics, the event's
// availability, the network clock and the way into multiplayer.
#pragma once

#include <memory>

#include <functional>
#include "worldcup/screens/WorldCupScreenContext.hpp"

namespace velkor {

class AppDelegate;

class AppWorldCupScreens final : public WorldCupSounds, public WorldCupVideos {
 public:
  explicit AppWorldCupScreens(AppDelegate& app) : app_(app) {}
  ~AppWorldCupScreens() override;
  WorldCupScreenContext context();

  void buttonPressed() override;
  void pressSpin() override;
  void startSpinLoop() override;
  void stopSpinLoop() override;
  void spinEnd() override;
  void bikeEarned() override;
  void partCollect() override;
  void partSell() override;

  bool isVideoAvailable() override;
  void showOneVideoOnTopOfController(platform::ui::ViewController& controller) override;
  std::shared_ptr<void> addRewardedVideoListener(std::function<void()> listener) override;

 private:
  bool on() const;
  AppDelegate& app_;
  /// Stops the spin loop while one plays.
  std::function<void()> stopSpinLoop_;
};

}  // namespace velkor
