// A test program, like the game, stops every thread of ours once its tests are over, before the
// process destroys its statics: a block still queued on a shared queue would otherwise run while
// the shared objects it uses (made later, so destroyed first) were already gone.
#include <gtest/gtest.h>

#include "platform/foundation/ThreadOwners.hpp"

namespace {

class StopThreads final : public testing::Environment {
 public:
  void TearDown() override { velkor::platform::ThreadOwners::stopAll(); }
};

[[maybe_unused]] testing::Environment* const stopThreads = testing::AddGlobalTestEnvironment(new StopThreads);

}  // namespace
