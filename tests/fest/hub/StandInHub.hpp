// The hub as the controller stack and the screens reach it, standing in for the real one: a
// window-sized view, the canvas area the stack's screens go into, and a record of what the
// screens asked of the hub.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fest/hub/FestControllerStack.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor::test {

struct StandInHub : platform::ui::ViewController, FestStackHost {
  /// `canvas`: the canvas area's frame; none: the hub's own view is the canvas.
  explicit StandInHub(std::optional<platform::ui::Rect> canvas = platform::ui::Rect(0, 40, 568, 240),
                      platform::ui::Size size = platform::ui::Size{568, 320})
      : canvasArea(canvas ? platform::ui::View::make<platform::ui::View>(*canvas) : nullptr), size_(size) {}

  std::shared_ptr<platform::ui::View> canvasArea;
  /// The screens the canvases open; none: those taps do nothing.
  FestScreens* festScreens = nullptr;
  int loading = 0, closedPopups = 0, hudUpdates = 0;
  mutable int sounds = 0;
  /// The canvas types the hub was switched to, in order.
  std::vector<int> canvases;
  std::optional<std::int32_t> deltaXP;

  void loadView() override {
    setView(platform::ui::View::make<platform::ui::View>(platform::ui::Rect(0, 0, size_.width, size_.height)));
  }
  ViewController& hubController() override { return *this; }
  platform::ui::View* viewCanvas() override { return canvasArea ? canvasArea.get() : &view(); }
  ViewController* controllerCanvas() override { return nullptr; }
  platform::ui::Label* labelTitle() override { return nullptr; }
  void disableAllButtons() override {}
  void enableAllButtons() override {}
  void disableAllButtonsIncludingBack() override {}
  void enableAllButtonsIncludingBack() override {}
  void showLoading() override { ++loading; }
  void dismissLoading() override { loading = 0; }
  void closeFest() override {}
  void updateCanvasTo(int type) override { canvases.push_back(type); }
  void showDeltaXP(std::int32_t xp) override { deltaXP = xp; }
  void hideDeltaXP() override { deltaXP.reset(); }
  void closePopups() override { ++closedPopups; }
  void updateTopHud() override { ++hudUpdates; }
  FestScreens* screens() const override { return festScreens; }
  void playButtonSound() const override { ++sounds; }

 private:
  platform::ui::Size size_;
};

}  // namespace velkor::test
