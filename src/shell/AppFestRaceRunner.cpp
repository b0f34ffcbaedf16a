#include "shell/AppFestRaceRunner.hpp"

#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "shell/AppDelegate.hpp"

namespace velkor {

void AppFestRaceRunner::loadGame(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                                 std::shared_ptr<BikeInfo> playerBikeInfo, std::shared_ptr<DadosCorrida> playerGhost,
                                 const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                                 std::shared_ptr<RaceProtocol> delegate) {
  GameLogic::loadGame(level, world, std::move(factory), std::move(playerBikeInfo), std::move(playerGhost), ghosts,
                      std::move(delegate));
}

void AppFestRaceRunner::watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                                            std::shared_ptr<BikeInfo> playerBikeInfo,
                                            std::shared_ptr<DadosCorrida> playerGhost,
                                            const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                                            std::shared_ptr<RaceProtocol> delegate) {
  GameLogic::watchReplayForLevel(level, world, std::move(factory), std::move(playerBikeInfo), std::move(playerGhost),
                                 ghosts, std::move(delegate));
}

platform::ui::ViewController::Ptr AppFestRaceRunner::raceScreen() {
  GameViewController* screen = app_.controladorJogo();
  return screen ? screen->shared_from_this() : nullptr;
}

void AppFestRaceRunner::startAnimation() {
  if (GameViewController* screen = app_.controladorJogo()) screen->startAnimation();
}

void AppFestRaceRunner::playRaceSound() {
  if (app_.playSoundEffects()) SimpleAudioController::getInstance().effectRace();
}

}  // namespace velkor
