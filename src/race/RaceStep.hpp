// The frame step of the race engine: sub-steps of gravity, springs, contacts and integration, then
// once per frame the crash test, lean control, engine sound state, flip count and the finish test;
// after the caller has answered the finish, the fall-out test and the camera. The step reads a
// world, the input and the bike's handling, and answers what happened as events; it plays no sound
// and shows nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "race/BikeHandlingValues.hpp"
#include "race/RaceWorld.hpp"
#include "race/PlankIndex.hpp"

namespace velkor {

/// What one frame of the step did that the rest of the game answers.
struct RaceEvents {
  /// The frame time the step used (the wall time since the previous frame, bounded).
  float dt = 0;
  /// The race clock ran (playing or failed): the race's timed views follow it.
  bool raceClockRan = false;
  /// Hard wheel landings (the landing sound), in the order they happened.
  int landings = 0;
  /// The rider hit the track this frame; the race failed and the explosion started.
  bool crashed = false;
  float crashSpeed = 0;
  /// The engine sound's new state, when the step set one this frame.
  bool engineSoundUpdated = false;
  std::int32_t engineSoundState = 0;
  /// The chassis crossed the finish beyond its line this frame.
  bool finished = false;
  /// After `finishFrame`: the bike fell below the level.
  bool fellOut = false;
};

/// Device traits the camera obeys.
struct CameraDevice {
  bool tablet = false;
  bool fourInchDisplay = false;
};

struct PlankShape;

class RaceStep {
 public:
  RaceStep();
  // Out of line: the per-plank values the step keeps are its own business.
  ~RaceStep();
  RaceStep(const RaceStep&);
  RaceStep(RaceStep&&) noexcept;
  RaceStep& operator=(const RaceStep&);
  RaceStep& operator=(RaceStep&&) noexcept;

  /// The frame up to and including the finish test, at wall time `now`.
  RaceEvents advance(RaceWorld& w, const RaceInput& input, const BikeHandlingValues& bike, double now);
  /// The rest of the frame: the fall-out test and the camera.
  void finishFrame(RaceWorld& w, const BikeHandlingValues& bike, const CameraDevice& device, RaceEvents& events);

  /// A change of race state is when a level may have been replaced: every plank is compared then.
  void checkEveryPlank(const RaceWorld& w);
  /// Otherwise the plank count and end records tell a replaced level.
  void checkPlanks(const RaceWorld& w);
  /// Rebuilds the plank grids now.
  void rebuildGrids(const RaceWorld& w);
  void setUseGrids(bool use) { useGrids_ = use; }

  /// The pieces of a sub-step, for callers that step by hand.
  void applySprings(RaceWorld& w, const BikeGeometry& g, float dt);
  void collide(RaceWorld& w, const BikeHandlingValues& bike, float dt, bool throttle, bool braking, bool* rearOnGround,
               bool* frontOnGround, int* landings);
  static void integrate(RaceWorld& w, float dt);
  /// The rider hit the track: the race fails and the explosion starts (not while watching).
  static bool crash(RaceWorld& w, float speed, double now);

  /// Equal sub-steps of at most 0.003 s for a frame time dt.
  static int subStepCount(float dt);
  /// Per-plank x extents and the level's bounds; also rebuilds the grids.
  void computeBounds(RaceWorld& w);

 private:
  std::span<const std::int32_t> list(const PlankIndex& grid, PlankIndex::Query& query, const float* xs,
                                     const float* ys, int n, std::int32_t numTabuas);
  std::span<const std::int32_t> everyPlank(std::int32_t numTabuas);
  void testCrash(RaceWorld& w, const BikeHandlingValues& bike, double now, RaceEvents& events);
  void buildContact(const RaceWorld& w);

  PlankIndex contact_;
  std::vector<PlankShape> shapes_;  // of the planks contact_ was built from
  PlankIndex fall_;
  std::vector<std::int32_t> candidates_;
  PlankIndex::Query contactQuery_, fallQuery_;
  bool useGrids_ = true;
};

/// Eases the camera and zoom towards the bike (or the whole level) by the frame time dt.
void updateCamera(RaceWorld& w, float dt, const CameraDevice& device);
/// The name the race flow still calls.

}  // namespace velkor
