/*
 * Sorts the planks into a uniform grid and answers which of them may lie near a few points.
 * `constroi` lays the cells' lists end to end in `indices_`, with `inicio_` holding where each
 * begins; the queries turn points into cells and hand those to `junta`, which returns one cell's
 * list in place or merges several. Views can point straight into `indices_`, so a rebuild
 * invalidates them, and `geracao_` tells a remembered answer that this happened. `atual` and
 * `atualCompleto` let a caller decide whether a rebuild is due.
 */
#include "race/TabuaIndex.hpp"

#include <algorithm>
#include <cstring>

namespace velkor {

namespace {
// A little more than the margins, so float rounding at a cell edge never loses a candidate.
constexpr float kFolga = 0.01f;
// Grids are kept to this many cells; a huge level gets coarser cells.
constexpr double kMaxCelulas = 1 << 20;

// One sum tests all four: a NaN or infinity in any coordinate leaves the sum non-finite. Finite
// values so large that the sum overflows are turned away too.
bool finito(const Tabua& t) { return std::isfinite(t.x1 + t.y1 + t.x2 + t.y2); }
}  // namespace

// Compares whole records byte for byte, so a changed texture phase in the first or last plank also
// counts as a different level. `count_` starts at -1, so a grid not yet built does not pass for
// one built from zero planks.
bool TabuaIndex::atual(const Tabua* tabuas, std::int32_t count) const {
  if (count != count_) return false;
  if (count <= 0) return true;
  return std::memcmp(&primeira_, &tabuas[0], sizeof(Tabua)) == 0 &&
         std::memcmp(&ultima_, &tabuas[count - 1], sizeof(Tabua)) == 0;
}

// `atual` must pass first: it proves the counts equal, which keeps the reads of `pontos_` in
// range. Between the first and last planks only end points count, so a changed `mode` there goes
// unnoticed.
bool TabuaIndex::atualCompleto(const Tabua* tabuas, std::int32_t count) const {
  if (!atual(tabuas, count)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    if (std::memcmp(&tabuas[i].x1, &pontos_[static_cast<std::size_t>(i) * 4], 4 * sizeof(float)) != 0) return false;
  }
  return true;
}

void TabuaIndex::constroi(const Tabua* tabuas, std::int32_t count) {
  ++geracao_;
  count_ = count < 0 ? 0 : count;
  const auto n = static_cast<std::size_t>(count_);
  pontos_.resize(n * 4);
  caixas_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Tabua& t = tabuas[i];
    std::memcpy(&pontos_[i * 4], &t.x1, 4 * sizeof(float));
    // The box margin is read here, so a new value from `setMargemDasCaixas` shows only after the
    // next build. Planks with non-finite ends get an entry too, keeping `caixas_` aligned with
    // plank indices.
    caixas_[i] = {(t.x1 < t.x2 ? t.x1 : t.x2) - margemCaixa_, (t.x1 < t.x2 ? t.x2 : t.x1) + margemCaixa_,
                  (t.y1 < t.y2 ? t.y1 : t.y2) - margemCaixa_, (t.y1 < t.y2 ? t.y2 : t.y1) + margemCaixa_};
  }
  if (n > 0) {
    primeira_ = tabuas[0];
    ultima_ = tabuas[n - 1];
  }
  indices_.clear();
  inicio_.assign(1, 0);
  colunas_ = linhas_ = 0;
  float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (std::size_t i = 0; i < n; ++i) {
    const Tabua& t = tabuas[i];
    // A non-finite plank would spoil the bounds for the whole level. It is left out of the cells
    // as well, so no query returns it.
    if (!finito(t)) continue;
    x0 = std::min({x0, t.x1, t.x2});
    x1 = std::max({x1, t.x1, t.x2});
    y0 = std::min({y0, t.y1, t.y2});
    y1 = std::max({y1, t.y1, t.y2});
  }
  // With no finite plank the bounds are still inverted. The grid keeps zero columns, `celula`
  // answers -1 for any point, and queries come back empty.
  if (!(x0 <= x1)) return;
  const float mx = margemX_ + kFolga;
  const bool soX = !std::isfinite(margemY_);
  const float my = soX ? 0 : margemY_ + kFolga;
  origemX_ = x0 - mx;
  origemY_ = y0 - my;
  celulaX_ = celula_;
  celulaY_ = soX ? INFINITY : celula_;
  const double largura = static_cast<double>(x1) + mx - origemX_;
  const double altura = soX ? 0 : static_cast<double>(y1) + my - origemY_;
  // Counted in double, so a huge level cannot overflow before the casts to int below. For example,
  // an extent of 4000 by 1000 with cells of 1 needs 4001 * 1001 cells, above the limit of 1048576;
  // one doubling gives 2001 * 501 = 1002501, which fits.
  while ((std::floor(largura / celulaX_) + 1) * (soX ? 1 : std::floor(altura / celulaY_) + 1) > kMaxCelulas) {
    celulaX_ *= 2;
    if (!soX) celulaY_ *= 2;
  }
  colunas_ = static_cast<int>(std::floor(largura / celulaX_)) + 1;
  linhas_ = soX ? 1 : static_cast<int>(std::floor(altura / celulaY_)) + 1;
  const auto numCelulas = static_cast<std::size_t>(colunas_) * static_cast<std::size_t>(linhas_);

  auto faixa = [&](const Tabua& t, int* c0, int* c1, int* l0, int* l1) {
    if (!finito(t)) return false;
    *c0 = std::max(0, static_cast<int>(std::floor((std::min(t.x1, t.x2) - mx - origemX_) / celulaX_)));
    *c1 = std::min(colunas_ - 1, static_cast<int>(std::floor((std::max(t.x1, t.x2) + mx - origemX_) / celulaX_)));
    if (soX) {
      *l0 = *l1 = 0;
    } else {
      *l0 = std::max(0, static_cast<int>(std::floor((std::min(t.y1, t.y2) - my - origemY_) / celulaY_)));
      *l1 = std::min(linhas_ - 1, static_cast<int>(std::floor((std::max(t.y1, t.y2) + my - origemY_) / celulaY_)));
    }
    return true;
  };
  // Counts are stored one place to the right, so the running sum gives each cell's start: cells
  // holding 2, 0 and 3 planks give `inicio_` 0, 2, 2, 5.
  std::vector<std::int32_t> contagem(numCelulas + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    int c0, c1, l0, l1;
    if (!faixa(tabuas[i], &c0, &c1, &l0, &l1)) continue;
    for (int l = l0; l <= l1; ++l) {
      for (int c = c0; c <= c1; ++c) ++contagem[static_cast<std::size_t>(l) * colunas_ + c + 1];
    }
  }
  inicio_.assign(numCelulas + 1, 0);
  for (std::size_t c = 1; c <= numCelulas; ++c) inicio_[c] = inicio_[c - 1] + contagem[c];
  indices_.assign(static_cast<std::size_t>(inicio_.back()), 0);
  std::vector<std::int32_t> cursor(inicio_.begin(), inicio_.end() - 1);
  // This pass must visit the same cells as the counting pass, or the lists would overrun their
  // slots. Planks go in by rising index, which leaves each list sorted, as the merge in `junta`
  // requires.
  for (std::size_t i = 0; i < n; ++i) {
    int c0, c1, l0, l1;
    if (!faixa(tabuas[i], &c0, &c1, &l0, &l1)) continue;
    for (int l = l0; l <= l1; ++l) {
      for (int c = c0; c <= c1; ++c) {
        indices_[static_cast<std::size_t>(cursor[static_cast<std::size_t>(l) * colunas_ + c]++)] =
            static_cast<std::int32_t>(i);
      }
    }
  }
}

void TabuaIndex::candidatos(const float* xs, const float* ys, int numPontos, std::vector<std::int32_t>& out) const {
  std::vector<std::int32_t> buffer;
  const std::span<const std::int32_t> lista = perto(xs, ys, numPontos, buffer);
  // Copied before `buffer` goes out of scope, since the view may point into it. What `out` already
  // held stays in front.
  out.insert(out.end(), lista.begin(), lista.end());
}

std::span<const std::int32_t> TabuaIndex::perto(const float* xs, const float* ys, int numPontos,
                                                std::vector<std::int32_t>& buffer) const {
  int celulas[kMaxPontos];
  const int num = celulasDistintas(xs, ys, numPontos, celulas);
  return junta(celulas, num, buffer);
}

std::span<const std::int32_t> TabuaIndex::lembra(const float* xs, const float* ys, int numPontos,
                                                 Consulta& consulta) const {
  consulta.grade = this;
  consulta.geracao = geracao_;
  consulta.numPontos = numPontos;
  // The division in `celula` is off by a few units in the last place of the larger of the
  // coordinate and the origin; a margin a hundred times that keeps the box inside the cell.
  auto faixa = [](float origem, float tamanho, int i, float* lo, float* hi) {
    const float a = origem + tamanho * static_cast<float>(i);
    const float b = origem + tamanho * static_cast<float>(i + 1);
    // With origin -2, cell size 2 and i = 3, the cell spans 4 to 6 and the margin is (2 + 4 + 6 +
    // 2) * 1e-5 = 0.00014. If the margin outgrows half a cell, the box inverts and the point is
    // simply looked up again.
    const float margem = (std::fabs(origem) + std::fabs(a) + std::fabs(b) + tamanho) * 1e-5f;
    *lo = a + margem;
    *hi = b - margem;
  };
  // The same cells as `celulasDistintas`, each point's cell worked out once. A point off the grid
  // or past the fourth gets a box nothing is inside, so it is asked again.
  int celulas[kMaxPontos];
  int num = 0;
  // Runs over all four slots even for fewer points, so no box from an earlier query survives.
  for (int k = 0; k < kMaxPontos; ++k) {
    Caixa& d = consulta.dentro[k];
    d = {INFINITY, -INFINITY, INFINITY, -INFINITY};
    if (k >= numPontos) continue;
    const int c = celula(xs[k], ys ? ys[k] : 0.0f);
    if (c < 0) continue;
    // Undoes the numbering row * columns + column: with 7 columns, cell 17 is column 3 of row 2.
    faixa(origemX_, celulaX_, c % colunas_, &d.x0, &d.x1);
    if (linhas_ > 1) {
      faixa(origemY_, celulaY_, c / colunas_, &d.y0, &d.y1);
    } else {
      d.y0 = -INFINITY;
      d.y1 = INFINITY;
    }
    bool repetida = false;
    for (int j = 0; j < num; ++j) repetida |= celulas[j] == c;
    if (!repetida) celulas[num++] = c;
  }
  // Points past the fourth can still add a cell while fewer than four distinct ones are found, so
  // the cells are gathered afresh. The inline `perto` does not reuse an answer for that many
  // points.
  if (numPontos > kMaxPontos) num = celulasDistintas(xs, ys, numPontos, celulas);
  consulta.lista = junta(celulas, num, consulta.buffer);
  return consulta.lista;
}

std::span<const std::int32_t> TabuaIndex::junta(const int* celulas, int numListas,
                                                std::vector<std::int32_t>& out) const {
  out.clear();
  const std::int32_t* listas[kMaxPontos];
  const std::int32_t* fins[kMaxPontos];
  for (int j = 0; j < numListas; ++j) {
    listas[j] = indices_.data() + inicio_[static_cast<std::size_t>(celulas[j])];
    fins[j] = indices_.data() + inicio_[static_cast<std::size_t>(celulas[j]) + 1];
  }
  if (numListas == 0) return {};
  // No copy is made: the view points into the grid itself and `out` stays empty.
  if (numListas == 1) return {listas[0], fins[0]};
  // Merge the sorted cell lists pairwise, dropping repeats.
  auto junta = [](const std::int32_t* a, const std::int32_t* fa, const std::int32_t* b, const std::int32_t* fb,
                  std::vector<std::int32_t>& destino) {
    // Both inputs must be sorted and free of repeats. {1, 4, 7} with {4, 9} gives 1, 4, 7, 9: the
    // shared 4 is written once and both sides move on.
    while (a != fa && b != fb) {
      if (*a < *b) {
        destino.push_back(*a++);
      } else if (*b < *a) {
        destino.push_back(*b++);
      } else {
        destino.push_back(*a++);
        ++b;
      }
    }
    destino.insert(destino.end(), a, fa);
    destino.insert(destino.end(), b, fb);
  };
  if (numListas == 2) {
    junta(listas[0], fins[0], listas[1], fins[1], out);
    return out;
  }
  // From the third list on, the merge reads from `out`, so it has to write elsewhere; growing
  // `out` meanwhile could move the data being read. Being thread-local, the scratch vector keeps
  // its capacity between calls without being shared across threads.
  thread_local std::vector<std::int32_t> parcial;
  for (int j = 1; j < numListas; ++j) {
    parcial.clear();
    if (j == 1) {
      junta(listas[0], fins[0], listas[1], fins[1], parcial);
    } else {
      junta(out.data(), out.data() + out.size(), listas[j], fins[j], parcial);
      out.clear();
    }
    out.insert(out.end(), parcial.begin(), parcial.end());
  }
  return out;
}

}  // namespace velkor
