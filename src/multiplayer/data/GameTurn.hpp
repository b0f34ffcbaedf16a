// One turn of a multiplayer game: one level, and for each player (the game's creator and the
// opponent) a race time, a bike, ghost samples and a comment. A time of 0 means not raced yet, a
// negative one a failed race. Calls that take `creator` answer for the local player, who is the
// game's creator when it is true.
#pragma once

#include <optional>
#include <string>

#include "multiplayer/data/DataPoints.hpp"

namespace velkor {

class GameTurn {
 public:
  /// A time counts as not raced when its absolute value is below this (single-precision epsilon).
  static constexpr float kRaceEpsilon = 1.1920929e-7f;
  static bool raced(float time);

  /// The states of `getCurrentState`.
  enum State : int {
    kMustRace = 0,          ///< the local player must race this turn
    kWaitingForOther = 1,   ///< waiting for the other player
    kResultToWatch = 2,     ///< both raced; the local player has a result to watch
    kNothingPending = 3,
  };

  GameTurn(int turn, int fase, int mundo, float creatorTime, float oponnentTime, std::string turnCreatorId,
           int creatorMoto, int oponnentMoto);

  int turn = 0;
  float creatorTime = 0;
  float oponnentTime = 0;

  int getLevel() const { return fase_; }
  int getWorld() const { return mundo_; }
  int creatorMoto() const { return creatorMoto_; }
  int oponnentMoto() const { return oponnentMoto_; }
  const DataPointsList& creatorPoints() const { return creatorPoints_; }
  const DataPointsList& oponnentPoints() const { return oponnentPoints_; }
  const std::optional<std::string>& creatorComments() const { return creatorComments_; }
  const std::optional<std::string>& oponnentComments() const { return oponnentComments_; }
  const std::string& turnCreatorId() const { return turnCreatorId_; }

  float getMyTime(bool creator) const { return creator ? creatorTime : oponnentTime; }
  float getOtherTime(bool creator) const { return getMyTime(!creator); }
  float getMyMoto(bool creator) const { return static_cast<float>(creator ? creatorMoto_ : oponnentMoto_); }
  float getOtherMoto(bool creator) const { return getMyMoto(!creator); }
  const DataPointsList& getMyPoints(bool creator) const { return creator ? creatorPoints_ : oponnentPoints_; }
  const DataPointsList& getOtherUserPoints(bool creator) const { return getMyPoints(!creator); }
  const std::optional<std::string>& getMyComments(bool creator) const {
    return creator ? creatorComments_ : oponnentComments_;
  }
  const std::optional<std::string>& getOtherComments(bool creator) const { return getMyComments(!creator); }

  /// None leaves the old value.
  void setCreatorComments(std::optional<std::string> comments);
  void setOponnentComments(std::optional<std::string> comments);
  void setCreatorPoints(std::optional<DataPointsList> points);
  void setOponnentPoints(std::optional<DataPointsList> points);

  /// Stores a race on one side; no samples or no comment leaves the old ones.
  void finishedRace(float time, int moto, std::optional<DataPointsList> points, bool creator,
                    std::optional<std::string> comments);

  /// `minorTurn`: this is the earlier of the game's two kept turns.
  int getCurrentState(bool creator, const std::string& userId, bool saw, bool minorTurn) const;
  /// A side has a raced time but its samples are not present yet.
  bool isLoading() const;
  void convertFromUser(const std::string& oldUserId, const std::string& newUserId);

 private:
  std::string turnCreatorId_;
  int fase_ = 0;
  int mundo_ = 0;
  int creatorMoto_ = 0;
  int oponnentMoto_ = 0;
  DataPointsList creatorPoints_;
  DataPointsList oponnentPoints_;
  std::optional<std::string> creatorComments_;
  std::optional<std::string> oponnentComments_;
};

}  // namespace velkor
