/*
 * Turns UTF-8 text into lines of positioned glyphs that fit a width, a height and a line count.
 * Both `make` overloads decode their text and hand `fitted` a callback that lays it out at a given
 * font size; `fitted` calls it again at smaller sizes while the result does not fit, then cuts
 * what is still too wide. Shaper supplies the glyphs and widths for every step, so wrapping,
 * measuring and placing agree.
 */
#include "platform/ui/TextLayout.hpp"

#include <algorithm>

#include "platform/ui/FontLibrary.hpp"

namespace velkor::platform::ui {

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The mask keeps the lead byte's payload bits: E2 82 AC starts as 2, becomes 0x82 and then
    // 0x20AC, the euro sign.
    char32_t cp = extra <= 0 ? c : c & (0x3F >> extra);
    // A sequence that runs past the end of the text counts as malformed, which also keeps the loop
    // below from reading beyond it.
    bool ok = extra == 0 || (extra > 0 && i + extra < text.size());
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Only one byte is skipped, so a good character after a broken lead survives: C3 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

namespace {

struct Shaper {
  FontFace* face;
  FontFace* fallback;
  double size;

  TextLayout::Glyph glyph(char32_t c) const {
    unsigned index = face->glyphIndex(c);
    // Index 0 means the face has no glyph for the character. If the fallback lacks it too, the
    // main face's glyph 0 is used, so each code point still yields one glyph.
    if (index == 0 && fallback && fallback != face) {
      unsigned alt = fallback->glyphIndex(c);
      if (alt != 0) return {fallback, alt, 0, 1};
    }
    return {face, index, 0, 1};
  }
  double advance(const TextLayout::Glyph& g) const { return g.face->advance(g.index) * size * g.scale; }

  double widthOf(const std::u32string& s) const {
    double w = 0;
    for (char32_t c : s) w += advance(glyph(c));
    return w;
  }

  TextLayout::Line line(const std::u32string& s) const {
    TextLayout::Line out;
    double x = 0;
    for (char32_t c : s) {
      TextLayout::Glyph g = glyph(c);
      g.x = x;
      x += advance(g);
      out.glyphs.push_back(g);
    }
    out.width = x;
    return out;
  }
};

/// Breaks one paragraph into lines no wider than `width` (words longer than a line are split).
std::vector<std::u32string> wrap(const std::u32string& para, const Shaper& shaper, double width) {
  std::vector<std::u32string> lines;
  // No width means no wrapping; the paragraph stays one line.
  if (width <= 0) return {para};
  std::u32string current;
  std::size_t i = 0;
  while (i < para.size()) {
    std::size_t end = para.find(U' ', i);
    if (end == std::u32string::npos) end = para.size();
    std::u32string word = para.substr(i, end - i);
    std::u32string candidate = current.empty() ? word : current + U' ' + word;
    if (shaper.widthOf(candidate) <= width || (current.empty() && word.empty())) {
      current = candidate;
    } else if (!current.empty()) {
      lines.push_back(current);
      current.clear();
      // `i` has not moved, so the same word is read again with `current` empty. That second pass
      // either places it or splits it, so the loop cannot repeat forever.
      continue;  // retry the word on a fresh line
    } else {
      std::u32string piece;  // a single word wider than the line
      for (char32_t c : word) {
        // A piece holds at least one character even if that alone is too wide. With room for three
        // equal letters, "abcdefg" gives the lines "abc" and "def", and "g" stays in `current` for
        // the next word to join.
        if (!piece.empty() && shaper.widthOf(piece + c) > width) {
          lines.push_back(piece);
          piece.clear();
        }
        piece += c;
      }
      current = piece;
    }
    i = end + 1;
  }
  // Pushed even when empty, so a blank paragraph between two forced breaks keeps its line.
  lines.push_back(current);
  return lines;
}

// Drops characters until the text and dots fit, then trailing blanks so the dots touch the last
// word. If nothing fits, the dots are returned alone, even when they are wider than `width`.
std::u32string ellipsize(std::u32string s, const Shaper& shaper, double width) {
  std::u32string dots = shaper.face->glyphIndex(U'\u2026') ? U"\u2026" : U"...";
  while (!s.empty() && shaper.widthOf(s + dots) > width) s.pop_back();
  while (!s.empty() && s.back() == U' ') s.pop_back();
  return s + dots;
}

TextLayout layoutAt(const std::u32string& text, const Font& font, const TextLayout::Options& o, bool& fits) {
  TextLayout out;
  out.font = font;
  Shaper shaper{font.face().get(), FontLibrary::shared().fallback().get(), font.pointSize()};
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find(U'\n', start);
    std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    // A single-line text is not wrapped. Its excess width is found by the check further down,
    // which leads to shrinking or cutting.
    if (o.numberOfLines == 1) lines.push_back(para);
    else for (auto& l : wrap(para, shaper, o.maxWidth)) lines.push_back(l);
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  fits = true;
  if (o.numberOfLines > 0 && static_cast<int>(lines.size()) > o.numberOfLines) {
    fits = false;
    lines.resize(o.numberOfLines);
    if (o.numberOfLines == 1) lines[0] = text.substr(0, text.find(U'\n'));
    // Lines were dropped, so the last one kept gets an ellipsis even if it had room to spare.
    // Without a width limit, 1e9 lets it keep all its characters.
    lines.back() = ellipsize(lines.back() + U" ", shaper, o.maxWidth > 0 ? o.maxWidth : 1e9);
  }
  out.lineHeight = font.lineHeight();
  out.ascender = font.ascender();
  double width = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The small tolerance keeps rounding in the summed advances from making an exact fit look too
    // wide.
    bool tooWide = o.maxWidth > 0 && shaper.widthOf(lines[i]) > o.maxWidth + 1e-9;
    if (tooWide) fits = false;
    TextLayout::Line line = shaper.line(lines[i]);
    width = std::max(width, line.width);
    out.lines.push_back(std::move(line));
  }
  out.size = {width, out.lineHeight * static_cast<double>(out.lines.size())};
  // Height counts only for several lines; a single line taller than `maxHeight` still fits.
  if (o.maxHeight > 0 && out.size.height > o.maxHeight + 1e-9 && out.lines.size() > 1) fits = false;
  return out;
}

/// Cuts lines that are still too wide at the smallest size allowed, ending them with an ellipsis
/// at the size of the last glyph kept.
void cutToWidth(TextLayout& layout, double maxWidth) {
  Shaper shaper{layout.font.face().get(), FontLibrary::shared().fallback().get(), layout.font.pointSize()};
  const std::u32string dots = shaper.face->glyphIndex(U'\u2026') ? U"\u2026" : U"...";
  for (auto& line : layout.lines) {
    if (line.width <= maxWidth + 1e-9) continue;
    std::vector<TextLayout::Glyph> kept;
    for (auto& g : line.glyphs) {
      TextLayout::Glyph dot = shaper.glyph(dots[0]);
      dot.scale = g.scale;
      const double dotsWidth = shaper.advance(dot) * static_cast<double>(dots.size());
      // A glyph stays only if the dots fit after it. With a width of 50 and glyphs and ellipsis
      // each 10 wide, those at 0 to 30 stay and the ellipsis lands at 40.
      if (g.x + shaper.advance(g) + dotsWidth > maxWidth) break;
      kept.push_back(g);
    }
    // With no glyph kept, the dots take the scale of the line's first glyph.
    const double scale = kept.empty() ? (line.glyphs.empty() ? 1 : line.glyphs.front().scale) : kept.back().scale;
    double x = kept.empty() ? 0 : kept.back().x + shaper.advance(kept.back());
    for (char32_t c : dots) {
      TextLayout::Glyph g = shaper.glyph(c);
      g.x = x;
      g.scale = scale;
      x += shaper.advance(g);
      kept.push_back(g);
    }
    line.glyphs = std::move(kept);
    line.width = x;
  }
  double width = 0;
  for (auto& l : layout.lines) width = std::max(width, l.width);
  layout.size.width = width;
}

TextLayout runsAt(const std::vector<std::pair<std::u32string, double>>& runs, const Font& font,
                  const TextLayout::Options& o, bool& fits) {
  TextLayout out;
  out.font = font;
  Shaper shaper{font.face().get(), FontLibrary::shared().fallback().get(), font.pointSize()};
  TextLayout::Line line;
  double largest = 0;
  for (const auto& [codes, scale] : runs) {
    // An empty run does not raise the line height, however large its scale.
    if (!codes.empty()) largest = std::max(largest, scale);
    for (char32_t c : codes) {
      TextLayout::Glyph g = shaper.glyph(c == U'\n' ? U' ' : c);
      g.x = line.width;
      g.scale = scale;
      line.width += shaper.advance(g);
      line.glyphs.push_back(g);
    }
  }
  // With all runs empty the line keeps the font's normal height instead of collapsing to 0.
  if (largest <= 0) largest = 1;
  out.lineHeight = font.lineHeight() * largest;
  out.ascender = font.ascender() * largest;
  out.size = {line.width, out.lineHeight};
  fits = o.maxWidth <= 0 || line.width <= o.maxWidth + 1e-9;
  out.lines.push_back(std::move(line));
  return out;
}

/// Lays out at the font's size, then, when it does not fit and shrinking is on, at sizes 5 % apart
/// down to the minimum scale; what still does not fit is cut.
template <class At>
TextLayout fitted(const Font& font, const TextLayout::Options& options, At at) {
  bool fits = true;
  TextLayout layout = at(font, fits);
  if (!fits && options.shrinkToFit && options.minimumScale < 1) {
    double minScale = std::max(0.05, options.minimumScale);
    // A minimum of 0.8 tries 0.95, 0.9, 0.85 and 0.8; the tolerance keeps the last step despite
    // rounding from repeated subtraction. If none fits, the smallest layout tried is the one that
    // gets cut.
    for (double scale = 0.95; scale >= minScale - 1e-9; scale -= 0.05) {
      layout = at(font.withSize(font.pointSize() * scale), fits);
      if (fits) break;
    }
  }
  if (!fits && options.maxWidth > 0) cutToWidth(layout, options.maxWidth);
  // Stays false after a cut, which tells callers that text was lost.
  layout.fits = fits;
  return layout;
}

}  // namespace

TextLayout TextLayout::make(const std::string& text, const Font& font, const Options& options) {
  // A null font gives a layout with no lines, so callers must not assume a first line exists.
  if (font.isNull()) return {};
  const std::u32string codes = decodeUtf8(text);
  return fitted(font, options, [&](const Font& f, bool& fits) { return layoutAt(codes, f, options, fits); });
}

TextLayout TextLayout::make(const std::vector<TextRun>& runs, const Font& font, const Options& options) {
  if (font.isNull()) return {};
  std::vector<std::pair<std::u32string, double>> decoded;
  decoded.reserve(runs.size());
  for (const TextRun& run : runs) decoded.emplace_back(decodeUtf8(run.text), run.scale > 0 ? run.scale : 1);
  return fitted(font, options, [&](const Font& f, bool& fits) { return runsAt(decoded, f, options, fits); });
}

// The result is negative for centred or right-aligned lines wider than `width`.
double TextLayout::lineOffset(const Line& line, double width, TextAlignment alignment) const {
  switch (alignment) {
    case TextAlignment::Left: return 0;
    case TextAlignment::Center: return (width - line.width) / 2;
    case TextAlignment::Right: return width - line.width;
  }
  return 0;
}

}  // namespace velkor::platform::ui
