// What a tournament race mediator answers the race. So far whether the race is a practice run, and the
// end of the race with the player's best attempt.
#pragma once

#include <memory>

namespace velkor {

class DadosCorrida;

class RaceProtocol {
 public:
  virtual ~RaceProtocol() = default;
  virtual bool isPracticeMode() const { return false; }
  /// The tournament race ended: the best attempt's recording and its signed time.
  virtual void raceFinishedWithTime(std::shared_ptr<DadosCorrida> race, float time) {}
};

}  // namespace velkor
