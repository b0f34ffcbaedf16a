// What a screen that starts a race from level data answers the race: its level number, the stars
// and star times of its track, and where retry, menu and next go.
#pragma once

namespace velkor {

class GameFlowProtocol {
 public:
  virtual ~GameFlowProtocol() = default;
  virtual int getLevelNumber() = 0;
  virtual int getStarsByFinishedWithTime(float time) = 0;
  virtual float getTimeForOneStar() = 0;
  virtual float getTimeForTwoStars() = 0;
  virtual float getTimeForThreeStars() = 0;
  virtual void retry() = 0;
  virtual void menu() = 0;
  virtual void next() = 0;
};

}  // namespace velkor
