// PNG files to and from Bitmaps. Decoding premultiplies alpha; encoding writes straight alpha
// (or opaque RGB for framebuffer pictures). Every failure throws PngError naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/gl/Bitmap.hpp"

namespace velkor::platform {

class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PngCodec {
 public:
  /// Reads a PNG file of any colour type into premultiplied RGBA.
  static Bitmap read(const std::filesystem::path& file);
  /// The width and height a PNG file's header gives, read without decoding the pixels; throws
  /// PngError when the file cannot be opened or does not start as a PNG image.
  static std::pair<int, int> readSize(const std::filesystem::path& file);
  /// Decodes PNG bytes; `origin` names their source in errors.
  static Bitmap decode(const std::vector<std::uint8_t>& bytes, const std::string& origin);

  enum class Alpha { Keep, Opaque };
  /// Encodes a premultiplied bitmap: Keep un-premultiplies into an RGBA PNG, Opaque writes RGB.
  /// Compression favours speed over size: what the game writes are screenshots and frames, and a
  /// screenshot at exit would otherwise cost more than drawing it.
  static std::vector<std::uint8_t> encode(const Bitmap& image, Alpha alpha);
  /// Writes the file atomically (temporary file beside it, then rename), making missing folders.
  static void write(const std::filesystem::path& file, const Bitmap& image, Alpha alpha = Alpha::Keep);
};

}  // namespace velkor::platform
