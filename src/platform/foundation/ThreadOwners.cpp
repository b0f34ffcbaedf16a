#include "platform/foundation/ThreadOwners.hpp"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace velkor::platform {
namespace {

struct Entry {
  ThreadOwners::Owner* owner;
  ThreadOwners::Stage stage;
  bool stopped = false;
};

// Never destroyed: owners leave it from static destructors that run after any other would.
struct Registry {
  std::mutex mutex;
  std::condition_variable stopped;
  std::vector<Entry> entries;
  ThreadOwners::Owner* stopping = nullptr;
};

Registry& registry() {
  static auto* r = new Registry();
  return *r;
}

}  // namespace

void ThreadOwners::add(Owner& owner, Stage stage) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.entries.push_back({&owner, stage});
}

void ThreadOwners::remove(Owner& owner) {
  Registry& r = registry();
  std::unique_lock lock(r.mutex);
  r.stopped.wait(lock, [&] { return r.stopping != &owner; });
  std::erase_if(r.entries, [&](const Entry& e) { return e.owner == &owner; });
}

void ThreadOwners::stopAll() {
  Registry& r = registry();
  // Again from the first stage while a pass stopped anything: a queue's last work may start an
  // owner of an earlier stage (a network session's thread starts at its first request).
  for (bool stoppedAny = true; stoppedAny;) {
    stoppedAny = false;
    for (const Stage stage : {Stage::Network, Stage::Queue, Stage::Device}) {
      for (;;) {
        std::unique_lock lock(r.mutex);
        // The newest first: a queue made later is more likely to hand work to an older one than
        // the other way round.
        auto it = r.entries.rbegin();
        while (it != r.entries.rend() && (it->stopped || it->stage != stage)) ++it;
        if (it == r.entries.rend()) break;
        it->stopped = true;
        stoppedAny = true;
        Owner* owner = it->owner;
        r.stopping = owner;
        // Unlocked while it stops: its last work may make or destroy other owners.
        lock.unlock();
        owner->stopThreads();
        lock.lock();
        r.stopping = nullptr;
        r.stopped.notify_all();
      }
    }
  }
}

std::size_t ThreadOwners::running() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::size_t n = 0;
  for (const Entry& e : r.entries) n += e.stopped ? 0 : 1;
  return n;
}

}  // namespace velkor::platform
