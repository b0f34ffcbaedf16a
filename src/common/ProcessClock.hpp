// A clock that always reads the process clock (platform::Clock::shared()), also after a test or a
// scripted run replaced it. For objects that hold a clock but should follow the process one.
#pragma once

#include "platform/foundation/Clock.hpp"

namespace velkor {

class ProcessClock final : public platform::Clock {
 public:
  double now() const override { return platform::Clock::shared().now(); }
  double monotonic() const override { return platform::Clock::shared().monotonic(); }
};

}  // namespace velkor
