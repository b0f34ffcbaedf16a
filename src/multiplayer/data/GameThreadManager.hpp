// Registry of the named work queues that pause during races. So far the two race notices: the
// player goes into a race, or back to the menus.
#pragma once

namespace velkor {

class GameThreadManager {
 public:
  static GameThreadManager& sharedGameThreadManager();

  void isGoingToGame() { inGame_ = true; }
  void isGoingBackToMenu() { inGame_ = false; }
  bool inGame() const { return inGame_; }

 private:
  bool inGame_ = false;
};

}  // namespace velkor
