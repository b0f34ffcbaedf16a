// The application's side of the multiplayer flow: the mode's screens, the race screen with the
// race façade's multiplayer loads, the shop, the analytics and the device's size.
#pragma once

#include "multiplayer/flow/MultiplayerFlowHost.hpp"

namespace velkor {

class AppDelegate;

// Final and without state of its own, so it can be asked in any order; only the race screen must
// exist before a question about its display can be answered with true.
class AppMultiplayerFlowHost final : public MultiplayerFlowHost {
 public:
  // The delegate is held by reference and must outlive both this host and the screens it makes,
  // whose callbacks keep a pointer to it.
  explicit AppMultiplayerFlowHost(AppDelegate& app) : app_(app) {}

  std::shared_ptr<MultiplayerMenu> makeMenu() override;
  std::shared_ptr<MultiplayerLoadingScreen> makeLoadingScreen() override;
  // The random callback is moved into the popup's random controller.
  std::shared_ptr<MultiplayerOptionPopup> makeOptionPopup(platform::ui::ViewController& container,
                                                          std::function<void()> random) override;
  std::shared_ptr<platform::ui::ViewController> makeRanking(const std::string& userId) override;
  std::shared_ptr<MultiplayerLinkScreen> makeLinkScreen() override;
  std::shared_ptr<platform::ui::ViewController> makeTextPopup(const std::string& title,
                                                              EnterTextPopUpDelegate* delegate) override;
  // Has an effect only on a picker that is the Facebook users list.
  void setupFriendPickerRandom(platform::ui::ViewController& picker, platform::ui::ViewController& container,
                               std::function<void()> random) override;

  // May cause the race screen to be created, and can still answer null.
  std::shared_ptr<platform::ui::ViewController> raceScreen() override;
  bool isRaceScreen(const platform::ui::ViewController* controller) const override;
  // Unlike raceScreen, this only looks and creates nothing.
  bool isRaceScreenDisplayed() const override;
  // May call the continuation before it returns.
  void pauseRace(std::function<void()> then) override;
  void loadTurn(const MultiplayerTurnLoad& turn) override;
  void loadReplay(const MultiplayerReplayLoad& replay) override;

  std::shared_ptr<platform::ui::ViewController> shop() override;
  bool isShopDisplayed() const override;

  void sendEvent(const std::string& name) override;
  bool isTablet() const override;
  bool isFourInchDisplay() const override;

 private:
  AppDelegate& app_;
};

}  // namespace velkor
