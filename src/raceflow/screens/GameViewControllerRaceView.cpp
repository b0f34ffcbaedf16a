/*
 * Draws the race view's last presented picture as part of the UI and passes touches back to the
 * race screen. Drawing and the opaque drawable both read the same layer of the screen's EAGL view,
 * and the four touch handlers share one path. Until setScreen has supplied a screen, nothing is
 * drawn and touches are dropped.
 */
#include "raceflow/screens/GameViewControllerRaceView.hpp"

#include "platform/ui/GLLayerView.hpp"
#include "platform/ui/Renderer.hpp"
#include "race/draw/EAGLView.hpp"
#include "raceflow/screens/GameViewController.hpp"

namespace velkor {

void GameViewControllerRaceView::drawContent(platform::ui::Renderer& renderer,
                                             const platform::ui::AffineTransform& world, float alpha) {
  if (!screen_) return;
  const platform::EAGLDrawable& layer = screen_->eaglView().layer();
  if (platform::ui::GLLayerView::takeSurfacePicture(layer)) return;  // already drawn where it shows
  const platform::EAGLDrawable::Presented& p = layer.presented();
  // Before the first frame is presented there is no texture to show, so the area stays undrawn.
  if (p.texture == 0 || p.frames == 0) return;
  // Texture row 0 is the picture's bottom: the top edge of the view takes v = 1.
  renderer.drawTexture(world, bounds(), p.texture, 0, 1, 1, 0, alpha, true);
}

// The pointer refers to the screen's own layer, so it must not be kept beyond the life of that
// EAGL view.
const platform::EAGLDrawable* GameViewControllerRaceView::opaqueDrawable() const {
  if (!screen_) return nullptr;
  const platform::EAGLDrawable& layer = screen_->eaglView().layer();
  return platform::ui::GLLayerView::hasPicture(layer) ? &layer : nullptr;
}

void GameViewControllerRaceView::pass(const platform::ui::Touch& touch, platform::TouchEvent::Phase phase) {
  if (!screen_) return;
  const platform::ui::Point p = touch.locationInView(this);
  // The touch id goes along with the position so that several fingers can be told apart.
  screen_->raceViewTouch(touch.id, p.x, p.y, phase);
}

void GameViewControllerRaceView::touchesBegan(const platform::ui::Touch& t) { pass(t, platform::TouchEvent::Phase::Began); }
void GameViewControllerRaceView::touchesMoved(const platform::ui::Touch& t) { pass(t, platform::TouchEvent::Phase::Moved); }
void GameViewControllerRaceView::touchesEnded(const platform::ui::Touch& t) { pass(t, platform::TouchEvent::Phase::Ended); }
void GameViewControllerRaceView::touchesCancelled(const platform::ui::Touch& t) {
  pass(t, platform::TouchEvent::Phase::Cancelled);
}

}  // namespace velkor
