// One step of a built-in level's definition: a call of a track builder with constant
// parameters, or a switch of the plank mode. A level is an ordered list of steps.
#pragma once

#include "race/Ponto.hpp"

#include <cstdint>
#include <numbers>
#include <span>

namespace velkor {

enum class LevelStepKind : std::uint8_t {
  Polyline,  // n planks from an absolute first point: the level's opening step
  Append,    // n planks whose first point is the gap from the end of the last plank
  Arc,       // n planks along a circular arc
  Ellipse,   // 25 planks along an arc with scaled vertical offsets
  Round,     // rounds the joints among the last n planks
  Mode,      // sets the mode the following planks get
};

struct LevelStep {
  LevelStepKind kind;
  int n;                       // planks written or looked at; the new mode for Mode
  std::span<const Ponto> points;  // Polyline and Append: n + 1 points
  Ponto referenceStart;        // Arc and Ellipse: offsets from the end of the last plank
  Ponto referenceEnd;
  float radius;                // Arc, Ellipse and Round
  float angle;                 // total turning of an arc; the largest turn a rounding leaves
  float verticalScale;         // Ellipse
};

/// π as level definitions write their angles: computed in double, handed to the builders as float.
inline constexpr double kPi = std::numbers::pi;

constexpr LevelStep polyline(std::span<const Ponto> points) {
  return {LevelStepKind::Polyline, static_cast<int>(points.size()) - 1, points, {}, {}, 0, 0, 0};
}
constexpr LevelStep append(std::span<const Ponto> points) {
  return {LevelStepKind::Append, static_cast<int>(points.size()) - 1, points, {}, {}, 0, 0, 0};
}
constexpr LevelStep arc(int n, Ponto referenceStart, Ponto referenceEnd, float radius, float angle) {
  return {LevelStepKind::Arc, n, {}, referenceStart, referenceEnd, radius, angle, 0};
}
constexpr LevelStep ellipse(Ponto referenceStart, Ponto referenceEnd, float radius, float angle,
                            float verticalScale) {
  return {LevelStepKind::Ellipse, 25, {}, referenceStart, referenceEnd, radius, angle, verticalScale};
}
constexpr LevelStep rounding(int n, float radius, float maxAngle) {
  return {LevelStepKind::Round, n, {}, {}, {}, radius, maxAngle, 0};
}
constexpr LevelStep mode(int tabuaMode) { return {LevelStepKind::Mode, tabuaMode, {}, {}, {}, 0, 0, 0}; }

}  // namespace velkor
