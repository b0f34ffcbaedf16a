/*
 * Fills a table of OpenAL function pointers at run time, all or nothing: one unresolved name makes
 * the whole table unavailable, so a non-null result has every pointer set. The work is done once
 * per process, and the library object behind it is shared by the lookup and by why().
 */
#include "platform/audio/OpenAlLibrary.hpp"

#include <mutex>

#include "platform/foundation/SharedLibrary.hpp"

namespace velkor::platform {
namespace {

SharedLibrary& library() {
  static SharedLibrary openal("libopenal.so.1");
  return openal;
}

const OpenAlLibrary* load() {
  static OpenAlLibrary lib;
  SharedLibrary& so = library();
  // The chain stops at the first name that fails and leaves the later pointers null, which is why
  // the table is then withheld. The two loopback functions come from an extension but are required
  // like the rest.
  const bool all =
      so.resolve(lib.alBufferData, "alBufferData") &&
      so.resolve(lib.alDeleteBuffers, "alDeleteBuffers") &&
      so.resolve(lib.alDeleteSources, "alDeleteSources") &&
      so.resolve(lib.alGenBuffers, "alGenBuffers") &&
      so.resolve(lib.alGenSources, "alGenSources") &&
      so.resolve(lib.alGetError, "alGetError") &&
      so.resolve(lib.alGetSourcei, "alGetSourcei") &&
      so.resolve(lib.alSource3f, "alSource3f") &&
      so.resolve(lib.alSourcePause, "alSourcePause") &&
      so.resolve(lib.alSourcePlay, "alSourcePlay") &&
      so.resolve(lib.alSourceStop, "alSourceStop") &&
      so.resolve(lib.alSourcef, "alSourcef") &&
      so.resolve(lib.alSourcei, "alSourcei") &&
      so.resolve(lib.alcCloseDevice, "alcCloseDevice") &&
      so.resolve(lib.alcCreateContext, "alcCreateContext") &&
      so.resolve(lib.alcDestroyContext, "alcDestroyContext") &&
      so.resolve(lib.alcGetCurrentContext, "alcGetCurrentContext") &&
      so.resolve(lib.alcGetIntegerv, "alcGetIntegerv") &&
      so.resolve(lib.alcGetString, "alcGetString") &&
      so.resolve(lib.alcLoopbackOpenDeviceSOFT, "alcLoopbackOpenDeviceSOFT") &&
      so.resolve(lib.alcMakeContextCurrent, "alcMakeContextCurrent") &&
      so.resolve(lib.alcOpenDevice, "alcOpenDevice") &&
      so.resolve(lib.alcRenderSamplesSOFT, "alcRenderSamplesSOFT");
  return all ? &lib : nullptr;
}

}  // namespace

const OpenAlLibrary* OpenAlLibrary::get() {
  static std::once_flag once;
  static const OpenAlLibrary* lib = nullptr;
  // Callers on other threads wait here until the load is finished. A failed load is final too:
  // later calls get the same nullptr.
  std::call_once(once, [] { lib = load(); });
  return lib;
}

// Calls get() first, so the load has been tried before its reason is read.
const std::string& OpenAlLibrary::why() {
  get();
  return library().why();
}

}  // namespace velkor::platform
