// Every live object of ours that runs threads of its own (queues, the network session, the sound
// device), so that the program can stop and join all of them before it returns from main, after
// its saves: the process's exit then runs the libraries' destructors with no thread of ours still
// inside a library. The shared objects that live for the whole process are never destroyed, so
// this is the one place their threads end.
//
// An owner registers itself when it starts its threads and leaves when it is destroyed. A stopped
// owner stays usable but runs nothing on threads any more: each owner's header says what it does
// with work given to it afterwards.
#pragma once

#include <cstddef>

namespace velkor::platform {

class ThreadOwners {
 public:
  /// Owners stop in this order: the network first, so that work waiting on it fails at once
  /// instead of holding a queue, then the queues (the newest first), then the devices.
  enum class Stage { Network, Queue, Device };

  class Owner {
   public:
    virtual ~Owner() = default;
    /// Stops and joins the owner's threads; called once, never from one of them.
    virtual void stopThreads() = 0;
  };

  static void add(Owner& owner, Stage stage);
  /// Called by an owner's destructor; waits while `stopAll` is stopping that owner.
  static void remove(Owner& owner);
  /// Stops every registered owner, stage by stage. Owners made meanwhile are stopped too, also
  /// one of an earlier stage than the one stopping.
  static void stopAll();
  /// Owners registered and not stopped yet.
  static std::size_t running();
};

}  // namespace velkor::platform
