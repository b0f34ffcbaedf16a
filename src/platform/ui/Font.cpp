#include "platform/ui/Font.hpp"

#include <stdexcept>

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
  if (!f) throw std::runtime_error(f.error().describe());
  return f.value();
}

Size Font::sizeOfText(const std::string& utf8) const {
  if (!face_) return {};
  TextLayout layout = TextLayout::make(utf8, *this, TextLayout::Options{});
  return layout.size;
}

}  // namespace velkor::platform::ui
