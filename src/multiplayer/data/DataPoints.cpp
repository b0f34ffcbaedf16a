/*
 * Copies a race's ghost between its recorded frames and plain three-float samples, value by value
 * and in the same order in both directions.
 */
#include "multiplayer/data/DataPoints.hpp"

#include <algorithm>

#include "progress/DadosCorrida.hpp"

namespace velkor {

DataPointsList dataPointsFromRace(const DadosCorrida& race) {
  DataPointsList points;
  const int count = race.usableFrames();
  // A negative count would turn into a huge size here, so it is reserved as 0; the loop then runs
  // no round.
  points.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const MotoFantasma& frame = race.frames()[static_cast<std::size_t>(i)];
    points.emplace_back(frame.position.x, frame.position.y, frame.angle);
  }
  return points;
}

void setFramesFromDataPoints(DadosCorrida& race, const DataPointsList& points) {
  std::vector<MotoFantasma> frames;
  frames.reserve(points.size());
  for (const DataPoints& p : points) {
    MotoFantasma frame;
    frame.position.x = p.getX();
    frame.position.y = p.getY();
    frame.angle = p.getAngular();
    frames.push_back(frame);
  }
  race.setFrames(frames.data(), static_cast<int>(frames.size()));
}

}  // namespace velkor
