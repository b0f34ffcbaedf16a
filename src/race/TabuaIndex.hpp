// Which planks lie near a point: the physics asks it instead of testing every plank, and gets plank
// indices in ascending order, so contacts are still examined in list order. A grid over the level;
// each cell lists the planks whose box, widened by the margins, overlaps it.
#pragma once

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "race/Tabua.hpp"

namespace velkor {

class TabuaIndex {
  static constexpr int kMaxPontos = 4;

 public:
  /// Margins around each plank's box; an infinite vertical margin makes the grid one row (x only).
  TabuaIndex(float margemX, float margemY, float celula) : margemX_(margemX), margemY_(margemY), celula_(celula) {}

  /// Rebuilds the grid from the planks.
  void constroi(const Tabua* tabuas, std::int32_t count);

  /// Whether the grid was built from these planks, judged by the count and the first and last
  /// records: a cheap test for every frame.
  bool atual(const Tabua* tabuas, std::int32_t count) const;
  /// The same, comparing the end points of every plank.
  bool atualCompleto(const Tabua* tabuas, std::int32_t count) const;

  /// A plank's box widened by a margin, kept with the grid for quick rejection.
  struct Caixa {
    float x0, x1, y0, y1;
    bool fora(float x, float y) const { return (x < x0) | (x > x1) | (y < y0) | (y > y1); }
  };
  /// The box of plank i widened by `margem` as given to `constroi`, worked out as
  /// min - margem and max + margem in float.
  const Caixa& caixa(std::int32_t i) const { return caixas_[static_cast<std::size_t>(i)]; }
  void setMargemDasCaixas(float margem) { margemCaixa_ = margem; }

  /// Appends to `out`, in ascending order and without repeats, every plank whose widened box may
  /// contain one of the points (at most four): a superset for the callers' exact tests.
  void candidatos(const float* xs, const float* ys, int numPontos, std::vector<std::int32_t>& out) const;
  /// The same candidates as a view: a cell's own list when the points share one cell, else the
  /// merge written into `buffer`. Valid until the grid or the buffer changes.
  std::span<const std::int32_t> perto(const float* xs, const float* ys, int numPontos,
                                      std::vector<std::int32_t>& buffer) const;

  /// A caller's last answer: the bike moves a few centimetres between sub-steps, so its points
  /// mostly stay well inside the cells they were in, and then the list is answered again as it was.
  struct Consulta {
    const TabuaIndex* grade = nullptr;
    std::uint64_t geracao = 0;
    int numPontos = -1;
    // Each point's cell shrunk by far more than the rounding of the cell computation: a point
    // strictly inside it is in that cell for certain.
    Caixa dentro[kMaxPontos] = {};
    std::span<const std::int32_t> lista;
    std::vector<std::int32_t> buffer;
  };
  /// The same candidates as `perto`, remembered in `consulta` and answered from it while the grid
  /// stays the same and every point stays inside its cell. Valid until the grid or the next call
  /// changes.
  std::span<const std::int32_t> perto(const float* xs, const float* ys, int numPontos, Consulta& consulta) const {
    if (consulta.grade == this && consulta.geracao == geracao_ && consulta.numPontos == numPontos &&
        numPontos <= kMaxPontos) {
      bool dentro = true;
      for (int k = 0; k < numPontos; ++k) {
        const Caixa& d = consulta.dentro[k];
        const float y = ys ? ys[k] : 0.0f;
        dentro &= (xs[k] > d.x0) & (xs[k] < d.x1) & (y > d.y0) & (y < d.y1);  // false for NaN
      }
      if (dentro) return consulta.lista;
    }
    return lembra(xs, ys, numPontos, consulta);
  }

 private:
  std::span<const std::int32_t> lembra(const float* xs, const float* ys, int numPontos, Consulta& consulta) const;

  int celula(float x, float y) const {
    // The negated tests also turn NaN away.
    const float fc = (x - origemX_) / celulaX_;
    if (!(fc >= 0 && fc < static_cast<float>(colunas_))) return -1;
    int l = 0;
    if (linhas_ > 1) {
      const float fl = (y - origemY_) / celulaY_;
      if (!(fl >= 0 && fl < static_cast<float>(linhas_))) return -1;
      l = static_cast<int>(fl);
    }
    return l * colunas_ + static_cast<int>(fc);
  }
  /// The cells of the points (at most four; y ignored when `ys` is null), each once, in the
  /// points' order, leaving out points off the grid.
  int celulasDistintas(const float* xs, const float* ys, int numPontos, int* celulas) const {
    int num = 0;
    for (int k = 0; k < numPontos && num < kMaxPontos; ++k) {
      const int c = celula(xs[k], ys ? ys[k] : 0.0f);
      if (c < 0) continue;
      bool repetida = false;
      for (int j = 0; j < num; ++j) repetida |= celulas[j] == c;
      if (!repetida) celulas[num++] = c;
    }
    return num;
  }
  /// The sorted union of the cells' lists: a cell's own list for one cell, else merged into `buffer`.
  std::span<const std::int32_t> junta(const int* celulas, int num, std::vector<std::int32_t>& buffer) const;

  float margemX_;
  float margemY_;
  float celula_;
  float celulaX_ = 1;
  float celulaY_ = 1;
  float origemX_ = 0;
  float origemY_ = 0;
  int colunas_ = 0;
  int linhas_ = 0;
  std::int32_t count_ = -1;
  std::uint64_t geracao_ = 0;  // counts the builds, so a remembered answer knows it is stale
  Tabua primeira_{};
  Tabua ultima_{};
  std::vector<float> pontos_;
  float margemCaixa_ = 0;
  std::vector<Caixa> caixas_;  // x1, y1, x2, y2 of every plank the grid was built from
  std::vector<std::int32_t> inicio_;  // planks of cell c: indices_[inicio_[c] .. inicio_[c + 1])
  std::vector<std::int32_t> indices_;
};

}  // namespace velkor
