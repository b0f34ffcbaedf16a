#include "platform/foundation/QueueActivity.hpp"

#include <atomic>

namespace velkor::platform {
namespace {
std::atomic<int> gBusy{0};
}

void QueueActivity::becameBusy() { gBusy.fetch_add(1); }
void QueueActivity::becameIdle() { gBusy.fetch_sub(1); }
bool QueueActivity::anyBusy() { return gBusy.load() > 0; }

}  // namespace velkor::platform
