// What the gifts of the social layer reach above it: the Facebook login through the
// Facebook-or-guest chooser, the saved track vouchers of My Tracks; and the parent the gift list
// is laid over, the user-levels screen, which plays a gifted track and refreshes its count.
#pragma once

#include "social/GiftListParent.hpp"

namespace velkor {

namespace platform::ui {
class ViewController;
}
class CustomLevelsViewController;

class AppGiftHost final : public GiftHost {
 public:
  void logInWithFacebook() override;
  bool addTrackVouchers(int count) override;
};

class AppGiftListParent final : public GiftListParent {
 public:
  explicit AppGiftListParent(CustomLevelsViewController& screen) : levels_(&screen) {}
  /// Over another screen (the list opened on its own): a gifted track is played from the
  /// user-levels screen, which the player is pointed to.
  explicit AppGiftListParent(platform::ui::ViewController& screen) : other_(&screen) {}
  void askParentToPlayById(const std::string& userLevelId, std::function<void(bool started)> handler) override;
  void refreshParent() override;

 private:
  CustomLevelsViewController* levels_ = nullptr;
  platform::ui::ViewController* other_ = nullptr;
};

}  // namespace velkor
