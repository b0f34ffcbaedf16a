#include "race/TrackBuilders.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace velkor {

std::int32_t tabuaMode = 0;

namespace {

// Texture wrap of the plank strip (201/1024 of the texture width) and world units per texture width.
constexpr double kMaxPhase = 0.1962890625;
constexpr double kUnitsPerTexture = 13.0;
constexpr double kCutLimit = 0.42;
constexpr double kPiece = 0.4;

float length(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

float angleOf(const Tabua& t) {
  return static_cast<float>(std::atan2(static_cast<double>(t.y2 - t.y1), static_cast<double>(t.x2 - t.x1)));
}

// Opens a gap at position `at` of a list of `count` records (the later ones move up by one).
void openSlot(Tabua* planks, int count, int at) {
  std::memmove(planks + at + 1, planks + at, sizeof(Tabua) * static_cast<std::size_t>(count - at));
}

// Turns an arc's reference from offsets after the last plank into absolute points. On an empty
// list there is no last plank and the reference is taken as absolute already.
void shiftReference(std::int32_t count, const Tabua* planks, Tabua* reference) {
  if (count <= 0) return;
  const Tabua& last = planks[count - 1];
  reference->x1 += last.x2;
  reference->y1 += last.y2;
  reference->x2 += last.x2;
  reference->y2 += last.y2;
}

// The offsets of an arc of n chords; the vertical part scaled by `verticalScale`.
bool arc(int n, Tabua* planks, const Tabua& reference, float radius, float angle, float verticalScale,
         bool ellipse, int room) {
  if (n < 1) return true;
  Ponto vertices[kMaxPlanks + 1];
  const int written = n < room ? n : room;
  vertices[0] = {reference.x1, reference.y1};
  const float theta0 = angleOf(reference);
  const float stepAngle = angle / static_cast<float>(n);
  const float chord = stepAngle * radius;
  const float verticalChord = ellipse ? verticalScale * chord : chord;
  for (int k = 0; k < written; ++k) {
    const double theta = static_cast<double>(theta0 + static_cast<float>(k) * stepAngle);
    vertices[k + 1] = {static_cast<float>(chord * std::cos(theta)),
                       static_cast<float>(verticalChord * std::sin(theta))};
  }
  fazTabuas(written, planks, vertices, written);
  return written == n;
}

}  // namespace

bool fazTabuas(int n, Tabua* planks, const Ponto* points, int room) {
  const int written = n < room ? n : room;
  float x = points[0].x;
  float y = points[0].y;
  for (int i = 0; i < written; ++i) {
    Tabua& t = planks[i];
    t.x1 = x;
    t.y1 = y;
    x += points[i + 1].x;
    y += points[i + 1].y;
    t.x2 = x;
    t.y2 = y;
    t.mode = tabuaMode;
  }
  return written == n;
}

bool adicionaTabuas(int n, std::int32_t* count, Tabua* planks, const Ponto* points) {
  if (*count <= 0) {
    const bool fits = fazTabuas(n, planks, points);
    *count = n < kMaxPlanks ? n : kMaxPlanks;
    return fits;
  }
  if (n < 1) return true;
  Ponto vertices[kMaxPlanks + 1];
  const int room = kMaxPlanks - *count;
  const int written = n < room ? n : room;
  if (written <= 0) return false;
  const Tabua& last = planks[*count - 1];
  vertices[0] = {points[0].x + last.x2, points[0].y + last.y2};
  std::memcpy(vertices + 1, points + 1, sizeof(Ponto) * static_cast<std::size_t>(written));
  fazTabuas(written, planks + *count, vertices, written);
  *count += written;
  return written == n;
}

bool fazCirculo(int n, Tabua* planks, Tabua reference, float radius, float angle, int room) {
  return arc(n, planks, reference, radius, angle, 1.0f, false, room);
}

bool adicionaCirculo(int n, std::int32_t* count, Tabua* planks, Tabua* reference, float radius, float angle) {
  shiftReference(*count, planks, reference);
  const int room = kMaxPlanks - (*count > 0 ? *count : 0);
  const bool fits = fazCirculo(n, planks + *count, *reference, radius, angle, room);
  *count += n < room ? n : room;
  return fits;
}

bool adicionaElipse(std::int32_t* count, Tabua* planks, Tabua* reference, float radius, float angle,
                    float verticalScale) {
  constexpr int kPlanks = 25;
  shiftReference(*count, planks, reference);
  const int room = kMaxPlanks - *count;
  const bool fits = arc(kPlanks, planks + *count, *reference, radius, angle, verticalScale, true, room);
  *count += kPlanks < room ? kPlanks : room;
  return fits;
}

bool arredondaSequenciaDeTabuas(int n, std::int32_t* count, Tabua* planks, float radius, float maxAngle) {
  if (n <= 1) return true;
  for (int i = *count - n; i < *count - 1; ++i) {
    if (i < 0) continue;
    Tabua& a = planks[i];
    Tabua& b = planks[i + 1];
    if (!planksConnected(a, b)) continue;
    const float lenA = length(a.x2 - a.x1, a.y2 - a.y1);
    const float lenB = length(b.x2 - b.x1, b.y2 - b.y1);
    if (lenA == 0 || lenB == 0) continue;  // a zero-length plank has no direction to round
    const float d = angleOf(b) - angleOf(a);
    if (!(d / maxAngle > 1)) continue;
    if (*count >= kMaxPlanks) return false;
    const float t = static_cast<float>(radius * std::tan(static_cast<double>(d / 2)));
    const double tanAlpha = std::tan(static_cast<double>(maxAngle));
    const float s = static_cast<float>(t * tanAlpha / (std::sin(static_cast<double>(d)) - tanAlpha * std::cos(static_cast<double>(d))));
    if (!std::isfinite(t) || !std::isfinite(s)) continue;
    const float fa = 1 - t / lenA;
    a.x2 = a.x1 + (a.x2 - a.x1) * fa;
    a.y2 = a.y1 + (a.y2 - a.y1) * fa;
    const float fb = 1 - s / lenB;
    b.x1 = b.x2 + (b.x1 - b.x2) * fb;
    b.y1 = b.y2 + (b.y1 - b.y2) * fb;
    Tabua corner;
    corner.x1 = a.x2;
    corner.y1 = a.y2;
    corner.x2 = b.x1;
    corner.y2 = b.y1;
    corner.mode = a.mode;
    openSlot(planks, *count, i + 1);
    planks[i + 1] = corner;
    *count += 1;
  }
  return true;
}

bool picotaTabuas(std::int32_t* count, Tabua* planks) {
  // The pieces are written to a second list in one pass rather than opened up in place, which
  // moved the rest of the list once for every cut.
  thread_local std::vector<Tabua> cut;
  cut.clear();
  bool fits = true;
  float fase = 0;
  std::int32_t total = *count;  // the list's length with the cuts so far
  for (std::int32_t i = 0; i < *count; ++i) {
    Tabua p = planks[i];
    for (bool more = true; more;) {
      more = false;
      const float dx = p.x2 - p.x1;
      const float dy = p.y2 - p.y1;
      const float len = length(dx, dy);
      p.fase = fase;
      const double phaseD = fase;
      float newPhase;
      Tabua rest;
      if (static_cast<double>(len) > kCutLimit || phaseD + len / kUnitsPerTexture > kMaxPhase) {
        if (total >= kMaxPlanks) {
          fits = false;
          newPhase = static_cast<float>(phaseD + len / kUnitsPerTexture);
        } else {
          double piece = (kMaxPhase - phaseD) * kUnitsPerTexture;
          if (piece > kPiece) piece = kPiece;
          rest.x2 = p.x2;
          rest.y2 = p.y2;
          p.x2 = static_cast<float>(p.x1 + dx * piece / len);
          p.y2 = static_cast<float>(p.y1 + dy * piece / len);
          rest.x1 = p.x2;
          rest.y1 = p.y2;
          rest.mode = p.mode;
          newPhase = static_cast<float>(phaseD + piece / kUnitsPerTexture);
          total += 1;
          more = true;
        }
      } else {
        newPhase = static_cast<float>(phaseD + len / kUnitsPerTexture);
      }
      // A plank far longer than any track's (user-level files can hold one) would need millions of
      // wraps, or never leave the loop once the phase is past float precision: reduce it at once.
      if (!(newPhase < static_cast<float>(kMaxPhase * 1024))) {
        newPhase = std::isfinite(newPhase) ? std::fmod(newPhase, static_cast<float>(kMaxPhase)) : 0.0f;
      }
      while (newPhase >= static_cast<float>(kMaxPhase)) newPhase -= static_cast<float>(kMaxPhase);
      fase = newPhase;
      cut.push_back(p);
      if (more) p = rest;
    }
  }
  std::copy(cut.begin(), cut.end(), planks);
  *count = total;
  return fits;
}

}  // namespace velkor
