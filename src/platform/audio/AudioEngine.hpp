// The shared sound engine: decodes sound files found by name, plays one-shot and looping effects
// from a pool of voices, keeps one looped background track, and pauses everything at once.
// Without an output device every call still succeeds and keeps its state; nothing is heard.
//
// Implements: WAVE files under any name, mono reduction, effect volume/pitch/pan, a reserved
// share of the voices for callers' own sources, one background track with its volume.
// Does not implement (no such thing on the desktop): hardware-decoding preference, mixing rules
// with other programs, a silent switch, audio-session interruptions.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/audio/SoundSource.hpp"

namespace velkor::platform {

class AudioEngine {
 public:
  /// Finds a sound file by its resource name.
  using Locator = std::function<std::optional<std::filesystem::path>(const std::string& name)>;
  static constexpr int kVoices = 32;

  /// `device` nullptr runs silently.
  AudioEngine(std::unique_ptr<AudioDevice> device, Locator locate);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  bool hasOutput() const { return device_ != nullptr; }
  AudioDevice* device() const { return device_.get(); }

  /// Keeps `count` voices out of the effect pool for sources made with `makeSource`.
  void reserveSources(int count);
  std::shared_ptr<SoundSource> makeSource();
  /// The decoded file (cached by name and channel choice), or nullptr when it is missing or
  /// unreadable (reported once on stderr).
  std::shared_ptr<SoundBuffer> buffer(const std::string& name, bool mono);
  /// Marks the effect as wanted (in mono when `mono`); it is decoded when first played, so a run
  /// that never plays it never reads it.
  void preloadEffect(const std::string& name, bool mono);

  /// Plays the file on a free voice of the pool (the oldest one when all are busy); answers the
  /// voice, or nullptr when the file cannot be played.
  std::shared_ptr<SoundSource> playEffect(const std::string& name, float volume, float pitch,
                                          float pan, bool loop);

  void playBackgroundMusic(const std::string& name, bool loop = true);
  void stopBackgroundMusic();
  void setBackgroundMusicVolume(float volume);
  float backgroundMusicVolume() const { return musicVolume_; }
  bool isBackgroundMusicPlaying() const;

  /// Pauses (or resumes) every voice that is playing, the background track included.
  void setPaused(bool paused);
  bool isPaused() const { return paused_; }

 private:
  std::unique_ptr<AudioDevice> device_;
  Locator locate_;
  std::map<std::pair<std::string, bool>, std::shared_ptr<SoundBuffer>> buffers_;
  std::set<std::string> reportedMissing_;
  std::set<std::string> monoEffects_;
  std::vector<std::shared_ptr<SoundSource>> pool_;
  std::size_t nextVoice_ = 0;
  int reserved_ = 0;
  std::vector<std::weak_ptr<SoundSource>> owned_;
  std::vector<std::weak_ptr<SoundSource>> pausedByEngine_;
  std::shared_ptr<SoundSource> music_;
  float musicVolume_ = 1;
  bool paused_ = false;
};

}  // namespace velkor::platform
