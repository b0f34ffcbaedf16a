#include "race/TrackRenderPasses.hpp"

#include <cmath>
#include <array>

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

// Keeps the bands of a tight loop or S-bend from poking through the track on the other side.
void fixCrossings(Tabua* run, std::int32_t i) {
  Tabua& p = run[i];
  for (std::int32_t j = 0; j < i; ++j) {
    const Tabua& q = run[j];
    // The crossing tests come first: they are cheap and rarely true, and the neighbourhood test
    // that gates them has no side effects.
    const bool crossesStart =
        isCross(p.bandaInicio1X, p.bandaInicio1Y, p.bandaInicio2X, p.bandaInicio2Y, q.x1, q.y1, q.x2, q.y2);
    const bool crossesEnd = isCross(p.bandaFim1X, p.bandaFim1Y, p.bandaFim2X, p.bandaFim2Y, q.x1, q.y1, q.x2, q.y2);
    if (!crossesStart && !crossesEnd) continue;
    if (!(distance(p.bandaFim2X, p.bandaFim2Y, q.bandaInicio2X, q.bandaInicio2Y) > kNeighbourhood &&
          distance(p.bandaInicio2X, p.bandaInicio2Y, q.bandaFim2X, q.bandaFim2Y) > kNeighbourhood)) {
      continue;
    }
    float cx;
    float cy;
    if (crossesStart &&
        crossingPoint(p.bandaInicio1X, p.bandaInicio1Y, p.bandaInicio2X, p.bandaInicio2Y, q.x1, q.y1, q.x2, q.y2,
                      &cx, &cy)) {
      p.bandaInicio2X = cx;
      p.bandaInicio2Y = cy;
    }
    if (crossesEnd &&
        crossingPoint(p.bandaFim1X, p.bandaFim1Y, p.bandaFim2X, p.bandaFim2Y, q.x1, q.y1, q.x2, q.y2, &cx, &cy)) {
      p.bandaFim2X = cx;
      p.bandaFim2Y = cy;
    }
  }
}

}  // namespace

std::int32_t comprimentoDoRun(const Tabua* planks, std::int32_t count) {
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
    const std::int32_t n = comprimentoDoRun(planks + i, count - i);
    renderTabuasConexas(n, planks + i);
    i += n;
  }
}

void renderTabuasConexas(std::int32_t n, Tabua* run) {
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
    p.bandaInicio1X = p.x1 + la.x;
    p.bandaInicio1Y = p.y1 + la.y;
    p.bandaInicio2X = p.x1 + 2 * la.x + a.x;
    p.bandaInicio2Y = p.y1 + 2 * la.y + a.y;
    p.bandaFim1X = p.x2 + lb.x;
    p.bandaFim1Y = p.y2 + lb.y;
    p.bandaFim2X = p.x2 + 2 * lb.x + b.x;
    p.bandaFim2Y = p.y2 + 2 * lb.y + b.y;
    fixCrossings(run, i);
    p.indiceRun = i;
    previousEnd = b;
  }
  if (n > 0) run[n - 1].indiceRun = -1;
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
    p.soloEsquerdaX = p.x1;
    p.soloEsquerdaY = kGroundBottom;
    p.soloDireitaX = p.x2;
    p.soloDireitaY = kGroundBottom;
    const float below = p.y1 < p.y2 ? p.y1 : p.y2;
    for (std::int32_t r = 0; r < numReturns; ++r) {
      const Tabua& q = planks[returns[r]];
      if (!(q.y1 <= below && q.y2 <= below)) continue;
      if (q.x1 == q.x2) continue;  // a vertical plank has no single height at an x
      if ((q.x1 - p.x1) * (q.x2 - p.x1) <= 0) {
        const float y = q.y1 + (p.x1 - q.x1) * (q.y2 - q.y1) / (q.x2 - q.x1);
        if (y > p.soloEsquerdaY) p.soloEsquerdaY = y;
      }
      if ((q.x1 - p.x2) * (q.x2 - p.x2) <= 0) {
        const float y = q.y1 + (p.x2 - q.x1) * (q.y2 - q.y1) / (q.x2 - q.x1);
        if (y > p.soloDireitaY) p.soloDireitaY = y;
      }
    }
  }
}

}  // namespace velkor
