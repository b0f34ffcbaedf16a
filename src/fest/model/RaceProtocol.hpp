// What a tournament race mediator answers the race. So far whether the race is a practice run.
#pragma once

namespace velkor {

class RaceProtocol {
 public:
  virtual ~RaceProtocol() = default;
  virtual bool isPracticeMode() const { return false; }
};

}  // namespace velkor
