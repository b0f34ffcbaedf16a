/*
 * Rasterises glyphs and copies small images into shared GL textures, remembering where each one
 * landed. A request looks in its map first; on a miss, place finds a spot, the pixels are uploaded
 * there and the entry is stored with its texture coordinates. Blocks go only into the newest page,
 * in rows from the top, and another page follows when that one is full. A miss can create or write
 * textures, so a GL context must be current.
 */
#include "platform/ui/GlyphAtlas.hpp"

#include <algorithm>

#include "platform/gl/GLSurface.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::platform::ui {

// The textures are handed to the shared surface to retire; when there is no surface, nothing is
// released here.
GlyphAtlas::~GlyphAtlas() {
  GLSurface* s = GLSurface::shared();
  if (s == nullptr) return;
  for (auto& p : pages_) s->retireTexture(p.texture);
  for (GLuint t : oversize_) s->retireTexture(t);
}

namespace {

// Acts on the texture bound at the time, so bind first. GL's default minifying filter expects
// mipmaps, which these textures do not have.
void setNearestClamped() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlyphAtlas::Page& GlyphAtlas::newPage() {
  Page page;
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  setNearestClamped();
  std::vector<std::uint8_t> blank(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
  // Here x counts bytes: 16 of them are four white pixels, on each of four rows. A page starts
  // with x and rowHeight at 4, so later blocks do not cover them.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4 * 4; ++x) blank[static_cast<std::size_t>(y) * kPageSize * 4 + x] = 255;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
  pages_.push_back(page);
  return pages_.back();
}

GLuint GlyphAtlas::oversizeTexture(const std::vector<std::uint8_t>& rgba, int w, int h) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  setNearestClamped();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  oversize_.push_back(texture);
  return texture;
}

GLuint GlyphAtlas::solidTexture() {
  if (pages_.empty()) newPage();
  return pages_.back().texture;
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(FontFace& face, unsigned index, int pixelSize, int stroke) {
  auto key = std::make_tuple(&face, index, pixelSize, stroke);
  // Map nodes do not move, so a returned reference stays valid while more glyphs are added.
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  // The stroke comes in quarter pixels: 6 asks for an outline of 1.5.
  GlyphBitmap bm = face.rasterize(index, pixelSize, stroke / 4.0);
  Entry e;
  e.width = bm.width;
  e.height = bm.height;
  e.left = bm.left;
  e.top = bm.top;
  // A glyph without pixels is cached too, with texture 0, so it is not rasterised again.
  if (bm.width <= 0 || bm.height <= 0) return entries_.emplace(key, e).first->second;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(bm.width) * bm.height * 4);
  for (std::size_t i = 0; i < bm.coverage.size(); ++i) {
    std::uint8_t c = bm.coverage[i];
    rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = c;
  }
  int x = 0, y = 0;
  if (Page* page = place(bm.width, bm.height, true, x, y)) {
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bm.width, bm.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    e.texture = page->texture;
    e.u0 = static_cast<float>(x) / kPageSize;
    e.v0 = static_cast<float>(y) / kPageSize;
    e.u1 = static_cast<float>(x + bm.width) / kPageSize;
    e.v1 = static_cast<float>(y + bm.height) / kPageSize;
  } else {
    e.texture = oversizeTexture(rgba, bm.width, bm.height);
    e.u0 = e.v0 = 0;
    e.u1 = e.v1 = 1;
  }
  return entries_.emplace(key, e).first->second;
}

GlyphAtlas::Page* GlyphAtlas::place(int w, int h, bool mayGrow, int& x, int& y) {
  if (w + 2 >= kPageSize || h + 2 >= kPageSize) return nullptr;
  if (pages_.empty()) newPage();
  Page* page = &pages_.back();
  // The extra 1 keeps a gap between blocks. At x = 450 a block 100 wide would need 551 of 512, so
  // the row closes; if it began at y = 0 and was 30 high, the next begins at y = 31.
  if (page->x + w + 1 > kPageSize) {
    page->x = 0;
    page->y += page->rowHeight + 1;
    page->rowHeight = 0;
  }
  if (page->y + h + 1 > kPageSize) {
    // Images are refused a new page once kMaxPages exist; glyphs still get one.
    if (!mayGrow && pages_.size() >= kMaxPages) return nullptr;
    page = &newPage();
  }
  x = page->x;
  y = page->y;
  page->x += w + 1;
  page->rowHeight = std::max(page->rowHeight, h);
  return page;
}

const GlyphAtlas::Entry* GlyphAtlas::image(Image& image) {
  auto it = images_.find(image.pixelsId());
  // Texture 0 marks an image that was refused before, for its size or for a full atlas, so it is
  // not tried again.
  if (it != images_.end()) return it->second.texture ? &it->second : nullptr;
  const Bitmap& bm = image.bitmap();
  // An image whose pixels went into a texture of its own keeps drawing from that texture.
  if (!image.hasPixels()) return nullptr;
  Entry e;
  constexpr int kLargest = 256;  // larger images keep their own texture
  int x = 0, y = 0;
  Page* page = bm.width <= kLargest && bm.height <= kLargest ? place(bm.width + 2, bm.height + 2, false, x, y) : nullptr;
  if (page) {
    // A one-pixel frame repeating the edge keeps filtering from reaching the neighbours.
    int w = bm.width + 2, h = bm.height + 2;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(w) * h * 4);
    for (int py = 0; py < h; ++py) {
      int sy = std::clamp(py - 1, 0, bm.height - 1);
      for (int px = 0; px < w; ++px) {
        int sx = std::clamp(px - 1, 0, bm.width - 1);
        const std::uint8_t* src = bm.row(sy) + sx * 4;
        std::copy(src, src + 4, padded.data() + (static_cast<std::size_t>(py) * w + px) * 4);
      }
    }
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    e.texture = page->texture;
    // The coordinates skip the frame: a 32 × 32 image takes a 34 × 34 block, and its own pixels
    // start one in from the corner.
    e.u0 = static_cast<float>(x + 1) / kPageSize;
    e.v0 = static_cast<float>(y + 1) / kPageSize;
    e.u1 = static_cast<float>(x + 1 + bm.width) / kPageSize;
    e.v1 = static_cast<float>(y + 1 + bm.height) / kPageSize;
    e.width = bm.width;
    e.height = bm.height;
  }
  auto& stored = images_.emplace(image.pixelsId(), e).first->second;
  return stored.texture ? &stored : nullptr;
}

}  // namespace velkor::platform::ui
