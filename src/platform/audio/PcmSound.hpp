// Decoded sound: interleaved 16-bit samples with their rate and channel count, read from a RIFF
// WAVE file (8-, 16-, 24- or 32-bit PCM, or 32-bit float), whatever the file's name ends with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::platform {

struct PcmSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, frames × channels

  std::size_t frameCount() const { return channels > 0 ? samples.size() / channels : 0; }

  /// Parses a WAVE file's bytes; on failure answers nothing and puts the reason in `error`.
  static std::optional<PcmSound> decode(std::string_view bytes, std::string* error = nullptr);
  /// The same sound with its channels averaged into one.
  PcmSound toMono() const;
};

}  // namespace velkor::platform
