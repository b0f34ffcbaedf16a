#include "platform/ui/GlyphAtlas.hpp"

#include "platform/gl/GLSurface.hpp"

namespace velkor::platform::ui {

GlyphAtlas::~GlyphAtlas() {
  for (auto& p : pages_) {
    if (GLSurface* s = GLSurface::shared()) s->retireTexture(p.texture);
  }
}

GlyphAtlas::Page& GlyphAtlas::newPage() {
  Page page;
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  std::vector<std::uint8_t> blank(static_cast<std::size_t>(kPageSize) * kPageSize * 2, 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      blank[(static_cast<std::size_t>(y) * kPageSize + x) * 2] = 255;
      blank[(static_cast<std::size_t>(y) * kPageSize + x) * 2 + 1] = 255;
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, kPageSize, kPageSize, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
               blank.data());
  pages_.push_back(page);
  return pages_.back();
}

GLuint GlyphAtlas::solidTexture() {
  if (pages_.empty()) newPage();
  return pages_.back().texture;
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(FontFace& face, unsigned index, int pixelSize, int stroke) {
  auto key = std::make_tuple(&face, index, pixelSize, stroke);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  GlyphBitmap bm = face.rasterize(index, pixelSize, stroke / 4.0);
  Entry e;
  e.width = bm.width;
  e.height = bm.height;
  e.left = bm.left;
  e.top = bm.top;
  if (bm.width > 0 && bm.height > 0 && bm.width + 2 < kPageSize && bm.height + 2 < kPageSize) {
    if (pages_.empty()) newPage();
    Page* page = &pages_.back();
    if (page->x + bm.width + 1 > kPageSize) {
      page->x = 0;
      page->y += page->rowHeight + 1;
      page->rowHeight = 0;
    }
    if (page->y + bm.height + 1 > kPageSize) page = &newPage();
    std::vector<std::uint8_t> la(static_cast<std::size_t>(bm.width) * bm.height * 2);
    for (std::size_t i = 0; i < bm.coverage.size(); ++i) la[i * 2] = la[i * 2 + 1] = bm.coverage[i];
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, page->x, page->y, bm.width, bm.height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                    la.data());
    e.texture = page->texture;
    e.u0 = static_cast<float>(page->x) / kPageSize;
    e.v0 = static_cast<float>(page->y) / kPageSize;
    e.u1 = static_cast<float>(page->x + bm.width) / kPageSize;
    e.v1 = static_cast<float>(page->y + bm.height) / kPageSize;
    page->x += bm.width + 1;
    page->rowHeight = std::max(page->rowHeight, bm.height);
  }
  return entries_.emplace(key, e).first->second;
}

}  // namespace velkor::platform::ui
