/*
 * Supplies the font rule, drawing passes and shrinking that the label templates call. An outlined
 * label builds its passes with outlinePasses and hands them to drawPasses, which paints them in
 * list order, so the fill must come last to cover the inner half of the stroke.
 */
#include "worldcup/AvengeanceText.hpp"

#include <cmath>
#include <limits>

#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/TextLayout.hpp"

namespace velkor::avengeance {

using namespace platform::ui;

void adjustFont(Label& label) {
  label.setMinimumScaleFactor(6.0 / Label::kLabelFontSize);
  label.setFont(Font::game(label.font().pointSize()));
}

std::vector<TextPass> outlinePasses(const Label& label, const Color& outline, const Rect& box) {
  TextPass stroke{box, {}};
  stroke.style.color = outline;
  stroke.style.alignment = label.textAlignment();
  stroke.style.outlineWidth = kOutlineStroke;
  stroke.style.outlineColor = outline;
  stroke.style.shadowColor = label.shadowColor();
  stroke.style.shadowOffset = label.shadowOffset();
  TextPass fill{box, {}};
  fill.style.color = label.textColor();
  fill.style.alignment = label.textAlignment();
  fill.style.shadowColor = std::nullopt;
  fill.style.shadowOffset = Size{0, 0};
  return {stroke, fill};
}

void drawPasses(const Label& label, const std::vector<TextPass>& passes, Renderer& renderer, const AffineTransform& world,
                float alpha) {
  if (label.text().empty()) return;
  for (const TextPass& p : passes) {
    // The label's own layout fits only its full bounds. With an inset of 2, a 100-point label has
    // a 96-point box, so its lines must be wrapped again.
    if (p.box == label.bounds()) {
      renderer.drawText(world, label.layout(), p.box, p.style, alpha);
      continue;
    }
    renderer.drawText(world, label.layoutInSize(p.box.size), p.box, p.style, alpha);
  }
}

void shrinkToFitLines(Label& label) {
  const double height = label.frame().height();
  const double width = label.frame().width();
  const double pointSize = label.font().pointSize();
  TextLayout::Options o;
  o.maxWidth = width;
  o.numberOfLines = 0;  // an unlimited height
  // From 17.5 points the sizes tried are 17, 16 and so on to 9, as 8 is below the limit of 8.75.
  // The limit is half the size at entry, so a later call starts from the already lowered font.
  for (double size = std::trunc(pointSize); size >= pointSize / 2; size -= 1) {
    label.setFont(label.font().withSize(size));
    // An empty text takes no height, as the phone measures it.
    if (label.text().empty() || TextLayout::make(label.text(), label.font(), o).size.height <= height) return;
  }
}

}  // namespace velkor::avengeance
