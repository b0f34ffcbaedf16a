#include "race/TabuaIndex.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velkor {

namespace {
// Cell width in world units: a bike spans about half of one.
constexpr float kLarguraCelula = 1.0f;
// A little more than the margin, so float rounding at a cell edge never loses a candidate.
constexpr float kFolga = 0.01f;
}  // namespace

void TabuaIndex::atualiza(const float* minX, const float* maxX, std::int32_t count) {
  const auto n = static_cast<std::size_t>(count < 0 ? 0 : count);
  if (n == minX_.size() && std::memcmp(minX, minX_.data(), n * sizeof(float)) == 0 &&
      std::memcmp(maxX, maxX_.data(), n * sizeof(float)) == 0) {
    return;
  }
  minX_.assign(minX, minX + n);
  maxX_.assign(maxX, maxX + n);
  indices_.clear();
  inicio_.clear();
  numCelulas_ = 0;
  float lo = INFINITY;
  float hi = -INFINITY;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::isfinite(minX[i])) lo = std::min(lo, minX[i]);
    if (std::isfinite(maxX[i])) hi = std::max(hi, maxX[i]);
  }
  if (!(lo <= hi)) return;
  const float m = margem_ + kFolga;
  origem_ = lo - m;
  numCelulas_ = static_cast<int>(std::floor((hi + m - origem_) / kLarguraCelula)) + 1;
  std::vector<std::int32_t> contagem(static_cast<std::size_t>(numCelulas_) + 1, 0);
  auto faixa = [&](std::size_t i, int* c0, int* c1) {
    if (!std::isfinite(minX[i]) || !std::isfinite(maxX[i])) return false;
    *c0 = std::max(0, celula(minX[i] - m));
    *c1 = std::min(numCelulas_ - 1, celula(maxX[i] + m));
    return *c0 <= *c1;
  };
  for (std::size_t i = 0; i < n; ++i) {
    int c0, c1;
    if (!faixa(i, &c0, &c1)) continue;
    for (int c = c0; c <= c1; ++c) ++contagem[static_cast<std::size_t>(c) + 1];
  }
  inicio_.assign(contagem.size(), 0);
  for (std::size_t c = 1; c < contagem.size(); ++c) inicio_[c] = inicio_[c - 1] + contagem[c];
  indices_.assign(static_cast<std::size_t>(inicio_.back()), 0);
  std::vector<std::int32_t> cursor(inicio_.begin(), inicio_.end() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    int c0, c1;
    if (!faixa(i, &c0, &c1)) continue;
    for (int c = c0; c <= c1; ++c) indices_[static_cast<std::size_t>(cursor[static_cast<std::size_t>(c)]++)] =
        static_cast<std::int32_t>(i);
  }
}

int TabuaIndex::celula(float x) const { return static_cast<int>(std::floor((x - origem_) / kLarguraCelula)); }

void TabuaIndex::candidatos(const float* xs, int numXs, std::vector<std::int32_t>& out) const {
  constexpr int kMaxListas = 4;
  const std::int32_t* listas[kMaxListas];
  const std::int32_t* fins[kMaxListas];
  int celulas[kMaxListas];
  int numListas = 0;
  for (int k = 0; k < numXs && numListas < kMaxListas; ++k) {
    if (!std::isfinite(xs[k])) continue;
    const int c = celula(xs[k]);
    if (c < 0 || c >= numCelulas_) continue;
    bool repetida = false;
    for (int j = 0; j < numListas; ++j) repetida |= celulas[j] == c;
    if (repetida) continue;
    celulas[numListas] = c;
    listas[numListas] = indices_.data() + inicio_[static_cast<std::size_t>(c)];
    fins[numListas] = indices_.data() + inicio_[static_cast<std::size_t>(c) + 1];
    ++numListas;
  }
  // Merge the sorted cell lists, dropping repeats.
  for (;;) {
    std::int32_t menor = INT32_MAX;
    for (int j = 0; j < numListas; ++j) {
      if (listas[j] != fins[j]) menor = std::min(menor, *listas[j]);
    }
    if (menor == INT32_MAX) return;
    out.push_back(menor);
    for (int j = 0; j < numListas; ++j) {
      if (listas[j] != fins[j] && *listas[j] == menor) ++listas[j];
    }
  }
}

}  // namespace velkor
