/*
 * Resolves a family name to an open face: face() tries its cache, maps the name with patternFor,
 * asks fontconfig for a file, rejects an answer from another family and opens the file through
 * faceForFile. Names that lead to the same file share one face through byFile_, while byFamily_
 * saves the fontconfig lookup. Failures are not cached, so a missing family is looked up again on
 * each call. No lock guards the maps.
 */
#include "platform/ui/FontLibrary.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace velkor::platform::ui {
namespace {

std::string lower(std::string s) {
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which is
  // undefined.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

struct Match {
  std::string file;
  std::string family;
};

/// What `fc-match PATTERN` answers: the best installed file and its family names.
std::optional<Match> fontconfigMatch(const std::string& pattern) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!pat) return std::nullopt;
  // FcFontMatch expects the configuration rules and the defaults to be applied to the pattern
  // first.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!found) return std::nullopt;
  Match m;
  FcChar8* value = nullptr;
  // value points into found, so the text is copied before found is destroyed.
  if (FcPatternGetString(found, FC_FILE, 0, &value) == FcResultMatch) m.file = reinterpret_cast<const char*>(value);
  // A font can list several family names; joining them lets the caller find the wanted one among
  // them.
  for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    m.family += (i ? "," : "") + std::string(reinterpret_cast<const char*>(value));
  }
  FcPatternDestroy(found);
  if (m.file.empty()) return std::nullopt;
  return m;
}

}  // namespace

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType: cannot start the font engine");
  FcInit();
}

FontLibrary::~FontLibrary() {
  // Faces must close before the FreeType library does, and the members would otherwise be
  // destroyed only after this body. Faces held elsewhere must be gone too, since ~FontFace calls
  // into the library.
  byFile_.clear();
  byFamily_.clear();
  fallback_.reset();
  FT_Done_FreeType(library_);
}

FontLibrary& FontLibrary::shared() {
  // Never deleted, so fonts held by static objects stay usable while the program exits.
  static FontLibrary* library = new FontLibrary();
  return *library;
}

std::string FontLibrary::patternFor(const std::string& family) {
  std::string f = lower(family);
  // The game's display font: a heavy geometric sans with the full Latin set the screens use.
  if (f == lower(kGameFontFamily)) return "League Spartan:weight=black";
  if (f == "system" || f == "helvetica" || f == "helveticaneue" || f == "arial" || f == "arialmt") return "DejaVu Sans";
  if (f == "system-bold" || f == "helvetica-bold" || f == "helveticaneue-bold" || f == "arial-boldmt") {
    return "DejaVu Sans:bold";
  }
  // The section headers' rounded face: Debian's free rounded sans.
  if (f == "arial rounded mt bold" || f == "arialroundedmtbold") return "Comfortaa:bold";
  return family;
}

Result<std::shared_ptr<FontFace>> FontLibrary::faceForFile(const std::string& file) {
  auto it = byFile_.find(file);
  if (it != byFile_.end()) return it->second;
  auto opened = FontFace::open(library_, file);
  if (!opened) return opened.error();
  byFile_.emplace(file, opened.value());
  return opened.value();
}

Result<std::shared_ptr<FontFace>> FontLibrary::face(const std::string& family) {
  auto it = byFamily_.find(family);
  if (it != byFamily_.end()) return it->second;
  std::string pattern = patternFor(family);
  auto match = fontconfigMatch(pattern);
  if (!match) return Error{"font \"" + family + "\"", "fontconfig finds no font for " + pattern};
  // "DejaVu Sans:bold" is compared as "dejavu sans". The substring test accepts an answer listing
  // several names, such as "DejaVu Sans,DejaVu Sans Condensed".
  std::string wanted = lower(pattern.substr(0, pattern.find(':')));
  std::string got = lower(match->family);
  // fontconfig always answers something; a different family is not the font that was asked for.
  if (got.find(wanted) == std::string::npos) {
    return Error{"font \"" + family + "\"", "not installed (fontconfig offers " + match->family + ")"};
  }
  auto face = faceForFile(match->file);
  if (!face) return face.error();
  // Stored under the name that was asked for, not the family fontconfig matched.
  byFamily_.emplace(family, face.value());
  return face.value();
}

std::shared_ptr<FontFace> FontLibrary::fallback() {
  if (!fallback_) {
    auto f = face("DejaVu Sans");
    // Nothing is left to fall back to, so this throws instead of returning an error.
    if (!f) throw std::runtime_error(f.error().describe());
    fallback_ = f.value();
  }
  return fallback_;
}

}  // namespace velkor::platform::ui
