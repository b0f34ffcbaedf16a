// Which planks lie near a point: the physics asks it instead of testing every plank, and gets plank
// indices in ascending order, so contacts are still examined in list order. A grid over the level;
// each cell lists the planks whose box, widened by the margins, overlaps it.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "race/Tabua.hpp"

namespace velkor {

class TabuaIndex {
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

  /// Appends to `out`, in ascending order and without repeats, every plank whose widened box may
  /// contain one of the points (at most four): a superset for the callers' exact tests.
  void candidatos(const float* xs, const float* ys, int numPontos, std::vector<std::int32_t>& out) const;
  /// The same candidates as a view: a cell's own list when the points share one cell, else the
  /// merge written into `buffer`. Valid until the grid or the buffer changes.
  std::span<const std::int32_t> perto(const float* xs, const float* ys, int numPontos,
                                      std::vector<std::int32_t>& buffer) const;

  /// A plank's box widened by a margin, kept with the grid for quick rejection.
  struct Caixa {
    float x0, x1, y0, y1;
    bool fora(float x, float y) const { return (x < x0) | (x > x1) | (y < y0) | (y > y1); }
  };
  /// The box of plank i widened by `margem` as given to `constroi`, worked out as
  /// min - margem and max + margem in float.
  const Caixa& caixa(std::int32_t i) const { return caixas_[static_cast<std::size_t>(i)]; }
  void setMargemDasCaixas(float margem) { margemCaixa_ = margem; }

 private:
  int celula(float x, float y) const;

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
  Tabua primeira_{};
  Tabua ultima_{};
  std::vector<float> pontos_;
  float margemCaixa_ = 0;
  std::vector<Caixa> caixas_;  // x1, y1, x2, y2 of every plank the grid was built from
  std::vector<std::int32_t> inicio_;  // planks of cell c: indices_[inicio_[c] .. inicio_[c + 1])
  std::vector<std::int32_t> indices_;
};

}  // namespace velkor
