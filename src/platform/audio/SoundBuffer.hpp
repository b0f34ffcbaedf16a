// Decoded sound held by the audio output (an OpenAL buffer), ready for any number of sources.
// Without an output device it keeps only its length, so callers behave the same, silently.
#pragma once

#include "platform/audio/PcmSound.hpp"

namespace velkor::platform {

class SoundBuffer {
 public:
  /// Uploads `sound` (reduced to one channel when `mono`); `live` false keeps it silent.
  SoundBuffer(const PcmSound& sound, bool mono, bool live);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  unsigned id() const { return id_; }
  double seconds() const { return seconds_; }
  int channels() const { return channels_; }

 private:
  unsigned id_ = 0;
  double seconds_ = 0;
  int channels_ = 0;
};

}  // namespace velkor::platform
