// A value between a minimum and a maximum chosen by dragging a thumb along a track; sends
// value-changed while it moves.
#pragma once

#include "platform/ui/Control.hpp"

namespace velkor::platform::ui {

class Slider : public Control {
 public:
  Slider() { setFrame(Rect(0, 0, 120, 31)); }
  double value() const { return value_; }
  void setValue(double value, bool animated = false);
  double minimumValue = 0;
  double maximumValue = 1;
  Color minimumTrackColor = Color::rgba(0.2f, 0.5f, 1, 1);
  Color maximumTrackColor = Color::white(0.7f);

  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void beginTracking(const Touch& touch) override { follow(touch); }
  void continueTracking(const Touch& touch) override { follow(touch); }

 private:
  void follow(const Touch& touch);
  double value_ = 0;
};

}  // namespace velkor::platform::ui
