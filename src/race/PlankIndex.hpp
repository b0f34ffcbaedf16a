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

class PlankIndex {
  static constexpr int kMaxPoints = 4;

 public:
  /// Margins around each plank's box; an infinite vertical margin makes the grid one row (x only).
  PlankIndex(float marginX, float marginY, float cellSize)
      : marginX_(marginX), marginY_(marginY), cellSize_(cellSize) {}

  /// Rebuilds the grid from the planks.
  void build(const Tabua* tabuas, std::int32_t count);

  /// Whether the grid was built from these planks, judged by the count and the first and last
  /// records: a cheap test for every frame.
  bool isCurrent(const Tabua* tabuas, std::int32_t count) const;
  /// The same, comparing the end points of every plank.
  bool isCurrentExactly(const Tabua* tabuas, std::int32_t count) const;

  /// A plank's box widened by a margin, kept with the grid for quick rejection.
  struct Box {
    float x0, x1, y0, y1;
    bool outside(float x, float y) const { return (x < x0) | (x > x1) | (y < y0) | (y > y1); }
  };
  /// The box of plank i widened by `margin` as given to `build`, worked out as
  /// min - margin and max + margin in float.
  const Box& box(std::int32_t i) const { return boxes_[static_cast<std::size_t>(i)]; }
  void setBoxMargin(float margin) { boxMargin_ = margin; }

  /// Appends to `out`, in ascending order and without repeats, every plank whose widened box may
  /// contain one of the points (at most four): a superset for the callers' exact tests.
  void candidates(const float* xs, const float* ys, int numPoints, std::vector<std::int32_t>& out) const;
  /// The same candidates as a view: a cell's own list when the points share one cell, else the
  /// merge written into `buffer`. Valid until the grid or the buffer changes.
  std::span<const std::int32_t> near(const float* xs, const float* ys, int numPoints,
                                     std::vector<std::int32_t>& buffer) const;

  /// Every plank whose box may overlap `box`: the sorted union of the cells the box covers, or
  /// false when it covers more than four cells.
  bool overlapping(const Box& box, std::vector<std::int32_t>& buffer, std::span<const std::int32_t>* out) const;

  /// A caller's last answer: the bike moves a few centimetres between sub-steps, so its points
  /// mostly stay well inside the cells they were in, and then the list is answered again as it was.
  struct Query {
    const PlankIndex* grid = nullptr;
    std::uint64_t generation = 0;
    int numPoints = -1;
    // Each point's cell shrunk by far more than the rounding of the cell computation: a point
    // strictly inside it is in that cell for certain.
    Box inside[kMaxPoints] = {};
    std::span<const std::int32_t> list;
    std::vector<std::int32_t> buffer;
  };
  /// The same candidates as `near`, remembered in `query` and answered from it while the grid
  /// stays the same and every point stays inside its cell. Valid until the grid or the next call
  /// changes.
  std::span<const std::int32_t> near(const float* xs, const float* ys, int numPoints, Query& query) const {
    if (query.grid == this && query.generation == generation_ && query.numPoints == numPoints &&
        numPoints <= kMaxPoints) {
      bool inside = true;
      for (int k = 0; k < numPoints; ++k) {
        const Box& d = query.inside[k];
        const float y = ys ? ys[k] : 0.0f;
        inside &= (xs[k] > d.x0) & (xs[k] < d.x1) & (y > d.y0) & (y < d.y1);  // false for NaN
      }
      if (inside) return query.list;
    }
    return remember(xs, ys, numPoints, query);
  }

 private:
  std::span<const std::int32_t> remember(const float* xs, const float* ys, int numPoints, Query& query) const;

  int cellAt(float x, float y) const {
    // The negated tests also turn NaN away.
    const float fc = (x - originX_) / cellWidth_;
    if (!(fc >= 0 && fc < static_cast<float>(columns_))) return -1;
    int l = 0;
    if (rows_ > 1) {
      const float fl = (y - originY_) / cellHeight_;
      if (!(fl >= 0 && fl < static_cast<float>(rows_))) return -1;
      l = static_cast<int>(fl);
    }
    return l * columns_ + static_cast<int>(fc);
  }
  /// The cells of the points (at most four; y ignored when `ys` is null), each once, in the
  /// points' order, leaving out points off the grid.
  int distinctCells(const float* xs, const float* ys, int numPoints, int* cells) const {
    int num = 0;
    for (int k = 0; k < numPoints && num < kMaxPoints; ++k) {
      const int c = cellAt(xs[k], ys ? ys[k] : 0.0f);
      if (c < 0) continue;
      bool repeated = false;
      for (int j = 0; j < num; ++j) repeated |= cells[j] == c;
      if (!repeated) cells[num++] = c;
    }
    return num;
  }
  /// The sorted union of the cells' lists: a cell's own list for one cell, else merged into `buffer`.
  std::span<const std::int32_t> merge(const int* cells, int num, std::vector<std::int32_t>& buffer) const;

  float marginX_;
  float marginY_;
  float cellSize_;
  float cellWidth_ = 1;
  float cellHeight_ = 1;
  float originX_ = 0;
  float originY_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::int32_t count_ = -1;
  std::uint64_t generation_ = 0;  // counts the builds, so a remembered answer knows it is stale
  Tabua first_{};
  Tabua last_{};
  std::vector<float> points_;
  float boxMargin_ = 0;
  std::vector<Box> boxes_;  // x1, y1, x2, y2 of every plank the grid was built from
  std::vector<std::int32_t> cellStart_;  // planks of cell c: indices_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<std::int32_t> indices_;
  struct CellRange {
    int c0, c1, l0, l1;  // empty (c1 < c0) for a plank left out
  };
  std::vector<CellRange> cellRanges_;  // kept between builds for its capacity
};

}  // namespace velkor
