/*
 * Opens a font file with FreeType, keeps its metrics as fractions of the em, and renders glyphs
 * into tightly packed coverage rows. advance and rasterize both load into the face's single glyph
 * slot, so calls on one face must not overlap. The FreeType library passed to open must outlive
 * the face.
 */
#include "platform/ui/FontFace.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstring>

namespace velkor::platform::ui {

Result<std::shared_ptr<FontFace>> FontFace::open(FT_LibraryRec_* library, const std::filesystem::path& file) {
  FT_Face face = nullptr;
  FT_Error err = FT_New_Face(library, file.c_str(), 0, &face);
  if (err != 0 || !face) {
    return Error{file.string(), "not a font FreeType can open (error " + std::to_string(err) + ")"};
  }
  if (!FT_IS_SCALABLE(face)) {
    // No FontFace owns the handle yet, so it has to be closed by hand here.
    FT_Done_Face(face);
    return Error{file.string(), "not a scalable font"};
  }
  return std::shared_ptr<FontFace>(new FontFace(library, face, file));
}

FontFace::FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, std::filesystem::path file)
    : library_(library), face_(face), file_(std::move(file)) {
  // The 1000 avoids a division by zero. With 2048 units per em, an ascender of 1900 becomes about
  // 0.928.
  double em = face_->units_per_EM > 0 ? face_->units_per_EM : 1000;
  ascender_ = face_->ascender / em;
  descender_ = face_->descender / em;
  lineHeight_ = face_->height / em;
  // A font that gives no line height gets ascender minus descender: 0.8 - (-0.2) = 1.0.
  if (lineHeight_ <= 0) lineHeight_ = ascender_ - descender_;
}

FontFace::~FontFace() { FT_Done_Face(face_); }

std::string FontFace::familyName() const { return face_->family_name ? face_->family_name : ""; }

unsigned FontFace::glyphIndex(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint); }

double FontFace::advance(unsigned glyph) {
  auto it = advances_.find(glyph);
  if (it != advances_.end()) return it->second;
  double value = 0;
  // Unscaled loading answers in font units, so the result does not depend on the pixel size
  // rasterize last set. A glyph that fails to load is remembered with advance 0.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
    double em = face_->units_per_EM > 0 ? face_->units_per_EM : 1000;
    value = face_->glyph->advance.x / em;
  }
  advances_.emplace(glyph, value);
  return value;
}

GlyphBitmap FontFace::rasterize(unsigned glyph, int pixelSize, double strokePixels) {
  GlyphBitmap out;
  // Sizes below 1 are raised to 1. A failure here or in the next steps returns an empty bitmap.
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(std::max(1, pixelSize))) != 0) return out;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return out;
  FT_Glyph g = nullptr;
  if (FT_Get_Glyph(face_->glyph, &g) != 0) return out;
  if (strokePixels > 0 && g->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_, &stroker) == 0) {
      // FreeType takes the radius in 1/64 pixel: 1.5 pixels becomes 96.
      FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(strokePixels * 64)), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // The last argument frees the filled glyph once the stroked one replaces it in g.
      FT_Glyph_Stroke(&g, stroker, 1);
      FT_Stroker_Done(stroker);
    }
  }
  // On success g becomes a bitmap glyph, which makes the cast below valid. Either way g holds one
  // glyph, released at the end.
  if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
    const FT_Bitmap& bm = bg->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = bg->left;
    out.top = bg->top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
      // pitch is the byte distance between rows and may include padding, so rows are copied one by
      // one.
      const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(y) * out.width, src, out.width);
      } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        for (int x = 0; x < out.width; ++x) {
          // One bit per pixel, highest bit first: x = 10 reads byte 1 with mask 0x20.
          out.coverage[static_cast<std::size_t>(y) * out.width + x] = (src[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        }
      }
    }
  }
  FT_Done_Glyph(g);
  return out;
}

}  // namespace velkor::platform::ui
