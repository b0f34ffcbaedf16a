// Glyphs rasterised once per face, pixel size and outline width, and small images, packed into
// premultiplied RGBA textures (a glyph is white with its coverage as alpha). Every page keeps a
// white block at its corner, so text, small images and small fills share one batch. Sampling is
// nearest: glyphs are drawn at the size they were rasterised, and filtering costs the software
// renderer more than anything else a frame does. Pages are small and added as they fill: the
// title's text fits in one, and each page is resident memory of the GL driver's for as long as
// the atlas lives. A glyph too large for a page gets a texture of its own.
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
  static constexpr int kPageSize = 512;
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
  /// Where a small image sits in the atlas (nullptr: too large, or the atlas is full).
  const Entry* image(class Image& image);
  /// A page's texture (the first page is made on demand) and where its white block is.
  GLuint solidTexture();
  static float solidU() { return 2.0f / kPageSize; }
  std::size_t glyphCount() const { return entries_.size(); }
  std::size_t pageCount() const { return pages_.size(); }
  /// Glyphs too large for a page, each in a texture of its own.
  std::size_t oversizeCount() const { return oversize_.size(); }

 private:
  struct Page {
    GLuint texture = 0;
    int x = 4, y = 0, rowHeight = 4;
  };
  Page& newPage();
  /// A texture holding only this glyph, for one too large for a page.
  GLuint oversizeTexture(const std::vector<std::uint8_t>& rgba, int w, int h);
  /// Room for a w × h block; nullptr when a new page would pass the limit.
  Page* place(int w, int h, bool mayGrow, int& x, int& y);
  /// Images stop joining the atlas here (glyphs always may add a page); as many pixels as four
  /// pages of 1024 held.
  static constexpr std::size_t kMaxPages = 16;

  std::vector<Page> pages_;
  std::vector<GLuint> oversize_;
  std::map<std::tuple<FontFace*, unsigned, int, int>, Entry> entries_;
  std::map<std::uint64_t, Entry> images_;  ///< by Image::pixelsId; absent texture = does not fit
};

}  // namespace velkor::platform::ui
