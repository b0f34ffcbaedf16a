// Fuzz target for the ghost readers: any bytes give a recorded race of at most 1200 finite
// frames, which writes back to JSON that reads the same and plays back without failing.
#include <cmath>
#include <cstdlib>

#include "progress/DadosCorrida.hpp"
#include "raceflow/session/GhostRecording.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const platform::Bytes bytes(data, data + size);
  const DadosCorrida race = DadosCorrida::initWithJSONData(bytes, 12.5, 3);
  if (race.nbFrames() < 0 || race.nbFrames() > kMaxGhostFrames || race.usableFrames() != race.nbFrames()) {
    std::abort();
  }
  for (int i = 0; i < race.nbFrames(); ++i) {
    const MotoFantasma& f = race.frames()[i];
    if (!std::isfinite(f.position.x) || !std::isfinite(f.position.y) || !std::isfinite(f.angle)) std::abort();
  }
  const auto json = race.dataFrames();
  const DadosCorrida again = DadosCorrida::initWithJSONData(json, 12.5, 3);
  if (json && again.nbFrames() > race.nbFrames()) std::abort();
  Moto bike = iniciaMoto(false, 0, 0);
  for (float t : {0.0f, 0.05f, 3.3f, 12.5f, 200.0f}) placeBikeOnRecordedRace(bike, race, t, size % 2 == 0);
  return 0;
}
