/*
 * Draws the wait indicator straight from the animator's clock: starting stores a time, and each
 * draw works out the leading spoke from the time elapsed, so no animation is registered.
 */
#include "platform/ui/ActivityIndicatorView.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"

namespace velkor::platform::ui {

ActivityIndicatorView::ActivityIndicatorView() {
  setFrame(Rect(0, 0, 37, 37));
  setUserInteractionEnabled(false);
  setHidden(true);
}

void ActivityIndicatorView::startAnimating() {
  // A second start while running keeps the first start time, so the spokes do not jump.
  if (!animating_) start_ = Animator::current().now();
  animating_ = true;
  setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped) setHidden(true);
}

void ActivityIndicatorView::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  Rect b = bounds();
  double r = std::min(b.width(), b.height()) / 2;
  // The lead moves on 12 spokes a second, one full turn; after 1.5 s it is 18 % 12 = 6.
  int lead = animating_ ? static_cast<int>(std::floor((Animator::current().now() - start_) * 12)) % 12 : 0;
  for (int i = 0; i < 12; ++i) {
    double angle = i * M_PI / 6;
    AffineTransform spoke = AffineTransform::rotation(angle).concat(AffineTransform::translation(b.midX(), b.midY())).concat(world);
    // Adding 12 keeps the remainder from going negative: spoke 0 with lead 5 gives 7, so fade is
    // 7/12.
    float fade = static_cast<float>(((i - lead + 12) % 12)) / 12.0f;
    renderer.fillRoundedRect(spoke, Rect(r * 0.45, -r * 0.08, r * 0.5, r * 0.16), r * 0.08, color,
                             alpha * (0.25f + 0.75f * (1 - fade)));
  }
}

bool ActivityIndicatorView::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "animating") {
    if (r.boolean(v)) startAnimating();
    else stopAnimating();
  } else if (key == "color") color = r.color(v);
  else if (key == "hidesWhenStopped") hidesWhenStopped = r.boolean(v);
  else return View::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
