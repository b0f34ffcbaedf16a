#include "platform/audio/SoundBuffer.hpp"

#include <AL/al.h>

namespace velkor::platform {

SoundBuffer::SoundBuffer(const PcmSound& sound, bool mono, bool live) {
  const PcmSound pcm = mono ? sound.toMono() : sound;
  channels_ = pcm.channels;
  seconds_ = pcm.sampleRate > 0 ? double(pcm.frameCount()) / pcm.sampleRate : 0;
  if (!live || pcm.channels < 1 || pcm.channels > 2) return;
  ALuint id = 0;
  alGetError();
  alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) return;
  alBufferData(id, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
               ALsizei(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    return;
  }
  id_ = id;
}

SoundBuffer::~SoundBuffer() {
  if (id_ != 0) {
    ALuint id = id_;
    alDeleteBuffers(1, &id);
  }
}

}  // namespace velkor::platform
