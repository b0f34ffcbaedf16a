/*
 * Owns a level's planks, copied from the caller's array, and derives its horizontal extent from
 * them on each call.
 */
#include "userlevels/LevelData.hpp"

#include <algorithm>

namespace velkor {

LevelData::LevelData(const Tabua* boards, std::int32_t numberOfBoards, Ponto initialPosition,
                     Ponto finishFlagPosition, float authorBestTime, float oneStarTime,
                     float twoStarTime, float threeStarTime)
    : initialPosition_(initialPosition),
      finishFlagPosition_(finishFlagPosition),
      oneStarTime_(oneStarTime),
      twoStarTime_(twoStarTime),
      threeStarTime_(threeStarTime),
      authorBestTime_(authorBestTime) {
  // A null array or a count of 0 or less gives a level without planks.
  if (boards && numberOfBoards > 0) boards_.assign(boards, boards + numberOfBoards);
}

void LevelData::setNumberOfBoards(std::int32_t numberOfBoards) {
  boards_.resize(static_cast<std::size_t>(std::max(numberOfBoards, std::int32_t{0})), Tabua{});
}

float LevelData::getLatestX() const {
  // Starting from the flag gives an answer even without planks. Both plank ends are compared, as
  // either may lie further right: flag 50 and a plank from 55 to 40 give 55.
  float latest = finishFlagPosition_.x;
  for (const Tabua& board : boards_) latest = std::max({latest, board.x1, board.x2});
  return latest;
}

float LevelData::getSmallestX() const {
  float smallest = finishFlagPosition_.x;
  for (const Tabua& board : boards_) smallest = std::min({smallest, board.x1, board.x2});
  return smallest;
}

}  // namespace velkor
