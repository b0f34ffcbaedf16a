// One font file opened with FreeType: its metrics in em units (size-independent, for layout),
// glyph lookup, and glyph rasterisation at a pixel size, filled or as an outline stroke.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Result.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace velkor::platform::ui {

/// A rasterised glyph: 8-bit coverage rows, top first, placed relative to the pen position.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  ///< pixels from the pen to the bitmap's left edge
  int top = 0;   ///< pixels from the baseline up to the bitmap's top edge
  std::vector<std::uint8_t> coverage;
};

class FontFace {
 public:
  /// Opens the file; the error names it.
  static Result<std::shared_ptr<FontFace>> open(FT_LibraryRec_* library, const std::filesystem::path& file);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::filesystem::path& file() const { return file_; }
  std::string familyName() const;
  /// The glyph for a code point, 0 when the font has none.
  unsigned glyphIndex(char32_t codePoint) const;
  /// Horizontal advance of a glyph in em units.
  double advance(unsigned glyph);
  double ascender() const { return ascender_; }
  double descender() const { return descender_; }  ///< negative below the baseline
  double lineHeight() const { return lineHeight_; }
  /// Renders a glyph at `pixelSize`; `strokePixels` > 0 gives the outline of that radius instead.
  GlyphBitmap rasterize(unsigned glyph, int pixelSize, double strokePixels);

 private:
  FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, std::filesystem::path file);

  FT_LibraryRec_* library_;
  FT_FaceRec_* face_;
  std::filesystem::path file_;
  double ascender_ = 0.8, descender_ = -0.2, lineHeight_ = 1.2;
  std::unordered_map<unsigned, double> advances_;
};

}  // namespace velkor::platform::ui
