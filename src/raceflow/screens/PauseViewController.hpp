// The race's pause screen, presented over the race: resume, restart, menu, skip, the shop and
// multiplayer, on one of three button panels (tournament practice, user-made level, any other
// race); it names the world and level being played, hosts the race screen's ranking panel and the
// game-over panel, and carries a banner. Its buttons never end races themselves: restart, menu,
// skip and multiplayer go back through the race screen, which forwards them to the screen that
// started the race.
#pragma once

#include <optional>

#include <functional>
#include <memory>
#include <string>

#include "config/BannersManager.hpp"
#include "platform/ads/IAdBannerView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class PauseViewController : public BaseViewController {
 public:
  /// What the screen asks of the race; the defaults reach the race façade and its analytics.
  struct RaceCalls {
    std::function<bool()> isMultiplayer;
    std::function<bool()> isOnTournamentsPractice;
    std::function<bool()> isCustomLevel;
    std::function<std::string()> currentLevelDescription;
    std::function<void()> multiplayerRetry;
    std::function<void()> sendRetryEvent;
    std::function<void()> sendGoMenuEvent;
    std::function<void()> sendSkipEvent;
    /// Ends the race in progress.
    std::function<void()> termina;
    static RaceCalls raceFacade();
  };

  PauseViewController();
  explicit PauseViewController(RaceCalls race);
  ~PauseViewController() override;

  std::string className() const override { return "PauseViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  // The race screen's forwarding, called with the pause screen still presented.
  void setRetryAction(std::function<void()> action) { retry_ = std::move(action); }
  void setMenuAction(std::function<void()> action) { menu_ = std::move(action); }
  void setNextAction(std::function<void()> action) { next_ = std::move(action); }
  void setGoToMultiplayerAction(std::function<void()> action) { goToMultiplayer_ = std::move(action); }

  // Button actions.
  void resumeGame();
  /// The desktop's back key: the same as resume.
  void resume() { resumeGame(); }
  void restart();
  void goMenu();
  void goMenuTournaments();
  void skip();
  void shop();
  void goMultiplayer();

  /// Puts the game-over panel on the screen (the race screen's call).
  void gameOver();
  bool isShowingGameOver() const;

  void createBanners();
  void destroyBanners();
  BannersManager* bannersManager() const { return bannersManager_.get(); }

  std::shared_ptr<platform::ui::View> viewForAllOtherPause, viewForCustomLevel, viewForTournamentsPause;
  std::shared_ptr<platform::ui::View> skipButton, menuButton, shopButton, btnMultiplayer, btnLockMultiplayer;
  std::shared_ptr<platform::ui::View> retryButton;
  std::shared_ptr<platform::ui::Label> screenTitle, lblCurrentWorldAndLevel, percentClearedLabel;
  std::shared_ptr<platform::ui::View> gameOverView;
  /// The ranking panel the race screen fills.
  std::shared_ptr<platform::ui::View> viewRanking;
  /// The panel's picture behind the title and the buttons.
  std::shared_ptr<platform::ui::View> panelBackground;
  /// The view the banners are anchored to.
  std::shared_ptr<platform::IAdBannerView> banner;

 private:
  void emptyRanking();
  void removeGameOver();
  void showPanels();
  void showButtons();
  /// Ends the panel's picture a margin below the lowest button shown, so that a hidden last row
  /// (multiplayer, when it is not in use) leaves no empty band at its foot.
  void fitPanelToButtons();
  std::optional<platform::ui::Rect> designedPanel_;
  void updateBanners();
  /// Closes the pause screen without animation, then runs `then`.
  void closeWithoutAnimation(std::function<void()> then = {});

  RaceCalls race_;
  std::function<void()> retry_, menu_, next_, goToMultiplayer_;
  std::unique_ptr<BannersManager> bannersManager_;
};

}  // namespace velkor
