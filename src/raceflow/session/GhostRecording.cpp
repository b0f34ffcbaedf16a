/*
 * Records the player's race as a row of bike poses, ten to a second, and plays such rows back on a
 * ghost bike. Recording writes into the race's current DadosCorrida, while playback reads a
 * finished one and blends two neighbouring poses. Once the recorded time is over, playback turns
 * to a stored end pose.
 */
#include "raceflow/session/GhostRecording.hpp"

#include <algorithm>
#include <cmath>

namespace velkor {

void setCorridaMinhaAtual(RaceState& race, std::shared_ptr<DadosCorrida> recording) {
  race.corridaMinhaAtual = std::move(recording);
  race.lastRecordedFrame = -1;
}

void recordCurrentRace(RaceState& race, int frame) {
  // Slots up to 1198 are written, so a full race of 1200 frames never writes past its storage.
  if (frame > kMaxGhostFrames - 3 || frame < 0 || !race.corridaMinhaAtual) return;
  auto& frames = race.corridaMinhaAtual->frames();
  if (static_cast<int>(frames.size()) < frame + 2) return;
  const MotoFantasma now = motoFantasmaFromMoto(race.moto);
  // The pose also goes into the next slot, so the newest frame always has a neighbour to blend
  // with. Repeated calls for one frame refresh only that next slot, and the frame itself keeps its
  // first pose.
  if (frame != race.lastRecordedFrame) frames[frame] = now;
  frames[frame + 1] = now;
  race.lastRecordedFrame = frame;
}

bool placeBikeOnRecordedRace(Moto& moto, const DadosCorrida& ghost, float t, bool longBike) {
  const int count = ghost.usableFrames();
  if (count < 2) return false;
  const auto& frames = ghost.frames();
  const double tenths = double(t) * 10;
  const int i = tenths > 0 ? static_cast<int>(std::trunc(tenths)) : 0;
  const int j = std::max(i, 1);
  // The fraction is the way from one tenth to the next: t = 2.34 gives 23.4, so frames 23 and 24
  // are blended at 0.4.
  const float f = static_cast<float>(tenths - i);
  const int lastTenth = static_cast<int>(std::trunc(std::fabs(double(ghost.tempo())) * 10));
  // The last frame of the race, or of what was stored when the file holds fewer.
  const int last = std::min(lastTenth + 1, count - 1);
  if (j >= lastTenth || j + 1 > last) {
    const MotoFantasma& end = frames[last];
    moto = motoFromMotoFantasma(longBike, end.position.x, end.position.y, end.angle);
    return true;
  }
  atualizaMotoFromMotoFantasmas(&moto, longBike, frames[j], frames[j + 1], f);
  return true;
}

bool updateMyGhostBike(RaceState& race, int frame, float fraction) {
  const float best = race.bestTime;
  if (!race.isMultiplayer && !(best > 0.1f && race.showMyGhost)) return false;
  if (!race.corridaMinhaBest) return false;
  const DadosCorrida& ghost = *race.corridaMinhaBest;
  const int count = ghost.usableFrames();
  // A best time of 12.34 gives n = 124, the first slot after the last full tenth; from there on
  // the ghost rests on that pose if it was recorded.
  const int n = static_cast<int>(std::trunc(std::fabs(double(best)) * 10)) + 1;
  const bool longBike = isLongBikeType(race.myGhostBikeType, race.bikeInfoFactory.get());
  const int i = std::max(frame, 0);
  if (i + 1 < count && i + 1 < n) {
    atualizaMotoFromMotoFantasmas(&race.myGhostMoto, longBike, ghost.frames()[i],
                                  ghost.frames()[i + 1], fraction);
  } else if (n < count) {
    const MotoFantasma& end = ghost.frames()[n];
    race.myGhostMoto = motoFromMotoFantasma(longBike, end.position.x, end.position.y, end.angle);
  }
  return true;
}

}  // namespace velkor
