#include "multiplayer/data/GameTurn.hpp"

#include <cmath>

namespace velkor {

bool GameTurn::raced(float time) { return !(std::fabs(time) < kRaceEpsilon); }

GameTurn::GameTurn(int turnNumber, int fase, int mundo, float creatorTimeValue, float oponnentTimeValue,
                   std::string turnCreatorId, int creatorMoto, int oponnentMoto)
    : turn(turnNumber),
      creatorTime(creatorTimeValue),
      oponnentTime(oponnentTimeValue),
      turnCreatorId_(std::move(turnCreatorId)),
      fase_(fase),
      mundo_(mundo),
      creatorMoto_(creatorMoto),
      oponnentMoto_(oponnentMoto) {}

void GameTurn::setCreatorComments(std::optional<std::string> comments) {
  if (comments) creatorComments_ = std::move(comments);
}
void GameTurn::setOponnentComments(std::optional<std::string> comments) {
  if (comments) oponnentComments_ = std::move(comments);
}
void GameTurn::setCreatorPoints(std::optional<DataPointsList> points) {
  if (points) creatorPoints_ = std::move(*points);
}
void GameTurn::setOponnentPoints(std::optional<DataPointsList> points) {
  if (points) oponnentPoints_ = std::move(*points);
}

void GameTurn::finishedRace(float time, int moto, std::optional<DataPointsList> points, bool creator,
                            std::optional<std::string> comments) {
  if (creator) {
    creatorTime = time;
    creatorMoto_ = moto;
    setCreatorPoints(std::move(points));
    setCreatorComments(std::move(comments));
  } else {
    oponnentTime = time;
    oponnentMoto_ = moto;
    setOponnentPoints(std::move(points));
    setOponnentComments(std::move(comments));
  }
}

int GameTurn::getCurrentState(bool creator, const std::string& userId, bool saw, bool minorTurn) const {
  const bool c = raced(creatorTime);
  const bool o = raced(oponnentTime);
  if (!minorTurn) {
    if (!c && !o) return userId == turnCreatorId_ ? kMustRace : kWaitingForOther;
    const bool mine = creator ? c : o;
    return mine ? kWaitingForOther : kMustRace;
  }
  if (creator) {
    if (!c) return kMustRace;
    if (!o) return kWaitingForOther;
  } else {
    if (c && !o) return kMustRace;
    if (!c) return kWaitingForOther;
  }
  const bool toWatch = !oponnentPoints_.empty() && userId == turnCreatorId_ && !saw;
  return toWatch ? kResultToWatch : kNothingPending;
}

bool GameTurn::isLoading() const {
  return (raced(creatorTime) && creatorPoints_.empty()) || (raced(oponnentTime) && oponnentPoints_.empty());
}

void GameTurn::convertFromUser(const std::string& oldUserId, const std::string& newUserId) {
  if (turnCreatorId_ == oldUserId) turnCreatorId_ = newUserId;
}

}  // namespace velkor
