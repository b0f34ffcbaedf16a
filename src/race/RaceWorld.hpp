// The physical part of the race record: the track, the bike, the bounds and finish, and the state
// and clock fields the frame step reads and writes; and the touch and tilt input it reads. The race
// flow's record extends both, so the fields keep their names wherever the race is read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "race/Moto.hpp"
#include "race/Ponto.hpp"
#include "race/Tabua.hpp"

namespace velkor {

/// Race states.
enum GameState : std::int32_t {
  kGameStateEnded = 0,
  kGameStatePlaying = 1,
  kGameStatePaused = 2,
  kGameStateReady = 3,
  kGameStateFailed = 4,
  kGameStateFinished = 5,
};

/// What a held race key asks for; a touch asks by its side of the race view instead.
enum class RacePedal : std::uint8_t { None, Throttle, Brake };

/// The one touch point (right half throttle, left half brake) and the tilt reading. The touches
/// and the keyboard both fill it: a key holds `touching` with its pedal, whatever the view's width.
struct RaceInput {
  std::array<float, 3> accel{};
  bool touching = false;
  float touchScreenX = 0;
  float touchScreenY = 0;
  RacePedal pedal = RacePedal::None;

  bool throttle(float viewWidth) const {
    return touching && (pedal == RacePedal::None ? touchScreenX > viewWidth / 2 : pedal == RacePedal::Throttle);
  }
  bool brake(float viewWidth) const {
    return touching && (pedal == RacePedal::None ? touchScreenX < viewWidth / 2 : pedal == RacePedal::Brake);
  }
};

struct RaceWorld {
  // Mode flags the step obeys: a watched multiplayer turn moves only the chassis, a watched race
  // neither crashes nor runs the engine sound.
  std::int32_t level = 0;
  std::int32_t world = 0;
  bool isMultiplayer = false;
  bool isWatching = false;

  // Clock and result.
  std::int32_t gameState = kGameStateEnded;
  float raceTime = 0;
  bool crashed = false;
  float crashSpeed = 0;
  double inicioDaExplosao = 0;
  bool wheelieWholeRace = false;
  std::int32_t frontFlips = 0;
  std::int32_t backFlips = 0;
  bool brakeUsed = false;

  // Track.
  std::array<Tabua, kMaxPlanks> tabuas{};
  std::int32_t numTabuas = 0;
  std::array<Tabua, kMaxPlanks> tabuasRender{};
  std::int32_t numTabuasRender = 0;
  std::array<float, kMaxPlanks> tabuaMinX{};
  std::array<float, kMaxPlanks> tabuaMaxX{};
  float finishX = 0;
  float finishY = 0;
  float levelMinX = 0;
  float levelMinY = 0;
  float levelMaxX = 0;
  float levelMaxY = 0;

  // Bikes.
  Moto moto{};
  std::vector<std::optional<Moto>> motosAdversarios;  // empty optional: opponent without a recorded race

  // Camera.
  float zoom = 1.8f;
  bool zoomToWholeLevel = false;
  Ponto posicaoCamera{};
  // Bounds of the race view in points, as the race view last reported them.
  float viewWidth = 568;
  float viewHeight = 320;

  // Frame step.
  std::int32_t lastSeenGameState = kGameStateEnded;
  double lastFrameTimestamp = 0;
  float groundContact = 0;
  float accumulatedRotation = 0;
  std::int32_t engineSoundState = 0;
  float engineSoundTimer1 = 0;
  float engineSoundTimer2 = 0;
};

}  // namespace velkor
