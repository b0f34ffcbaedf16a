/*
 * Compresses and inflates whole buffers in memory with zlib, giving back either the bytes or an
 * error text that starts with the calling method's name. The public methods choose a window
 * setting and hand over to compress or decompress, which own the zlib stream from set-up to
 * release. Inflation with format detection tests for gzip first, then zlib, and treats everything
 * else as raw deflate.
 */
#include "platform/crypto/Compression.hpp"

#include <string>

#include <zlib.h>

namespace velkor::platform {
namespace {

// zlib reads the container format out of the window bits: 15 is a 32 KiB window with a zlib
// wrapper, adding 16 asks for a gzip wrapper, and a negative value means no wrapper.
constexpr int kGzipWindow = 15 + 16;
constexpr int kZlibWindow = 15;
constexpr int kRawWindow = -15;

CryptoResult compress(ByteView data, int level, int windowBits, const char* what) {
  z_stream zs{};
  if (deflateInit2(&zs, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return CryptoResult::failure(std::string(what) + ": bad compression level " + std::to_string(level));
  }
  // The bound depends on the stream's settings, so it is asked for after deflateInit2. With that
  // much room a single Z_FINISH call can end the stream, which is why there is no loop here.
  Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = ::deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return CryptoResult::failure(std::string(what) + ": zlib deflate failed (" + std::to_string(rc) + ")");
  return CryptoResult::success(std::move(out));
}

CryptoResult decompress(ByteView data, int windowBits, std::size_t maxOutput, const char* what) {
  z_stream zs{};
  if (inflateInit2(&zs, windowBits) != Z_OK) return CryptoResult::failure(std::string(what) + ": zlib set-up failed");
  Bytes out;
  std::uint8_t chunk[16384];
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = ::inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      // Z_BUF_ERROR means inflate could make no progress, here because the input ran out before
      // the end marker. The text is copied before inflateEnd releases the stream.
      const std::string reason = zs.msg ? zs.msg : (rc == Z_BUF_ERROR ? "truncated stream" : "error " + std::to_string(rc));
      inflateEnd(&zs);
      return CryptoResult::failure(std::string(what) + ": " + reason);
    }
    const std::size_t produced = sizeof chunk - zs.avail_out;
    // Checked before the chunk is appended, so out never grows past maxOutput; exactly maxOutput
    // bytes still pass. With a limit of 20000, a first chunk of 16384 is kept and a second full
    // one, making 32768, is refused.
    if (out.size() + produced > maxOutput) {
      inflateEnd(&zs);
      return CryptoResult::failure(std::string(what) + ": output exceeds " + std::to_string(maxOutput) + " bytes");
    }
    out.insert(out.end(), chunk, chunk + produced);
    if (rc == Z_OK && zs.avail_in == 0 && produced == 0) {
      inflateEnd(&zs);
      return CryptoResult::failure(std::string(what) + ": truncated stream");
    }
  }
  inflateEnd(&zs);
  return CryptoResult::success(std::move(out));
}

// The low four bits must name deflate (8), the high four a window of at most 32 KiB, and both
// bytes read as a big-endian number must divide by 31. For 78 9c that is 30876 = 31 * 996.
bool looksLikeZlib(ByteView data) {
  return data.size() >= 2 && (data[0] & 0x0f) == Z_DEFLATED && (data[0] >> 4) <= 7 &&
         ((data[0] << 8) | data[1]) % 31 == 0;
}

}  // namespace

CryptoResult Compression::gzip(ByteView data, int level) { return compress(data, level, kGzipWindow, "Compression::gzip"); }

CryptoResult Compression::deflateRaw(ByteView data, int level) {
  return compress(data, level, kRawWindow, "Compression::deflateRaw");
}

CryptoResult Compression::inflate(ByteView data, std::size_t maxOutput) {
  if (data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b) {
    return decompress(data, kGzipWindow, maxOutput, "Compression::inflate (gzip)");
  }
  if (looksLikeZlib(data)) {
    // Any failure, the output limit included, drops this error and leads to the raw attempt, whose
    // error is then the one the caller sees.
    CryptoResult zlib = decompress(data, kZlibWindow, maxOutput, "Compression::inflate (zlib)");
    if (zlib) return zlib;
    // A raw stream can start with bytes that pass the zlib header check; fall back below.
  }
  return decompress(data, kRawWindow, maxOutput, "Compression::inflate (raw deflate)");
}

CryptoResult Compression::inflateRaw(ByteView data, std::size_t maxOutput) {
  return decompress(data, kRawWindow, maxOutput, "Compression::inflateRaw");
}

}  // namespace velkor::platform
