// Glyphs rasterised once per face, pixel size and outline width, packed into GL textures
// (luminance-alpha, so colour modulation stays premultiplied). Every page keeps a white block
// at its corner so solid fills can be drawn in the same batch as text.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/gl/GLES.hpp"
#include "platform/ui/FontFace.hpp"

namespace velkor::platform::ui {

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  struct Entry {
    GLuint texture = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0, left = 0, top = 0;
  };

  GlyphAtlas() = default;
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// The glyph at `pixelSize`; `strokeQuarterPixels` > 0 gives its outline of that width / 4.
  const Entry& glyph(FontFace& face, unsigned index, int pixelSize, int strokeQuarterPixels);
  /// A page's texture (the first page is made on demand) and where its white block is.
  GLuint solidTexture();
  static float solidU() { return 2.0f / kPageSize; }
  std::size_t glyphCount() const { return entries_.size(); }
  std::size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    GLuint texture = 0;
    int x = 4, y = 0, rowHeight = 4;
  };
  Page& newPage();

  std::vector<Page> pages_;
  std::map<std::tuple<FontFace*, unsigned, int, int>, Entry> entries_;
};

}  // namespace velkor::platform::ui
