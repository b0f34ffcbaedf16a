/*
 * Replays a level's steps in order through the track builders, which add planks to one shared list
 * and advance its count. Order matters because append, arc and ellipse steps are placed from the
 * end of the last plank. The finished physics list is then copied, and the drawing passes work on
 * the copy alone.
 */
#include "race/levels/BuiltInLevels.hpp"

#include "race/TrackBuilders.hpp"
#include "race/TrackRenderPasses.hpp"

#include <algorithm>
#include <vector>

namespace velkor {

namespace {

// The two points are offsets from the end of the last plank, packed as a plank because the arc and
// ellipse builders take their reference in that form.
Tabua referenceOf(const LevelStep& step) {
  Tabua reference;
  reference.x1 = step.referenceStart.x;
  reference.y1 = step.referenceStart.y;
  reference.x2 = step.referenceEnd.x;
  reference.y2 = step.referenceEnd.y;
  return reference;
}

// Builders stop writing at the list's capacity; a level that reaches it is reported as too
// large by the level checker, so the answers are not needed here.
void runStep(const LevelStep& step, Tabua* planks, std::int32_t* count) {
  switch (step.kind) {
    case LevelStepKind::Polyline:
      *count = std::min(step.n, kMaxPlanks);
      fazTabuas(step.n, planks, step.points.data());
      break;
    case LevelStepKind::Append:
      adicionaTabuas(step.n, count, planks, step.points.data());
      break;
    case LevelStepKind::Arc: {
      Tabua reference = referenceOf(step);
      adicionaCirculo(step.n, count, planks, &reference, step.radius, step.angle);
      break;
    }
    case LevelStepKind::Ellipse: {
      Tabua reference = referenceOf(step);
      adicionaElipse(count, planks, &reference, step.radius, step.angle, step.verticalScale);
      break;
    }
    case LevelStepKind::Round:
      arredondaSequenciaDeTabuas(step.n, count, planks, step.radius, step.angle);
      break;
    case LevelStepKind::Mode:
      // Writes no plank: the mode stays in force for the steps that follow, until another Mode
      // step or the next level load.
      tabuaMode = step.n;
      break;
  }
}

}  // namespace

bool isBuiltInWorld(int world) { return (world >= 1 && world <= 10) || world == 13 || world == 14; }

int iniciaTabuasDaFase(Tabua* tabuas, std::int32_t* numTabuas, Tabua* tabuasRender,
                       std::int32_t* numTabuasRender, float* finishX, float* finishY, int level, int world) {
  *numTabuas = 0;
  // The mode outlives a load, so without this reset a level would begin in whatever mode the
  // previous one ended with.
  tabuaMode = 0;
  if (!isBuiltInWorld(world)) return 0;

  const std::span<const LevelStep> steps = builtInLevelSteps(world, level);
  for (const LevelStep& step : steps) runStep(step, tabuas, numTabuas);
  if (!steps.empty() && *numTabuas > 0) {
    *finishX = tabuas[*numTabuas - 1].x1;
    *finishY = tabuas[*numTabuas - 1].y1;
  }

  *numTabuasRender = *numTabuas;
  // The copy has to come before the drawing passes: they receive only the copy and its own count,
  // so the planks used for physics keep their number and shape.
  std::copy_n(tabuas, *numTabuas, tabuasRender);
  picotaTabuas(numTabuasRender, tabuasRender);
  renderTabuas(*numTabuasRender, tabuasRender);
  renderSolo(*numTabuasRender, tabuasRender);
  return 1;
}

// Level 0 has no steps, so no plank is built and the answer depends on the world number alone.
bool existeMundo(int world) {
  std::vector<Tabua> planks(kMaxPlanks);
  std::vector<Tabua> render(kMaxPlanks);
  std::int32_t count = 0;
  std::int32_t renderCount = 0;
  float finishX = 0;
  float finishY = 0;
  return iniciaTabuasDaFase(planks.data(), &count, render.data(), &renderCount, &finishX, &finishY, 0, world) == 1;
}

}  // namespace velkor
