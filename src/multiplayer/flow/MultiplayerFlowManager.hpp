// The multiplayer flow as the race sees it: the turn's best result handed on at the end of a
// turn, the end of a watched turn, the player leaving the result panel and the comment written on
// the result panel, and the new-game links. So far it keeps what it was handed for the screens
// that follow; its text popup waits for an answer that only its caller (or a test) gives, as the
// popup's screen is not built.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "progress/MotoFantasma.hpp"

namespace velkor {

class EnterTextPopUpDelegate;
class MultiplayerAchievementsPendingResults;

namespace platform::ui {
class ViewController;
}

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
  MultiplayerFlowManager() = default;
  ~MultiplayerFlowManager() { *alive_ = false; }
  MultiplayerFlowManager(const MultiplayerFlowManager&) = delete;
  MultiplayerFlowManager& operator=(const MultiplayerFlowManager&) = delete;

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
  /// Opens a kept new-game link (what `handleUrl` does 0.5 s later).
  void openNewGameUrl(const std::string& url);
  const std::string& textPopupTitle() const { return textPopupTitle_; }
  EnterTextPopUpDelegate* textPopupDelegate() const { return textPopupDelegate_; }

  static constexpr double kNewGameLinkDelay = 0.5;
  /// Where a new-game link is opened from and where its warning shows; unset: the main queue and
  /// the key window's screen in front.
  struct LinkHooks {
    std::function<void(double seconds, std::function<void()> block)> runLater;
    std::function<platform::ui::ViewController*()> topViewController;
  };
  void setLinkHooks(LinkHooks hooks) { linkHooks_ = std::move(hooks); }
  /// A one-button popup over the screen in front: its button says "OK" when the flag is set, else
  /// "Cancel". Main thread only.
  void showPopUpWithTitle(const std::string& title, const std::string& message, bool useOkForCancellingPopup);

  /// Also a popup, with a running race paused for it when `forceGamePause` is set.
  void showPopUpWithTitle(const std::string& title, const std::string& message, bool useOkForCancellingPopup,
                          bool forceGamePause);

  // The mode's operations the game manager, the random search and the guest move call. Until the
  // mode's screens exist each one is recorded, in order, as its name and arguments; the loading
  // overlay is counted (every `showLoading` needs one `dismissLoading`) and keeps its last text.
  void showLoading(const std::string& text);
  void dismissLoading();
  int loadingCount() const;
  std::string loadingText() const;
  void shouldShowLoadingOnMainScreen(int done, int total);
  void shouldUpdateMainScreen(bool syncing);
  void shouldCallGameController();
  void callNextControllerForCurrentGame();
  void callMainController();
  /// 0 when the mode opened; the login type is handed to the game manager.
  int tryToStartMultiplayer(int loginType);
  void logout();
  /// The recorded calls, e.g. "popup Racing against yourself?" or "progress 3/10".
  std::vector<std::string> calls() const;
  void clearCalls();

  /// A new game a link asked for: the opponent's id and name (percent escapes decoded).
  struct NewGame {
    std::string opponentId;
    std::string opponentName;
  };
  /// A new-game link ("velkor://newgame?id=…&name=…"): kept, and opened 0.5 s later. A link
  /// without an opponent id is answered with a warning; the others' new games wait for the flow's
  /// screens, which are not part of this build, in arrival order.
  void handleUrl(const std::string& url);
  const std::vector<std::string>& handledUrls() const { return handledUrls_; }
  const std::vector<NewGame>& newGamesRequested() const { return newGames_; }

  const std::vector<TurnResult>& turnsFinished() const { return turns_; }
  int racesShown() const { return racesShown_; }
  int viewedResults() const { return viewedResults_; }

 private:
  platform::ui::ViewController* topViewController() const;
  void record(std::string call);

  mutable std::mutex callsLock_;
  std::vector<std::string> calls_;
  int loadingCount_ = 0;
  std::string loadingText_;

  std::vector<TurnResult> turns_;
  std::vector<std::string> handledUrls_;
  std::vector<NewGame> newGames_;
  LinkHooks linkHooks_;
  // A link's delayed opening is dropped once the manager is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int racesShown_ = 0;
  int viewedResults_ = 0;
  std::string textPopupTitle_;
  EnterTextPopUpDelegate* textPopupDelegate_ = nullptr;
};

}  // namespace velkor
