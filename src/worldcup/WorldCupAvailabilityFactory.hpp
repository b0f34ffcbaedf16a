// Made at launch with the first-session flag; builds the World Tour's state machine and manager
// once network time, remote settings and A/B groups have arrived.
#pragma once

#include <memory>

#include "worldcup/WorldCupAvailabilityManager.hpp"

namespace velkor {

class WorldCupAvailabilityFactory {
 public:
  WorldCupAvailabilityFactory(bool firstSession, WorldCupEnvironment environment)
      : firstSession_(firstSession), env_(std::move(environment)) {}
  bool isFirstSession() const { return firstSession_; }
  std::unique_ptr<WorldCupAvailabilityManager> createAvailabilityManager() const {
    return std::make_unique<WorldCupAvailabilityManager>(std::make_shared<WorldCupStateMachine>(firstSession_, env_),
                                                         env_);
  }

 private:
  bool firstSession_;
  WorldCupEnvironment env_;
};

}  // namespace velkor
