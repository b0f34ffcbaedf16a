/*
 * Flips on release and draws itself from the resulting state, a coloured or grey capsule with a
 * round knob at one end.
 */
#include "platform/ui/Switch.hpp"

#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"

namespace velkor::platform::ui {

void Switch::endTracking(const Touch& touch) {
  // Sliding off the switch before letting go leaves it unchanged.
  if (!pointInside(touch.locationInView(this))) return;
  on_ = !on_;
  sendActionsForControlEvents(ControlEventValueChanged);
}

void Switch::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  Rect b = bounds();
  double r = b.height() / 2;
  renderer.fillRoundedRect(world, b, r, on_ ? onTintColor : Color::white(0.85f), alpha);
  double knob = b.height() - 4;
  // The knob keeps 2 points of margin: in a 51 by 31 frame it is 27 wide and sits at x = 2 or 22.
  double x = on_ ? b.maxX() - knob - 2 : b.minX() + 2;
  renderer.fillRoundedRect(world, Rect(x, b.minY() + 2, knob, knob), knob / 2, Color::white(), alpha);
}

bool Switch::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "on") setOn(r.boolean(v));
  else if (key == "onTintColor") onTintColor = r.color(v);
  else return Control::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
