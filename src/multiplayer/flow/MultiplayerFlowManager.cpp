#include "multiplayer/flow/MultiplayerFlowManager.hpp"

#include <algorithm>

#include "multiplayer/flow/GameLevelManager.hpp"
#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

MultiplayerFlowManager& MultiplayerFlowManager::sharedFlowManager() {
  return ApplicationInstance<MultiplayerFlowManager>::get();
}

void MultiplayerFlowManager::finishedRaceWithBestTime(float bestTime, const MotoFantasma* frames, int vectorSize,
                                                      int moto, const std::string& userComments, bool replaceLast) {
  TurnResult r;
  r.bestTime = bestTime;
  const int n = std::clamp(vectorSize, 0, kMaxGhostFrames);
  if (frames) r.frames.assign(frames, frames + n);
  r.bikeType = moto;
  r.comments = userComments;
  r.replaceLast = replaceLast;
  turns_.push_back(std::move(r));
}

void MultiplayerFlowManager::finishedShowingRace(std::shared_ptr<MultiplayerAchievementsPendingResults>) {
  ++racesShown_;
}

void MultiplayerFlowManager::updateCommentsToCurrentGame(const std::string& text) {
  if (const auto& game = GameLevelManager::sharedGameLevelManager().getCurrentGame()) game->myComments = text;
}

}  // namespace velkor
