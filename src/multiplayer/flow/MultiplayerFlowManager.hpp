// The navigation of the multiplayer mode: opening it (refused when the server wants a newer game
// protocol), its container with the menu at the root, a turn's race and a finished turn's replay
// through the race façade, the race ends handed to the game manager, the counted loading overlay,
// the mode's popups (dropped while a race runs unless they pause it), game creation against a
// random opponent, a friend or by link, the friend picker's and the random search's results, the
// shop and the wins ranking over the mode, logouts and the new-game links from outside the game.
// Main thread only.
//
// What it reaches above its room comes through `MultiplayerFlowHost`; each of its operations is
// also written, by name, to a trace that tests and scripted runs read (`calls`).
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/flow/MultiplayerFlowHost.hpp"
#include "progress/MotoFantasma.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookUser.hpp"
#include "social/OrbFacebookUsersListViewControllerParent.hpp"

namespace velkor {

class EnterTextPopUpDelegate;
class GameLevelManager;
class GuestManager;
class GuestToFacebookHelper;
class MultiplayerAchievementsPendingResults;
class MultiplayerConfiguration;
class OrbFacebookManager;
class OrbFacebookUsersListViewController;
class RandomGameManager;

namespace platform::ui {
class NavigationController;
class ViewController;
}  // namespace platform::ui

class MultiplayerFlowManager final : public OrbFacebookManagerEventListener,
                                     public OrbFacebookUsersListViewControllerParent {
 public:
  static constexpr int kLoginFacebook = 0;
  static constexpr int kLoginGuest = 1;
  /// The newest game protocol this version speaks.
  static constexpr int kGameProtocol = 8;
  /// The last level index this version knows.
  static constexpr int kLastKnownLevelIndex = 151;
  static constexpr double kNewGameLinkDelay = 0.5;
  static constexpr double kRequestUserDelay = 0.01;
  static constexpr const char* kShopUseItNotification = "PressedUseItOfShopViewController";

  struct TurnResult {
    float bestTime = 0;
    std::vector<MotoFantasma> frames;
    int bikeType = 0;
    std::string comments;
    bool replaceLast = false;
  };

  /// What the flow works with; each one left unset is the application's.
  struct Environment {
    GameLevelManager* games = nullptr;
    OrbFacebookManager* facebook = nullptr;
    MultiplayerConfiguration* configuration = nullptr;
    GuestManager* guests = nullptr;
    RandomGameManager* random = nullptr;
    GuestToFacebookHelper* guestMove = nullptr;
    /// Forgets the cached gift requests (unset: the application's gift manager).
    std::function<void()> removeCachedGifts;
    /// Makes the friend picker (unset: the social layer's own).
    std::function<std::shared_ptr<OrbFacebookUsersListViewController>()> makeFriendPicker;
  };

  static MultiplayerFlowManager& sharedFlowManager();
  MultiplayerFlowManager();
  explicit MultiplayerFlowManager(Environment environment);
  ~MultiplayerFlowManager() override;
  MultiplayerFlowManager(const MultiplayerFlowManager&) = delete;
  MultiplayerFlowManager& operator=(const MultiplayerFlowManager&) = delete;

  void setHost(MultiplayerFlowHost* host) { host_ = host; }
  MultiplayerFlowHost* host() const { return host_; }
  void setEnvironment(Environment environment) { env_ = std::move(environment); }

  /// Where delayed work runs and where popups show; unset: the main queue and the key window's
  /// screen presented last.
  struct LinkHooks {
    std::function<void(double seconds, std::function<void()> block)> runLater;
    std::function<platform::ui::ViewController*()> topViewController;
  };
  void setLinkHooks(LinkHooks hooks) { linkHooks_ = std::move(hooks); }

  // --- The mode and its screens -------------------------------------------------------------
  /// 0: open (present `navigationController`); 2: the server wants a newer game.
  int tryToStartMultiplayer(int loginType);
  void requestUser();
  void leaveMultiplayer();
  void showShop();
  void showRanking();
  void callMainController();
  void logout();
  void logoutAsGuest();
  std::shared_ptr<platform::ui::NavigationController> navigationController() const { return container_; }
  MultiplayerMenu* rootController() const { return menu_.get(); }
  bool isInMultiplayerMode() const { return isInMultiplayerMode_; }
  /// The container's screen in front, or none.
  platform::ui::ViewController* frontController() const;

  // --- Games --------------------------------------------------------------------------------
  void createNewGame();
  void createNewFacebookGameWithErrorHandler(std::function<void(const std::string& error)> errorHandler);
  void setupRandomGameManagerForNewGame();
  void shouldCallGameController();
  void callGameController();
  void callResultController();
  void callNextControllerForCurrentGame();
  void callShowLinkScreen();
  void tryToCreateGameWith(const std::string& userId, const std::string& name, int type);
  void justCreatedGameByFacebook(bool byFacebook);
  void dismissRandomFacebookPopup();
  MultiplayerOptionPopup* randomFacebookSelectionViewController() const { return optionPopup_.get(); }
  MultiplayerLinkScreen* linkScreen() const { return linkScreen_.get(); }

  // --- Race ends ----------------------------------------------------------------------------
  /// Hands the turn on: min(|count|, 1200, the samples given) samples are read.
  void finishedRaceWithBestTime(float bestTime, const MotoFantasma* frames, int vectorSize, int moto,
                                const std::string& userComments, bool replaceLast);
  void finishedShowingRace(std::shared_ptr<MultiplayerAchievementsPendingResults> pending);
  void finishedViewingResults();
  void updateCommentsToCurrentGame(const std::optional<std::string>& text);

  // --- Menu progress ------------------------------------------------------------------------
  void showUpdatingGamesByGamesUpdated(int done, int total);
  void dismissUpdatingGames();
  void shouldUpdateMainScreen(bool syncing);
  void shouldShowLoadingOnMainScreen(int done, int total);

  // --- Overlay and popups -------------------------------------------------------------------
  void showLoading(const std::string& text);
  void dismissLoading();
  int loadingCount() const;
  /// The overlay's text (the last one asked for).
  std::string loadingText() const;
  bool isLoadingShown() const;
  const std::optional<std::string>& pendingCallOfLoading() const { return pendingCallOfLoading_; }
  void showPopUpWithTitle(const std::string& title, const std::string& message, bool useOkForCancellingPopup);
  void showPopUpWithTitle(const std::string& title, const std::string& message, bool useOkForCancellingPopup,
                          bool forceGamePause);
  void showPopUpWithTitle(const std::string& title, const std::string& message, bool useOkForCancellingPopup,
                          bool forceGamePause, bool shouldPause);
  void justShowPopUpWithTitle(const std::string& title, const std::string& message, bool useOkForCancellingPopup);
  void popUpInternetConnection();
  void popUpGenericError();
  /// Asks the player for a text under `title`; the delegate hears the answer.
  void showPopUpToEnterTextTitle(const std::string& title, EnterTextPopUpDelegate* delegate);
  const std::string& textPopupTitle() const { return textPopupTitle_; }
  const std::shared_ptr<platform::ui::ViewController>& textPopup() const { return textPopup_; }
  EnterTextPopUpDelegate* textPopupDelegate() const { return textPopupDelegate_; }

  // --- Listener callbacks -------------------------------------------------------------------
  void handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) override;
  void handleFinishedLogoutProcedureWithSuccess(bool success) override;
  void handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading() override;
  void handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading() override;
  void handleOrbFacebookUsersListViewControllerWillBeDismissed() override {}
  void handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(
      const std::optional<OrbFacebookUser>& user, int result) override;
  const std::optional<OrbFacebookUsers>& friendsDictionary() const { return friendsDictionary_; }

  // --- Links --------------------------------------------------------------------------------
  /// A new-game link ("velkor://newgame?id=…&name=…"): kept, and opened 0.5 s later.
  void handleUrl(const std::optional<std::string>& url);
  void handleSavedUrl();
  const std::optional<std::string>& savedUrl() const { return savedUrl_; }

  // --- Counts -------------------------------------------------------------------------------
  int numberOfFriendsPlayingWith() const;
  bool hasPlayedMultiplayer() const;

  /// The samples handed to the race (at most 1200 each).
  const std::vector<MotoFantasma>& corridaDoAdversario() const { return corridaDoAdversario_; }
  const std::vector<MotoFantasma>& minhaCorrida() const { return minhaCorrida_; }

  /// The trace, e.g. "popup Racing against yourself?" or "progress 3/10".
  std::vector<std::string> calls() const;
  void clearCalls();
  /// The turns handed on, for the race tools that read back what the player raced.
  const std::vector<TurnResult>& turnsFinished() const { return turns_; }
  int racesShown() const { return racesShown_; }
  int viewedResults() const { return viewedResults_; }

 private:
  GameLevelManager& games() const;
  OrbFacebookManager& facebook() const;
  MultiplayerConfiguration& configuration() const;
  GuestManager& guests() const;
  RandomGameManager& random() const;
  GuestToFacebookHelper& guestMove() const;
  platform::ui::ViewController* topViewController() const;
  void runLater(double seconds, std::function<void()> block);
  void record(std::string call);
  bool raceInFront() const;
  bool pickerInFront() const;
  void addOverFront(const std::shared_ptr<platform::ui::View>& view);
  void pushRaceScreenIfNeeded();
  bool levelUnknown(const MultiplayerGame& game);
  void chosen(const std::optional<OrbFacebookUser>& user, int type);
  static void copySamples(const DataPointsList& points, std::vector<MotoFantasma>& into);

  Environment env_;
  MultiplayerFlowHost* host_ = nullptr;
  LinkHooks linkHooks_;
  std::shared_ptr<platform::ui::NavigationController> container_;
  std::shared_ptr<MultiplayerMenu> menu_;
  std::shared_ptr<MultiplayerLoadingScreen> loadingScreen_;
  std::shared_ptr<MultiplayerOptionPopup> optionPopup_;
  std::shared_ptr<MultiplayerLinkScreen> linkScreen_;
  std::shared_ptr<platform::ui::ViewController> textPopup_;
  std::shared_ptr<OrbFacebookUsersListViewControllerParent> pickerParent_;
  int loadingCounter_ = 0;
  std::string loadingText_;
  bool loadingShown_ = false;
  std::optional<std::string> pendingCallOfLoading_;
  bool isInMultiplayerMode_ = false;
  std::optional<OrbFacebookUsers> friendsDictionary_;
  std::optional<std::string> savedUrl_;
  std::vector<MotoFantasma> corridaDoAdversario_;
  std::vector<MotoFantasma> minhaCorrida_;

  mutable std::mutex callsLock_;
  std::vector<std::string> calls_;
  std::vector<TurnResult> turns_;
  int racesShown_ = 0;
  int viewedResults_ = 0;
  std::string textPopupTitle_;
  EnterTextPopUpDelegate* textPopupDelegate_ = nullptr;
  // Delayed work is dropped once the manager is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::size_t shopObserver_ = 0;
};

}  // namespace velkor
