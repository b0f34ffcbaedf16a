#include "platform/audio/AudioDevice.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/audio/OpenAlLibrary.hpp"

namespace velkor::platform {

namespace {

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card every start would print a screenful of the back ends' own errors. OpenAL
// reads its log level when it is first used; ALSA writes straight to stderr unless given a
// handler, which is set on the very library OpenAL loads by opening it by the same name (and
// keeping it open, so the handler stays valid).
void quietenBackEnds() {
  static std::once_flag once;
  std::call_once(once, [] {
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // a level the player set stays
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
      using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
      using SetHandler = int (*)(Handler);
      if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaMessage);
    }
  });
}

std::unique_ptr<AudioDevice> noDevice() {
  static std::once_flag once;
  std::call_once(once, [] { std::fprintf(stderr, "audio: no sound device could be opened; sound is off\n"); });
  return nullptr;
}

}  // namespace

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int sampleRate)
    : device_(device), context_(context), loopback_(loopback), sampleRate_(sampleRate) {
  const ALCchar* name = al().alcGetString(device_, ALC_DEVICE_SPECIFIER);
  name_ = name ? name : "";
  makeCurrent();
  ThreadOwners::add(*this, ThreadOwners::Stage::Device);
}

AudioDevice::~AudioDevice() {
  ThreadOwners::remove(*this);
  stopThreads();
}

void AudioDevice::stopThreads() {
  if (!device_) return;
  if (al().alcGetCurrentContext() == context_) al().alcMakeContextCurrent(nullptr);
  al().alcDestroyContext(context_);
  al().alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
  // Even a null output mixes on a thread of its own: a program that plays nothing opens nothing.
  if (const char* wanted = std::getenv("VELKOR_AUDIO"); wanted != nullptr && std::strcmp(wanted, "none") == 0) {
    return nullptr;
  }
  // Before the library loads: it reads its log level when it starts.
  quietenBackEnds();
  if (!OpenAlLibrary::get()) {
    std::fprintf(stderr, "audio: %s\n", OpenAlLibrary::why().c_str());
    return noDevice();
  }
  ALCdevice* device = al().alcOpenDevice(nullptr);
  if (!device) return noDevice();
  ALCcontext* context = al().alcCreateContext(device, nullptr);
  if (!context) {
    al().alcCloseDevice(device);
    return noDevice();
  }
  ALCint rate = 44100;
  al().alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, false, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
  if (!OpenAlLibrary::get()) return nullptr;
  ALCdevice* device = al().alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  const ALCint attributes[] = {ALC_FREQUENCY,          sampleRate,         ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_HRTF_SOFT,          ALC_FALSE,          0};
  ALCcontext* context = al().alcCreateContext(device, attributes);
  if (!context) {
    al().alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, true, sampleRate));
}

std::vector<std::int16_t> AudioDevice::render(int frames) {
  std::vector<std::int16_t> out(std::size_t(frames) * 2, 0);
  if (loopback_ && device_ && frames > 0) al().alcRenderSamplesSOFT(device_, out.data(), frames);
  return out;
}

void AudioDevice::makeCurrent() {
  if (context_) al().alcMakeContextCurrent(context_);
}

}  // namespace velkor::platform
