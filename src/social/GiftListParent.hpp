// What the gift list asks of the screen it was laid over (the user-levels screen): start a gifted
// track and refresh its counts. Both are optional: a parent that does not start tracks answers NO.
#pragma once

#include <functional>
#include <string>

namespace velkor {

class GiftListParent {
 public:
  virtual ~GiftListParent() = default;
  /// Loads and starts the user level of that id; the handler says whether it started.
  virtual void askParentToPlayById(const std::string& userLevelId, std::function<void(bool started)> handler) {
    if (handler) handler(false);
  }
  /// The count of free featured tracks left changed.
  virtual void refreshParent() {}
};

/// What the gifts need from rooms above the social layer; the application hands it in.
class GiftHost {
 public:
  virtual ~GiftHost() = default;
  /// A forced Facebook login through the Facebook-or-guest chooser, over no base controller.
  virtual void logInWithFacebook() = 0;
  /// Adds track vouchers to the saved count; whether they were stored.
  virtual bool addTrackVouchers(int count) = 0;
};

}  // namespace velkor
