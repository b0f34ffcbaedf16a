// Text broken into lines of placed glyphs, in points: word wrapping to a width, a line limit with
// the last line cut short by an ellipsis, forced breaks at '\n', and shrinking to fit down to a
// minimum scale. Glyphs a face lacks come from the library's fallback face. A text may also come
// in runs of their own sizes (a number set larger than the words around it); such a text is one
// line whose glyphs share a baseline.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Font.hpp"

namespace velkor::platform::ui {

enum class TextAlignment { Left, Center, Right };

/// A piece of a text drawn at `scale` times the font's point size, in the font's own face.
struct TextRun {
  std::string text;
  double scale = 1;
};

/// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

struct TextLayout {
  struct Glyph {
    FontFace* face;
    unsigned index;
    double x;  ///< pen position from the line's start, in points
    double scale;  ///< of the layout's font size
  };
  struct Line {
    std::vector<Glyph> glyphs;
    double width = 0;
  };
  struct Options {
    double maxWidth = 0;         ///< 0: no limit (one line per forced break)
    double maxHeight = 0;        ///< for shrinking several lines; 0: no limit
    int numberOfLines = 1;       ///< 0: as many as needed
    bool shrinkToFit = false;
    double minimumScale = 0;     ///< the smallest font scale shrinking may reach
  };

  std::vector<Line> lines;
  Font font;            ///< the font used (shrunk when shrinking was needed)
  double lineHeight = 0;
  double ascender = 0;
  Size size;            ///< of the whole block
  bool fits = true;     ///< false: even at the smallest size allowed the text was cut short

  static TextLayout make(const std::string& text, const Font& font, const Options& options);
  /// The runs on one line (forced breaks read as blanks); shrinking scales every run alike, and
  /// the line height and ascender are those of the largest run.
  static TextLayout make(const std::vector<TextRun>& runs, const Font& font, const Options& options);
  /// The x of a line's start within a block of `width` for an alignment.
  double lineOffset(const Line& line, double width, TextAlignment alignment) const;
};

}  // namespace velkor::platform::ui
