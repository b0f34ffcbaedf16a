// The tournament hub's race: the race façade's tournament loads and the application's race screen.
#pragma once

#include "fest/hub/FestRaceRunner.hpp"

namespace velkor {

class AppDelegate;

// Lets the tournament hub start races through the FestRaceRunner interface alone.
// AppMenus::createFestHub makes it as a shared_ptr and puts it into the hub's services.
class AppFestRaceRunner final : public FestRaceRunner {
 public:
  explicit AppFestRaceRunner(AppDelegate& app) : app_(app) {}
  void loadGame(int level, int world, std::shared_ptr<BikeInfoFactory> factory, std::shared_ptr<BikeInfo> playerBikeInfo,
                std::shared_ptr<DadosCorrida> playerGhost, const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                std::shared_ptr<RaceProtocol> delegate) override;
  void watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                           std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost,
                           const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                           std::shared_ptr<RaceProtocol> delegate) override;
  // May return null when there is no race controller, so callers have to check before presenting
  // it.
  platform::ui::ViewController::Ptr raceScreen() override;
  void startAnimation() override;
  void playRaceSound() override;

 private:
  // Not owned. The application must outlive the runner, including any shared_ptr to it that the
  // hub still holds.
  AppDelegate& app_;
};

}  // namespace velkor
