/*
 * Answers which planks may lie near a few points or a box, using a uniform grid stored as one flat
 * index array plus the start of each cell's run. `build` sizes the grid to the finite planks and
 * enters each one in the cells its widened box touches. The queries turn points or boxes into cell
 * numbers and hand them to `merge`, which relies on every cell's run being in ascending order.
 * Each build raises a generation number, which makes answers remembered in a `Query` stale.
 */
#include "race/PlankIndex.hpp"

#include <algorithm>
#include <cstring>

namespace velkor {

namespace {
// A little more than the margins, so float rounding at a cell edge never loses a candidate.
constexpr float kSlack = 0.01f;
// Grids are kept to this many cells; a huge level gets coarser cells.
constexpr double kMaxCells = 1 << 20;

// One sum tests all four coordinates: an infinity or NaN among them carries through, and opposite
// infinities add up to NaN.
bool isFinitePlank(const Tabua& t) { return std::isfinite(t.x1 + t.y1 + t.x2 + t.y2); }
}  // namespace

bool PlankIndex::isCurrent(const Tabua* tabuas, std::int32_t count) const {
  if (count != count_) return false;
  // With no planks there is no first or last record to compare. A new index holds a count of -1,
  // so it is not taken as current for an empty level.
  if (count <= 0) return true;
  // Bytes are compared, not values. A change confined to a plank in the middle goes unnoticed
  // here; `isCurrentExactly` is the test that sees it.
  return std::memcmp(&first_, &tabuas[0], sizeof(Tabua)) == 0 &&
         std::memcmp(&last_, &tabuas[count - 1], sizeof(Tabua)) == 0;
}

bool PlankIndex::isCurrentExactly(const Tabua* tabuas, std::int32_t count) const {
  if (!isCurrent(tabuas, count)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    // Reads four floats from `x1` on, as `build` stored them, so the end points must stay adjacent
    // in `Tabua`.
    if (std::memcmp(&tabuas[i].x1, &points_[static_cast<std::size_t>(i) * 4], 4 * sizeof(float)) != 0) return false;
  }
  return true;
}

void PlankIndex::build(const Tabua* tabuas, std::int32_t count) {
  // Raised before anything is rewritten: a remembered list may point straight into `indices_`, and
  // the new number stops it from being returned again.
  ++generation_;
  count_ = count < 0 ? 0 : count;
  const auto n = static_cast<std::size_t>(count_);
  points_.resize(n * 4);
  boxes_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Tabua& t = tabuas[i];
    std::memcpy(&points_[i * 4], &t.x1, 4 * sizeof(float));
    // The margin is baked in here, so `setBoxMargin` affects only boxes of later builds.
    boxes_[i] = {(t.x1 < t.x2 ? t.x1 : t.x2) - boxMargin_, (t.x1 < t.x2 ? t.x2 : t.x1) + boxMargin_,
                  (t.y1 < t.y2 ? t.y1 : t.y2) - boxMargin_, (t.y1 < t.y2 ? t.y2 : t.y1) + boxMargin_};
  }
  if (n > 0) {
    first_ = tabuas[0];
    last_ = tabuas[n - 1];
  }
  // Leaves a valid empty grid in case of an early return below: with no columns, `cellAt` turns
  // every point away and `overlapping` answers with an empty list.
  indices_.clear();
  cellStart_.assign(1, 0);
  columns_ = rows_ = 0;
  float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (std::size_t i = 0; i < n; ++i) {
    const Tabua& t = tabuas[i];
    if (!isFinitePlank(t)) continue;
    x0 = std::min({x0, t.x1, t.x2});
    x1 = std::max({x1, t.x1, t.x2});
    y0 = std::min({y0, t.y1, t.y2});
    y1 = std::max({y1, t.y1, t.y2});
  }
  // Still inverted when no plank was finite, so the grid stays empty.
  if (!(x0 <= x1)) return;
  const float mx = marginX_ + kSlack;
  const bool xOnly = !std::isfinite(marginY_);
  const float my = xOnly ? 0 : marginY_ + kSlack;
  // Moved out by the margin so that the widened box of the leftmost and lowest plank still begins
  // inside the first cell.
  originX_ = x0 - mx;
  originY_ = y0 - my;
  cellWidth_ = cellSize_;
  cellHeight_ = xOnly ? INFINITY : cellSize_;
  const double width = static_cast<double>(x1) + mx - originX_;
  const double height = xOnly ? 0 : static_cast<double>(y1) + my - originY_;
  // Doubles the cells until the grid fits. A level 3000 by 500 with cells of 0.5 needs 6001 × 1001
  // cells, then 3001 × 501 at 1, both too many; at 2 it needs 1501 × 251 = 376751 and the loop
  // stops.
  while ((std::floor(width / cellWidth_) + 1) * (xOnly ? 1 : std::floor(height / cellHeight_) + 1) > kMaxCells) {
    cellWidth_ *= 2;
    if (!xOnly) cellHeight_ *= 2;
  }
  columns_ = static_cast<int>(std::floor(width / cellWidth_)) + 1;
  rows_ = xOnly ? 1 : static_cast<int>(std::floor(height / cellHeight_)) + 1;
  const auto numCells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);

  // Each plank's cells are worked out once; the counts are summed in place so that filling the
  // cells backwards leaves every cell's start where its count was, with no cursor array.
  cellRanges_.resize(n);
  // One entry more than the cells, so the last cell also has an end to read.
  cellStart_.assign(numCells + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Tabua& t = tabuas[i];
    CellRange& r = cellRanges_[i];
    if (!isFinitePlank(t)) {
      // An empty range: both cell loops skip this plank, yet it keeps its index and its box.
      r = {0, -1, 0, -1};
      continue;
    }
    r.c0 = std::max(0, static_cast<int>(std::floor((std::min(t.x1, t.x2) - mx - originX_) / cellWidth_)));
    r.c1 = std::min(columns_ - 1, static_cast<int>(std::floor((std::max(t.x1, t.x2) + mx - originX_) / cellWidth_)));
    if (xOnly) {
      r.l0 = r.l1 = 0;
    } else {
      r.l0 = std::max(0, static_cast<int>(std::floor((std::min(t.y1, t.y2) - my - originY_) / cellHeight_)));
      r.l1 = std::min(rows_ - 1, static_cast<int>(std::floor((std::max(t.y1, t.y2) + my - originY_) / cellHeight_)));
    }
    for (int l = r.l0; l <= r.l1; ++l) {
      std::int32_t* row = cellStart_.data() + static_cast<std::size_t>(l) * columns_;
      for (int c = r.c0; c <= r.c1; ++c) ++row[c];
    }
  }
  // Running sums turn counts into ends: counts 2, 0, 3 become 2, 2, 5. The fill below decrements
  // them to the starts 0, 2, 2, and the extra entry holds the total, 5.
  for (std::size_t c = 1; c < numCells; ++c) cellStart_[c] += cellStart_[c - 1];
  const std::int32_t total = numCells > 0 ? cellStart_[numCells - 1] : 0;
  cellStart_[numCells] = total;
  indices_.resize(static_cast<std::size_t>(total));
  // Going from the last plank to the first while each cell fills from its end leaves the indices
  // ascending within a cell, which `merge` needs.
  for (std::size_t i = n; i-- > 0;) {
    const CellRange& r = cellRanges_[i];
    for (int l = r.l0; l <= r.l1; ++l) {
      std::int32_t* row = cellStart_.data() + static_cast<std::size_t>(l) * columns_;
      for (int c = r.c0; c <= r.c1; ++c) indices_[static_cast<std::size_t>(--row[c])] = static_cast<std::int32_t>(i);
    }
  }
}

void PlankIndex::candidates(const float* xs, const float* ys, int numPoints, std::vector<std::int32_t>& out) const {
  std::vector<std::int32_t> buffer;
  const std::span<const std::int32_t> list = near(xs, ys, numPoints, buffer);
  out.insert(out.end(), list.begin(), list.end());
}

std::span<const std::int32_t> PlankIndex::near(const float* xs, const float* ys, int numPoints,
                                               std::vector<std::int32_t>& buffer) const {
  int cells[kMaxPoints];
  const int num = distinctCells(xs, ys, numPoints, cells);
  return merge(cells, num, buffer);
}

bool PlankIndex::overlapping(const Box& box, std::vector<std::int32_t>& buffer,
                             std::span<const std::int32_t>* out) const {
  *out = {};
  if (columns_ == 0) return true;
  // Widened by the slack the planks were entered with, so rounding at a cell edge loses nothing.
  auto range = [](float lo, float hi, float origin, float size, int count, int* first, int* last) {
    // Clamping is done in float before the cast, since converting an out-of-range float to int is
    // undefined. A box to the right of a 10-column grid gets first 10 and last 9, which reads as
    // empty.
    const float a = std::floor((lo - kSlack - origin) / size);
    const float b = std::floor((hi + kSlack - origin) / size);
    if (!(a <= b)) return false;  // NaN
    *first = a < 0 ? 0 : a >= static_cast<float>(count) ? count : static_cast<int>(a);
    *last = b < 0 ? -1 : b >= static_cast<float>(count) ? count - 1 : static_cast<int>(b);
    return true;
  };
  int c0, c1, l0 = 0, l1 = 0;
  if (!range(box.x0, box.x1, originX_, cellWidth_, columns_, &c0, &c1)) return false;
  // A one-row grid ignores y, so its rows stay 0 to 0.
  if (rows_ > 1 && !range(box.y0, box.y1, originY_, cellHeight_, rows_, &l0, &l1)) return false;
  if (c1 < c0 || l1 < l0) return true;
  // Two by two cells are accepted, three by two are refused, which also keeps `cells` from
  // overflowing.
  if ((c1 - c0 + 1) * (l1 - l0 + 1) > kMaxPoints) return false;
  int cells[kMaxPoints];
  int num = 0;
  for (int l = l0; l <= l1; ++l) {
    for (int c = c0; c <= c1; ++c) cells[num++] = l * columns_ + c;
  }
  *out = merge(cells, num, buffer);
  return true;
}

std::span<const std::int32_t> PlankIndex::remember(const float* xs, const float* ys, int numPoints,
                                                   Query& query) const {
  // These three fields are what the inline `near` compares before it trusts the boxes.
  query.grid = this;
  query.generation = generation_;
  query.numPoints = numPoints;
  // The division in `cellAt` is off by a few units in the last place of the larger of the
  // coordinate and the origin; a margin a hundred times that keeps the box inside the cell.
  auto band = [](float origin, float size, int i, float* lo, float* hi) {
    const float a = origin + size * static_cast<float>(i);
    const float b = origin + size * static_cast<float>(i + 1);
    // With origin 0 and size 0.5, cell 4 runs from 2 to 2.5; the margin is 5 × 1e-5, so the box
    // kept is 2.00005 to 2.49995.
    const float margin = (std::fabs(origin) + std::fabs(a) + std::fabs(b) + size) * 1e-5f;
    *lo = a + margin;
    *hi = b - margin;
  };
  // The same cells as `distinctCells`, each point's cell worked out once. A point off the grid
  // or past the fourth gets a box nothing is inside, so it is asked again.
  int cells[kMaxPoints];
  int num = 0;
  for (int k = 0; k < kMaxPoints; ++k) {
    Box& d = query.inside[k];
    // Inverted bounds: no coordinate is above infinity, so the inline test fails until a real cell
    // replaces them.
    d = {INFINITY, -INFINITY, INFINITY, -INFINITY};
    if (k >= numPoints) continue;
    const int c = cellAt(xs[k], ys ? ys[k] : 0.0f);
    if (c < 0) continue;
    band(originX_, cellWidth_, c % columns_, &d.x0, &d.x1);
    if (rows_ > 1) {
      band(originY_, cellHeight_, c / columns_, &d.y0, &d.y1);
    } else {
      d.y0 = -INFINITY;
      d.y1 = INFINITY;
    }
    bool repeated = false;
    for (int j = 0; j < num; ++j) repeated |= cells[j] == c;
    if (!repeated) cells[num++] = c;
  }
  // The loop above saw just the first four points. `distinctCells` walks on until it has four
  // different cells; such a query is never answered from memory.
  if (numPoints > kMaxPoints) num = distinctCells(xs, ys, numPoints, cells);
  query.list = merge(cells, num, query.buffer);
  return query.list;
}

std::span<const std::int32_t> PlankIndex::merge(const int* cells, int numLists,
                                                std::vector<std::int32_t>& out) const {
  out.clear();
  const std::int32_t* lists[kMaxPoints];
  const std::int32_t* ends[kMaxPoints];
  for (int j = 0; j < numLists; ++j) {
    lists[j] = indices_.data() + cellStart_[static_cast<std::size_t>(cells[j])];
    ends[j] = indices_.data() + cellStart_[static_cast<std::size_t>(cells[j]) + 1];
  }
  if (numLists == 0) return {};
  // A view into `indices_` itself, with nothing copied; the next build invalidates it.
  if (numLists == 1) return {lists[0], ends[0]};
  // Merge the sorted cell lists pairwise, dropping repeats.
  auto merge = [](const std::int32_t* a, const std::int32_t* fa, const std::int32_t* b, const std::int32_t* fb,
                  std::vector<std::int32_t>& dest) {
    while (a != fa && b != fb) {
      if (*a < *b) {
        dest.push_back(*a++);
      } else if (*b < *a) {
        dest.push_back(*b++);
      } else {
        // Equal heads are written once and both lists advance: 1, 4 and 2, 4 give 1, 2, 4.
        dest.push_back(*a++);
        ++b;
      }
    }
    dest.insert(dest.end(), a, fa);
    dest.insert(dest.end(), b, fb);
  };
  if (numLists == 2) {
    merge(lists[0], ends[0], lists[1], ends[1], out);
    return out;
  }
  // From the third list on, `out` is an input of the merge and cannot also be its destination, so
  // each round goes through this scratch list. Being per thread, it keeps its capacity without
  // being shared between concurrent const calls.
  thread_local std::vector<std::int32_t> partial;
  for (int j = 1; j < numLists; ++j) {
    partial.clear();
    if (j == 1) {
      merge(lists[0], ends[0], lists[1], ends[1], partial);
    } else {
      merge(out.data(), out.data() + out.size(), lists[j], ends[j], partial);
      out.clear();
    }
    out.insert(out.end(), partial.begin(), partial.end());
  }
  return out;
}

}  // namespace velkor
