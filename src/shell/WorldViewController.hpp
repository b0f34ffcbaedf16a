// The level-list screen of a world, as the race sees it: asked to show its help after an early
// crash in the first world. So far it counts the requests for the screen to act on.
#pragma once

namespace velkor {

class WorldViewController {
 public:
  virtual ~WorldViewController() = default;
  virtual void mostraHelp() { ++helpRequests_; }
  int helpRequests() const { return helpRequests_; }

 private:
  int helpRequests_ = 0;
};

}  // namespace velkor
