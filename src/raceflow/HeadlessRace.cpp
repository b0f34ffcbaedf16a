/*
 * Runs a race frame by frame on a clock set by hand, so its time depends on the frame number and
 * not on the machine. A level comes from level data or the built-in tables, and a text script
 * becomes a list of inputs sorted by frame. inicia must load the level before runFrame is called
 * with rising frame numbers, because the inputs are consumed through a single forward cursor.
 */
#include "raceflow/HeadlessRace.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/RaceState.hpp"
#include "shop/ShopViewController.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

namespace {

constexpr double kRaceClockStart = 1000000.0;

// The whole string has to be a number: "12x", "+5" and an empty string are refused.
bool leInteiro(const std::string& s, long long* v) {
  const char* fim = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), fim, *v);
  return ec == std::errc() && p == fim;
}

bool leFloat(const std::string& s, float* v) {
  const char* fim = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), fim, *v);
  // from_chars also accepts "inf" and "nan", so the finite test is needed to keep them out of the
  // tilt.
  return ec == std::errc() && p == fim && std::isfinite(*v);
}

}  // namespace

RaceLevel raceLevelFromData(const LevelData& data) {
  RaceLevel n;
  n.tabuas.assign(data.boards(), data.boards() + data.numberOfBoards());
  n.inicio = data.initialPosition();
  n.chegada = data.finishFlagPosition();
  n.starTimes[0] = data.oneStarTime();
  n.starTimes[1] = data.twoStarTime();
  n.starTimes[2] = data.threeStarTime();
  return n;
}

// Appends to entradas, so inputs already there are kept and sorted together with the new ones. On
// a bad line it stops at once, with the lines before it already appended and not yet sorted.
bool readInputScript(const std::string& texto, std::vector<ScriptedInput>* entradas, std::string* erro) {
  std::istringstream in(texto);
  std::string linha;
  int numero = 0;
  while (std::getline(in, linha)) {
    // Blank and comment lines count too, so the number in a message matches the line in the
    // script.
    ++numero;
    // getline leaves the carriage return of a Windows line ending in place.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    const auto primeiro = linha.find_first_not_of(" \t");
    if (primeiro == std::string::npos || linha[primeiro] == '#') continue;
    std::istringstream campos(linha);
    std::vector<std::string> p;
    for (std::string c; campos >> c;) p.push_back(c);
    auto falha = [&](const char* motivo) {
      *erro = "input line " + std::to_string(numero) + ": " + motivo + ": " + linha;
      return false;
    };
    ScriptedInput e;
    long long frame = 0;
    if (p.size() < 2 || !leInteiro(p[0], &frame) || frame < 0) return falha("expected FRAME COMMAND");
    e.frame = frame;
    if (p[1] == "touch" || p[1] == "move") {
      long long x = 0, y = 0;
      // Coordinates are read as 64-bit and checked against the 32-bit range first, so 3000000000
      // is refused instead of being changed by the cast to int below.
      if (p.size() != 4 || !leInteiro(p[2], &x) || !leInteiro(p[3], &y) || x < INT32_MIN || x > INT32_MAX ||
          y < INT32_MIN || y > INT32_MAX) {
        return falha("expected two whole-number coordinates");
      }
      e.kind = p[1] == "touch" ? ScriptedInput::Kind::Touch : ScriptedInput::Kind::Move;
      e.x = static_cast<int>(x);
      e.y = static_cast<int>(y);
    } else if (p[1] == "end") {
      if (p.size() != 2) return falha("end takes no value");
      e.kind = ScriptedInput::Kind::End;
    } else if (p[1] == "tilt") {
      if (p.size() != 3 || !leFloat(p[2], &e.tilt)) return falha("expected one finite tilt value");
      e.kind = ScriptedInput::Kind::Tilt;
    } else {
      return falha("unknown command");
    }
    entradas->push_back(e);
  }
  // Stable, so inputs of the same frame keep their script order: a touch followed by an end in
  // frame 10 is still applied in that order.
  std::stable_sort(entradas->begin(), entradas->end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  return true;
}

// nivel is written only after both checks have passed, so a refused world or level leaves it
// unchanged.
bool builtInRaceLevel(int world, int level, RaceLevel* nivel, std::string* erro) {
  if (!isBuiltInWorld(world)) {
    *erro = "world " + std::to_string(world) + " is neither built in nor a special pack";
    return false;
  }
  // Both tables start at the full plank capacity, since the fill writes through bare pointers, and
  // are cut to the reported counts afterwards.
  std::vector<Tabua> tabuas(kMaxPlanks);
  std::vector<Tabua> render(kMaxPlanks);
  std::int32_t numTabuas = 0;
  std::int32_t numRender = 0;
  float finish[2] = {0, 0};
  iniciaTabuasDaFase(tabuas.data(), &numTabuas, render.data(), &numRender, &finish[0], &finish[1], level, world);
  if (numTabuas <= 0) {
    *erro = "world " + std::to_string(world) + " has no level " + std::to_string(level);
    return false;
  }
  tabuas.resize(static_cast<std::size_t>(numTabuas));
  render.resize(static_cast<std::size_t>(numRender));
  nivel->tabuas = std::move(tabuas);
  nivel->tabuasRender = std::move(render);
  // The start lies half a unit along x from the first plank's first point: x1 = 2 gives 2.5. The
  // count check above guarantees that this plank exists, and it is read from nivel because the
  // local list has been moved away.
  nivel->inicio = {nivel->tabuas[0].x1 + 0.5f, nivel->tabuas[0].y1};
  nivel->chegada = {finish[0], finish[1]};
  const StarTimes t = scaledBuiltInStarTimes(world, level);
  nivel->starTimes[0] = t.oneStar;
  nivel->starTimes[1] = t.twoStars;
  nivel->starTimes[2] = t.threeStars;
  return true;
}

HeadlessRace::HeadlessRace(RaceFlowServices services, RaceDrawingHooks drawingHooks)
    : clock_(kRaceClockStart, 0.0), session_(host_, std::move(services), std::move(drawingHooks), clock_) {
  // The engine's own race: crossing the finish or the end of a crash stops it, whatever the mode
  // would make of the result.
  session_.setRaceEnd([this] { session_.setGameState(kGameStateFinished); });
}

HeadlessRace::~HeadlessRace() = default;

void HeadlessRace::inicia(const RaceLevel& nivel, int world, int level, int bikeType, float viewWidth,
                          float viewHeight) {
  // Rewinds the script, so the same inputs can be played again from the first frame.
  nextInput_ = 0;
  // A fresh shop state drops the bike chosen for an earlier race. Type 0 marks none as in use, and
  // the choice is made before the level starts.
  host_.shopState = ShopViewController();
  if (bikeType != 0) host_.shopState.setInUse(bikeType, true);
  session_.startLevelForEngine(nivel, world, level, viewWidth, viewHeight);
}

void applyScriptedInput(RaceSession& session, const ScriptedInput& input) {
  switch (input.kind) {
    case ScriptedInput::Kind::Touch: session.touchesBeganAt(input.x, input.y); break;
    case ScriptedInput::Kind::Move: session.touchesMovedAt(input.x, input.y); break;
    case ScriptedInput::Kind::End: session.touchesEnded(); break;
    case ScriptedInput::Kind::Tilt: {
      // The script carries one tilt value, which goes into the middle of the three axes; the other
      // two read zero.
      const float reading[3] = {0, input.tilt, 0};
      session.setAccel(reading);
      break;
    }
  }
}

HeadlessRace::FrameOutcome HeadlessRace::runFrame(std::int64_t frame, double dt, const std::vector<ScriptedInput>& entradas) {
  // Time is worked out from the frame number rather than added up, so rounding does not build up:
  // frame 120 at a dt of 0.5 is 1000060.
  clock_.setNow(kRaceClockStart + static_cast<double>(frame) * dt);
  // The cursor also moves past inputs of earlier frames, but applies only those of this exact
  // frame. If frame 3 is skipped and frame 4 runs next, the inputs of frame 3 are dropped.
  while (nextInput_ < entradas.size() && entradas[nextInput_].frame <= frame) {
    const ScriptedInput& e = entradas[nextInput_++];
    if (e.frame == frame) applyScriptedInput(session_, e);
  }
  // The engine's own race: the step alone, without the frame's rules of a mode.
  session_.step(dt);
  const RaceState& s = session_.race();
  if (s.gameState == kGameStateFinished) return FrameOutcome::Finished;
  // Both ways of losing share one game state; a nonzero explosion start tells a crash from a fall.
  if (s.gameState == kGameStateFailed) return s.inicioDaExplosao != 0 ? FrameOutcome::Crashed : FrameOutcome::Fell;
  return FrameOutcome::Running;
}

}  // namespace velkor
