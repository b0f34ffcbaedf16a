// What the last race end did, as the race runner and tests read it: the stars earned, the
// records written (progress, best races, rankings, store, save file, hand-overs) and the end
// popups chosen, in order.
#pragma once

#include <string>
#include <vector>

namespace velkor {

struct RaceEndReport {
  /// "single-player", "single-player failed", "user level", "daily track", "multiplayer attempt",
  /// "multiplayer", "multiplayer watched", "tournament", "replay watched".
  std::string end;
  int stars = -1;
  /// The turn's result code of a multiplayer end (−1 race sent, 0 tie, 1 win, 2 loss).
  int resultCode = -2;
  float bestTime = 0;
  std::string levelCleard;
  std::string multiplayerClearedText;
  /// The multiplayer panel's two times ("%.2fs", "Fail", "Out of time!"; the opponent's "- - -"
  /// when there was no race to compare with).
  std::string myTimeText, opponentTimeText;
  std::vector<std::string> recordsWritten;
  std::vector<std::string> popups;
  std::vector<std::string> analytics;
  /// The World Cup coin reward shown on the multiplayer panel (−1: none shown) and whether it
  /// was paid (it is paid once per result).
  int coinReward = -1;
  bool coinsPaid = false;
  /// The retries in stock the multiplayer panel shows (−1: hidden while watching).
  int retriesInStock = -1;

  /// The texts of the race result panel after a finish; an empty text is a hidden label.
  struct PanelTexts {
    bool set = false;
    bool newBestTime = false;
    std::string yourTime;
    std::string nextStarTime;
    std::string localTime;
    std::string facebookTime;
  };
  PanelTexts panel;
};

}  // namespace velkor
