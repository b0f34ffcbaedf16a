/*
 * Keeps the text of an entry field and its editing state, which is held both in `editing_` and in
 * the window's first responder. Typing, deleting and return do nothing unless `editing_` is set.
 * Each accepted change is followed by a control event, sent once the text is already updated.
 */
#include "platform/ui/TextField.hpp"

#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform::ui {

TextField::TextField() : font(Font::system(17)) {}

// Setting the text from code sends no event and applies neither `maximumLength` nor
// `shouldChangeCharacters`.
void TextField::setText(std::string text) { text_ = std::move(text); }

bool TextField::becomeFirstResponder() {
  Window* w = window();
  if (!w || !isEnabled()) return false;
  // The other field resigns first, so its did-end event comes before this field's did-begin, and
  // its clearing of the first responder cannot undo the line below.
  if (auto* other = dynamic_cast<TextField*>(w->firstResponder()); other && other != this) other->resignFirstResponder();
  w->setFirstResponder(this);
  if (!editing_) {
    editing_ = true;
    sendActionsForControlEvents(ControlEventEditingDidBegin);
  }
  return true;
}

void TextField::resignFirstResponder() {
  if (!editing_) return;
  // Cleared before anything is sent, so a handler that resigns again returns at once and did-end
  // goes out once.
  editing_ = false;
  if (Window* w = window(); w && w->firstResponder() == this) w->setFirstResponder(nullptr);
  sendActionsForControlEvents(ControlEventEditingDidEnd);
}

void TextField::insertText(const std::string& utf8) {
  if (!editing_) return;
  std::u32string now = decodeUtf8(text_), add = decodeUtf8(utf8);
  // The limit counts code points, not bytes, and refuses the whole insertion: with a limit of 5,
  // adding two characters to four leaves four.
  if (maximumLength > 0 && now.size() + add.size() > maximumLength) return;
  if (shouldChangeCharacters && !shouldChangeCharacters(text_, utf8)) return;
  text_ += utf8;
  sendActionsForControlEvents(ControlEventEditingChanged);
}

void TextField::deleteBackward() {
  if (!editing_ || text_.empty()) return;
  // For "aé" (61 C3 A9) the index steps back from A9 to C3, and the erase leaves "a".
  std::size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;  // a whole UTF-8 sequence
  text_.erase(i);
  sendActionsForControlEvents(ControlEventEditingChanged);
}

void TextField::returnKey() {
  if (!editing_) return;
  sendActionsForControlEvents(ControlEventEditingDidEndOnExit);
  resignFirstResponder();
}

void TextField::endTracking(const Touch& touch) {
  if (pointInside(touch.locationInView(this))) becomeFirstResponder();
}

void TextField::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  Rect b = bounds();
  TextLayout::Options o;
  o.maxWidth = b.width() - 8;
  bool empty = text_.empty();
  TextLayout layout = TextLayout::make(empty ? placeholder : text_, font, o);
  Renderer::TextStyle style;
  style.color = empty ? Color::white(0.6f) : textColor;
  style.alignment = textAlignment;
  renderer.drawText(world, layout, Rect(b.minX() + 4, b.minY(), b.width() - 8, b.height()), style, alpha);
  if (editing_) {
    // The caret follows the end of the first line; in an empty field it stands at the left inset
    // whatever the alignment.
    double x = b.minX() + 4 + (empty ? 0 : layout.lineOffset(layout.lines[0], b.width() - 8, textAlignment) + layout.size.width);
    renderer.fillRect(world, Rect(x, b.midY() - font.lineHeight() / 2, 2, font.lineHeight()), textColor, alpha);
  }
}

// A negative `maximumLength` is read as 0, which means no limit; keys not listed here go on to
// Control.
bool TextField::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "text") setText(r.string(v));
  else if (key == "placeholder") placeholder = r.string(v);
  else if (key == "font") font = r.font(v);
  else if (key == "textColor") textColor = r.color(v);
  else if (key == "alignment") textAlignment = r.alignment(v);
  else if (key == "maximumLength") maximumLength = static_cast<std::size_t>(std::max(0, r.integer(v)));
  else return Control::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
