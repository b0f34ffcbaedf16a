/*
 * Runs one voice in either of two ways, chosen by live_. A live voice asks OpenAL for its state
 * each time, so a sound that ends by itself is noticed; a silent one derives its state from
 * playing_ and paused_.
 */
#include "platform/audio/SoundSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/OpenAlLibrary.hpp"

namespace velkor::platform {

SoundSource::SoundSource(bool live) : live_(live) {
  if (!live_) return;
  ALuint id = 0;
  al().alGetError();
  al().alGenSources(1, &id);
  if (al().alGetError() != AL_NO_ERROR) {
    // With no source to be had, the voice turns silent for good and its other methods avoid
    // OpenAL.
    live_ = false;
    return;
  }
  id_ = id;
  // Sounds are not placed in a scene: relative to the listener, centred, no distance fall-off.
  al().alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
  al().alSource3f(id_, AL_POSITION, 0, 0, 0);
  al().alSourcef(id_, AL_ROLLOFF_FACTOR, 0);
}

SoundSource::~SoundSource() {
  if (id_ != 0) {
    ALuint id = id_;
    al().alSourceStop(id);
    // The source goes before buffer_ is released, because OpenAL refuses to delete a buffer still
    // attached to a source.
    al().alDeleteSources(1, &id);
  }
}

void SoundSource::play(std::shared_ptr<SoundBuffer> buffer, bool loop) {
  if (!buffer) return;
  if (!live_) {
    if (paused_ && buffer_ == buffer) {
      paused_ = false;
      return;
    }
    if (playing_ && buffer_ == buffer) return;
    buffer_ = std::move(buffer);
    loop_ = loop;
    paused_ = false;
    playing_ = loop;  // a one-shot voice without output is over as soon as it starts
    return;
  }
  // A source that has ended or was stopped does not qualify and starts over below.
  if (buffer_ == buffer && (isPlaying() || isPaused())) {
    al().alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (isPaused()) al().alSourcePlay(id_);
    return;
  }
  // OpenAL rejects a new AL_BUFFER on a playing or paused source.
  al().alSourceStop(id_);
  buffer_ = std::move(buffer);
  loop_ = loop;
  al().alSourcei(id_, AL_BUFFER, ALint(buffer_->id()));
  al().alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  al().alSourcePlay(id_);
}

void SoundSource::stop() {
  playing_ = false;
  paused_ = false;
  if (live_) al().alSourceStop(id_);
}

void SoundSource::setPaused(bool paused) {
  if (!live_) {
    // Only something playing can become paused; playing_ stays set meanwhile, so clearing paused_
    // resumes it.
    paused_ = paused && (playing_ || paused_);
    return;
  }
  if (paused && isPlaying()) al().alSourcePause(id_);
  // The check matters: alSourcePlay would restart a playing source and start a stopped one.
  if (!paused && isPaused()) al().alSourcePlay(id_);
}

bool SoundSource::isPaused() const {
  if (!live_) return paused_;
  ALint state = AL_INITIAL;
  al().alGetSourcei(id_, AL_SOURCE_STATE, &state);
  return state == AL_PAUSED;
}

bool SoundSource::isPlaying() const {
  if (!live_) return playing_ && !paused_;
  ALint state = AL_INITIAL;
  al().alGetSourcei(id_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void SoundSource::setGain(float gain) {
  gain_ = std::max(0.0f, gain);
  if (live_) al().alSourcef(id_, AL_GAIN, gain_);
}

void SoundSource::setPitch(float pitch) {
  // The range is one octave down to one octave up; 3.0 is played as 2.0.
  if (live_) al().alSourcef(id_, AL_PITCH, std::clamp(pitch, 0.5f, 2.0f));
}

void SoundSource::setPan(float pan) {
  if (!live_) return;
  const float p = std::clamp(pan, -1.0f, 1.0f);
  // Moves the source along a half circle of radius 1 in front of the listener: pan 0.6 gives x 0.6
  // and z -0.8. OpenAL positions only mono buffers, so stereo ones are not panned.
  al().alSource3f(id_, AL_POSITION, p, 0, -std::sqrt(1 - p * p));
}

}  // namespace velkor::platform
