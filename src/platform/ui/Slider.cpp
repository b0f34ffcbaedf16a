/*
 * Maps a touch position to a value and the value back to a thumb position, both using a thumb as
 * wide as the bounds are high. Touches go through follow, which sends value-changed; setValue
 * changes the value silently.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"

namespace velkor::platform::ui {

// The inner max keeps the range valid for std::clamp when the maximum lies below the minimum; the
// value then becomes the minimum.
void Slider::setValue(double value, bool) { value_ = std::clamp(value, minimumValue, std::max(minimumValue, maximumValue)); }

void Slider::follow(const Touch& touch) {
  Rect b = bounds();
  double knob = b.height();
  double span = std::max(1.0, b.width() - knob);
  // The thumb's centre travels between half a thumb from either end. In a 120 by 31 frame the span
  // is 89, so x = 60 gives (60 - 15.5) / 89 = 0.5.
  double f = std::clamp((touch.locationInView(this).x - b.minX() - knob / 2) / span, 0.0, 1.0);
  double v = minimumValue + f * (maximumValue - minimumValue);
  if (v == value_) return;
  value_ = v;
  sendActionsForControlEvents(ControlEventValueChanged);
}

void Slider::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  Rect b = bounds();
  double knob = b.height();
  // An empty range would divide by zero, so the thumb rests at the start.
  double span = maximumValue > minimumValue ? (value_ - minimumValue) / (maximumValue - minimumValue) : 0;
  double x = b.minX() + knob / 2 + span * std::max(0.0, b.width() - knob);
  Rect track(b.minX() + knob / 2, b.midY() - 2, b.width() - knob, 4);
  renderer.fillRoundedRect(world, track, 2, maximumTrackColor, alpha);
  renderer.fillRoundedRect(world, Rect(track.minX(), track.minY(), x - track.minX(), 4), 2, minimumTrackColor, alpha);
  renderer.fillRoundedRect(world, Rect(x - knob / 2 + 2, b.minY() + 2, knob - 4, knob - 4), knob / 2 - 2, Color::white(), alpha);
}

bool Slider::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "minimumValue") minimumValue = r.number(v);
  else if (key == "maximumValue") maximumValue = r.number(v);
  else if (key == "value") setValue(r.number(v));
  else return Control::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
