/*
 * Runs tournament races and replays on the application's one race screen. Each load first has that
 * screen made and then passes its arguments on to the static GameLogic calls, which do the actual
 * loading. The screen, the animation and the sound are all reached through the AppDelegate, so the
 * runner keeps no race state of its own.
 */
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
  // Called for its effect, with the result ignored: the screen must exist before GameLogic loads
  // the race.
  raceScreen();
  GameLogic::loadGame(level, world, std::move(factory), std::move(playerBikeInfo), std::move(playerGhost), ghosts,
                      std::move(delegate));
}

void AppFestRaceRunner::watchReplayForLevel(int level, int world, std::shared_ptr<BikeInfoFactory> factory,
                                            std::shared_ptr<BikeInfo> playerBikeInfo,
                                            std::shared_ptr<DadosCorrida> playerGhost,
                                            const std::vector<std::shared_ptr<DadosCorrida>>& ghosts,
                                            std::shared_ptr<RaceProtocol> delegate) {
  // A replay needs the screen just as a race does, and may equally be the first thing shown.
  raceScreen();
  GameLogic::watchReplayForLevel(level, world, std::move(factory), std::move(playerBikeInfo), std::move(playerGhost),
                                 ghosts, std::move(delegate));
}

// The race screen is made on first use, by whichever mode races first: a tournament may be the
// first race of the run.
platform::ui::ViewController::Ptr AppFestRaceRunner::raceScreen() {
  // The menus' race collaborator has precedence when it is set; otherwise the application's own
  // controller is used. The result can be null. shared_from_this requires that the controller is
  // already held by a shared_ptr.
  if (app_.menus().race) return app_.menus().race->raceScreen();
  GameViewController* screen = app_.controladorJogo();
  return screen ? screen->shared_from_this() : nullptr;
}

void AppFestRaceRunner::startAnimation() {
  // Without a race controller this does nothing.
  if (GameViewController* screen = app_.controladorJogo()) screen->startAnimation();
}

void AppFestRaceRunner::playRaceSound() {
  // The player's sound setting is read at each call, so a change takes effect with the next race.
  if (app_.playSoundEffects()) SimpleAudioController::getInstance().effectRace();
}

}  // namespace velkor
