/*
 * Looks for input that finishes a level by a beam search over the real race simulation, and
 * replays scripts to measure them. Time is cut into segments of equal length; in each, the kept
 * states are restored in turn into one shared session, the actions of the table are tried from
 * them, and the survivors are scored, sorted and thinned into the next beam. Because the session
 * is shared, a state must be restored before stepping and captured before the look ahead. A run
 * that finishes is written out as input text and counts only if a fresh race finishes on it too.
 */
#include "BeamSearch.hpp"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "platform/foundation/Clock.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/levels/StarTimes.hpp"

namespace velkor::levelcheck {

namespace {

// The search sets the clock to this plus frame times dt, so the time depends on the frame number
// alone and going back to another candidate also takes the clock back. With a dt of 0.5, frame 4
// is at 1000002.
constexpr double kClockStart = 1000000.0;
constexpr int kThrottleX = 500;
constexpr int kBrakeX = 50;
constexpr int kTouchY = 100;

// What a frame step reads and writes of the race state; the planks never change during a race.
struct Dynamics {
  std::int32_t gameState;
  float raceTime;
  bool crashed;
  float crashSpeed;
  double inicioDaExplosao;
  bool wheelieWholeRace;
  std::int32_t frontFlips, backFlips;
  bool brakeUsed;
  Moto moto;
  std::array<float, 3> accel;
  bool touching;
  float touchScreenX, touchScreenY;
  float zoom;
  bool zoomToWholeLevel;
  Ponto posicaoCamera;
  std::int32_t lastSeenGameState;
  double lastFrameTimestamp;
  float groundContact, accumulatedRotation;
  std::int32_t engineSoundState;
  float engineSoundTimer1, engineSoundTimer2;

  // The values are matched to the fields by position, so this list must keep the order of the
  // declarations. A new field has to be added here and in into, or it would leak from one
  // candidate into the next.
  static Dynamics of(const RaceState& s) {
    return {s.gameState,  s.raceTime,         s.crashed,           s.crashSpeed,   s.inicioDaExplosao,
            s.wheelieWholeRace, s.frontFlips, s.backFlips,         s.brakeUsed,    s.moto,
            s.accel,      s.touching,         s.touchScreenX,      s.touchScreenY, s.zoom,
            s.zoomToWholeLevel, s.posicaoCamera, s.lastSeenGameState, s.lastFrameTimestamp, s.groundContact,
            s.accumulatedRotation, s.engineSoundState, s.engineSoundTimer1, s.engineSoundTimer2};
  }
  void into(RaceState& s) const {
    s.gameState = gameState;
    s.raceTime = raceTime;
    s.crashed = crashed;
    s.crashSpeed = crashSpeed;
    s.inicioDaExplosao = inicioDaExplosao;
    s.wheelieWholeRace = wheelieWholeRace;
    s.frontFlips = frontFlips;
    s.backFlips = backFlips;
    s.brakeUsed = brakeUsed;
    s.moto = moto;
    s.accel = accel;
    s.touching = touching;
    s.touchScreenX = touchScreenX;
    s.touchScreenY = touchScreenY;
    s.zoom = zoom;
    s.zoomToWholeLevel = zoomToWholeLevel;
    s.posicaoCamera = posicaoCamera;
    s.lastSeenGameState = lastSeenGameState;
    s.lastFrameTimestamp = lastFrameTimestamp;
    s.groundContact = groundContact;
    s.accumulatedRotation = accumulatedRotation;
    s.engineSoundState = engineSoundState;
    s.engineSoundTimer1 = engineSoundTimer1;
    s.engineSoundTimer2 = engineSoundTimer2;
  }
};

enum class Pedal { Throttle, Brake, Coast };

struct Action {
  Pedal pedal;
  float tilt;
};

// Throttle gets five tilts, coasting and braking three each, which makes 11 actions; with
// keyboardLean throttle also uses the short list and there are 9.
const float kTilts[] = {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f};
const float kCoastTilts[] = {-0.5f, 0.0f, 0.5f};

// Progress along the track: the arc length of the point of the plank chain nearest the chassis,
// looked for near the candidate's last plank so that loops and overhangs are followed in order.
class Progress {
 public:
  // start_[i] is the track length before plank i, with the total in one extra entry: planks of
  // length 3 and 4 give 0, 3, 7. The planks are held by reference, so the level must outlive this
  // object.
  Progress(const std::vector<Tabua>& planks, bool towardsFinish, Ponto finish)
      : planks_(planks), towardsFinish_(towardsFinish), finish_(finish) {
    start_.resize(planks.size() + 1, 0);
    for (std::size_t i = 0; i < planks.size(); ++i) {
      const Tabua& t = planks[i];
      start_[i + 1] = start_[i] + std::hypot(t.x2 - t.x1, t.y2 - t.y1);
    }
  }
  double total() const { return start_.back(); }

  // Searches only from 20 planks behind the hint to 59 ahead, so a nearby part of the track much
  // further along cannot capture the bike. With a hint of 30 on a long track, planks 10 to 89 are
  // tried. The hint is then moved to the nearest plank, ready for the next call; on a tie the
  // earlier plank wins.
  double along(float x, float y, int* hint) const {
    // Here progress is the total length less the straight distance to the finish, so 30 units away
    // on a track of 100 gives 70. It can go below zero, and the hint stays as it was.
    if (towardsFinish_) return total() - std::hypot(x - finish_.x, y - finish_.y);
    const int n = static_cast<int>(planks_.size());
    const int from = std::max(0, *hint - 20);
    const int to = std::min(n, *hint + 60);
    double best = std::numeric_limits<double>::max();
    double where = start_[static_cast<std::size_t>(*hint)];
    int bestIndex = *hint;
    for (int i = from; i < to; ++i) {
      const Tabua& t = planks_[static_cast<std::size_t>(i)];
      const double dx = t.x2 - t.x1, dy = t.y2 - t.y1;
      const double len2 = dx * dx + dy * dy;
      // A plank of zero length is treated as its first point, which avoids dividing by zero. The
      // clamp below makes a bike beyond either end count as at that end.
      double u = len2 > 0 ? ((x - t.x1) * dx + (y - t.y1) * dy) / len2 : 0;
      u = std::clamp(u, 0.0, 1.0);
      const double px = t.x1 + u * dx - x, py = t.y1 + u * dy - y;
      const double d = px * px + py * py;
      if (d < best) {
        best = d;
        bestIndex = i;
        where = start_[static_cast<std::size_t>(i)] + u * std::sqrt(len2);
      }
    }
    *hint = bestIndex;
    return where;
  }

 private:
  const std::vector<Tabua>& planks_;
  bool towardsFinish_;
  Ponto finish_;
  std::vector<double> start_;
};

// Height and speed of the chassis, for tracks where a run has to gather speed before it can go on.
double energyOf(const Moto& m) {
  const BikeBody& c = m.chassis();
  // Speed is turned into an equivalent height: at speed 10 the second term is 100 / 20, or 5
  // units.
  return c.y + (c.vx * c.vx + c.vy * c.vy) / 20.0;
}

// A surviving state with what is needed to go on from it and to write its input down. The table
// has at most 11 actions, so an index fits in a byte.
struct Candidate {
  Dynamics state;
  int hint = 0;
  double progress = 0;
  double score = 0;
  std::vector<std::uint8_t> actions;  // one per segment, index into the action table
};

// Sends only what differs from the previous segment; an unchanged pedal stays held without a new
// touch. inputText must write the same events in the same order, or the replay would not follow
// the run that was searched.
void applyAction(RaceSession& session, const Action& a, const Action* previous, bool first) {
  if (first || !previous || previous->pedal != a.pedal) {
    if (a.pedal == Pedal::Throttle) session.touchesBeganAt(kThrottleX, kTouchY);
    if (a.pedal == Pedal::Brake) session.touchesBeganAt(kBrakeX, kTouchY);
    if (a.pedal == Pedal::Coast) {
      // A run that begins by coasting has no touch to end yet, so it makes one and lets go at
      // once.
      if (first) session.touchesBeganAt(kThrottleX, kTouchY);
      session.touchesEnded();
    }
  }
  if (first || !previous || previous->tilt != a.tilt) {
    const float reading[3] = {0, a.tilt, 0};
    session.setAccel(reading);
  }
}

// Writes the actions as script lines, one only where the pedal or tilt changes. With segments of
// 10 frames, throttle, throttle, coast, all at tilt 0, gives "0 touch 500 100", "0 tilt 0" and "20
// end".
std::string inputText(const std::vector<Action>& table, const std::vector<std::uint8_t>& actions, int segment) {
  std::ostringstream out;
  const Action* previous = nullptr;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action& a = table[actions[i]];
    const long long frame = static_cast<long long>(i) * segment;
    const bool first = i == 0;
    if (first || previous->pedal != a.pedal) {
      if (a.pedal == Pedal::Throttle) out << frame << " touch " << kThrottleX << " " << kTouchY << "\n";
      if (a.pedal == Pedal::Brake) out << frame << " touch " << kBrakeX << " " << kTouchY << "\n";
      if (a.pedal == Pedal::Coast) {
        if (first) out << frame << " touch " << kThrottleX << " " << kTouchY << "\n";
        out << frame << " end\n";
      }
    }
    if (first || previous->tilt != a.tilt) out << frame << " tilt " << a.tilt << "\n";
    previous = &a;
  }
  return out.str();
}

}  // namespace

Found searchRun(const RaceLevel& level, int world, int levelNumber, const SearchOptions& options) {
  std::vector<Action> table;
  if (options.keyboardLean) {
    for (float t : kCoastTilts) table.push_back({Pedal::Throttle, t});
  } else {
    for (float t : kTilts) table.push_back({Pedal::Throttle, t});
  }
  for (Pedal p : {Pedal::Coast, Pedal::Brake}) {
    for (float t : kCoastTilts) table.push_back({p, t});
  }
  HeadlessRace race;
  race.startRace(level, world, levelNumber, 0, 568, 320);
  platform::ManualClock& clock = race.clock();
  RaceState& s = race.race();
  RaceSession& session = race.session();
  const Progress progress(level.tabuas, options.towardsFinish, level.finishPoint);

  // How promising a state is: how far holding the throttle without leaning gets from it in a
  // short look ahead, far behind every survivor when that ends in a crash.
  auto rollout = [&](std::int64_t from, double reached, int hint) {
    const float reading[3] = {0, 0, 0};
    session.setAccel(reading);
    session.touchesBeganAt(kThrottleX, kTouchY);
    for (int k = 0; k < options.lookAhead; ++k) {
      clock.setNow(kClockStart + static_cast<double>(from + k) * options.dt);
      session.step(options.dt);
      if (s.gameState == kGameStateFinished) return progress.total() + 1000.0 - k;
      if (s.gameState != kGameStatePlaying) return reached - 1000.0 + k * 0.01;
    }
    return progress.along(s.moto.chassis().x, s.moto.chassis().y, &hint);
  };

  std::vector<Candidate> beam(1);
  beam[0].state = Dynamics::of(s);
  Found found;
  // A limit of 10 seconds at a dt of 0.5 allows 20 frames, and two more are added.
  const std::int64_t maxFrames = static_cast<std::int64_t>(options.timeLimit / options.dt) + 2;
  std::int64_t frame = 0;
  for (; frame < maxFrames && !beam.empty(); frame += options.segmentFrames) {
    std::vector<Candidate> next;
    const bool first = frame == 0;
    for (const Candidate& c : beam) {
      const Action* previous = c.actions.empty() ? nullptr : &table[c.actions.back()];
      for (std::size_t ai = 0; ai < table.size(); ++ai) {
        // The first segment has only throttle and coast, and both open with a touch at the
        // throttle position.
        if (first && table[ai].pedal == Pedal::Brake) continue;
        // The previous action and its look ahead have moved the session on, so the parent state is
        // put back for each action.
        c.state.into(s);
        int hint = c.hint;
        bool alive = true;
        bool finished = false;
        for (int k = 0; k < options.segmentFrames; ++k) {
          const std::int64_t f = frame + k;
          clock.setNow(kClockStart + static_cast<double>(f) * options.dt);
          // Input goes in once per segment, after the clock is set and before the step, so it
          // takes effect in the segment's first frame.
          if (k == 0) applyAction(session, table[ai], previous, first);
          session.step(options.dt);
          if (s.gameState == kGameStateFinished) {
            finished = true;
            break;
          }
          if (s.gameState != kGameStatePlaying) {
            alive = false;
            break;
          }
        }
        // Any end other than a finish drops the candidate here.
        if (!alive) continue;
        Candidate n;
        n.actions = c.actions;
        n.actions.push_back(static_cast<std::uint8_t>(ai));
        if (finished) {
          const std::string text = inputText(table, n.actions, options.segmentFrames);
          // The replay starts a new race and reads the text back, so a result does not depend on
          // restored states. Of the runs that finish in the same segment the fastest replay is
          // kept; one whose replay does not finish is dropped and the search goes on.
          const Replay r = replayInput(level, world, levelNumber, text, maxFrames, options.dt);
          if (r.result == HeadlessRace::FrameOutcome::Finished && (!found.finished || r.raceTime < found.raceTime)) {
            found = {true, r.frames, r.raceTime, text};
          }
          continue;
        }
        // Must be captured before the rollout below, which drives the same session further and
        // would otherwise leave its own end state here.
        n.state = Dynamics::of(s);
        n.progress = progress.along(s.moto.chassis().x, s.moto.chassis().y, &hint);
        n.hint = hint;
        n.score = rollout(frame + options.segmentFrames, n.progress, hint) + options.energyWeight * energyOf(n.state.moto);
        next.push_back(std::move(n));
      }
    }
    // Ends after the whole segment has been tried, so all its finishers have been compared, but
    // runs that would finish in a later segment are not looked at.
    if (found.finished) break;
    // Furthest first; near-identical states are kept once so the beam stays varied.
    std::sort(next.begin(), next.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    std::vector<Candidate> kept;
    std::unordered_set<long long> seen;
    for (Candidate& c : next) {
      const BikeBody& ch = c.state.moto.chassis();
      const BikeBody& rw = c.state.moto.bodies[Moto::kRearWheel];
      // Builds a key from position in steps of 1/40, bike angle in steps of 1/8 radian and
      // velocity in steps of 1/4. An x of 2.00 and one of 2.01 both round to 80, so states that
      // close count as the same.
      const long long key = (static_cast<long long>(std::lround(ch.x * 40)) * 1000003LL +
                             std::lround(ch.y * 40)) * 1000003LL +
                            std::lround(std::atan2(ch.y - rw.y, ch.x - rw.x) * 8) * 7919 +
                            std::lround(ch.vx * 4) * 31 + std::lround(ch.vy * 4);
      // The list is sorted by score, so the first state with a given key is the best of its kind
      // and later ones are skipped.
      if (!seen.insert(key).second) continue;
      kept.push_back(std::move(c));
      if (static_cast<int>(kept.size()) >= options.beam) break;
    }
    beam = std::move(kept);
    if (options.verbose && !beam.empty()) {
      std::fprintf(stderr, "frame %lld beam %zu best %.2f (score %.2f) of %.2f at (%.2f, %.2f)\n", static_cast<long long>(frame),
                   beam.size(), beam.front().progress, beam.front().score, progress.total(), beam.front().state.moto.chassis().x,
                   beam.front().state.moto.chassis().y);
    }
  }
  return found;
}

Replay replayInput(const RaceLevel& level, int world, int levelNumber, const std::string& input,
                   std::int64_t maxFrames, double dt) {
  std::vector<ScriptedInput> entries;
  std::string error;
  // Text that does not parse is an exception here, not a replay result.
  if (!readInputScript(input, &entries, &error)) throw std::invalid_argument(error);
  return replayInputs(level, world, levelNumber, entries, maxFrames, dt);
}

// Plays the entries in a race of its own, so nothing carries over from a search or an earlier
// replay. It stops at the first frame that is no longer running, or at maxFrames with the result
// still Running.
Replay replayInputs(const RaceLevel& level, int world, int levelNumber, const std::vector<ScriptedInput>& entries,
                    std::int64_t maxFrames, double dt) {
  Replay r;
  HeadlessRace race;
  race.startRace(level, world, levelNumber, 0, 568, 320);
  for (std::int64_t f = 0; f < maxFrames; ++f) {
    r.result = race.runFrame(f, dt, entries);
    // A count, not an index: a race that ends on frame 99 reports 100.
    r.frames = f + 1;
    if (r.result != HeadlessRace::FrameOutcome::Running) break;
  }
  const RaceState& s = race.race();
  r.raceTime = s.raceTime;
  // The race time is reported for any outcome, but stars are worked out only for a finished race.
  if (r.result == HeadlessRace::FrameOutcome::Finished) {
    r.stars = estrelasGanhas(s.raceTime, s.starTime1, s.starTime2, s.starTime3);
  }
  return r;
}

}  // namespace velkor::levelcheck
