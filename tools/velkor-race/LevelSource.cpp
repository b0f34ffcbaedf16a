/*
 * Turns a level origin into a level ready to race, from a level file, a special-pack track or the
 * built-in levels. carregaNivel picks the source, and the two loaders written here fill *nivel
 * only on success, or return false with the reason in *erro and leave *nivel as it was. File and
 * pack data both pass through nivelDeLevelData, so they end in the same form.
 */
#include "LevelSource.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "raceflow/SpecialPackLoader.hpp"
#include "race/TrackBuilders.hpp"
#include "race/TrackRenderPasses.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "userlevels/LevelImporter.hpp"

namespace velkor::racetool {

namespace {

// 13 and 14 lie between the pack ranges but answer false, so carregaNivel hands them to
// nivelEmbutido, as it does any number above 22.
bool isSpecialPackWorld(int world) { return world == 11 || world == 12 || (world >= 15 && world <= 22); }

bool deArquivo(const std::string& caminho, NivelDeCorrida* nivel, std::string* erro) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) {
    *erro = "cannot open level file " + caminho;
    return false;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto data = LevelImporter::levelFromData(std::span<const std::uint8_t>(bytes));
  if (!data) {
    *erro = "bad level file " + caminho + ": " + data.error().describe();
    return false;
  }
  *nivel = nivelDeLevelData(*data.value());
  return true;
}

// Worlds 11 and 12 draw a cut copy of the pack's planks, every piece free-standing.
void preparaCopiaDeDesenho(NivelDeCorrida* nivel) {
  // picotaTabuas takes the count by pointer and can change it, so the buffer starts at full
  // kMaxTabuas size and is cut to the final n at the end. Planks past that limit are missing from
  // this copy only; nivel->tabuas is not changed.
  std::vector<Tabua> render(kMaxTabuas);
  std::int32_t n = static_cast<std::int32_t>(std::min<std::size_t>(nivel->tabuas.size(), kMaxTabuas));
  std::copy_n(nivel->tabuas.begin(), n, render.begin());
  for (std::int32_t i = 0; i < n; ++i) render[static_cast<std::size_t>(i)].mode = 1;
  picotaTabuas(&n, render.data());
  renderTabuas(n, render.data());
  renderSolo(n, render.data());
  render.resize(static_cast<std::size_t>(n));
  nivel->tabuasRender = std::move(render);
}

bool dePacote(int world, int level, NivelDeCorrida* nivel, std::string* erro) {
  const auto data = SpecialPackLoader::loadTrackForWorld(world, level);
  if (!data) {
    *erro = "no special-pack track for world " + std::to_string(world) + " level " + std::to_string(level);
    return false;
  }
  *nivel = nivelDeLevelData(*data);
  if (world == 11 || world == 12) preparaCopiaDeDesenho(nivel);
  return true;
}

}  // namespace

bool carregaNivel(const Origem& origem, NivelDeCorrida* nivel, std::string* erro) {
  // Without temMundo the world and level numbers are ignored.
  if (!origem.temMundo) return deArquivo(origem.arquivo, nivel, erro);
  if (isSpecialPackWorld(origem.world)) return dePacote(origem.world, origem.level, nivel, erro);
  return nivelEmbutido(origem.world, origem.level, nivel, erro);
}

}  // namespace velkor::racetool
