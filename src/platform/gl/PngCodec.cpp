/*
 * Converts between PNG data and premultiplied bitmaps through libpng's simplified png_image
 * interface. Reading goes from read() to decode(), which parses the header, and on to
 * finishRead(), which checks the size, decodes the pixels and premultiplies them. Writing goes the
 * other way: write() has encode() turn the pixels into straight RGBA or RGB and compress them in
 * memory, and only then touches the file. readSize() stands apart and looks at the first 24 bytes
 * alone.
 */
#include "platform/gl/PngCodec.hpp"

#include <png.h>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/gl/PixelConversion.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace velkor::platform {
namespace {

void premultiply(Bitmap& image) {
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    const unsigned a = image.rgba[i + 3];
    if (a == 255) continue;
    // Adding 127 before dividing rounds to the nearest value: colour 255 at alpha 128 gives 32767
    // / 255 = 128. Alpha 0 gives 127 / 255 = 0, so transparent pixels become black.
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<std::uint8_t>((image.rgba[i + c] * a + 127) / 255);
  }
}

// Bounds what a header can make the decoder allocate: 16384 x 16384 pixels of 4 bytes are 1 GiB. A
// side of exactly 16384 is still accepted.
constexpr png_uint_32 kLargestSide = 16384;

// Takes an image whose header has been read. The size is checked before the bitmap is allocated,
// and the error paths here free libpng's state before throwing.
Bitmap finishRead(png_image& png, const std::string& origin) {
  png.format = PNG_FORMAT_RGBA;
  if (png.width == 0 || png.height == 0 || png.width > kLargestSide || png.height > kLargestSide) {
    png_image_free(&png);
    throw PngError(origin + ": unsupported PNG size " + std::to_string(png.width) + "x" + std::to_string(png.height));
  }
  Bitmap image(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means tightly packed rows, top row first, which is the layout the bitmap's
  // buffer must have.
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    std::string why = png.message;
    png_image_free(&png);
    throw PngError(origin + ": cannot decode PNG: " + why);
  }
  premultiply(image);
  return image;
}

}  // namespace

Bitmap PngCodec::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PngError(file.string() + ": cannot open image");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decode(bytes, file.string());
}

std::pair<int, int> PngCodec::readSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PngError(file.string() + ": cannot open image");
  // The signature, then the first chunk, which must be IHDR: length, type, width, height.
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (in.gcount() != sizeof head || png_sig_cmp(head, 0, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    throw PngError(file.string() + ": not a PNG image");
  }
  // PNG stores numbers with the high byte first: 00 00 04 00 reads as 1024. The casts come before
  // the shifts because a byte of 128 or more, promoted to int, would not fit when shifted by 24.
  auto big = [&](int at) {
    return static_cast<png_uint_32>(head[at]) << 24 | static_cast<png_uint_32>(head[at + 1]) << 16 |
           static_cast<png_uint_32>(head[at + 2]) << 8 | head[at + 3];
  };
  const png_uint_32 width = big(16), height = big(20);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
    throw PngError(file.string() + ": unsupported PNG size " + std::to_string(width) + "x" + std::to_string(height));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

// libpng keeps a pointer into the bytes after the header is parsed, so they must stay alive until
// finishRead() returns.
Bitmap PngCodec::decode(const std::vector<std::uint8_t>& bytes, const std::string& origin) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    throw PngError(origin + ": not a PNG image" + (png.message[0] ? std::string(": ") + png.message : ""));
  }
  return finishRead(png, origin);
}

std::vector<std::uint8_t> PngCodec::encode(const Bitmap& image, Alpha alpha) {
  if (image.empty()) throw PngError("cannot encode an empty image");
  const bool opaque = alpha == Alpha::Opaque;
  const int channels = opaque ? 3 : 4;
  // Widened before multiplying, since a product of two ints could overflow.
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  // Every byte is written by the conversion: no point clearing a window's worth first.
  auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(count * channels);
  if (opaque) {
    rgbFromRgba(image.rgba.data(), count, pixels.get());
  } else {
    straightFromPremultiplied(image.rgba.data(), count, pixels.get());
  }
  // These fields are set before the output is sized, because PNG_IMAGE_PNG_SIZE_MAX computes from
  // them. The format must agree with the channel count used for the pixels.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // Compressed once, into room for the worst case; libpng answers the size it needed when that
  // was still too small (a size that overflowed), and the second try then fits.
  std::vector<std::uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(png));
  for (int attempt = 0; attempt < 2; ++attempt) {
    png_alloc_size_t size = out.size();
    if (png_image_write_to_memory(&png, out.data(), &size, 0, pixels.get(), 0, nullptr)) {
      out.resize(size);
      return out;
    }
    // Another try helps only if the buffer was too small, so a real error, or a size that already
    // fits, ends the loop.
    if (png.warning_or_error & PNG_IMAGE_ERROR || size <= out.size()) break;
    png_image_free(&png);
    png.warning_or_error = 0;
    out.resize(size);
  }
  throw PngError(std::string("cannot encode PNG: ") + (png.message[0] ? png.message : "the encoded image did not fit"));
}

void PngCodec::write(const std::filesystem::path& file, const Bitmap& image, Alpha alpha) {
  std::vector<std::uint8_t> bytes;
  // Encoding knows no file name, so it is added here. A failure at this point leaves an existing
  // file untouched.
  try {
    bytes = encode(image, alpha);
  } catch (const PngError& e) {
    throw PngError(file.string() + ": " + e.what());
  }
  auto written = AtomicFile::write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) throw PngError(written.error().describe());
}

}  // namespace velkor::platform
