// What the gifts of the social layer reach above it: the Facebook login through the
// Facebook-or-guest chooser, the saved track vouchers of My Tracks; and the parent the gift list
// is laid over until the user-levels screen exists, which answers a gifted track with the notice
// a track link shows.
#pragma once

#include "social/GiftListParent.hpp"

namespace velkor {

namespace platform::ui {
class ViewController;
}

class AppGiftHost final : public GiftHost {
 public:
  void logInWithFacebook() override;
  bool addTrackVouchers(int count) override;
};

class AppGiftListParent final : public GiftListParent {
 public:
  explicit AppGiftListParent(platform::ui::ViewController& screen) : screen_(screen) {}
  void askParentToPlayById(const std::string& userLevelId, std::function<void(bool started)> handler) override;

 private:
  platform::ui::ViewController& screen_;
};

}  // namespace velkor
