/*
 * Turns level data, built-in levels and input scripts into what a race session needs, then drives
 * that session frame by frame on a clock set by hand. A caller first gets a RaceLevel from either
 * source, passes it to startRace, and then calls runFrame with rising frame numbers and the same
 * sorted input list. The position in that list is kept between calls, so startRace has to come
 * before each new run. Both the text reader and the level loader report failure through a bool and
 * an error string.
 */
#include "raceflow/session/HeadlessRace.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/session/RaceState.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

namespace {

constexpr double kRaceClockStart = 1000000.0;

// The whole string has to be the number: "12x" stops before the end and is refused, as are an
// empty string and a value too large for long long. A leading "+" is refused too, since from_chars
// does not accept one.
bool readInteger(const std::string& s, long long* v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *v);
  return ec == std::errc() && p == end;
}

// from_chars also reads "inf" and "nan" as valid floats, so the finite check is what keeps them
// out of the tilt.
bool leFloat(const std::string& s, float* v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *v);
  return ec == std::errc() && p == end && std::isfinite(*v);
}

}  // namespace

// The planks are copied, so the result does not depend on `data` staying alive. tabuasRender is
// not filled here.
RaceLevel raceLevelFromData(const LevelData& data) {
  RaceLevel n;
  n.tabuas.assign(data.boards(), data.boards() + data.numberOfBoards());
  n.startPoint = data.initialPosition();
  n.finishPoint = data.finishFlagPosition();
  n.starTimes[0] = data.oneStarTime();
  n.starTimes[1] = data.twoStarTime();
  n.starTimes[2] = data.threeStarTime();
  return n;
}

// Entries are appended to `inputs`, which is not cleared first. On a bad line the entries read
// before it remain there, still unsorted.
bool readInputScript(const std::string& text, std::vector<ScriptedInput>* inputs, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // getline removes only the newline, so a blank line in a file with CRLF endings would still
    // hold "\r", pass the blank test below and fail as a command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> p;
    for (std::string c; fields >> c;) p.push_back(c);
    auto fail = [&](const char* reason) {
      *error = "input line " + std::to_string(lineNumber) + ": " + reason + ": " + line;
      return false;
    };
    ScriptedInput e;
    long long frame = 0;
    if (p.size() < 2 || !readInteger(p[0], &frame) || frame < 0) return fail("expected FRAME COMMAND");
    e.frame = frame;
    if (p[1] == "touch" || p[1] == "move") {
      long long x = 0, y = 0;
      // The values are read as long long so that one such as 3000000000 is seen to be out of range
      // here, before the narrowing to int could change it.
      if (p.size() != 4 || !readInteger(p[2], &x) || !readInteger(p[3], &y) || x < INT32_MIN || x > INT32_MAX ||
          y < INT32_MIN || y > INT32_MAX) {
        return fail("expected two whole-number coordinates");
      }
      e.kind = p[1] == "touch" ? ScriptedInput::Kind::Touch : ScriptedInput::Kind::Move;
      e.x = static_cast<int>(x);
      e.y = static_cast<int>(y);
    } else if (p[1] == "end") {
      if (p.size() != 2) return fail("end takes no value");
      e.kind = ScriptedInput::Kind::End;
    } else if (p[1] == "tilt") {
      if (p.size() != 3 || !leFloat(p[2], &e.tilt)) return fail("expected one finite tilt value");
      e.kind = ScriptedInput::Kind::Tilt;
    } else {
      return fail("unknown command");
    }
    inputs->push_back(e);
  }
  // runFrame stops at the first input of a later frame, so the list must be in frame order. The
  // stable sort keeps script order within a frame: "10 touch 5 5" followed by "10 end" stays a
  // touch and then its end.
  std::stable_sort(inputs->begin(), inputs->end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  return true;
}

bool builtInRaceLevel(int world, int level, RaceLevel* raceLevel, std::string* error) {
  if (!isBuiltInWorld(world)) {
    *error = "world " + std::to_string(world) + " is neither built in nor a special pack";
    return false;
  }
  // The level loader writes through plain pointers and reports its counts, so both buffers start
  // at the full kMaxPlanks and are trimmed afterwards.
  std::vector<Tabua> tabuas(kMaxPlanks);
  std::vector<Tabua> render(kMaxPlanks);
  std::int32_t numTabuas = 0;
  std::int32_t numRender = 0;
  float finish[2] = {0, 0};
  iniciaTabuasDaFase(tabuas.data(), &numTabuas, render.data(), &numRender, &finish[0], &finish[1], level, world);
  // Leaving here also guarantees that tabuas[0] exists for the start point below, and leaves
  // *raceLevel untouched on failure.
  if (numTabuas <= 0) {
    *error = "world " + std::to_string(world) + " has no level " + std::to_string(level);
    return false;
  }
  tabuas.resize(static_cast<std::size_t>(numTabuas));
  render.resize(static_cast<std::size_t>(numRender));
  raceLevel->tabuas = std::move(tabuas);
  raceLevel->tabuasRender = std::move(render);
  // The bike starts half a unit to the right of the first plank's x1: with x1 = 2 the start is at
  // x = 2.5, at the height y1.
  raceLevel->startPoint = {raceLevel->tabuas[0].x1 + 0.5f, raceLevel->tabuas[0].y1};
  raceLevel->finishPoint = {finish[0], finish[1]};
  const StarTimes t = scaledBuiltInStarTimes(world, level);
  raceLevel->starTimes[0] = t.oneStar;
  raceLevel->starTimes[1] = t.twoStars;
  raceLevel->starTimes[2] = t.threeStars;
  return true;
}

// session_ is built from the host, services, drawing choices and clock, so it must stay declared
// after them in the class.
HeadlessRace::HeadlessRace()
    : clock_(kRaceClockStart, 0.0), session_(host_, services_.services(), drawingChoices_, clock_) {
  // The engine's own race: crossing the finish or the end of a crash stops it, whatever the mode
  // would make of the result.
  session_.setRaceEnd([this] { session_.setGameState(kGameStateFinished); });
}

HeadlessRace::~HeadlessRace() = default;

void HeadlessRace::startRace(const RaceLevel& raceLevel, int world, int level, int bikeType, float viewWidth,
                          float viewHeight) {
  // Rewinds the script and replaces the shop state, so neither the input position nor the bike of
  // an earlier race carries over.
  nextInput_ = 0;
  host_.shopState = StandaloneRaceShop();
  if (bikeType != 0) host_.shopState.setInUse(bikeType, true);
  session_.startLevelForEngine(raceLevel, world, level, viewWidth, viewHeight);
}

void applyScriptedInput(RaceSession& session, const ScriptedInput& input) {
  switch (input.kind) {
    case ScriptedInput::Kind::Touch: session.touchesBeganAt(input.x, input.y); break;
    case ScriptedInput::Kind::Move: session.touchesMovedAt(input.x, input.y); break;
    case ScriptedInput::Kind::End: session.touchesEnded(); break;
    case ScriptedInput::Kind::Tilt: {
      const float reading[3] = {0, input.tilt, 0};
      session.setAccel(reading);
      break;
    }
  }
}

// The time is computed from the frame number rather than added up, so rounding does not build up:
// frame 120 at dt = 1/60 is about 1000002. Inputs go in before the step so that the step sees
// them.
HeadlessRace::FrameOutcome HeadlessRace::runFrame(std::int64_t frame, double dt, const std::vector<ScriptedInput>& inputs) {
  clock_.setNow(kRaceClockStart + static_cast<double>(frame) * dt);
  // Inputs of frames already passed are consumed without being applied: if the first call is for
  // frame 5, an input for frame 3 is dropped.
  while (nextInput_ < inputs.size() && inputs[nextInput_].frame <= frame) {
    const ScriptedInput& e = inputs[nextInput_++];
    if (e.frame == frame) applyScriptedInput(session_, e);
  }
  // The engine's own race: the step alone, without the frame's rules of a mode.
  session_.step(dt);
  const RaceState& s = session_.race();
  if (s.gameState == kGameStateFinished) return FrameOutcome::Finished;
  // A failed race counts as a crash when an explosion start time is set, and as a fall when it is
  // still 0.
  if (s.gameState == kGameStateFailed) return s.inicioDaExplosao != 0 ? FrameOutcome::Crashed : FrameOutcome::Fell;
  return FrameOutcome::Running;
}

}  // namespace velkor
