// The multiplayer flow as the race sees it: the turn's best result handed on at the end of a
// turn, the end of a watched turn, the player leaving the result panel and the comment written on
// the result panel. So far it keeps what it was handed for the screens that follow; its text popup
// waits for an answer that only its caller (or a test) gives, as the popup's screen is not built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progress/MotoFantasma.hpp"

namespace velkor {

class EnterTextPopUpDelegate;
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
  /// Asks the player for a text under `title`; the delegate hears the answer.
  void showPopUpToEnterTextTitle(const std::string& title, EnterTextPopUpDelegate* delegate) {
    textPopupTitle_ = title;
    textPopupDelegate_ = delegate;
  }
  /// Stores the comment on the current game (nothing without a current game).
  void updateCommentsToCurrentGame(const std::string& text);
  const std::string& textPopupTitle() const { return textPopupTitle_; }
  EnterTextPopUpDelegate* textPopupDelegate() const { return textPopupDelegate_; }

  /// A new-game link ("velkor://newgame?id=…&name=…"). The flow's screens are not part of this
  /// build: the links are kept for them, in arrival order.
  void handleUrl(const std::string& url) { handledUrls_.push_back(url); }
  const std::vector<std::string>& handledUrls() const { return handledUrls_; }

  const std::vector<TurnResult>& turnsFinished() const { return turns_; }
  int racesShown() const { return racesShown_; }
  int viewedResults() const { return viewedResults_; }

 private:
  std::vector<TurnResult> turns_;
  std::vector<std::string> handledUrls_;
  int racesShown_ = 0;
  int viewedResults_ = 0;
  std::string textPopupTitle_;
  EnterTextPopUpDelegate* textPopupDelegate_ = nullptr;
};

}  // namespace velkor
