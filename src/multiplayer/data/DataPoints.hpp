// One ghost sample of a multiplayer race: the bike's x and y and the recorded frame's third value
// (the bike's angle, kept under the name `angularVelocity`), each a 32-bit float.
#pragma once

#include <vector>

namespace velkor {

class DadosCorrida;

class DataPoints {
 public:
  DataPoints() = default;
  DataPoints(float bikeX, float bikeY, float angularVelocity) : x_(bikeX), y_(bikeY), angular_(angularVelocity) {}

  float getX() const { return x_; }
  float getY() const { return y_; }
  float getAngular() const { return angular_; }

  bool operator==(const DataPoints&) const = default;

 private:
  float x_ = 0;
  float y_ = 0;
  float angular_ = 0;
};

using DataPointsList = std::vector<DataPoints>;

/// One sample per usable frame of a recorded race, in frame order.
DataPointsList dataPointsFromRace(const DadosCorrida& race);
/// Makes the samples the race's frames (at most the 1200 a race holds).
void setFramesFromDataPoints(DadosCorrida& race, const DataPointsList& points);

}  // namespace velkor
