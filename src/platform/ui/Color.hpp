// A colour with straight (not premultiplied) alpha, components 0 to 1.
#pragma once

#include <optional>
#include <string>

namespace velkor::platform::ui {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;

  static Color rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
  static Color white(float w = 1, float a = 1) { return {w, w, w, a}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
  /// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
  static std::optional<Color> parse(const std::string& text);

  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool isClear() const { return a <= 0; }
};

}  // namespace velkor::platform::ui
