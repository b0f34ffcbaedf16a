// Told of every change of the player's rubies, and once when a player is set.
#pragma once

#include <cstdint>

namespace velkor {

class GemObserverProtocol {
 public:
  virtual ~GemObserverProtocol() = default;
  virtual void gemCountChanged(std::uint64_t gems) = 0;
};

}  // namespace velkor
