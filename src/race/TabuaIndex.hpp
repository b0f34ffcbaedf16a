// Which planks lie near an x: the physics asks it instead of testing every plank's x extent, and
// gets plank indices in ascending order, so contacts are still examined in list order. It rebuilds
// itself whenever the plank extents it was built from change.
#pragma once

#include <cstdint>
#include <vector>

#include "race/Tabua.hpp"

namespace velkor {

class TabuaIndex {
 public:
  /// Planks whose x extent widened by `margem` on both sides may contain x are in the candidates.
  explicit TabuaIndex(float margem) : margem_(margem) {}

  /// Rebuilds when count or the extents differ from those last seen.
  void atualiza(const float* minX, const float* maxX, std::int32_t count);

  /// Appends to `out`, in ascending order and without repeats, every plank whose widened extent
  /// may contain one of the given x (at most four of them)
  /// (a superset: callers still apply their exact window).
  void candidatos(const float* xs, int numXs, std::vector<std::int32_t>& out) const;

 private:
  int celula(float x) const;

  float margem_;
  float origem_ = 0;
  int numCelulas_ = 0;
  std::vector<float> minX_;
  std::vector<float> maxX_;
  std::vector<std::int32_t> inicio_;   // CSR: planks of cell c are indices_[inicio_[c] .. inicio_[c+1])
  std::vector<std::int32_t> indices_;
};

}  // namespace velkor
