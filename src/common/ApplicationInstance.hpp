// The object of a kind that the game reaches through its class accessor (`getInstance`,
// `sharedInstance`…): the application owns it and installs it here while it runs. It is made on
// first use, as the accessor always made it, so a manager that reads the user defaults when made
// reads them at the same moment. A program that runs without the application (a tool, a test)
// gets a stand-in; the first application to start takes that stand-in over, so whatever was done
// to it before the application existed is kept. Another application started while one is
// installed brings its own objects and puts the previous ones back when it ends.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace velkor {

template <class T>
class ApplicationInstance {
 public:
  class Owned;

  /// The installed application's object, else the stand-in.
  static T& get() {
    // The race reaches some of these every physics step: once made, no lock is taken.
    if (T* object = slots().current.load(std::memory_order_acquire)) return *object;
    std::lock_guard lock(slots().mutex);
    T* object = nullptr;
    if (Owned* app = slots().installed) {
      object = &objectOf(*app);
    } else {
      if (!slots().standIn) slots().standIn = make();
      object = slots().standIn.get();
    }
    slots().current.store(object, std::memory_order_release);
    return *object;
  }

  /// An application's own object of this kind, installed for as long as it lives.
  class Owned {
   public:
    Owned() {
      std::lock_guard lock(slots().mutex);
      // The stand-in is taken over only by the first application; a later one starts afresh.
      if (!slots().installed && slots().standIn) object_ = std::move(slots().standIn);
      previous_ = std::exchange(slots().installed, this);
      slots().current.store(object_.get(), std::memory_order_release);
    }
    ~Owned() {
      std::lock_guard lock(slots().mutex);
      if (slots().installed != this) return;
      slots().installed = previous_;
      // Found again on the next use: the previous application's object, or a new stand-in.
      slots().current.store(nullptr, std::memory_order_release);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    T* get() {
      std::lock_guard lock(slots().mutex);
      return &objectOf(*this);
    }
    T& operator*() { return *get(); }
    T* operator->() { return get(); }

   private:
    friend class ApplicationInstance;
    std::unique_ptr<T> object_;
    Owned* previous_ = nullptr;
  };

 private:
  struct Slots {
    std::mutex mutex;
    Owned* installed = nullptr;
    std::unique_ptr<T> standIn;
    /// The object get() answers, once known; none sends it the slow way.
    std::atomic<T*> current = nullptr;
  };
  static Slots& slots() {
    static Slots s;
    return s;
  }
  static T& objectOf(Owned& owned) {
    if (!owned.object_) owned.object_ = make();
    return *owned.object_;
  }
  /// A kind whose objects need more than a default construction says how with `makeDefault`.
  static std::unique_ptr<T> make() {
    if constexpr (requires { T::makeDefault(); }) {
      return T::makeDefault();
    } else {
      return std::make_unique<T>();
    }
  }
};

}  // namespace velkor
