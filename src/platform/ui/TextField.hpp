// A one-line text entry (codes, comments): a tap makes it the window's first responder; typed
// text and deletions arrive through insertText and deleteBackward, return ends editing. Sends
// the editing control events.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Label.hpp"
#include "platform/ui/Control.hpp"

namespace velkor::platform::ui {

class TextField : public Control {
 public:
  TextField();
  const std::string& text() const { return text_; }
  void setText(std::string text);
  std::string placeholder;
  Font font;
  Color textColor = Color::black();
  TextAlignment textAlignment = TextAlignment::Left;
  /// Characters beyond this are refused (0: no limit).
  std::size_t maximumLength = 0;
  /// Asked before typed text goes in, with the text so far and the text to add; none takes all.
  std::function<bool(const std::string& current, const std::string& replacement)> shouldChangeCharacters;

  bool isEditing() const { return editing_; }
  bool becomeFirstResponder();
  void resignFirstResponder();
  bool canBecomeFirstResponder() const override { return isEnabled(); }
  void insertText(const std::string& utf8);
  void deleteBackward();
  /// The return key: ends editing (editing-did-end-on-exit).
  void returnKey();

  std::string displayedText() const override { return text_.empty() ? placeholder : text_; }
  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void endTracking(const Touch& touch) override;

 private:
  std::string text_;
  bool editing_ = false;
};

}  // namespace velkor::platform::ui
