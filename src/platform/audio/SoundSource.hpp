// One voice of the audio output (an OpenAL source): plays a buffer once or looped, with its own
// gain, pitch and pan, and can be paused. Without an output device it keeps the same state
// (playing, paused, gain) and makes no sound.
#pragma once

#include <memory>

#include "platform/audio/SoundBuffer.hpp"

namespace velkor::platform {

class SoundSource {
 public:
  explicit SoundSource(bool live);
  ~SoundSource();
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;

  /// Starts `buffer` from its beginning (a paused source resumes where it was instead; a source
  /// already playing it goes on untouched).
  void play(std::shared_ptr<SoundBuffer> buffer, bool loop);
  void stop();
  void setPaused(bool paused);
  bool isPaused() const;
  bool isPlaying() const;

  void setGain(float gain);
  float gain() const { return gain_; }
  void setPitch(float pitch);
  /// −1 full left … 1 full right.
  void setPan(float pan);

 private:
  unsigned id_ = 0;
  bool live_;
  std::shared_ptr<SoundBuffer> buffer_;
  float gain_ = 1;
  bool playing_ = false;  // silent bookkeeping
  bool paused_ = false;
  bool loop_ = false;
};

}  // namespace velkor::platform
