// The output an audio engine mixes into: the default sound device, or a loopback device that
// renders into memory for tests and tools. OpenAL Soft back end; its context is made current
// for the calling process when the device opens.
//
// Implements: default device, loopback rendering (16-bit stereo), suspend/resume of output.
// Does not implement: device selection, hot-plugging, capture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/ThreadOwners.hpp"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace velkor::platform {

class AudioDevice final : public ThreadOwners::Owner {
 public:
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// The system's default output, or nullptr when there is none (no sound card, no server) or
  /// the environment asks for none (VELKOR_AUDIO=none, as the headless tools set it): callers then
  /// run silently. The back ends' own errors are kept quiet; that sound is off is said once, in one
  /// line on stderr, unless none was asked for.
  static std::unique_ptr<AudioDevice> openDefault();
  /// A device that plays nothing and mixes only when `render` asks, at `sampleRate` Hz stereo.
  static std::unique_ptr<AudioDevice> openLoopback(int sampleRate = 44100);

  bool isLoopback() const { return loopback_; }
  int sampleRate() const { return sampleRate_; }
  /// Mixes the next `frames` frames of a loopback device: interleaved left/right samples.
  std::vector<std::int16_t> render(int frames);
  /// Makes this device's context the current one (after another device was opened).
  void makeCurrent();
  const std::string& name() const { return name_; }
  /// Closes the device, whose mixer runs on a thread of the library's; the device renders and
  /// plays nothing afterwards.
  void stopThreads() override;

 private:
  AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback, int sampleRate);

  ALCdevice_struct* device_;
  ALCcontext_struct* context_;
  bool loopback_;
  int sampleRate_;
  std::string name_;
};

}  // namespace velkor::platform
