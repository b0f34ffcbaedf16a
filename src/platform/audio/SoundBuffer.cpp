/*
 * Notes the length and channel count of the sound, then uploads its samples to OpenAL. The id is
 * stored only after the upload succeeds, so 0 means silent with nothing to delete.
 */
#include "platform/audio/SoundBuffer.hpp"

#include "platform/audio/OpenAlLibrary.hpp"

namespace velkor::platform {

SoundBuffer::SoundBuffer(const PcmSound& sound, bool mono, bool live) {
  const PcmSound pcm = mono ? sound.toMono() : sound;
  channels_ = pcm.channels;
  seconds_ = pcm.sampleRate > 0 ? double(pcm.frameCount()) / pcm.sampleRate : 0;
  // A sound with more than two channels keeps its length but gets no OpenAL buffer, unless mono
  // reduced it.
  if (!live || pcm.channels < 1 || pcm.channels > 2) return;
  ALuint id = 0;
  // Clears an older error, which would otherwise be taken for a failure of the next call.
  al().alGetError();
  al().alGenBuffers(1, &id);
  if (al().alGetError() != AL_NO_ERROR) return;
  al().alBufferData(id, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
               ALsizei(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
  if (al().alGetError() != AL_NO_ERROR) {
    al().alDeleteBuffers(1, &id);
    return;
  }
  id_ = id;
}

SoundBuffer::~SoundBuffer() {
  if (id_ != 0) {
    ALuint id = id_;
    al().alDeleteBuffers(1, &id);
  }
}

}  // namespace velkor::platform
