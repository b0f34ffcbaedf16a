/*
 * Holds a label's text and settings, and lays the text out when it is first needed. Setters that
 * affect the layout mark it dirty, as a change of the bounds' size does, and layout() rebuilds it
 * at the next request. Colours, alignment, shadow and outline are read at drawing time and leave
 * the cached layout alone. A new setting that changes line breaks or glyph sizes must therefore
 * set dirty_.
 */
#include "platform/ui/Label.hpp"

#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"

namespace velkor::platform::ui {

// A label lets touches through to what lies under it, as an image view does: a button's caption
// drawn as a label over it must not swallow the presses on the button.
Label::Label() : font_(Font::system(kLabelFontSize)) { setUserInteractionEnabled(false); }
Label::Label(const Rect& frame) : View(frame), font_(Font::system(kLabelFontSize)) {
  setUserInteractionEnabled(false);
}

void Label::setText(std::string text) {
  // The same text is a no-op for a plain label, but with runs present it must go on, to drop them.
  if (text == text_ && runs_.empty()) return;
  text_ = std::move(text);
  runs_.clear();
  dirty_ = true;
}

void Label::setAttributedText(std::vector<TextRun> runs) {
  text_.clear();
  // The texts are joined before the runs are moved away, so text() and the emptiness checks work
  // for both kinds of text.
  for (const TextRun& run : runs) text_ += run.text;
  runs_ = std::move(runs);
  dirty_ = true;
}

void Label::setFont(const Font& font) {
  font_ = font;
  dirty_ = true;
}

void Label::setNumberOfLines(int lines) {
  // A negative count becomes 0, which means no limit.
  numberOfLines_ = std::max(0, lines);
  dirty_ = true;
}

void Label::setAdjustsFontSizeToFitWidth(bool on) {
  shrink_ = on;
  dirty_ = true;
}

void Label::setMinimumScaleFactor(double scale) {
  minimumScale_ = std::clamp(scale, 0.0, 1.0);
  dirty_ = true;
}

TextLayout::Options Label::layoutOptions(Size size) const {
  TextLayout::Options o;
  o.maxWidth = size.width;
  o.maxHeight = size.height;
  o.numberOfLines = numberOfLines_;
  o.shrinkToFit = shrink_;
  o.minimumScale = minimumScale_;
  return o;
}

// Always computes afresh and leaves the cache untouched, so it can be asked about any size.
TextLayout Label::layoutInSize(Size size) const {
  const TextLayout::Options o = layoutOptions(size);
  return runs_.empty() ? TextLayout::make(text_, font_, o) : TextLayout::make(runs_, font_, o);
}

// Const for callers; the cache and its flag are mutable.
const TextLayout& Label::layout() const {
  if (dirty_) {
    layout_ = layoutInSize(bounds().size);
    dirty_ = false;
  }
  return layout_;
}

// Measures without shrinking or a height limit. A one-line label ignores the offered width, and
// sizes are rounded up, so 40.2 points become 41 and the text is not cut by a fraction.
Size Label::sizeThatFits(Size size) const {
  TextLayout::Options o;
  o.maxWidth = numberOfLines_ == 1 ? 0 : size.width;
  o.numberOfLines = numberOfLines_;
  TextLayout l = runs_.empty() ? TextLayout::make(text_, font_, o) : TextLayout::make(runs_, font_, o);
  return {std::ceil(l.size.width), std::ceil(l.size.height)};
}

Label::TextFit Label::textFit() const {
  // Without text or a font the default stands: scale 1 and whole.
  if (text_.empty() || font_.isNull()) return {};
  const TextLayout l = layoutInSize(textRectForBounds(bounds()).size);
  // A 20 point font laid out at 15 points gives a scale of 0.75.
  return {font_.pointSize() > 0 ? l.font.pointSize() / font_.pointSize() : 1, l.fits};
}

void Label::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  drawTextInBox(renderer, world, bounds(), alpha);
}

void Label::drawTextInBox(Renderer& renderer, const AffineTransform& world, const Rect& box, float alpha) {
  if (text_.empty()) return;
  Renderer::TextStyle style;
  style.color = textColor_;
  style.alignment = alignment_;
  style.outlineWidth = outlineWidth_;
  style.outlineColor = outlineColor_;
  style.shadowColor = shadowColor_;
  style.shadowOffset = shadowOffset_;
  // A layout depends on the size and not the position, so a shifted box of the bounds' size can
  // use the cache; another size is laid out again at each drawing.
  if (box.size == bounds().size) {
    renderer.drawText(world, layout(), box, style, alpha);
  } else {
    renderer.drawText(world, layoutInSize(box.size), box, style, alpha);
  }
}

bool Label::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "text") setText(r.string(v));
  else if (key == "font") setFont(r.font(v));
  else if (key == "textColor") setTextColor(r.color(v));
  else if (key == "alignment") setTextAlignment(r.alignment(v));
  else if (key == "lines") setNumberOfLines(r.integer(v));
  else if (key == "shadowColor") setShadowColor(r.color(v));
  else if (key == "shadowOffset") setShadowOffset(r.size(v));
  else if (key == "shrinkToFit") setAdjustsFontSizeToFitWidth(r.boolean(v));
  else if (key == "minimumScale") setMinimumScaleFactor(r.number(v));
  else if (key == "outlineWidth") setOutlineWidth(r.number(v));
  else if (key == "outlineColor") setOutlineColor(r.color(v));
  else return View::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
