// Finds fonts by family name through fontconfig and keeps their faces open. The game's own font
// name and the phone's system font names are mapped to free fonts installed from Debian's
// packages; a family that resolves to nothing like it is an error naming the family.
// Every face has a fallback face for code points it lacks.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/foundation/Result.hpp"
#include "platform/ui/FontFace.hpp"

namespace velkor::platform::ui {

/// The game font's family name as the screens use it.
inline constexpr const char* kGameFontFamily = "Avengeance Mightiest Avenger";

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static FontLibrary& shared();

  /// The face for a family name (the game font, a system name, or any installed family).
  Result<std::shared_ptr<FontFace>> face(const std::string& family);
  /// The face of a font file.
  Result<std::shared_ptr<FontFace>> faceForFile(const std::string& file);
  /// The face drawn for code points a face lacks (and the system font).
  std::shared_ptr<FontFace> fallback();
  /// The fontconfig pattern a family name is looked up with (after the game's own mapping).
  static std::string patternFor(const std::string& family);

 private:
  struct FT_LibraryRec_* library_ = nullptr;
  std::map<std::string, std::shared_ptr<FontFace>> byFile_;
  std::map<std::string, std::shared_ptr<FontFace>> byFamily_;
  std::shared_ptr<FontFace> fallback_;
};

}  // namespace velkor::platform::ui
