// The spinning wait indicator: twelve spokes turning while animating, hidden when stopped.
#pragma once

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class ActivityIndicatorView : public View {
 public:
  ActivityIndicatorView();
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  bool hidesWhenStopped = true;
  Color color = Color::white();

  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 private:
  bool animating_ = false;
  double start_ = 0;
};

}  // namespace velkor::platform::ui
