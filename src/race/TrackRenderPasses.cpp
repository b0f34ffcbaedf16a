#include "race/TrackRenderPasses.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "race/PlankIndex.hpp"
#include "race/TrackBuilders.hpp"

namespace velkor {

namespace {

constexpr float kGroundBottom = -40.0f;
// A mitred corner further than this from the plank line is cut back to kCutCorner.
constexpr float kMaxCorner = 1.0f;
constexpr float kCutCorner = 0.3f;
// Band corners this close belong to neighbouring planks and are never crossing-fixed.
constexpr float kNeighbourhood = 0.05f;

struct Vec {
  float x = 0;
  float y = 0;
};

float norm(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float distance(float ax, float ay, float bx, float by) { return norm({ax - bx, ay - by}); }

// Offset of length t perpendicular to d on its right side; zero for a zero-length plank, which has
// no side.
Vec perpendicular(Vec d, float t) {
  const float len = norm(d);
  if (len == 0) return {};
  return {d.y * t / len, -d.x * t / len};
}

// The corner offset at the joint of direction d into direction e: on the bisector, so both bands
// meet exactly; cut back for very sharp joints.
Vec mitre(Vec d, Vec e, float t) {
  const float ld = norm(d);
  const float le = norm(e);
  if (ld == 0 || le == 0) return perpendicular(d, t);
  const Vec m{e.x + d.x * (le / ld), e.y + d.y * (le / ld)};
  const float lm = norm(m);
  const float dm = d.x * m.x + d.y * m.y;
  if (lm == 0 || dm == 0) return perpendicular(d, t);  // a full reversal has no bisector
  const float tLine = t * ld * lm / dm;
  Vec b{m.y * tLine / lm, -m.x * tLine / lm};
  const float lb = norm(b);
  if (!std::isfinite(lb)) return perpendicular(d, kCutCorner);
  if (lb > kMaxCorner) b = {b.x * kCutCorner / lb, b.y * kCutCorner / lb};
  return b;
}

// The small offset that puts the band's first edge outside the plank line.
Vec lip(Vec offset, float h) {
  const double k = -h / (static_cast<double>(norm(offset)) + 0.01);
  return {static_cast<float>(offset.x * k), static_cast<float>(offset.y * k)};
}

// Where segment p1-p2 meets the line through p3-p4; false when they are parallel.
bool crossingPoint(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* cx,
                   float* cy) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const float ex = x4 - x3;
  const float ey = y4 - y3;
  const float den = dx * ey - dy * ex;
  if (den == 0) return false;
  const float u = ((x3 - x1) * ey - (y3 - y1) * ex) / den;
  *cx = x1 + dx * u;
  *cy = y1 + dy * u;
  return std::isfinite(*cx) && std::isfinite(*cy);
}

// Keeps p's band from poking through plank q on the other side of a tight loop or S-bend; true
// when a corner moved.
bool fixCrossing(Tabua& p, const Tabua& q) {
  // The crossing tests come first: they are cheap and rarely true, and the neighbourhood test
  // that gates them has no side effects.
  const bool crossesStart =
      isCross(p.startBand1X, p.startBand1Y, p.startBand2X, p.startBand2Y, q.x1, q.y1, q.x2, q.y2);
  const bool crossesEnd = isCross(p.endBand1X, p.endBand1Y, p.endBand2X, p.endBand2Y, q.x1, q.y1, q.x2, q.y2);
  if (!crossesStart && !crossesEnd) return false;
  if (!(distance(p.endBand2X, p.endBand2Y, q.startBand2X, q.startBand2Y) > kNeighbourhood &&
        distance(p.startBand2X, p.startBand2Y, q.endBand2X, q.endBand2Y) > kNeighbourhood)) {
    return false;
  }
  float cx;
  float cy;
  bool moved = false;
  if (crossesStart &&
      crossingPoint(p.startBand1X, p.startBand1Y, p.startBand2X, p.startBand2Y, q.x1, q.y1, q.x2, q.y2, &cx,
                    &cy)) {
    p.startBand2X = cx;
    p.startBand2Y = cy;
    moved = true;
  }
  if (crossesEnd &&
      crossingPoint(p.endBand1X, p.endBand1Y, p.endBand2X, p.endBand2Y, q.x1, q.y1, q.x2, q.y2, &cx, &cy)) {
    p.endBand2X = cx;
    p.endBand2Y = cy;
    moved = true;
  }
  return moved;
}

// Earlier planks are tested in list order, and a fix moves p's corners for the tests after it.
void fixCrossings(Tabua* run, std::int32_t from, std::int32_t i) {
  for (std::int32_t j = from; j < i; ++j) fixCrossing(run[i], run[j]);
}

// The planks a band can cross, found through a grid instead of testing every earlier plank: those
// whose box meets the box around both band edges widened by kMargin. A band edge is at most
// kLongestEdge long (a mitred corner is cut back to 1.0, the lip adds under 0.2); planks further
// away cannot cross the edges, and float rounding can only make them seem to where the two lie on
// nearly one line, which the level tables never draw. A band with a longer or broken edge tests
// every earlier plank.
constexpr float kLongestEdge = 1.25f;
constexpr float kMargin = 0.25f;
// Wider than most bands' boxes, so that most of them are answered from one cell's list.
constexpr float kCrossingCell = 3.0f;
// Shorter runs are cheaper to test plank by plank than to index.
constexpr std::int32_t kIndexedRun = 48;

bool edgesWithinReach(const Tabua& p) {
  const float* corners = &p.startBand1X;
  for (int k = 0; k < 8; ++k) {
    if (!std::isfinite(corners[k])) return false;
  }
  auto squared = [](double ax, double ay, double bx, double by) { return (bx - ax) * (bx - ax) + (by - ay) * (by - ay); };
  constexpr double kMost = static_cast<double>(kLongestEdge) * kLongestEdge;
  return squared(p.startBand1X, p.startBand1Y, p.startBand2X, p.startBand2Y) <= kMost &&
         squared(p.endBand1X, p.endBand1Y, p.endBand2X, p.endBand2Y) <= kMost;
}

PlankIndex::Box edgeBox(const Tabua& p) {
  return {std::min({p.startBand1X, p.startBand2X, p.endBand1X, p.endBand2X}) - kMargin,
          std::max({p.startBand1X, p.startBand2X, p.endBand1X, p.endBand2X}) + kMargin,
          std::min({p.startBand1Y, p.startBand2Y, p.endBand1Y, p.endBand2Y}) - kMargin,
          std::max({p.startBand1Y, p.startBand2Y, p.endBand1Y, p.endBand2Y}) + kMargin};
}

// `q` is a plank's own box as the grid keeps it, read from one small array rather than the planks.
bool misses(const PlankIndex::Box& e, const PlankIndex::Box& q) {
  return (q.x1 < e.x0) | (q.x0 > e.x1) | (q.y1 < e.y0) | (q.y0 > e.y1);
}

void fixCrossingsIndexed(Tabua* run, std::int32_t i, const PlankIndex& index, std::vector<std::int32_t>& buffer) {
  Tabua& p = run[i];
  std::int32_t from = 0;
  while (from < i) {
    const PlankIndex::Box box = edgeBox(p);
    std::span<const std::int32_t> near;
    if (!edgesWithinReach(p) || !index.overlapping(box, buffer, &near)) {
      fixCrossings(run, from, i);
      return;
    }
    const auto* j = std::lower_bound(near.data(), near.data() + near.size(), from);
    const auto* end = near.data() + near.size();
    // A moved corner asks the grid again for the planks after the one that moved it.
    for (from = i; j != end && *j < i; ++j) {
      if (misses(box, index.box(*j))) continue;
      if (fixCrossing(p, run[*j])) {
        from = *j + 1;
        break;
      }
    }
  }
}

bool allFinite(const Tabua* run, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    if (!std::isfinite(run[i].x1 + run[i].y1 + run[i].x2 + run[i].y2)) return false;
  }
  return true;
}

}  // namespace

std::int32_t runLength(const Tabua* planks, std::int32_t count) {
  if (count <= 0) return 0;
  std::int32_t n = 1;
  while (n < count && planksConnected(planks[n - 1], planks[n])) ++n;
  return n;
}

void renderTabuas(std::int32_t count, Tabua* planks) {
  if (count < 2) {
    if (count == 1) renderTabuasConexas(1, planks);
    return;
  }
  std::int32_t i = 0;
  while (i < count) {
    const std::int32_t n = runLength(planks + i, count - i);
    renderTabuasConexas(n, planks + i);
    i += n;
  }
}

void renderTabuasConexas(std::int32_t n, Tabua* run, CrossingSearch search) {
  // The grid leaves out planks that are not finite, which the plain test would still see.
  const bool indexed = search == CrossingSearch::Grid && n >= kIndexedRun && allFinite(run, n);
  thread_local PlankIndex index(0, 0, kCrossingCell);
  thread_local std::vector<std::int32_t> buffer;
  if (indexed) index.build(run, n);
  Vec previousEnd;
  for (std::int32_t i = 0; i < n; ++i) {
    Tabua& p = run[i];
    const float thickness = p.mode == 0 ? 0.3f : 0.2f;
    const float h = 0.3f * thickness;
    const Vec d{p.x2 - p.x1, p.y2 - p.y1};
    const Vec a = (i > 0 && planksConnected(run[i - 1], p)) ? previousEnd : perpendicular(d, thickness);
    Vec b;
    if (i == n - 1) {
      b = perpendicular(d, thickness);
    } else {
      const Tabua& q = run[i + 1];
      b = mitre(d, {q.x2 - q.x1, q.y2 - q.y1}, thickness);
    }
    const Vec la = lip(a, h);
    const Vec lb = lip(b, h);
    p.startBand1X = p.x1 + la.x;
    p.startBand1Y = p.y1 + la.y;
    p.startBand2X = p.x1 + 2 * la.x + a.x;
    p.startBand2Y = p.y1 + 2 * la.y + a.y;
    p.endBand1X = p.x2 + lb.x;
    p.endBand1Y = p.y2 + lb.y;
    p.endBand2X = p.x2 + 2 * lb.x + b.x;
    p.endBand2Y = p.y2 + 2 * lb.y + b.y;
    if (indexed) {
      fixCrossingsIndexed(run, i, index, buffer);
    } else {
      fixCrossings(run, 0, i);
    }
    p.runIndex = i;
    previousEnd = b;
  }
  if (n > 0) run[n - 1].runIndex = -1;
}

void renderSolo(std::int32_t count, Tabua* planks) {
  // Only leftward or vertical planks can carry ground; gather them once.
  std::array<std::int32_t, kMaxPlanks> returns;
  std::int32_t numReturns = 0;
  for (std::int32_t j = 0; j < count && numReturns < kMaxPlanks; ++j) {
    if (planks[j].x1 >= planks[j].x2) returns[numReturns++] = j;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    Tabua& p = planks[i];
    if (p.mode != 0 || !(p.x1 < p.x2)) continue;
    p.groundLeftX = p.x1;
    p.groundLeftY = kGroundBottom;
    p.groundRightX = p.x2;
    p.groundRightY = kGroundBottom;
    const float below = p.y1 < p.y2 ? p.y1 : p.y2;
    for (std::int32_t r = 0; r < numReturns; ++r) {
      const Tabua& q = planks[returns[r]];
      if (!(q.y1 <= below && q.y2 <= below)) continue;
      if (q.x1 == q.x2) continue;  // a vertical plank has no single height at an x
      if ((q.x1 - p.x1) * (q.x2 - p.x1) <= 0) {
        const float y = q.y1 + (p.x1 - q.x1) * (q.y2 - q.y1) / (q.x2 - q.x1);
        if (y > p.groundLeftY) p.groundLeftY = y;
      }
      if ((q.x1 - p.x2) * (q.x2 - p.x2) <= 0) {
        const float y = q.y1 + (p.x2 - q.x1) * (q.y2 - q.y1) / (q.x2 - q.x1);
        if (y > p.groundRightY) p.groundRightY = y;
      }
    }
  }
}

}  // namespace velkor
