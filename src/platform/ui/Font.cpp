/*
 * Pairs a face from a FontLibrary with a point size. The named() forms report a missing family as
 * an error, while game() falls back to boldSystem() and that to system(), which throws if even the
 * fallback face cannot be found.
 */
#include "platform/ui/Font.hpp"

#include <cstdio>

#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/TextLayout.hpp"

namespace velkor::platform::ui {

Result<Font> Font::named(const std::string& family, double pointSize) {
  return named(family, pointSize, FontLibrary::shared());
}

Result<Font> Font::named(const std::string& family, double pointSize, FontLibrary& library) {
  auto face = library.face(family);
  if (!face) return face.error();
  return Font(face.value(), family, pointSize);
}

Font Font::system(double pointSize) { return Font(FontLibrary::shared().fallback(), "System", pointSize); }

Font Font::boldSystem(double pointSize) {
  auto f = named("System-Bold", pointSize);
  return f ? f.value() : system(pointSize);
}

Font Font::game(double pointSize) {
  auto f = named(kGameFontFamily, pointSize);
  if (f) return f.value();
  // Without the display font the game stays playable in the system's bold font; say so once.
  static bool warned = false;
  // The flag is shared by all calls, so one warning covers every size asked for.
  if (!warned) {
    warned = true;
    std::fprintf(stderr, "ui: %s; using the system font instead\n", f.error().describe().c_str());
  }
  return boldSystem(pointSize);
}

Size Font::sizeOfText(const std::string& utf8) const {
  // A default-made font has no face and measures 0 by 0.
  if (!face_) return {};
  TextLayout layout = TextLayout::make(utf8, *this, TextLayout::Options{});
  return layout.size;
}

}  // namespace velkor::platform::ui
