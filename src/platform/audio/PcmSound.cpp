/*
 * Walks the chunks of a RIFF file, remembers the format and where the samples lie, and converts
 * them to signed 16-bit values once the layout has been checked. The channel count and rate are
 * bounded before any division or allocation uses them. Reduction to mono is a separate step on the
 * decoded result.
 */
#include "platform/audio/PcmSound.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velkor::platform {

namespace {

// Built byte by byte, so neither alignment nor the host's byte order matters. The top byte is
// widened to unsigned first because 0x80 or more shifted by 24 would not fit an int.
std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

std::optional<PcmSound> fail(std::string* error, std::string message) {
  if (error) *error = "WAVE: " + std::move(message);
  return std::nullopt;
}

std::int16_t sampleAt(const unsigned char* p, int format, int bits) {
  if (format == 3) {  // IEEE float
    float f;
    std::memcpy(&f, p, 4);
    // NaN passes through clamp unchanged and has no integer value, so it becomes silence, as do
    // the infinities.
    if (!std::isfinite(f)) return 0;
    return std::int16_t(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
  }
  switch (bits) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    case 8: return std::int16_t((int(p[0]) - 128) << 8);
    case 16: return std::int16_t(le16(p));
    // Keeps the upper two of the three bytes: 0x123456 is stored as 56 34 12 and gives 0x1234. The
    // 32-bit case below likewise skips its lower two.
    case 24: return std::int16_t(le16(p + 1));
    default: return std::int16_t(le16(p + 2));
  }
}

}  // namespace

std::optional<PcmSound> PcmSound::decode(std::string_view bytes, std::string* error) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    return fail(error, "not a RIFF WAVE file");
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const unsigned char* pcm = nullptr;
  std::size_t pcmSize = 0;
  std::size_t at = 12;
  while (at + 8 <= size) {
    const unsigned char* chunk = data + at;
    const std::size_t length = le32(chunk + 4);
    // A chunk that claims more than the file holds is cut to what is there, so a truncated file
    // still decodes. The loop condition keeps the subtraction from wrapping.
    const std::size_t available = std::min(length, size - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      format = le16(chunk + 8);
      channels = le16(chunk + 10);
      rate = int(le32(chunk + 12));
      bits = le16(chunk + 22);
      // The actual encoding sits 24 bytes into the chunk's content, hence the need for 26 bytes.
      if (format == 0xFFFE && available >= 26) format = le16(chunk + 32);  // extensible
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      pcm = chunk + 8;
      pcmSize = available;
    }
    // Chunks start on even offsets: one of length 5 is followed by a padding byte, and the step is
    // 14.
    at += 8 + length + (length & 1);
  }
  if (format == 0) return fail(error, "no format chunk");
  if (!pcm) return fail(error, "no data chunk");
  const bool integer = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool floating = format == 3 && bits == 32;
  if (!integer && !floating) {
    return fail(error, "unsupported encoding " + std::to_string(format) + "/" + std::to_string(bits));
  }
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
    return fail(error, "implausible layout: " + std::to_string(channels) + " channels at " +
                           std::to_string(rate) + " Hz");
  }
  PcmSound sound;
  sound.sampleRate = rate;
  sound.channels = channels;
  const int step = bits / 8;
  // Drops an incomplete last frame: 11 bytes of 16-bit stereo are 5 samples, of which 2 frames, or
  // 4 samples, are kept.
  const std::size_t count = pcmSize / step / channels * channels;
  sound.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) sound.samples[i] = sampleAt(pcm + i * step, format, bits);
  return sound;
}

PcmSound PcmSound::toMono() const {
  if (channels <= 1) return *this;
  PcmSound mono;
  mono.sampleRate = sampleRate;
  mono.channels = 1;
  const std::size_t frames = frameCount();
  mono.samples.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    int sum = 0;
    for (int c = 0; c < channels; ++c) sum += samples[f * channels + c];
    // Division truncates toward zero: -3 and 0 average to -1.
    mono.samples[f] = std::int16_t(sum / channels);
  }
  return mono;
}

}  // namespace velkor::platform
