// An on/off switch: a tap flips it and sends value-changed.
#pragma once

#include "platform/ui/Control.hpp"

namespace velkor::platform::ui {

// Holds one flag that a finished touch flips and drawing reads; the other touch phases stay with
// Control.
class Switch : public Control {
 public:
  Switch() { setFrame(Rect(0, 0, 51, 31)); }
  bool isOn() const { return on_; }
  // Sends no value-changed, so listeners hear of taps only; the animated argument has no effect.
  void setOn(bool on, bool animated = false) { on_ = on; }
  Color onTintColor = Color::rgba(0.3f, 0.85f, 0.4f, 1);

  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void endTracking(const Touch& touch) override;

 private:
  bool on_ = false;
};

}  // namespace velkor::platform::ui
