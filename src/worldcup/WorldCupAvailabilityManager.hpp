// Whether the World Cup event is available now. The event's state machine (time left, the
// multiplayer and machine conditions, the states' own availability) is not built yet: until it
// is, a manager answers what it was told, and none is made before the start barrier completes.
#pragma once

namespace velkor {

class WorldCupAvailabilityManager {
 public:
  virtual ~WorldCupAvailabilityManager() = default;
  virtual bool isAvailable() const { return available_; }
  void setAvailable(bool available) { available_ = available; }

 private:
  bool available_ = false;
};

}  // namespace velkor
