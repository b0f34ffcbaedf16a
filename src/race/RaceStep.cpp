/*
 * Advances a race by one frame. `advance` turns the clock into a bounded time step, splits it into
 * short sub-steps of gravity, springs, contacts and movement, then tests for a crash and updates
 * lean, engine sound and flips once per frame. `finishFrame` follows with the events `advance`
 * returned, checks for a fall below the level and moves the camera. Contacts and crash tests take
 * their planks from two grids, which must match the world's plank list; `computeBounds` prepares
 * them together with the x extents that the crash test reads.
 */
#include "race/RaceStep.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "race/BikeContacts.hpp"
#include "race/PlankShape.hpp"
#include "race/TrackBuilders.hpp"

namespace velkor {

namespace {

constexpr float kFirstFrame = 1.0f / 60;
constexpr double kMaxFrame = 0.05;
constexpr double kMaxSubStep = 0.003;
constexpr double kContactWindow = 0.76;
constexpr double kCrashWindow = 0.38;
constexpr double kCrashDistance = 0.05;
constexpr float kThrottleSpin = -2000;
constexpr float kContactRate = 3;
constexpr float kLeanGain = 15;
constexpr float kWheelieCheckStart = 0.1f;
constexpr double kTwoPi = 2 * std::numbers::pi;

bool inside(float x, float minX, float maxX, double window) {
  return static_cast<double>(x) > minX - window && static_cast<double>(x) < maxX + window;
}

float speedOf(const BikeBody& c) { return std::sqrt(c.vx * c.vx + c.vy * c.vy); }

// True when a segment of the bike or the chassis point meets the plank.
bool hitsPlank(const Moto& m, const Tabua& t) {
  const BikeBody& c = m.chassis();
  const BikeBody& f = m.frontWheel();
  const BikeBody& r = m.rearWheel();
  if (isCross(c.x, c.y, f.x, f.y, t.x1, t.y1, t.x2, t.y2)) return true;
  if (isCross(c.x, c.y, r.x, r.y, t.x1, t.y1, t.x2, t.y2)) return true;
  // Outside the plank's box widened by the crash distance (and a margin far above rounding) the
  // chassis cannot be that close: skip the projection.
  constexpr float kBox = static_cast<float>(kCrashDistance) + 1e-3f;
  // NaN coordinates fail all four comparisons and go on to the projection.
  if (c.x < std::min(t.x1, t.x2) - kBox || c.x > std::max(t.x1, t.x2) + kBox ||
      c.y < std::min(t.y1, t.y2) - kBox || c.y > std::max(t.y1, t.y2) + kBox) {
    return false;
  }
  const Ponto p = projecaoPontoTabua(t, c.x, c.y);
  const float dx = c.x - p.x;
  const float dy = c.y - p.y;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy)) < kCrashDistance;
}

// Pulls the bike's spin about its centre towards tilt × sensitivity.
void controlLean(RaceWorld& s, const RaceInput& input, float sensitivity, float dt, bool frontOnGround) {
  // First the bike's centre of mass and its velocity, against which spin is measured.
  float mass = 0, cx = 0, cy = 0, cvx = 0, cvy = 0;
  for (const BikeBody& c : s.moto.bodies) {
    mass += c.mass;
    cx += c.mass * c.x;
    cy += c.mass * c.y;
    cvx += c.mass * c.vx;
    cvy += c.mass * c.vy;
  }
  cx /= mass;
  cy /= mass;
  cvx /= mass;
  cvy /= mass;
  float inertia = 0, angularMomentum = 0;
  for (const BikeBody& c : s.moto.bodies) {
    inertia += c.mass * ((c.x - cx) * (c.x - cx) + (c.y - cy) * (c.y - cy));
    angularMomentum += c.mass * (c.x * c.vy - c.y * c.vx);
  }
  // The sum above is taken about the world origin; subtracting the centre's own share leaves the
  // spin about the bike's centre.
  angularMomentum -= mass * (cx * cvy - cy * cvx);
  // `k` is a change in turning rate. A frame of 1/60 s closes 15/60, a quarter, of the gap between
  // the wanted and the present angular momentum.
  const float k = dt * kLeanGain * (input.accel[1] * sensitivity - angularMomentum) / inertia;
  // A negative `k` turns clockwise, which would press a front wheel on the right into the ground.
  if (k < 0 && frontOnGround) return;
  // Bodies all at one point have no inertia, and the division then gives no usable number.
  if (!std::isfinite(k)) return;
  for (BikeBody& c : s.moto.bodies) {
    // Each body gets a velocity at right angles to its offset from the centre. Weighted by mass
    // these cancel out, so the bike turns without being pushed along.
    c.vx += k * (-(c.y - cy));
    c.vy += k * (c.x - cx);
  }
}

// Steps the engine sound state: 1 goes to 3 when the rear wheel is fast or airborne, 3 to 2 after
// 0.9 s, 2 to 4 when it is slow on the ground, and 4 back to 1 after 0.95 s. Releasing the
// throttle or watching gives 0. The first timer restarts on entering 3, the second on entering 4.
std::int32_t updateEngineSound(RaceWorld& s, float dt, bool throttling, bool rearOnGround) {
  s.engineSoundTimer1 += dt;
  s.engineSoundTimer2 += dt;
  if (!throttling || s.isWatching) {
    s.engineSoundState = 0;
    return 0;
  }
  const float v = speedOf(s.moto.rearWheel());
  int& e = s.engineSoundState;
  if (e == 0) e = 1;
  if (e == 1) {
    if ((v > 4.5f || !rearOnGround) && s.engineSoundTimer1 > 0.05f) {
      e = 3;
      s.engineSoundTimer1 = 0;
    }
  } else if (e == 3) {
    if (s.engineSoundTimer1 > 0.9f) e = 2;
  } else if (e == 4) {
    if (s.engineSoundTimer2 > 0.95f) e = 1;
  }
  // Kept apart from the chain above, so a state that has just become 2 can move on to 4 in the
  // same frame.
  if (e == 2 && rearOnGround && v < 2.8f && s.engineSoundTimer2 > 0.05f) {
    e = 4;
    s.engineSoundTimer2 = 0;
  }
  return e;
}

void countFlips(RaceWorld& s) {
  const BikeBody& f = s.moto.frontWheel();
  const BikeBody& r = s.moto.rearWheel();
  const float a = static_cast<float>(std::atan2(static_cast<double>(f.y - r.y), static_cast<double>(f.x - r.x)));
  float delta = a - s.accumulatedRotation;
  // Takes the shortest turn, since the angle jumps at ±π. From 3.1 to -3.1 the raw difference is
  // -6.2; one full turn is added back, giving about 0.083.
  delta = static_cast<float>(delta - kTwoPi * std::round(delta / kTwoPi));
  s.accumulatedRotation += delta;
  if (s.accumulatedRotation > kTwoPi) {
    ++s.backFlips;
    // One turn is taken off rather than resetting to zero, so the excess counts towards the next
    // flip and the angle still agrees with the next measurement.
    s.accumulatedRotation = static_cast<float>(s.accumulatedRotation - kTwoPi);
  } else if (s.accumulatedRotation < -kTwoPi) {
    ++s.frontFlips;
    s.accumulatedRotation = static_cast<float>(s.accumulatedRotation + kTwoPi);
  }
}

}  // namespace

// A contact needs the body within the wheel radius of the plank, so the contact grid widens each
// plank's box by that radius; the crash test keeps its x window.
RaceStep::RaceStep() : contact_(0.1f, 0.1f, 0.5f), fall_(static_cast<float>(kCrashWindow), INFINITY, 1.0f) {
  // Has to be set before the first build, which is when the boxes are worked out.
  contact_.setBoxMargin(kContactBox);
}

RaceStep::~RaceStep() = default;
RaceStep::RaceStep(const RaceStep&) = default;
RaceStep::RaceStep(RaceStep&&) noexcept = default;
RaceStep& RaceStep::operator=(const RaceStep&) = default;
RaceStep& RaceStep::operator=(RaceStep&&) noexcept = default;

// The planks near the points, or every plank in list order (what the grids must answer the
// same as) when the grids are switched off.
// Inline: every sub-step asks, and the grids' remembered answer is mostly all it takes.
[[gnu::always_inline]] inline std::span<const std::int32_t> RaceStep::list(const PlankIndex& grid,
                                                                            PlankIndex::Query& query, const float* xs,
                                                                            const float* ys, int n,
                                                                            std::int32_t numTabuas) {
  // Both ways give ascending indices. The grid may return planks that are not close, so callers
  // still test each one.
  if (useGrids_) [[likely]] return grid.near(xs, ys, n, query);
  return everyPlank(numTabuas);
}

std::span<const std::int32_t> RaceStep::everyPlank(std::int32_t numTabuas) {
  // The returned view is of this shared list, so it holds until the next call refills it.
  candidates_.clear();
  for (std::int32_t i = 0; i < numTabuas; ++i) candidates_.push_back(i);
  return candidates_;
}

// Shapes are stored under the plank's own index, and `collide` reads them by it; rebuilding the
// grid without them would pair planks with old directions and normals.
void RaceStep::buildContact(const RaceWorld& s) {
  contact_.build(s.tabuas.data(), s.numTabuas);
  shapes_.resize(static_cast<std::size_t>(std::clamp(s.numTabuas, 0, kMaxPlanks)));
  for (std::size_t i = 0; i < shapes_.size(); ++i) shapes_[i] = plankShape(s.tabuas[i]);
}

// Compares every plank's end points, so it also catches an edit in the middle of the list that
// `checkPlanks` passes over. The x extents and level bounds are not refreshed here;
// `computeBounds` does that.
void RaceStep::checkEveryPlank(const RaceWorld& s) {
  if (!contact_.isCurrentExactly(s.tabuas.data(), s.numTabuas)) buildContact(s);
  if (!fall_.isCurrentExactly(s.tabuas.data(), s.numTabuas)) fall_.build(s.tabuas.data(), s.numTabuas);
}

void RaceStep::checkPlanks(const RaceWorld& s) {
  // The two grids are only ever built together, from the same planks: one answers for both.
  if (!contact_.isCurrent(s.tabuas.data(), s.numTabuas)) rebuildGrids(s);
}

void RaceStep::rebuildGrids(const RaceWorld& s) {
  buildContact(s);
  fall_.build(s.tabuas.data(), s.numTabuas);
}

// Truncating after adding one gives at least one sub-step, so `advance` never divides by zero. A
// frame of 1/60 s gives 6 sub-steps of about 2.8 ms; the longest, 0.05 s, gives 17.
int RaceStep::subStepCount(float dt) { return static_cast<int>(dt / kMaxSubStep + 1); }

void RaceStep::applySprings(RaceWorld& s, const BikeGeometry& g, float dt) {
  Moto& m = s.moto;
  interageMolaAmortecedor(m.chassis(), m.rearWheel(), g.chassisToRear, dt);
  interageMolaAmortecedor(m.chassis(), m.frontWheel(), g.chassisToFront, dt);
  interageMolaAmortecedor(m.rearWheel(), m.frontWheel(), g.rearToFront, dt);
}

// Moves bodies with the velocities this sub-step has already changed. The chassis stands still
// once the race is no longer being played, while the wheels roll on after a crash, except when
// watching in multiplayer.
void RaceStep::integrate(RaceWorld& s, float dt) {
  auto move = [dt](BikeBody& c) {
    c.x += c.vx * dt;
    c.y += c.vy * dt;
    c.angle += c.angularVelocity * dt;
  };
  if (s.gameState == kGameStatePlaying) move(s.moto.chassis());
  if (!(s.isMultiplayer && s.isWatching)) {
    move(s.moto.rearWheel());
    move(s.moto.frontWheel());
  }
}

bool RaceStep::crash(RaceWorld& s, float speed, double now) {
  // A watched race cannot fail: the state stays as it is and the caller reports no crash.
  if (s.isWatching) return false;
  if (s.gameState != kGameStateFailed) s.gameState = kGameStateFailed;
  s.crashed = true;
  s.crashSpeed = speed;
  s.inicioDaExplosao = now;
  return true;
}

void RaceStep::collide(RaceWorld& s, const BikeHandlingValues& m, float dt, bool throttle, bool braking,
                       bool* rearOnGround, bool* frontOnGround, int* landings) {
  BikeBody& rear = s.moto.rearWheel();
  BikeBody& front = s.moto.frontWheel();
  BikeBody& chassis = s.moto.chassis();
  const bool reversed = m.reversed;
  const bool allWheelDrive = m.allWheelDrive;
  const bool helmet = m.helmet;
  const BikeNumbers& bikeNumbers = m.bikeNumbers;
  // The chassis comes last so that passing a count of 2 leaves it out of the query when there is
  // no helmet.
  const float xs[3] = {rear.x, front.x, chassis.x};
  const float ys[3] = {rear.y, front.y, chassis.y};
  const std::span<const std::int32_t> planks =
      list(contact_, contactQuery_, xs, ys, helmet ? 3 : 2, s.numTabuas);
  // A contact needs the body within the wheel radius of the plank, well inside the contact window
  // of 0.76 around the plank's x extent; the grid and the contact's own box test stand in for it.
  // Without the grids every plank is examined behind that window, as written.
  const bool window = !useGrids_;
  auto near = [&](const BikeBody& c, std::size_t k) {
    if (window) return inside(c.x, s.tabuaMinX[k], s.tabuaMaxX[k], kContactWindow) && !farFromPlank(s.tabuas[k], c);
    return !contact_.box(static_cast<std::int32_t>(k)).outside(c.x, c.y);
  };
  const float contact = s.groundContact;
  for (const std::int32_t i : planks) {
    const auto k = static_cast<std::size_t>(i);
    const Tabua& t = s.tabuas[k];
    const PlankShape& shape = shapes_[k];
    // On a reversed bike the brake input is passed as reverse drive instead of as a brake.
    if (near(rear, k) && wheelPlankContact(t, shape, rear, dt, throttle, braking && !reversed, braking && reversed,
                                           bikeNumbers, contact, landings)) {
      *rearOnGround = true;
    }
    // Read after the rear wheel's test on this plank: the front wheel drives only while the rear
    // has touched nothing so far in this sub-step, which makes the plank order matter.
    const bool rearFree = !*rearOnGround;
    if (near(front, k) &&
        wheelPlankContact(t, shape, front, dt, throttle && allWheelDrive && rearFree, braking && !reversed,
                          braking && reversed && allWheelDrive && rearFree, bikeNumbers, contact, landings)) {
      *frontOnGround = true;
    }
    if (helmet && near(chassis, k)) {
      // The helmet's contact acts on the chassis as a braked body. Its result is dropped, so it
      // does not count as a wheel on the ground.
      wheelPlankContact(t, shape, chassis, dt, false, true, false, bikeNumbers, contact, landings);
    }
  }
}

void RaceStep::testCrash(RaceWorld& s, const BikeHandlingValues& bike, double now, RaceEvents& events) {
  const float x = s.moto.chassis().x;
  // This grid has one row, so y is not passed.
  for (const std::int32_t i : list(fall_, fallQuery_, &x, nullptr, 1, s.numTabuas)) {
    // A crash sets the failed state, so the loop ends here on the next plank and reports a single
    // crash.
    if (s.gameState != kGameStatePlaying) return;
    // Grid cells reach further than the crash window, so the exact window is applied here.
    if (!inside(x, s.tabuaMinX[static_cast<std::size_t>(i)], s.tabuaMaxX[static_cast<std::size_t>(i)], kCrashWindow)) {
      continue;
    }
    if (hitsPlank(s.moto, s.tabuas[static_cast<std::size_t>(i)]) && !bike.crashProof) {
      const float v = speedOf(s.moto.chassis());
      if (crash(s, v, now)) {
        events.crashed = true;
        events.crashSpeed = v;
      }
    }
  }
}

RaceEvents RaceStep::advance(RaceWorld& s, const RaceInput& input, const BikeHandlingValues& bike, double now) {
  RaceEvents ev;
  float dt = kFirstFrame;
  // A zero timestamp means there was no earlier frame. A clock that ran backwards also gets 1/60
  // s, and a gap above 0.05 s is cut to that, so the race slows down rather than jumping ahead.
  if (s.lastFrameTimestamp != 0) {
    const double measured = now - s.lastFrameTimestamp;
    if (measured > kMaxFrame) {
      dt = static_cast<float>(kMaxFrame);
    } else if (measured < 0) {
      dt = kFirstFrame;
    } else {
      dt = static_cast<float>(measured);
    }
  }
  // Stored even while the race is waiting, so that time is not charged to the first frame played.
  s.lastFrameTimestamp = now;
  ev.dt = dt;
  // Returns before `raceClockRan` is set; `finishFrame` then skips the fall test.
  if (s.gameState != kGameStatePlaying && s.gameState != kGameStateFailed) return ev;

  if (s.gameState == kGameStatePlaying) s.raceTime += dt;
  ev.raceClockRan = true;

  const int n = subStepCount(dt);
  const float h = dt / static_cast<float>(n);
  // Taken once for the whole frame; the crash test below may change the state, so later steps read
  // it afresh.
  const bool playing = s.gameState == kGameStatePlaying;
  const bool throttling = input.throttle(s.viewWidth) && playing;
  const bool braking = input.brake(s.viewWidth) && playing;
  if (throttling) {
    s.moto.rearWheel().angularVelocity = kThrottleSpin;
    if (bike.allWheelDrive) s.moto.frontWheel().angularVelocity = kThrottleSpin;
  }
  // Comes after the throttle, so with both held the wheels start the frame with no spin.
  if (braking) {
    s.moto.rearWheel().angularVelocity = 0;
    s.moto.frontWheel().angularVelocity = 0;
    s.brakeUsed = true;
  }

  // Must come before the sub-steps, which index the grid's boxes and the shapes by plank number.
  checkPlanks(s);
  bool rearOnGround = false;
  bool frontOnGround = false;
  for (int i = 0; i < n; ++i) {
    const float g = bike.bikeNumbers.gravity;
    for (BikeBody& c : s.moto.bodies) c.vy += h * g;
    if (s.gameState == kGameStatePlaying) applySprings(s, bike.geometry, h);
    // Cleared every sub-step, so after the loop the flags describe the last one.
    rearOnGround = false;
    frontOnGround = false;
    collide(s, bike, h, throttling, braking, &rearOnGround, &frontOnGround, &ev.landings);
    // The first tenth of a second is forgiven, because the bike starts with both wheels down.
    // After that, one touch in any sub-step ends it.
    if (frontOnGround && s.raceTime > kWheelieCheckStart) s.wheelieWholeRace = false;
    integrate(s, h);
  }

  // Once per frame, on the final positions.
  if (s.gameState == kGameStatePlaying) testCrash(s, bike, now, ev);
  const float touching = (frontOnGround || rearOnGround) ? 1.0f : 0.0f;
  // Eases towards 1 on the ground and 0 in the air, by 5% of the gap in a frame of 1/60 s. The
  // contacts of the next frame use the result.
  s.groundContact += dt * (touching - s.groundContact) * kContactRate;
  if (s.gameState == kGameStatePlaying) controlLean(s, input, bike.leanSensitivity, dt, frontOnGround);
  ev.engineSoundState = updateEngineSound(s, dt, throttling, rearOnGround);
  ev.engineSoundUpdated = true;
  countFlips(s);

  const BikeBody& chassis = s.moto.chassis();
  // Reports the finish without changing the state, which is left to the caller.
  ev.finished = chassis.x > s.finishX && chassis.y > s.finishY && s.gameState != kGameStateFinished;
  return ev;
}

void RaceStep::finishFrame(RaceWorld& s, const BikeHandlingValues& bike, const CameraDevice& device,
                           RaceEvents& ev) {
  if (ev.raceClockRan) {
    // A crash-proof bike may sink a further chassis-to-rear length, about 0.377 on the normal
    // bike, before it counts as fallen.
    const float margin = bike.crashProof ? bike.geometry.chassisToRear : 0.0f;
    if (s.moto.chassis().y < s.levelMinY - margin) {
      if (s.gameState != kGameStateFailed) s.gameState = kGameStateFailed;
      s.crashed = true;
      ev.fellOut = true;
    }
  }
  // Runs in every state, after the fall test, so the camera sees this frame's final state.
  updateCamera(s, ev.dt, device);
}

void RaceStep::computeBounds(RaceWorld& s) {
  // Inverted start values that any ordinary plank replaces; with no planks they remain, minimum
  // above maximum.
  s.levelMinX = s.levelMinY = 1e10f;
  s.levelMaxX = s.levelMaxY = -1e10f;
  const int n = std::clamp(s.numTabuas, 0, kMaxPlanks);
  for (int i = 0; i < n; ++i) {
    const Tabua& t = s.tabuas[static_cast<std::size_t>(i)];
    s.tabuaMinX[static_cast<std::size_t>(i)] = std::min(t.x1, t.x2);
    s.tabuaMaxX[static_cast<std::size_t>(i)] = std::max(t.x1, t.x2);
    s.levelMinX = std::min({s.levelMinX, t.x1, t.x2});
    s.levelMaxX = std::max({s.levelMaxX, t.x1, t.x2});
    s.levelMinY = std::min({s.levelMinY, t.y1, t.y2});
    s.levelMaxY = std::max({s.levelMaxY, t.y1, t.y2});
  }
  // Unconditional, unlike `checkPlanks`, so a new level whose count and end records match the old
  // one still gets its own grids.
  rebuildGrids(s);
}

}  // namespace velkor
