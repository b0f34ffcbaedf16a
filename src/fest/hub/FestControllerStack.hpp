// The hub's navigation: screens pushed over the current canvas slide in from the right inside the
// hub's canvas area and Back slides them out again, with the hub's title, buttons and loading
// steered during the slides; also the way to present over the whole hub and the shortcuts that
// switch its canvas. Only the uppermost view (and, during a slide, the outgoing one) is in the
// canvas area.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class AdsControllerRewardedVideo;
class FestBike;
class FestPopupFactory;
class FestResourcesFactory;
class FestScreens;

namespace platform {
class RandomSource;
}

/// What the stack reaches of the hub.
class FestStackHost {
 public:
  virtual ~FestStackHost() = default;
  virtual platform::ui::ViewController& hubController() = 0;
  virtual platform::ui::View* viewCanvas() = 0;
  virtual platform::ui::ViewController* controllerCanvas() = 0;
  virtual platform::ui::Label* labelTitle() = 0;
  virtual void disableAllButtons() = 0;
  virtual void enableAllButtons() = 0;
  virtual void disableAllButtonsIncludingBack() = 0;
  virtual void enableAllButtonsIncludingBack() = 0;
  virtual void showLoading() = 0;
  virtual void dismissLoading() = 0;
  virtual void closeFest() = 0;
  virtual void updateCanvasTo(int canvasType) = 0;
  /// Dismisses the popups the hub presents.
  virtual void closePopups() {}
  /// Tells `observer` each time the hub replaces its item catalogue, until removed by its key.
  virtual void addCatalogueObserver(const void* /*key*/,
                                    std::function<void(const std::shared_ptr<FestResourcesFactory>&)> /*observer*/) {}
  virtual void removeCatalogueObserver(const void* /*key*/) {}
  /// The status line's rubies and level, after a screen changed them.
  virtual void updateTopHud() {}
  /// Whether the mode is still open (a reply may come after the player left it).
  virtual bool isFestOpen() const { return true; }
  /// The screens of the room above that the canvases open; none: those taps do nothing.
  virtual FestScreens* screens() const { return nullptr; }
  virtual void playButtonSound() const {}
  /// Shows a pending XP gain in the upper bar ("+ %d XP") until `hideDeltaXP`.
  virtual void showDeltaXP(std::int32_t /*xp*/) {}
  virtual void hideDeltaXP() {}
  virtual FestPopupFactory* popupFactory() const { return nullptr; }
  /// None: no rewarded video is ever offered.
  virtual AdsControllerRewardedVideo* rewardedVideo() const { return nullptr; }
  /// None: the process-wide source.
  virtual platform::RandomSource* randomSource() const { return nullptr; }
};

class FestControllerStack {
 public:
  static constexpr double kSlideSeconds = 0.5;

  explicit FestControllerStack(FestStackHost* mainController) : mainController_(mainController) {}
  ~FestControllerStack();
  FestControllerStack(const FestControllerStack&) = delete;
  FestControllerStack& operator=(const FestControllerStack&) = delete;

  FestStackHost* mainController() const { return mainController_; }
  /// Expires with the stack: a screen that outlives its place on the stack checks it first.
  std::weak_ptr<bool> lifeline() const { return alive_; }
  void setMainController(FestStackHost* host) { mainController_ = host; }
  const std::vector<platform::ui::ViewController::Ptr>& callStack() const { return callStack_; }
  const platform::ui::ViewController::Ptr& delayedController() const { return delayedController_; }

  void pushController(platform::ui::ViewController::Ptr screen) { pushController(std::move(screen), false); }
  void replaceController(platform::ui::ViewController::Ptr screen) { pushController(std::move(screen), true); }
  void pushController(platform::ui::ViewController::Ptr screen, bool replace);
  /// Pops the uppermost screen; an empty stack is left as it is.
  void popController();
  bool empty() const { return callStack_.empty(); }
  void clear();
  void showLoadingAndPushController(platform::ui::ViewController::Ptr screen);
  void dismissLoading();

  void showOnTopController(platform::ui::ViewController::Ptr controller, std::function<void()> completion = {});
  void showOnTopControllerWithTransparency(platform::ui::ViewController::Ptr controller);
  /// The last of the chain of controllers presented from the hub (the hub when none is).
  platform::ui::ViewController* topmostController() const;

  void showMainLoading();
  void dismissMainLoading();
  void disableAllButtonsFromMain();
  void enableAllButtonsFromMain();
  void dismissFest();
  void goToTournaments();
  void goToGarage();
  void goToSpecialChest();
  void goToLevelUp(const std::shared_ptr<FestBike>& bike);

 private:
  static void leave(const platform::ui::ViewController::Ptr& screen);
  static std::string titleOf(platform::ui::ViewController* screen);
  /// The screen's view across the canvas area at `x`, as wide as the screen's long side.
  void place(platform::ui::View& view, double x) const;

  FestStackHost* mainController_;
  // Slides end after the stack may have gone with its hub.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<platform::ui::ViewController::Ptr> callStack_;
  platform::ui::ViewController::Ptr delayedController_;
};

}  // namespace velkor
