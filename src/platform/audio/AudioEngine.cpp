/*
 * Turns a sound name into a playing voice: the locator gives a path, the file is decoded and
 * uploaded, and the cached buffer is shared by the voices that play it. Effects take turns through
 * the pool, music has a voice of its own, and sources from makeSource belong to their callers and
 * are only watched through weak pointers. Pausing records which voices it halted, so that resuming
 * touches just those.
 */
#include "platform/audio/AudioEngine.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace velkor::platform {

AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> device, Locator locate)
    : device_(std::move(device)), locate_(std::move(locate)) {
  // OpenAL calls act on the current context, so it has to be set before the first source is
  // generated below.
  if (device_) device_->makeCurrent();
  for (int i = 0; i < kVoices; ++i) pool_.push_back(std::make_shared<SoundSource>(hasOutput()));
  music_ = std::make_shared<SoundSource>(hasOutput());
}

AudioEngine::~AudioEngine() {
  // Voices and buffers go before the device that holds them.
  music_.reset();
  pool_.clear();
  buffers_.clear();
}

void AudioEngine::reserveSources(int count) {
  // At least one voice stays in the effect pool, because playEffect divides by the number left: a
  // count of 40 is cut to 31 and leaves 1.
  reserved_ = std::clamp(count, 0, kVoices - 1);
}

std::shared_ptr<SoundSource> AudioEngine::makeSource() {
  auto source = std::make_shared<SoundSource>(hasOutput());
  // Held weakly: the source lives as long as its caller keeps it, and the engine needs it just for
  // pausing.
  owned_.push_back(source);
  return source;
}

std::shared_ptr<SoundBuffer> AudioEngine::buffer(const std::string& name, bool mono) {
  // The mono and the unreduced form of one name are separate entries, so a name asked for in both
  // is decoded twice.
  const auto key = std::make_pair(name, mono);
  if (auto found = buffers_.find(key); found != buffers_.end()) return found->second;
  std::string error;
  std::optional<PcmSound> sound;
  const std::optional<std::filesystem::path> file = locate_ ? locate_(name) : std::nullopt;
  if (!file) {
    error = "not found";
  } else {
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Shows a file that did not open. An empty file passes here and is refused by decode.
    if (!in) {
      error = "cannot read " + file->string();
    } else {
      sound = PcmSound::decode(bytes.str(), &error);
    }
  }
  if (!sound) {
    // Failures are not cached: the next request looks for the file again, and only the message is
    // limited to one per name.
    if (reportedMissing_.insert(name).second) {
      std::fprintf(stderr, "audio: sound \"%s\" unavailable: %s\n", name.c_str(), error.c_str());
    }
    return nullptr;
  }
  auto buffer = std::make_shared<SoundBuffer>(*sound, mono, hasOutput());
  buffers_[key] = buffer;
  return buffer;
}

void AudioEngine::preloadEffect(const std::string& name, bool mono) {
  // Without mono there is nothing to note, as playEffect loads unmarked names unreduced anyway.
  if (mono) monoEffects_.insert(name);
}

std::shared_ptr<SoundSource> AudioEngine::playEffect(const std::string& name, float volume,
                                                     float pitch, float pan, bool loop) {
  // An effect preloaded as mono is played from that buffer; others are decoded as they are.
  std::shared_ptr<SoundBuffer> sound;
  if (monoEffects_.contains(name)) sound = buffer(name, true);
  if (!sound) sound = buffer(name, false);
  if (!sound) return nullptr;
  const std::size_t voices = pool_.size() - std::size_t(reserved_);
  std::shared_ptr<SoundSource> voice;
  // The search starts after the voice handed out last and wraps; with 8 reserved, only indexes 0
  // to 23 are tried. A paused voice counts as busy.
  for (std::size_t i = 0; i < voices && !voice; ++i) {
    const std::size_t at = (nextVoice_ + i) % voices;
    if (!pool_[at]->isPlaying() && !pool_[at]->isPaused()) {
      voice = pool_[at];
      nextVoice_ = (at + 1) % voices;
    }
  }
  if (!voice) {
    voice = pool_[nextVoice_ % voices];
    nextVoice_ = (nextVoice_ + 1) % voices;
  }
  // Without this, play would let a voice that already holds the same buffer carry on instead of
  // starting it again.
  voice->stop();
  voice->setGain(volume);
  voice->setPitch(pitch);
  voice->setPan(pan);
  voice->play(sound, loop);
  // An effect begun during a pause is held at once and listed, so the resume lets it be heard.
  if (paused_) {
    voice->setPaused(true);
    pausedByEngine_.push_back(voice);
  }
  return voice;
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
  auto sound = buffer(name, false);
  if (!sound) return;
  music_->stop();
  music_->setGain(musicVolume_);
  music_->play(sound, loop);
}

void AudioEngine::stopBackgroundMusic() { music_->stop(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  music_->setGain(musicVolume_);
}

bool AudioEngine::isBackgroundMusicPlaying() const { return music_->isPlaying() || music_->isPaused(); }

void AudioEngine::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    auto pauseIfPlaying = [this](const std::shared_ptr<SoundSource>& source) {
      // A voice its owner had already paused is not listed, and so stays paused after the engine
      // resumes.
      if (source && source->isPlaying()) {
        source->setPaused(true);
        pausedByEngine_.push_back(source);
      }
    };
    for (auto& voice : pool_) pauseIfPlaying(voice);
    pauseIfPlaying(music_);
    for (auto& weak : owned_) pauseIfPlaying(weak.lock());
    return;
  }
  for (auto& weak : pausedByEngine_) {
    // Sources released during the pause no longer lock and are skipped; one stopped meanwhile is
    // not restarted, since setPaused(false) acts only on a paused source.
    if (auto source = weak.lock()) source->setPaused(false);
  }
  pausedByEngine_.clear();
  std::erase_if(owned_, [](const std::weak_ptr<SoundSource>& weak) { return weak.expired(); });
}

}  // namespace velkor::platform
