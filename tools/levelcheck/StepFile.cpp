/*
 * Turns a step file's text into a plank list and, from that, a playable level. Planks accumulate
 * in one fixed-size buffer that the track builders fill in place, with a running count marking the
 * used part; each step continues from the planks already laid, so the order of lines matters. A
 * step is checked for its argument count and for room before its builder runs. The finished list
 * must pass a length check before it reaches the caller, and the conversion to a race level relies
 * on that success.
 */
#include "StepFile.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include "race/TrackBuilders.hpp"

namespace velkor::levelcheck {

namespace {

// Upper bound for one plank's length, in track units; buildSteps refuses a level with a longer
// one.
constexpr float kLongestPlank = 50;

// Succeeds only when the whole word is a number: "12.5" passes, while "12x" stops before the end
// and fails. The words "inf" and "nan" do parse.
bool toFloat(const std::string& s, float* v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *v);
  return ec == std::errc() && p == end;
}

}  // namespace

bool buildSteps(const std::string& text, StepLevel* level, std::string* error) {
  // Sized in full up front because the builders write through a raw pointer and cannot grow it.
  // Entries from count onwards are unused.
  std::vector<Tabua> planks(kMaxPlanks + 64);
  std::int32_t count = 0;
  // tabuaMode outlives this call, so a mode left by an earlier text must not shape this one.
  tabuaMode = 0;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream fields(line);
    std::string kind;
    if (!(fields >> kind) || kind[0] == '#') continue;
    std::vector<float> v;
    for (std::string f; fields >> f;) {
      float x = 0;
      if (!toFloat(f, &x)) {
        *error = "line " + std::to_string(number) + ": not a number: " + f;
        return false;
      }
      v.push_back(x);
    }
    auto fail = [&](const char* why) {
      *error = "line " + std::to_string(number) + ": " + why + ": " + line;
      return false;
    };
    // Packs four values starting at index at into a plank, the form the builders take a reference
    // in. Callers check the argument count first; arc starts at 1 because its plank count comes
    // first.
    auto reference = [&](std::size_t at) {
      Tabua r;
      r.x1 = v[at];
      r.y1 = v[at + 1];
      r.x2 = v[at + 2];
      r.y2 = v[at + 3];
      return r;
    };
    if (kind == "mode") {
      if (v.size() != 1) return fail("mode takes 0 or 1");
      tabuaMode = static_cast<std::int32_t>(v[0]);
    } else if (kind == "poly" || kind == "append") {
      if (v.size() < 4 || v.size() % 2 != 0) return fail("expected an even number of coordinates, at least four");
      std::vector<Ponto> points;
      for (std::size_t i = 0; i < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
      // Neighbouring points share a plank, so six coordinates give three points and two planks.
      const int n = static_cast<int>(points.size()) - 1;
      if (count + n + 1 > kMaxPlanks) return fail("too many planks");
      if (kind == "poly") {
        if (count != 0) return fail("poly must open the level");
        count = n;
        fazTabuas(n, planks.data(), points.data());
      } else {
        if (count == 0) return fail("append needs planks before it");
        adicionaTabuas(n, &count, planks.data(), points.data());
      }
    } else if (kind == "arc") {
      if (v.size() != 7 || count == 0) return fail("arc takes N SX SY EX EY R A after some planks");
      const int n = static_cast<int>(v[0]);
      if (n < 1 || count + n > kMaxPlanks) return fail("bad plank count");
      Tabua r = reference(1);
      adicionaCirculo(n, &count, planks.data(), &r, v[5], v[6]);
    } else if (kind == "ellipse") {
      if (v.size() != 7 || count == 0) return fail("ellipse takes SX SY EX EY R A V after some planks");
      if (count + 25 > kMaxPlanks) return fail("too many planks");
      Tabua r = reference(0);
      adicionaElipse(&count, planks.data(), &r, v[4], v[5], v[6]);
    } else if (kind == "round") {
      if (v.size() != 3) return fail("round takes N R A");
      if (!arredondaSequenciaDeTabuas(static_cast<int>(v[0]), &count, planks.data(), v[1], v[2])) {
        return fail("rounding ran out of room");
      }
    } else if (kind == "stars") {
      if (v.size() != 3) return fail("stars takes ONE TWO THREE");
      for (int i = 0; i < 3; ++i) level->stars[i] = v[static_cast<std::size_t>(i)];
    } else {
      return fail("unknown step");
    }
  }
  tabuaMode = 0;
  if (count < 2) {
    *error = "a level needs at least two planks";
    return false;
  }
  planks.resize(static_cast<std::size_t>(count));
  // A rounding whose cuts overrun a short plank folds it back on itself and the next cuts blow
  // it up; such a level is refused before the drawing pass has to cut it into pieces.
  for (std::size_t i = 0; i < planks.size(); ++i) {
    const Tabua& t = planks[i];
    // The finite test is needed beside the limit because a NaN length compares false with any
    // bound.
    const float length = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
    if (!std::isfinite(length) || length > kLongestPlank) {
      *error = "plank " + std::to_string(i) + " is broken (length " + std::to_string(length) + ")";
      return false;
    }
  }
  // The planks are handed over only on success, whereas a stars step writes to level as soon as it
  // is read.
  level->tabuas = std::move(planks);
  return true;
}

// Needs at least one plank for front() and back(); a level filled by a successful buildSteps has
// two or more.
RaceLevel raceLevelOf(const StepLevel& level) {
  RaceLevel n;
  n.tabuas = level.tabuas;
  n.startPoint = {level.tabuas.front().x1 + 0.5f, level.tabuas.front().y1};
  n.finishPoint = {level.tabuas.back().x1, level.tabuas.back().y1};
  for (int i = 0; i < 3; ++i) n.starTimes[i] = level.stars[i];
  return n;
}

}  // namespace velkor::levelcheck
