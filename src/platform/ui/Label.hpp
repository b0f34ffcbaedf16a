// Text in a box: font, colour, alignment, one or several lines, a shadow, an outline, and
// shrinking to fit down to a minimum scale. The text block is centred vertically in the bounds.
// A text may also be set in runs of their own sizes, which keep to one line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Font.hpp"
#include "platform/ui/TextLayout.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class Label : public View {
 public:
  /// The platform's standard label font size, the size of a new label's font.
  static constexpr double kLabelFontSize = 17;

  Label();
  explicit Label(const Rect& frame);

  const std::string& text() const { return text_; }
  virtual void setText(std::string text);
  /// The runs' texts one after the other, each at its own scale of the label's font; `text()` is
  /// their concatenation. A later `setText` drops the runs.
  void setAttributedText(std::vector<TextRun> runs);
  /// Empty for a plain text.
  const std::vector<TextRun>& textRuns() const { return runs_; }
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  Color textColor() const { return textColor_; }
  void setTextColor(const Color& color) { textColor_ = color; }
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment alignment) { alignment_ = alignment; }
  /// 0 means as many lines as the text needs.
  int numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int lines);
  std::optional<Color> shadowColor() const { return shadowColor_; }
  void setShadowColor(std::optional<Color> color) { shadowColor_ = color; }
  Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(Size offset) { shadowOffset_ = offset; }
  bool adjustsFontSizeToFitWidth() const { return shrink_; }
  void setAdjustsFontSizeToFitWidth(bool on);
  double minimumScaleFactor() const { return minimumScale_; }
  void setMinimumScaleFactor(double scale);
  /// An outline drawn around the glyphs, in points (0: none).
  double outlineWidth() const { return outlineWidth_; }
  void setOutlineWidth(double width) { outlineWidth_ = width; }
  Color outlineColor() const { return outlineColor_; }
  void setOutlineColor(const Color& color) { outlineColor_ = color; }

  /// The text as it fits the current bounds (shrunk or cut as the settings say).
  const TextLayout& layout() const;
  /// The text as it would fit a box of `size` instead of the bounds.
  TextLayout layoutInSize(Size size) const;
  Size sizeThatFits(Size size) const override;
  /// How the text fits the rectangle it is drawn in: the font scale shrinking took (1: none) and
  /// whether it is whole (false: cut short).
  struct TextFit {
    double scale = 1;
    bool whole = true;
  };
  TextFit textFit() const;
  /// The rectangle the text is drawn in for `bounds`; a class that draws it in a narrower one says
  /// so here.
  virtual Rect textRectForBounds(const Rect& bounds) const { return bounds; }
  std::string displayedText() const override { return text_; }
  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  void boundsSizeChanged(Size oldSize) override { dirty_ = true; }
  /// Draws the text laid out for, and placed in, `box` (in the label's coordinates).
  void drawTextInBox(Renderer& renderer, const AffineTransform& world, const Rect& box, float alpha);

 private:
  TextLayout::Options layoutOptions(Size size) const;

  std::string text_;
  std::vector<TextRun> runs_;
  Font font_;
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Left;
  int numberOfLines_ = 1;
  std::optional<Color> shadowColor_;
  Size shadowOffset_{0, -1};
  bool shrink_ = false;
  double minimumScale_ = 0;
  double outlineWidth_ = 0;
  Color outlineColor_ = Color::black();
  mutable TextLayout layout_;
  mutable bool dirty_ = true;
};

}  // namespace velkor::platform::ui
