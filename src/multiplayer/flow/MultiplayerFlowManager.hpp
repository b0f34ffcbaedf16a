// The multiplayer flow as the race sees it: the turn's best result handed on at the end of a
// turn, the end of a watched turn and the player leaving the result panel. So far it keeps what
// it was handed for the screens that follow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "raceflow/MotoFantasma.hpp"

namespace velkor {

class MultiplayerAchievementsPendingResults;

class MultiplayerFlowManager {
 public:
  struct TurnResult {
    float bestTime = 0;
    std::vector<MotoFantasma> frames;
    int bikeType = 0;
    std::string comments;
    bool replaceLast = false;
  };

  static MultiplayerFlowManager& sharedFlowManager();

  void finishedRaceWithBestTime(float bestTime, const MotoFantasma* frames, int vectorSize, int moto,
                                const std::string& userComments, bool replaceLast);
  void finishedShowingRace(std::shared_ptr<MultiplayerAchievementsPendingResults> pending);
  void finishedViewingResults() { ++viewedResults_; }

  const std::vector<TurnResult>& turnsFinished() const { return turns_; }
  int racesShown() const { return racesShown_; }
  int viewedResults() const { return viewedResults_; }

 private:
  std::vector<TurnResult> turns_;
  int racesShown_ = 0;
  int viewedResults_ = 0;
};

}  // namespace velkor
