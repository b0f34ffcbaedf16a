// OpenAL's functions, loaded when the first sound device is opened rather than when the program
// starts: a program that opens none (the race tools, VELKOR_AUDIO=none) never maps the library and
// the sound systems' libraries it pulls in.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <string>

namespace velkor::platform {

struct OpenAlLibrary {
  decltype(&::alBufferData) alBufferData = nullptr;
  decltype(&::alDeleteBuffers) alDeleteBuffers = nullptr;
  decltype(&::alDeleteSources) alDeleteSources = nullptr;
  decltype(&::alGenBuffers) alGenBuffers = nullptr;
  decltype(&::alGenSources) alGenSources = nullptr;
  decltype(&::alGetError) alGetError = nullptr;
  decltype(&::alGetSourcei) alGetSourcei = nullptr;
  decltype(&::alSource3f) alSource3f = nullptr;
  decltype(&::alSourcePause) alSourcePause = nullptr;
  decltype(&::alSourcePlay) alSourcePlay = nullptr;
  decltype(&::alSourceStop) alSourceStop = nullptr;
  decltype(&::alSourcef) alSourcef = nullptr;
  decltype(&::alSourcei) alSourcei = nullptr;
  decltype(&::alcCloseDevice) alcCloseDevice = nullptr;
  decltype(&::alcCreateContext) alcCreateContext = nullptr;
  decltype(&::alcDestroyContext) alcDestroyContext = nullptr;
  decltype(&::alcGetCurrentContext) alcGetCurrentContext = nullptr;
  decltype(&::alcGetIntegerv) alcGetIntegerv = nullptr;
  decltype(&::alcGetString) alcGetString = nullptr;
  LPALCLOOPBACKOPENDEVICESOFT alcLoopbackOpenDeviceSOFT = nullptr;
  decltype(&::alcMakeContextCurrent) alcMakeContextCurrent = nullptr;
  decltype(&::alcOpenDevice) alcOpenDevice = nullptr;
  LPALCRENDERSAMPLESSOFT alcRenderSamplesSOFT = nullptr;

  /// The library, loaded on the first call; nullptr when it cannot be (`why()` says why), in
  /// which case no device opens and the game is silent.
  static const OpenAlLibrary* get();
  static const std::string& why();
};

/// Only for code that runs with an open device, which implies a loaded library.
inline const OpenAlLibrary& al() { return *OpenAlLibrary::get(); }

}  // namespace velkor::platform
