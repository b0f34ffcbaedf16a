// Every stored run replayed on a bare race world by the frame step alone (no race flow, no
// application), its end state hashed bit for bit and compared with a table: a change anywhere in
// the engine's arithmetic shows as a changed hash, run by run. After an intended physics change,
// rewrite the table with VELKOR_RECORD_STEP_HASHES=1 and read its diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "race/LevelStart.hpp"
#include "race/Moto.hpp"
#include "race/RaceStep.hpp"
#include "race/RaceWorld.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/SpecialPackTracks.hpp"
#include "support/SourceTree.hpp"

namespace velkor {
namespace {

// The race runner's race: frame k at this clock reading plus k × 1/60 s, at most 7200 frames, in a
// 568×320 view, which is a four-inch phone's.
constexpr double kClockStart = 1000000.0;
constexpr double kFrameTime = 1.0 / 60;
constexpr std::int64_t kMaxFrames = 7200;
constexpr float kViewWidth = 568;
constexpr float kViewHeight = 320;
constexpr CameraDevice kDevice{false, true};
constexpr float kMaxTilt = 0.5f;

// The standard bike, as the race flow hands its handling to the step.
BikeHandlingValues standardBike() {
  return {{44, 16, 12, -4}, 1.0f, false, false, false, false, bikeGeometry(false)};
}

std::filesystem::path runsDir() { return test::sourceDir() / "tests/data/runs"; }
std::filesystem::path tablePath() { return test::sourceDir() / "tests/data/race-step-hashes.txt"; }

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One line of a stored run (README, velkor-race): applied before the step of its frame.
struct Input {
  enum class Kind { Touch, Move, End, Tilt };
  std::int64_t frame = 0;
  Kind kind = Kind::Touch;
  int x = 0;
  int y = 0;
  float tilt = 0;
};

template <typename T>
T number(const std::string& field, const std::string& line) {
  T value{};
  const char* end = field.data() + field.size();
  auto [p, ec] = std::from_chars(field.data(), end, value);
  if (ec != std::errc() || p != end) throw std::runtime_error("bad number in input line: " + line);
  return value;
}

std::vector<Input> readInputs(const std::string& text) {
  std::vector<Input> inputs;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    for (std::string w; fields >> w;) f.push_back(w);
    if (f.empty() || f[0][0] == '#') continue;
    if (f.size() < 2) throw std::runtime_error("bad input line: " + line);
    Input e;
    e.frame = number<std::int64_t>(f[0], line);
    if ((f[1] == "touch" || f[1] == "move") && f.size() == 4) {
      e.kind = f[1] == "touch" ? Input::Kind::Touch : Input::Kind::Move;
      e.x = number<int>(f[2], line);
      e.y = number<int>(f[3], line);
    } else if (f[1] == "end" && f.size() == 2) {
      e.kind = Input::Kind::End;
    } else if (f[1] == "tilt" && f.size() == 3) {
      e.kind = Input::Kind::Tilt;
      e.tilt = number<float>(f[2], line);
    } else {
      throw std::runtime_error("bad input line: " + line);
    }
    inputs.push_back(e);
  }
  std::stable_sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.frame < b.frame; });
  return inputs;
}

// The input as the race view hands it to the race: a touch (down or moved) holds the one touch
// point, leaves the whole-level view and starts a race that waits for it (a race that crashed
// meanwhile starts failed); the tilt is the accelerometer's second axis, bounded.
void apply(const Input& e, RaceWorld& w, RaceInput& input) {
  switch (e.kind) {
    case Input::Kind::Touch:
    case Input::Kind::Move:
      if (w.zoomToWholeLevel) w.zoomToWholeLevel = false;
      input.touching = true;
      input.touchScreenX = static_cast<float>(e.x);
      input.touchScreenY = static_cast<float>(e.y);
      input.pedal = RacePedal::None;
      if (w.gameState == kGameStateReady) {
        w.gameState = kGameStatePlaying;
        if (w.crashed) w.gameState = kGameStateFailed;
      }
      break;
    case Input::Kind::End:
      input.touching = false;
      input.pedal = RacePedal::None;
      break;
    case Input::Kind::Tilt: input.accel = {0, std::clamp(e.tilt, -kMaxTilt, kMaxTilt), 0}; break;
  }
}

// A level as the race loads it; the drawing copy of worlds 11 and 12 is left out, since the step
// never reads it.
struct StoredLevel {
  std::vector<Tabua> tabuas;
  std::vector<Tabua> tabuasRender;
  Ponto startPoint;
  Ponto finishPoint;

  LevelTrack track() const { return {tabuas, tabuasRender, startPoint, finishPoint}; }
};

StoredLevel builtInLevel(int world, int level) {
  StoredLevel l;
  l.tabuas.resize(kMaxPlanks);
  l.tabuasRender.resize(kMaxPlanks);
  std::int32_t n = 0;
  std::int32_t nRender = 0;
  iniciaTabuasDaFase(l.tabuas.data(), &n, l.tabuasRender.data(), &nRender, &l.finishPoint.x, &l.finishPoint.y, level, world);
  if (n <= 0) throw std::runtime_error("no built-in level " + std::to_string(world) + "-" + std::to_string(level));
  l.tabuas.resize(static_cast<std::size_t>(n));
  l.tabuasRender.resize(static_cast<std::size_t>(nRender));
  l.startPoint = {l.tabuas[0].x1 + 0.5f, l.tabuas[0].y1};
  return l;
}

// The binary level form the packs carry as hexadecimal text: a 40-byte header of big-endian floats
// (start at bytes 24 and 28, finish at 32 and 36), then x1 y1 x2 y2 for each plank.
StoredLevel specialPackLevel(int world, int level) {
  const std::string_view text = specialPackTrackText(world, level);
  std::vector<std::uint8_t> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
  }
  auto floatAt = [&](std::size_t at) {
    return std::bit_cast<float>(std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
                                std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]});
  };
  StoredLevel l;
  l.startPoint = {floatAt(24), floatAt(28)};
  l.finishPoint = {floatAt(32), floatAt(36)};
  for (std::size_t at = 40; at + 16 <= bytes.size(); at += 16) {
    Tabua t;
    t.x1 = floatAt(at);
    t.y1 = floatAt(at + 4);
    t.x2 = floatAt(at + 8);
    t.y2 = floatAt(at + 12);
    l.tabuas.push_back(t);
  }
  return l;
}

StoredLevel storedLevel(int world, int level) {
  return isBuiltInWorld(world) ? builtInLevel(world, level) : specialPackLevel(world, level);
}

// FNV-1a over the bytes of each value, little-endian whatever the machine, floats by their bits.
class WorldHash {
 public:
  void add(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      hash_ = (hash_ ^ ((v >> (8 * i)) & 0xff)) * 1099511628211ull;
    }
  }
  void add(float v) { add(std::bit_cast<std::uint32_t>(v), 4); }
  void add(double v) { add(std::bit_cast<std::uint64_t>(v), 8); }
  void add(std::int32_t v) { add(static_cast<std::uint32_t>(v), 4); }
  void add(std::int64_t v) { add(static_cast<std::uint64_t>(v), 8); }
  void add(bool v) { add(v ? 1u : 0u, 1); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Everything the step writes, and the bounds the level start computes; the planks it only reads.
std::uint64_t hashOf(const RaceWorld& w, std::int64_t frames) {
  WorldHash h;
  h.add(frames);
  h.add(w.gameState);
  h.add(w.raceTime);
  h.add(w.crashed);
  h.add(w.crashSpeed);
  h.add(w.inicioDaExplosao);
  h.add(w.wheelieWholeRace);
  h.add(w.frontFlips);
  h.add(w.backFlips);
  h.add(w.brakeUsed);
  for (const BikeBody& c : w.moto.bodies) {
    for (const float v : {c.x, c.y, c.vx, c.vy, c.mass, c.angle, c.angularVelocity}) h.add(v);
  }
  for (const float v : {w.finishX, w.finishY, w.levelMinX, w.levelMinY, w.levelMaxX, w.levelMaxY}) h.add(v);
  h.add(w.numTabuas);
  h.add(w.zoom);
  h.add(w.zoomToWholeLevel);
  h.add(w.posicaoCamera.x);
  h.add(w.posicaoCamera.y);
  h.add(w.lastSeenGameState);
  h.add(w.lastFrameTimestamp);
  h.add(w.groundContact);
  h.add(w.accumulatedRotation);
  h.add(w.engineSoundState);
  h.add(w.engineSoundTimer1);
  h.add(w.engineSoundTimer2);
  return h.value();
}

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// How a run ended, as the table spells it.
struct RunEnd {
  std::int64_t frames = 0;
  std::string result;
  std::string hash;

  std::string describe() const { return hash + " (" + result + " after " + std::to_string(frames) + " frames)"; }
};

// One race on a world of its own: the level start, then frame by frame the frame's inputs and the
// step, as the race session steps a race whose end at the finish only stops it.
class BareRace {
 public:
  BareRace(const StoredLevel& level, int world, int levelNumber, std::vector<Input> inputs)
      : world_(std::make_unique<RaceWorld>()), inputs_(std::move(inputs)) {
    putLevelIntoWorld(*world_, step_, level.track(), world, levelNumber, false, kViewWidth, kViewHeight);
  }

  /// Runs the next frame; false once the race has stopped or ran out of frames.
  bool frame() {
    if (!running()) return false;
    RaceWorld& w = *world_;
    const double now = kClockStart + static_cast<double>(frames_) * kFrameTime;
    for (; next_ < inputs_.size() && inputs_[next_].frame <= frames_; ++next_) {
      if (inputs_[next_].frame == frames_) apply(inputs_[next_], w, input_);
    }
    // A change of state is when a level may have been replaced.
    if (w.gameState != w.lastSeenGameState) {
      w.lastSeenGameState = w.gameState;
      step_.checkEveryPlank(w);
    }
    RaceEvents events = step_.advance(w, input_, bike_, now);
    if (events.finished) w.gameState = kGameStateFinished;
    step_.finishFrame(w, bike_, kDevice, events);
    ++frames_;
    return running();
  }

  RunEnd end() const {
    const RaceWorld& w = *world_;
    std::string result = "running";
    if (w.gameState == kGameStateFinished) result = "finished";
    if (w.gameState == kGameStateFailed) result = w.inicioDaExplosao != 0 ? "crashed" : "fell";
    return {frames_, result, hex(hashOf(w, frames_))};
  }

 private:
  bool running() const {
    return frames_ < kMaxFrames && world_->gameState != kGameStateFinished && world_->gameState != kGameStateFailed;
  }

  std::unique_ptr<RaceWorld> world_;  // two plank lists of a thousand: too large for the stack
  RaceStep step_;
  RaceInput input_;
  const BikeHandlingValues bike_ = standardBike();
  std::vector<Input> inputs_;
  std::size_t next_ = 0;
  std::int64_t frames_ = 0;
};

struct StoredRun {
  int world = 0;
  int level = 0;
  std::string name;  // W-L
  std::vector<Input> inputs;
};

std::vector<StoredRun> storedRuns() {
  static const std::regex kName(R"(([0-9]+)-([0-9]+)\.txt)");
  std::vector<StoredRun> runs;
  for (const auto& entry : std::filesystem::directory_iterator(runsDir())) {
    const std::string file = entry.path().filename().string();
    std::smatch m;
    if (!std::regex_match(file, m, kName)) continue;
    runs.push_back(
        {std::stoi(m[1]), std::stoi(m[2]), m[1].str() + "-" + m[2].str(), readInputs(readText(entry.path()))});
  }
  std::sort(runs.begin(), runs.end(), [](const StoredRun& a, const StoredRun& b) {
    return std::pair(a.world, a.level) < std::pair(b.world, b.level);
  });
  return runs;
}

RunEnd runAlone(const StoredRun& run) {
  BareRace race(storedLevel(run.world, run.level), run.world, run.level, run.inputs);
  while (race.frame()) {
  }
  return race.end();
}

// The table: `W-L FRAMES RESULT HASH` a line, `#` lines are comments.
std::map<std::string, RunEnd> readTable() {
  std::map<std::string, RunEnd> table;
  std::istringstream lines(readText(tablePath()));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    RunEnd end;
    if (!(fields >> name >> end.frames >> end.result >> end.hash)) throw std::runtime_error("bad table line: " + line);
    table[name] = end;
  }
  return table;
}

void writeTable(const std::vector<StoredRun>& runs, const std::vector<RunEnd>& ends) {
  std::ofstream out(tablePath(), std::ios::binary | std::ios::trunc);
  out << "# The end of every stored run (tests/data/runs) on a bare race world stepped by the engine\n"
         "# alone: run, frames, how it ended, FNV-1a hash of the world. Rewritten by\n"
         "# VELKOR_RECORD_STEP_HASHES=1 ctest --test-dir build/default -R StepDeterminism\n";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    out << runs[i].name << " " << ends[i].frames << " " << ends[i].result << " " << ends[i].hash << "\n";
  }
  if (!out) throw std::runtime_error("cannot write " + tablePath().string());
}

TEST(StepDeterminism, EveryStoredRunEndsInTheRecordedWorld) {
  const std::vector<StoredRun> runs = storedRuns();
  ASSERT_FALSE(runs.empty());
  std::vector<RunEnd> ends;
  for (const StoredRun& run : runs) ends.push_back(runAlone(run));

  if (const char* record = std::getenv("VELKOR_RECORD_STEP_HASHES"); record && std::string(record) == "1") {
    writeTable(runs, ends);
    std::cout << "wrote " << runs.size() << " runs to " << tablePath() << "\n";
    return;
  }

  std::map<std::string, RunEnd> table = readTable();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const auto expected = table.find(runs[i].name);
    if (expected == table.end()) {
      ADD_FAILURE() << "run " << runs[i].name << " has no hash in the table; got " << ends[i].describe();
      continue;
    }
    EXPECT_EQ(expected->second.hash, ends[i].hash)
        << "run " << runs[i].name << ": expected " << expected->second.describe() << ", got " << ends[i].describe();
    table.erase(expected);
  }
  for (const auto& [name, end] : table) ADD_FAILURE() << "the table holds " << name << ", which is not a stored run";
}

// The step keeps nothing between worlds: two races on two levels, stepped in turn frame by frame,
// each end as it ends alone.
TEST(StepDeterminism, InterleavedRacesEndAsTheyEndAlone) {
  const std::vector<StoredRun> runs = storedRuns();
  const auto pick = [&](const std::string& name) {
    const auto at = std::find_if(runs.begin(), runs.end(), [&](const StoredRun& r) { return r.name == name; });
    if (at == runs.end()) throw std::runtime_error("no stored run " + name);
    return *at;
  };
  const StoredRun first = pick("3-5");
  const StoredRun second = pick("18-2");
  BareRace a(storedLevel(first.world, first.level), first.world, first.level, first.inputs);
  BareRace b(storedLevel(second.world, second.level), second.world, second.level, second.inputs);
  for (bool more = true; more;) {
    const bool moreA = a.frame();
    const bool moreB = b.frame();
    more = moreA || moreB;
  }
  EXPECT_EQ(runAlone(first).describe(), a.end().describe());
  EXPECT_EQ(runAlone(second).describe(), b.end().describe());
}

}  // namespace
}  // namespace velkor
