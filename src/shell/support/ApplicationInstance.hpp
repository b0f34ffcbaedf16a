// The object of a kind that the game reaches through its class accessor (`getInstance`,
// `sharedInstance`…): the application makes it, owns it and installs it here while it lives.
// A program that runs without the application (a tool, a test) gets a stand-in made on first use;
// the first application to start takes that stand-in over, so whatever was done to it before the
// application existed is not lost. Another application started while one is installed brings its
// own objects and puts the previous ones back when it ends.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace velkor {

template <class T>
class ApplicationInstance {
 public:
  /// The installed object, else the stand-in.
  static T& get() {
    std::lock_guard lock(slots().mutex);
    if (slots().installed) return *slots().installed;
    if (!slots().standIn) slots().standIn = std::make_unique<T>();
    return *slots().standIn;
  }

  /// An application's own object of this kind, installed for as long as it lives.
  class Owned {
   public:
    Owned() {
      std::lock_guard lock(slots().mutex);
      // The stand-in is taken over only by the first application; a later one starts afresh.
      object_ = !slots().installed && slots().standIn ? std::move(slots().standIn) : std::make_unique<T>();
      previous_ = std::exchange(slots().installed, object_.get());
    }
    ~Owned() {
      std::lock_guard lock(slots().mutex);
      if (slots().installed == object_.get()) slots().installed = previous_;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    T& operator*() const { return *object_; }
    T* operator->() const { return object_.get(); }
    T* get() const { return object_.get(); }

   private:
    std::unique_ptr<T> object_;
    T* previous_ = nullptr;
  };

 private:
  struct Slots {
    std::mutex mutex;
    T* installed = nullptr;
    std::unique_ptr<T> standIn;
  };
  static Slots& slots() {
    static Slots s;
    return s;
  }
};

}  // namespace velkor
