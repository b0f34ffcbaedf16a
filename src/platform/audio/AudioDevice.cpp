#include "platform/audio/AudioDevice.hpp"

#include <cstdlib>
#include <cstring>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace velkor::platform {

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int sampleRate)
    : device_(device), context_(context), loopback_(loopback), sampleRate_(sampleRate) {
  const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  name_ = name ? name : "";
  makeCurrent();
}

AudioDevice::~AudioDevice() {
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
  // Even a null output mixes on a thread of its own: a program that plays nothing opens nothing.
  if (const char* wanted = std::getenv("VELKOR_AUDIO"); wanted != nullptr && std::strcmp(wanted, "none") == 0) {
    return nullptr;
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  ALCint rate = 44100;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, false, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  const ALCint attributes[] = {ALC_FREQUENCY,          sampleRate,         ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_HRTF_SOFT,          ALC_FALSE,          0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, true, sampleRate));
}

std::vector<std::int16_t> AudioDevice::render(int frames) {
  std::vector<std::int16_t> out(std::size_t(frames) * 2, 0);
  if (loopback_ && frames > 0) alcRenderSamplesSOFT(device_, out.data(), frames);
  return out;
}

void AudioDevice::makeCurrent() { alcMakeContextCurrent(context_); }

}  // namespace velkor::platform
