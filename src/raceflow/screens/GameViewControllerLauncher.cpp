/*
 * Loads built-in levels by number and answers the race screen's end-of-race calls with them. A
 * successful load stores the world and level, and next() counts on from that stored pair. The race
 * screen's view has to exist and its framebuffer has to be set before GameLogic starts the level.
 */
#include "raceflow/screens/GameViewControllerLauncher.hpp"

#include <cstdio>

#include "race/draw/EAGLView.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "race/levels/BuiltInLevels.hpp"

namespace velkor {

bool GameViewControllerLauncher::carregaFase(int level, int world, std::string* error) {
  if (world < 1 || world > 22 || level < 1 || level > 8) {
    *error = "world " + std::to_string(world) + " level " + std::to_string(level) + " is not a level of the game";
    return false;
  }
  world_ = world;
  level_ = level;
  screen_.loadViewIfNeeded();
  // The level start prepares the drawing into the race view's framebuffer.
  screen_.eaglView().setFramebuffer();
  GameLogic::carregaFase(level, world);
  return true;
}

void GameViewControllerLauncher::retry() { GameLogic::recarregaFase(); }

void GameViewControllerLauncher::menu() { retry(); }

void GameViewControllerLauncher::next() {
  int world = world_;
  int level = level_ + 1;
  // World 3 level 8 leads to level 1 of world 4, or of the first built-in world after it. Past 22
  // the search wraps to world 1.
  if (level > 8) {
    level = 1;
    do {
      ++world;
    } while (world <= 22 && !isBuiltInWorld(world));
    if (world > 22) world = 1;
  }
  std::string error;
  if (!carregaFase(level, world, &error)) std::fprintf(stderr, "velkor: cannot load the next level: %s\n", error.c_str());
}

}  // namespace velkor
