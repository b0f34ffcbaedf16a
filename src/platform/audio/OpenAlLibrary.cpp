#include "platform/audio/OpenAlLibrary.hpp"

#include <dlfcn.h>

#include <mutex>

namespace velkor::platform {
namespace {

std::string& failure() {
  static std::string why;
  return why;
}

template <typename F>
bool resolve(void* handle, F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  if (!f) failure() = std::string("libopenal has no ") + name;
  return f != nullptr;
}

const OpenAlLibrary* load() {
  void* handle = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    failure() = why ? why : "libopenal.so.1 cannot be loaded";
    return nullptr;
  }
  // Loaded for the rest of the process: devices may still close at exit.
  static OpenAlLibrary lib;
  const bool all = resolve(handle, lib.alBufferData, "alBufferData") &&
                   resolve(handle, lib.alDeleteBuffers, "alDeleteBuffers") &&
                   resolve(handle, lib.alDeleteSources, "alDeleteSources") &&
                   resolve(handle, lib.alGenBuffers, "alGenBuffers") &&
                   resolve(handle, lib.alGenSources, "alGenSources") &&
                   resolve(handle, lib.alGetError, "alGetError") &&
                   resolve(handle, lib.alGetSourcei, "alGetSourcei") &&
                   resolve(handle, lib.alSource3f, "alSource3f") &&
                   resolve(handle, lib.alSourcePause, "alSourcePause") &&
                   resolve(handle, lib.alSourcePlay, "alSourcePlay") &&
                   resolve(handle, lib.alSourceStop, "alSourceStop") &&
                   resolve(handle, lib.alSourcef, "alSourcef") &&
                   resolve(handle, lib.alSourcei, "alSourcei") &&
                   resolve(handle, lib.alcCloseDevice, "alcCloseDevice") &&
                   resolve(handle, lib.alcCreateContext, "alcCreateContext") &&
                   resolve(handle, lib.alcDestroyContext, "alcDestroyContext") &&
                   resolve(handle, lib.alcGetCurrentContext, "alcGetCurrentContext") &&
                   resolve(handle, lib.alcGetIntegerv, "alcGetIntegerv") &&
                   resolve(handle, lib.alcGetString, "alcGetString") &&
                   resolve(handle, lib.alcLoopbackOpenDeviceSOFT, "alcLoopbackOpenDeviceSOFT") &&
                   resolve(handle, lib.alcMakeContextCurrent, "alcMakeContextCurrent") &&
                   resolve(handle, lib.alcOpenDevice, "alcOpenDevice") &&
                   resolve(handle, lib.alcRenderSamplesSOFT, "alcRenderSamplesSOFT");
  return all ? &lib : nullptr;
}

}  // namespace

const OpenAlLibrary* OpenAlLibrary::get() {
  static std::once_flag once;
  static const OpenAlLibrary* lib = nullptr;
  std::call_once(once, [] { lib = load(); });
  return lib;
}

const std::string& OpenAlLibrary::why() {
  get();
  return failure();
}

}  // namespace velkor::platform
