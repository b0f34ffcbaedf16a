/*
 * Loads built-in levels into the race screen and moves between them. A load reads the level,
 * resets the drawing state, fills the race state, restores the start texts and builds the drawing
 * buffers; retry, menu and next all end in that one path, using the remembered world and level.
 */
#include "raceflow/GameViewControllerLauncher.hpp"

#include <cstdio>

#include "race/EAGLView.hpp"
#include "race/HeadlessRace.hpp"
#include "race/RaceScene.hpp"
#include "race/RaceState.hpp"
#include "race/TrackDrawing.hpp"
#include "race/levels/BuiltInLevels.hpp"

namespace velkor {

bool GameViewControllerLauncher::carregaFase(int level, int world, std::string* erro) {
  NivelDeCorrida nivel;
  // The level is read before anything changes, so a failed load leaves the current race and the
  // remembered world and level alone.
  if (!nivelEmbutido(world, level, &nivel, erro)) return false;
  world_ = world;
  level_ = level;
  screen_.loadViewIfNeeded();
  EAGLView& view = screen_.eaglView();
  trackDrawingState() = TrackDrawingState{};
  carregaNivelDeCorrida(nivel, world, level, 0, 568, 320);
  screen_.hideFimDaFaseView();
  screen_.waitingText.hidden = false;
  screen_.lblSecondLineInitialText.hidden = false;
  screen_.viewBtnRetry.hidden = true;
  // Without a GL context the level still counts as loaded; only the drawing setup is skipped.
  if (!view.context()) return true;
  view.setFramebuffer();
  RaceScene::iniciaDrawing();
  const RaceState& rs = raceState();
  buildTabuasVertexBuffer(rs.tabuas.data(), rs.numTabuas, rs.zoom);
  return true;
}

void GameViewControllerLauncher::retry() {
  std::string erro;
  if (!carregaFase(level_, world_, &erro)) std::fprintf(stderr, "velkor: cannot restart the level: %s\n", erro.c_str());
}

void GameViewControllerLauncher::menu() { retry(); }

void GameViewControllerLauncher::next() {
  int world = world_;
  int level = level_ + 1;
  // After level 8 comes level 1 of the next built-in world, passing over numbers that are not
  // built in. When none is left up to 22, it starts again at world 1.
  if (level > 8) {
    level = 1;
    do {
      ++world;
    } while (world <= 22 && !isBuiltInWorld(world));
    if (world > 22) world = 1;
  }
  std::string erro;
  if (!carregaFase(level, world, &erro)) std::fprintf(stderr, "velkor: cannot load the next level: %s\n", erro.c_str());
}

}  // namespace velkor
