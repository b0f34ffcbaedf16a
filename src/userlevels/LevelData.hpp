// One level that does not come from the built-in tables (user-made, daily, special pack): its
// planks, start and finish points and target times, as the race is started with it.
#pragma once

#include "race/Ponto.hpp"
#include "race/Tabua.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace velkor {

class LevelData {
 public:
  /// Copies the first numberOfBoards records of boards (a negative count is taken as 0);
  /// the level id starts empty.
  LevelData(const Tabua* boards, std::int32_t numberOfBoards, Ponto initialPosition,
            Ponto finishFlagPosition, float authorBestTime, float oneStarTime, float twoStarTime,
            float threeStarTime);

  Ponto initialPosition() const { return initialPosition_; }
  void setInitialPosition(Ponto position) { initialPosition_ = position; }
  Ponto finishFlagPosition() const { return finishFlagPosition_; }
  void setFinishFlagPosition(Ponto position) { finishFlagPosition_ = position; }

  std::int32_t numberOfBoards() const { return static_cast<std::int32_t>(boards_.size()); }
  /// Changes the count and the owned array with it: records beyond the old count start
  /// zeroed, so the count never claims more records than the level holds.
  void setNumberOfBoards(std::int32_t numberOfBoards);
  /// The level's own copy of the planks; numberOfBoards() records.
  const Tabua* boards() const { return boards_.data(); }

  float oneStarTime() const { return oneStarTime_; }
  void setOneStarTime(float seconds) { oneStarTime_ = seconds; }
  float twoStarTime() const { return twoStarTime_; }
  void setTwoStarTime(float seconds) { twoStarTime_ = seconds; }
  float threeStarTime() const { return threeStarTime_; }
  void setThreeStarTime(float seconds) { threeStarTime_ = seconds; }
  float authorBestTime() const { return authorBestTime_; }
  void setAuthorBestTime(float seconds) { authorBestTime_ = seconds; }

  const std::string& levelId() const { return levelId_; }
  void setLevelId(std::string levelId) { levelId_ = std::move(levelId); }

  /// The largest x of the finish flag and of every plank end (the start position does not count).
  float getLatestX() const;
  /// The smallest x of the finish flag and of every plank end.
  float getSmallestX() const;

 private:
  Ponto initialPosition_;
  Ponto finishFlagPosition_;
  std::vector<Tabua> boards_;
  float oneStarTime_;
  float twoStarTime_;
  float threeStarTime_;
  float authorBestTime_;
  std::string levelId_;
};

}  // namespace velkor
