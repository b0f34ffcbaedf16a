// A network time source that never answers, for tests whose network clock must keep to the
// device clock they drive.
#pragma once

#include <cstdint>
#include <optional>

#include "common/NetworkClock.hpp"

namespace velkor::test {

class NoNetworkTime final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

}  // namespace velkor::test
