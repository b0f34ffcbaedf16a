/*
 * Races the same scripted input twice on a built-in level, with the plank grids switched on and
 * then off, and requires the bike to match byte for byte after each frame. The grid switch and the
 * race state read through raceState() are shared, so the two races run one after the other and
 * corre copies the bike out as it goes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "raceflow/GameLogic.hpp"
#include "raceflow/HeadlessRace.hpp"
#include "raceflow/SpecialPackLoader.hpp"
#include "race/levels/BuiltInLevels.hpp"

namespace velkor {
namespace {

NivelDeCorrida embutido(int world, int level) {
  NivelDeCorrida n;
  // Full capacity up front, since the builder gets bare pointers; only the first nt planks are
  // kept, and the second list is dropped.
  std::vector<Tabua> t(kMaxTabuas), r(kMaxTabuas);
  std::int32_t nt = 0, nr = 0;
  float fx = 0, fy = 0;
  iniciaTabuasDaFase(t.data(), &nt, r.data(), &nr, &fx, &fy, level, world);
  n.tabuas.assign(t.begin(), t.begin() + nt);
  n.inicio = {t[0].x1 + 0.5f, t[0].y1};
  n.chegada = {fx, fy};
  return n;
}

// Every frame's bike, byte for byte.
std::vector<Moto> corre(const NivelDeCorrida& nivel, int bike, bool grades) {
  GameLogic::setUsaGradesDeTabuas(grades);
  HeadlessRace corrida;
  corrida.inicia(nivel, 1, 1, bike, 568, 320);
  const std::vector<EntradaRoteiro> roteiro{
      {0, EntradaRoteiro::Tipo::Touch, 500, 10, 0}, {100, EntradaRoteiro::Tipo::Tilt, 0, 0, 0.4f},
      {160, EntradaRoteiro::Tipo::Move, 20, 10, 0}, {190, EntradaRoteiro::Tipo::Move, 500, 10, 0},
      {250, EntradaRoteiro::Tipo::Tilt, 0, 0, -0.3f}, {400, EntradaRoteiro::Tipo::End, 0, 0, 0}};
  std::vector<Moto> quadros;
  for (std::int64_t k = 0; k < 900; ++k) {
    const auto r = corrida.passo(k, 1.0 / 60, roteiro);
    // Stored before the result is checked, so the frame that ends the race is compared too.
    quadros.push_back(raceState().moto);
    if (r != HeadlessRace::Resultado::Running) break;
  }
  // Leaves the grids on for whatever runs next in this process.
  GameLogic::setUsaGradesDeTabuas(true);
  return quadros;
}

TEST(PlankGridEquivalenceTest, GridsGiveTheSameRaceAsTestingEveryPlank) {
  struct Caso {
    int world, level, bike;
  } casos[] = {{1, 1, 0}, {2, 1, 0}, {2, 1, 14}, {2, 1, 2}, {1, 1, 19}, {2, 1, 15}};
  for (const Caso& c : casos) {
    const NivelDeCorrida nivel = embutido(c.world, c.level);
    const auto comGrades = corre(nivel, c.bike, true);
    const auto semGrades = corre(nivel, c.bike, false);
    // Equal lengths first: the loop below indexes both lists by the same k.
    ASSERT_EQ(comGrades.size(), semGrades.size()) << c.world << " " << c.bike;
    for (std::size_t k = 0; k < comGrades.size(); ++k) {
      ASSERT_EQ(std::memcmp(&comGrades[k], &semGrades[k], sizeof(Moto)), 0) << c.world << " " << c.bike << " frame " << k;
    }
  }
}

}  // namespace
}  // namespace velkor
