// The single Facebook-or-guest chooser in front of multiplayer: it remembers the screen to come
// back to and goes on into multiplayer, with Facebook when a session is open, else as a guest.
// The multiplayer screens are not in this build, so going on stops at remembering the way back.
#pragma once

namespace velkor {

namespace platform::ui {
class ViewController;
}

class ChooseLoginTypeViewController {
 public:
  virtual ~ChooseLoginTypeViewController() = default;
  static ChooseLoginTypeViewController& sharedChooseLoginTypeViewController();

  virtual void addChooseLoginToCurrentView(platform::ui::ViewController& over, platform::ui::ViewController* base) {
    base_ = base;
  }
  platform::ui::ViewController* baseController() const { return base_; }

 private:
  platform::ui::ViewController* base_ = nullptr;
};

}  // namespace velkor
