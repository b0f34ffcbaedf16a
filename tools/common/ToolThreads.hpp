// A tool, like the game, stops every thread of ours before it returns from main. The shared
// objects live in statics that the process's exit destroys in the reverse order they were made,
// so a block still running on a queue (a friends list being written to the Facebook cache, say)
// would otherwise meet an object its queue's owner outlived.
#pragma once

#include "platform/foundation/ThreadOwners.hpp"

namespace velkor::toolinput {

class ThreadsStoppedAtReturn {
 public:
  ThreadsStoppedAtReturn() = default;
  ~ThreadsStoppedAtReturn() { platform::ThreadOwners::stopAll(); }
  ThreadsStoppedAtReturn(const ThreadsStoppedAtReturn&) = delete;
  ThreadsStoppedAtReturn& operator=(const ThreadsStoppedAtReturn&) = delete;
};

}  // namespace velkor::toolinput
