// Builders that turn compact geometric descriptions into planks (polylines, circular and elliptic
// arcs, rounded joints), the cut of the drawing copy into textured pieces, and the two small
// geometric tests the physics uses. Lists hold at most kMaxPlanks records: a builder that would go
// past that writes what fits and answers false, and the level checker reports such a level.
#pragma once

#include <cmath>
#include <cstdint>

#include "race/Ponto.hpp"
#include "race/Tabua.hpp"

namespace velkor {

/// Mode every builder stamps into the planks it writes (0 ground plank, 1 free-standing). The
/// built-in level tables set it between steps.
extern std::int32_t tabuaMode;

/// Writes n planks at `planks` from n + 1 points: the first absolute, the others offsets. At most
/// `room` records are written. No count changes.
bool fazTabuas(int n, Tabua* planks, const Ponto* points, int room = kMaxPlanks);

/// Appends n planks as a polyline; on a non-empty list the first point is an offset from the end of
/// the last plank. The caller's points are not changed.
bool adicionaTabuas(int n, std::int32_t* count, Tabua* planks, const Ponto* points);

/// Writes n planks along a circular arc from the reference's start point, the first chord along the
/// reference's direction, each further chord turning by angle / n.
bool fazCirculo(int n, Tabua* planks, Tabua reference, float radius, float angle, int room = kMaxPlanks);

/// Appends n arc planks continuing from the last plank. The reference's points are offsets from
/// the last plank's end; they are turned into absolute points in place.
bool adicionaCirculo(int n, std::int32_t* count, Tabua* planks, Tabua* reference, float radius, float angle);

/// Appends 25 planks along an arc whose vertical offsets are scaled by verticalScale.
bool adicionaElipse(std::int32_t* count, Tabua* planks, Tabua* reference, float radius, float angle,
                    float verticalScale);

/// Rounds the joints among the last n planks whose turn exceeds maxAngle with a fan of corner
/// planks each turning by maxAngle. The signs of radius and maxAngle choose the turn direction.
bool arredondaSequenciaDeTabuas(int n, std::int32_t* count, Tabua* planks, float radius, float maxAngle);

/// Cuts the drawing list into pieces of at most 0.42 and sets each piece's texture phase.
bool picotaTabuas(std::int32_t* count, Tabua* planks);

/// Whether segment (x1, y1)-(x2, y2) and segment (x3, y3)-(x4, y4) cross or touch; two segments on
/// one line count as crossing.
/// Inline: the level build and the crash test call it for many pairs.
inline bool isCross(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  const float ux = x2 - x1;
  const float uy = y2 - y1;
  const float c3 = ux * (y3 - y2) - uy * (x3 - x2);
  const float c4 = ux * (y4 - y2) - uy * (x4 - x2);
  const float e1 = (x4 - x3) * (y1 - y4) - (x1 - x4) * (y4 - y3);
  const float e2 = (x4 - x3) * (y2 - y4) - (x2 - x4) * (y4 - y3);
  return !(c3 * c4 > 0) & (e1 * e2 <= 0);
}

/// The point of the plank closest to (px, py), given the plank's direction (dx, dy) = end - start
/// and a function answering the unit direction, asked only when the point falls inside the plank.
template <typename UnitDirection>
inline Ponto projectOntoPlank(const Tabua& plank, float dx, float dy, float px, float py, UnitDirection unit) {
  const float a = (px - plank.x2) * dx + (py - plank.y2) * dy;
  const float b = (px - plank.x1) * dx + (py - plank.y1) * dy;
  if (a * b < 0) {
    const Ponto u = unit();
    const float proj = (px - plank.x1) * u.x + (py - plank.y1) * u.y;
    return {plank.x1 + u.x * proj, plank.y1 + u.y * proj};
  }
  if (a > 0) return {plank.x2, plank.y2};
  return {plank.x1, plank.y1};
}

/// The point of the plank closest to (px, py). Inline: every contact and crash test asks it.
inline Ponto projecaoPontoTabua(const Tabua& plank, float px, float py) {
  const float dx = plank.x2 - plank.x1;
  const float dy = plank.y2 - plank.y1;
  return projectOntoPlank(plank, dx, dy, px, py, [dx, dy] {
    const float len = std::sqrt(dx * dx + dy * dy);
    return Ponto{dx / len, dy / len};
  });
}

}  // namespace velkor
