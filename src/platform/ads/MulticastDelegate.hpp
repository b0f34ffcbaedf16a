// A list of listeners, each with the queue it wants to be told on. A message sent to the list is
// posted to every member's queue and delivered there later, but only to a member that is still
// in the list when its turn comes, so removing a listener before it goes away is enough to keep
// stale messages from reaching it. A member added twice is kept once.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

template <typename Listener>
class MulticastDelegate {
 public:
  void add(Listener* listener, platform::DispatchQueue& queue) {
    if (!listener) return;
    std::lock_guard lock(state_->mutex);
    for (const auto& m : state_->members) {
      if (m.listener == listener) return;
    }
    state_->members.push_back({listener, &queue});
  }

  void remove(Listener* listener) {
    std::lock_guard lock(state_->mutex);
    auto& ms = state_->members;
    ms.erase(std::remove_if(ms.begin(), ms.end(), [&](const Member& m) { return m.listener == listener; }), ms.end());
  }

  std::size_t count() const {
    std::lock_guard lock(state_->mutex);
    return state_->members.size();
  }

  /// Posts `message` to every member on its own queue.
  void send(std::function<void(Listener&)> message) {
    std::vector<Member> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->members;
    }
    auto shared = std::make_shared<std::function<void(Listener&)>>(std::move(message));
    std::weak_ptr<State> weak = state_;
    for (const auto& m : snapshot) {
      Listener* listener = m.listener;
      m.queue->async([weak, listener, shared] {
        auto state = weak.lock();
        if (!state || !state->contains(listener)) return;
        (*shared)(*listener);
      });
    }
  }

 private:
  struct Member {
    Listener* listener;
    platform::DispatchQueue* queue;
  };
  struct State {
    mutable std::mutex mutex;
    std::vector<Member> members;
    bool contains(Listener* l) const {
      std::lock_guard lock(mutex);
      return std::any_of(members.begin(), members.end(), [&](const Member& m) { return m.listener == l; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace velkor
