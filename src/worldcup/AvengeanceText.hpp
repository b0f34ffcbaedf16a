// What the World Tour's font widgets share: the display-font rule, the two passes of an outlined
// text (the outline with the label's shadow first, then the fill without one) and the multi-line
// shrink that lowers the font a point at a time until the text's height fits.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/Color.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Renderer.hpp"

namespace velkor::avengeance {

/// The stroke of the outline pass, in points, as the phone's text stroke of line width 1.5 (half
/// of it lies outside the glyphs).
inline constexpr double kOutlineStroke = 0.75;

/// Minimum scale 6 ÷ the standard label font size; the display font at the label's point size.
void adjustFont(platform::ui::Label& label);

struct TextPass {
  platform::ui::Rect box;
  platform::ui::Renderer::TextStyle style;
};
/// The outline pass (outline colour, the label's shadow) and the fill pass (the text colour, no
/// shadow), both in `box`.
std::vector<TextPass> outlinePasses(const platform::ui::Label& label, const platform::ui::Color& outline,
                                    const platform::ui::Rect& box);
/// Draws the passes; the text is laid out again when `box` is narrower than the label.
void drawPasses(const platform::ui::Label& label, const std::vector<TextPass>& passes, platform::ui::Renderer& renderer,
                const platform::ui::AffineTransform& world, float alpha);

/// From the current font's whole size down to half of it, the first size whose wrapped text is no
/// taller than the frame; the last size tried when none is.
void shrinkToFitLines(platform::ui::Label& label);

}  // namespace velkor::avengeance

namespace velkor::avengeance {

/// A label family's root over the platform label: the font rule at creation and for a font from an
/// interface file (`awake` also keeps the rule's minimum scale over the file's), and the drawing in
/// `drawTextInRect`, which subclasses change. `Family` keeps each family a class of its own.
template <class Family, bool awake>
class DisplayFontLabel : public platform::ui::Label {
 public:
  DisplayFontLabel() { adjustFont(); }
  explicit DisplayFontLabel(const platform::ui::Rect& frame) : Label(frame) { adjustFont(); }
  void adjustFont() { avengeance::adjustFont(*this); }
  bool applyProperty(const std::string& key, const nlohmann::json& value, platform::ui::InterfaceReader& reader) override {
    if (!Label::applyProperty(key, value, reader)) return false;
    if (key == "font") setFont(platform::ui::Font::game(font().pointSize()));
    if (awake && (key == "font" || key == "minimumScale")) adjustFont();
    return true;
  }
  void drawContent(platform::ui::Renderer& renderer, const platform::ui::AffineTransform& world, float alpha) override {
    drawTextInRect(renderer, world, bounds(), alpha);
  }
  virtual void drawTextInRect(platform::ui::Renderer& renderer, const platform::ui::AffineTransform& world,
                              const platform::ui::Rect& rect, float alpha) {
    drawTextInBox(renderer, world, rect, alpha);
  }
};

/// An outlined label over `Base`: both passes in the given rectangle narrowed by `inset` points on
/// the left and on the right.
template <class Base, int inset>
class Outlined : public Base {
 public:
  using Base::Base;
  platform::ui::Color textOutlineColor() const {
    std::lock_guard lock(mutex_);
    return textOutlineColor_;
  }
  void setTextOutlineColor(const platform::ui::Color& color) {
    std::lock_guard lock(mutex_);
    textOutlineColor_ = color;
  }
  std::vector<TextPass> passesInRect(const platform::ui::Rect& rect) const {
    return outlinePasses(*this, textOutlineColor(), narrowed(rect));
  }
  platform::ui::Rect textRectForBounds(const platform::ui::Rect& bounds) const override {
    return Base::textRectForBounds(narrowed(bounds));
  }
  void drawTextInRect(platform::ui::Renderer& renderer, const platform::ui::AffineTransform& world,
                      const platform::ui::Rect& rect, float alpha) override {
    drawPasses(*this, passesInRect(rect), renderer, world, alpha);
  }

 private:
  static platform::ui::Rect narrowed(const platform::ui::Rect& rect) {
    return {rect.minX() + inset, rect.minY(), rect.width() - 2 * inset, rect.height()};
  }
  mutable std::mutex mutex_;
  platform::ui::Color textOutlineColor_ = platform::ui::Color::black();
};

/// A label over `Base` whose every new text shrinks to fit its frame's height.
template <class Base>
class MultilineShrinking : public Base {
 public:
  using Base::Base;
  void setText(std::string text) override {
    platform::ui::Label::setText(std::move(text));
    shrinkToFitLines(*this);
  }
};

}  // namespace velkor::avengeance
