// A picture for views: premultiplied RGBA pixels with a scale (pixels per point), optional cap
// insets for stretching (nine-slice), and the GL texture made from it on first draw.
// Images named in code or interface files are found among the resources: "name@2x.png" (scale
// 2), then "name.png". Such an image reads only its file's header when found and decodes its pixels
// when first drawn (or just before, on another thread, when asked to decode ahead), and every image
// found from one file shares those pixels and their texture for as long as any of them lives, so a
// screen that names a picture it never shows pays nothing for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/foundation/Result.hpp"
#include "platform/gl/Bitmap.hpp"
#include "platform/ui/Geometry.hpp"

namespace velkor::platform::ui {

class Image {
 public:
  Image(Bitmap bitmap, double scale);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  /// Reads a PNG file; the error names it.
  static Result<std::shared_ptr<Image>> load(const std::filesystem::path& file, double scale = 1);
  /// The resource image called `name` (with or without ".png"); an error names what was looked for.
  static Result<std::shared_ptr<Image>> find(const std::string& name);
  /// As find, but nullptr when there is none (as the phone platform answers).
  static std::shared_ptr<Image> named(const std::string& name);

  Size size() const;
  double scale() const { return scale_; }
  /// The pixels, decoded now if they were not yet; once `texture()` has made the texture they are
  /// released (`rgba` empty) and only the size is kept. A file that turns out damaged when decoded
  /// is reported once and leaves an empty bitmap.
  const Bitmap& bitmap() const;
  bool hasPixels() const { return !bitmap().rgba.empty(); }
  /// Starts decoding the pixels on the global queue when they are still in their file, so that
  /// the first draw finds them ready (main thread, as drawing). A draw that comes first decodes them
  /// itself when that decode has not begun, and waits for it when it has. Answers whether a decode
  /// was started.
  bool decodeAhead() const;
  const EdgeInsets& capInsets() const { return capInsets_; }
  /// The same pixels stretched around the insets (points).
  std::shared_ptr<Image> resizable(const EdgeInsets& capInsets) const;
  const std::string& name() const { return name_; }

  /// The GL texture (needs a current context of the program's share group), made once; the
  /// pixels are released after it.
  unsigned texture();
  /// Identifies the pixels (shared by resizable copies; never reused by another image).
  std::uint64_t pixelsId() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  double scale_;
  EdgeInsets capInsets_;
  std::string name_;
  Image(std::shared_ptr<Shared> shared, double scale);
};

}  // namespace velkor::platform::ui
