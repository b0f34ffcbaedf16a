// The race screen's root drawing area inside the UI: shows what the race view last presented and
// hands the fingers that land on it to the race screen, in its own points.
#pragma once

#include "platform/input/TouchEvent.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

class GameViewController;

class GameViewControllerRaceView : public platform::ui::View {
 public:
  void setScreen(GameViewController* screen) { screen_ = screen; }
  void drawContent(platform::ui::Renderer& renderer, const platform::ui::AffineTransform& world, float alpha) override;
  const platform::EAGLDrawable* opaqueDrawable() const override;
  void touchesBegan(const platform::ui::Touch& touch) override;
  void touchesMoved(const platform::ui::Touch& touch) override;
  void touchesEnded(const platform::ui::Touch& touch) override;
  void touchesCancelled(const platform::ui::Touch& touch) override;

 private:
  void pass(const platform::ui::Touch& touch, platform::TouchEvent::Phase phase);
  GameViewController* screen_ = nullptr;
};

}  // namespace velkor
