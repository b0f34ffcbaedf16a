// What the multiplayer flow reaches above its room: the mode's screens (the menu, the loading
// overlay, the game-creation popup, the ranking, the link screen, the text popup), the race screen
// with the race façade's turn and replay loads, the shop and the analytics. The application hands
// one in at start-up; without one the flow opens a mode with a bare screen and loads no race.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "progress/MotoFantasma.hpp"

namespace velkor {

class EnterTextPopUpDelegate;
class GameLevelManagerGetLinkDelegate;

namespace platform::ui {
class View;
class ViewController;
}  // namespace platform::ui

/// A turn to race: the opponent's race as the ghost when there is one.
struct MultiplayerTurnLoad {
  int level = 0;
  int world = 0;
  bool ghost = false;
  const MotoFantasma* opponentRace = nullptr;
  float opponentTime = 0;
  std::string myName, opponentName;
  int opponentBike = 0;
  std::string myPicture, opponentPicture;  // user ids whose cached pictures to show
  int myWins = 0, opponentWins = 0;
  std::string myComments, opponentComments;
};

/// A finished turn to watch: both races.
struct MultiplayerReplayLoad {
  int level = 0;
  int world = 0;
  const MotoFantasma* myRace = nullptr;
  const MotoFantasma* opponentRace = nullptr;
  float myTime = 0, opponentTime = 0;
  std::string myName, opponentName;
  int myBike = 0, opponentBike = 0;
  std::string myPicture, opponentPicture;
  int myWins = 0, opponentWins = 0;
  std::string myComments, opponentComments;
};

/// The multiplayer menu as the flow drives it.
class MultiplayerMenu {
 public:
  virtual ~MultiplayerMenu() = default;
  virtual std::shared_ptr<platform::ui::ViewController> controller() = 0;
  virtual void setLoginType(int loginType) = 0;
  virtual void update() = 0;
  virtual void updateTable() = 0;
  virtual void showUpdatingGamesByGamesUpdated(int done, int total) = 0;
  virtual void hideUpdatingGames() = 0;
};

/// The loading overlay.
class MultiplayerLoadingScreen {
 public:
  virtual ~MultiplayerLoadingScreen() = default;
  virtual std::shared_ptr<platform::ui::View> overlayView() = 0;
  virtual void setText(const std::string& text) = 0;
  virtual std::string text() const = 0;
};

/// The popup that offers a random opponent, a Facebook friend or a link.
class MultiplayerOptionPopup {
 public:
  virtual ~MultiplayerOptionPopup() = default;
  virtual std::shared_ptr<platform::ui::View> popupView() = 0;
  virtual void closeView() = 0;
};

/// The new-game link screen.
class MultiplayerLinkScreen {
 public:
  virtual ~MultiplayerLinkScreen() = default;
  virtual std::shared_ptr<platform::ui::ViewController> controller() = 0;
  virtual GameLevelManagerGetLinkDelegate& linkDelegate() = 0;
  virtual void update() = 0;
  virtual void setUserName(const std::string& name, const std::string& userId) = 0;
  virtual void setParentController(platform::ui::ViewController* parent) = 0;
};

class MultiplayerFlowHost {
 public:
  virtual ~MultiplayerFlowHost() = default;

  virtual std::shared_ptr<MultiplayerMenu> makeMenu() = 0;
  virtual std::shared_ptr<MultiplayerLoadingScreen> makeLoadingScreen() = 0;
  /// `random` runs when the popup's random search found its way (the popup closed first).
  virtual std::shared_ptr<MultiplayerOptionPopup> makeOptionPopup(platform::ui::ViewController& container,
                                                                  std::function<void()> random) = 0;
  virtual std::shared_ptr<platform::ui::ViewController> makeRanking(const std::string& userId) = 0;
  virtual std::shared_ptr<MultiplayerLinkScreen> makeLinkScreen() = 0;
  virtual std::shared_ptr<platform::ui::ViewController> makeTextPopup(const std::string& title,
                                                                      EnterTextPopUpDelegate* delegate) = 0;
  /// The friend picker's random panel: `random` runs when it found its way.
  virtual void setupFriendPickerRandom(platform::ui::ViewController& picker, platform::ui::ViewController& container,
                                       std::function<void()> random) = 0;

  /// The application's race screen, the same one each time.
  virtual std::shared_ptr<platform::ui::ViewController> raceScreen() = 0;
  virtual bool isRaceScreen(const platform::ui::ViewController* controller) const = 0;
  /// The race screen is on the display (in front or under a presented screen).
  virtual bool isRaceScreenDisplayed() const = 0;
  virtual void pauseRace(std::function<void()> then) = 0;
  virtual void loadTurn(const MultiplayerTurnLoad& turn) = 0;
  virtual void loadReplay(const MultiplayerReplayLoad& replay) = 0;

  virtual std::shared_ptr<platform::ui::ViewController> shop() = 0;
  virtual bool isShopDisplayed() const = 0;

  virtual void sendEvent(const std::string& name) = 0;
  virtual bool isTablet() const = 0;
  virtual bool isFourInchDisplay() const = 0;
};

}  // namespace velkor
