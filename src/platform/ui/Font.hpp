// A font at a point size: a face from the FontLibrary and the size. Metrics are in points.
#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Result.hpp"
#include "platform/ui/FontFace.hpp"
#include "platform/ui/Geometry.hpp"

namespace velkor::platform::ui {

class FontLibrary;

class Font {
 public:
  Font() = default;
  Font(std::shared_ptr<FontFace> face, std::string family, double pointSize)
      : face_(std::move(face)), family_(std::move(family)), pointSize_(pointSize) {}

  /// The font of a family at a size; the error names the family.
  static Result<Font> named(const std::string& family, double pointSize);
  static Result<Font> named(const std::string& family, double pointSize, FontLibrary& library);
  static Font system(double pointSize);
  static Font boldSystem(double pointSize);
  /// The game's display font (the bold system font, with a warning, when it is not installed).
  static Font game(double pointSize);

  bool isNull() const { return !face_; }
  const std::shared_ptr<FontFace>& face() const { return face_; }
  const std::string& familyName() const { return family_; }
  double pointSize() const { return pointSize_; }
  Font withSize(double pointSize) const { return Font(face_, family_, pointSize); }

  double ascender() const { return face_ ? face_->ascender() * pointSize_ : 0; }
  double descender() const { return face_ ? face_->descender() * pointSize_ : 0; }
  double lineHeight() const { return face_ ? face_->lineHeight() * pointSize_ : 0; }
  /// The size of one line of text (no wrapping).
  Size sizeOfText(const std::string& utf8) const;

  bool operator==(const Font& o) const { return face_ == o.face_ && pointSize_ == o.pointSize_; }

 private:
  std::shared_ptr<FontFace> face_;
  std::string family_;
  double pointSize_ = 17;
};

}  // namespace velkor::platform::ui
