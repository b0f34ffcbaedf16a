/*
 * Checks the WAV decoder and the audio engine, mostly without any sound hardware. The wav helper
 * builds files in memory, which go straight to PcmSound::decode or are written to a temporary
 * directory for the engine to find through its lookup function. Engines are given a null device,
 * so they keep play, pause and gain state without output. The last test depends on order within
 * the process: the sound library must not be mapped until it opens a device itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/PcmSound.hpp"
#include "support/ProcessMaps.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

// Puts a two-byte LIST chunk between the format and the data, so a decoder that expects data
// straight after the format fails. The RIFF size counts everything from WAVE on. For 2 channels at
// 22050 Hz and 16 bits the byte rate is 88200 and the frame size 4.
std::string wav(int format, int channels, int rate, int bits, const std::string& payload,
                bool withData = true) {
  // Bytes are written lowest first by shifting, as RIFF requires, whatever the byte order of the
  // host.
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string fmt = "fmt " + u32(16) + u16(format) + u16(channels) + u32(rate) +
                    u32(rate * channels * bits / 8) + u16(channels * bits / 8) + u16(bits);
  std::string data = withData ? "data" + u32(payload.size()) + payload : "";
  std::string body = "WAVE" + fmt + "LIST" + u32(2) + "xx" + data;
  return "RIFF" + u32(body.size()) + body;
}

TEST(PcmSound, DecodesTheEncodingsItSupports) {
  const std::string s16{char(0x00), char(0x40), char(0x00), char(0xC0)};  // 16384, -16384
  auto stereo = PcmSound::decode(wav(1, 2, 22050, 16, s16));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->channels, 2);
  EXPECT_EQ(stereo->sampleRate, 22050);
  EXPECT_EQ(stereo->samples, (std::vector<std::int16_t>{16384, -16384}));
  // Mono is the mean of the two channels: (16384 - 16384) / 2 = 0.
  EXPECT_EQ(stereo->toMono().samples, (std::vector<std::int16_t>{0}));

  auto eight = PcmSound::decode(wav(1, 1, 8000, 8, std::string{char(128), char(255), char(0)}));
  ASSERT_TRUE(eight);
  // Eight-bit samples are unsigned around 128, so each becomes (b - 128) * 256: 128 gives 0, 255
  // gives 32512 and 0 gives -32768.
  EXPECT_EQ(eight->samples, (std::vector<std::int16_t>{0, 127 << 8, -32768}));

  float values[3] = {0.5f, -2.0f, NAN};
  std::string f32(reinterpret_cast<const char*>(values), sizeof values);
  auto floats = PcmSound::decode(wav(3, 1, 44100, 32, f32));
  ASSERT_TRUE(floats);
  // Floats scale by 32767: 0.5 gives 16383.5, rounded to 16384. The -2.0 is clamped to -1 and
  // gives -32767, and NaN becomes silence.
  EXPECT_EQ(floats->samples, (std::vector<std::int16_t>{16384, -32767, 0}));
}

TEST(PcmSound, RefusesWhatItCannotPlay) {
  struct Case {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"OggS not a wave at all", "not a RIFF WAVE"},
      {wav(1, 1, 22050, 16, "", false), "no data chunk"},
      {wav(2, 1, 22050, 4, "ab"), "unsupported encoding"},
      {wav(1, 0, 22050, 16, "ab"), "implausible layout"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PcmSound::decode(c.bytes, &error));
    // Only a part of the message is matched, so text around the reason may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(AudioEngine, RunsSilentlyWithoutAnOutputDevice) {
  test::TempDir dir;
  // The temporary stream is destroyed at the end of this statement, which writes the file out
  // before the engine reads it.
  std::ofstream(dir / "beep.wav", std::ios::binary) << wav(1, 1, 22050, 16, std::string(400, '\1'));
  AudioEngine engine(nullptr, [&](const std::string& name) -> std::optional<std::filesystem::path> {
    if (std::filesystem::exists(dir / name)) return dir / name;
    return std::nullopt;
  });
  EXPECT_FALSE(engine.hasOutput());
  EXPECT_EQ(engine.playEffect("missing.wav", 1, 1, 0, false), nullptr);
  auto loop = engine.playEffect("beep.wav", 0.5f, 1, 0, true);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_FLOAT_EQ(loop->gain(), 0.5f);
  engine.playBackgroundMusic("beep.wav");
  EXPECT_TRUE(engine.isBackgroundMusicPlaying());
  // Pausing the engine pauses a playing effect, and resuming brings it back without a new
  // playEffect call.
  engine.setPaused(true);
  EXPECT_TRUE(loop->isPaused());
  engine.setPaused(false);
  EXPECT_TRUE(loop->isPlaying());
  engine.stopBackgroundMusic();
  EXPECT_FALSE(engine.isBackgroundMusicPlaying());
}

TEST(AudioEngine, PreloadedEffectsAreReadWhenFirstPlayedAndKeepTheirMonoChoice) {
  test::TempDir dir;
  std::ofstream(dir / "stereo.wav", std::ios::binary) << wav(1, 2, 22050, 16, std::string(800, '\1'));
  std::vector<std::string> lookups;
  AudioEngine engine(nullptr, [&](const std::string& name) -> std::optional<std::filesystem::path> {
    lookups.push_back(name);
    if (std::filesystem::exists(dir / name)) return dir / name;
    return std::nullopt;
  });
  // Preloading only notes the name and the mono choice. The lookup isn't called, so a preloaded
  // file that doesn't exist goes unnoticed until it is played.
  engine.preloadEffect("stereo.wav", true);
  engine.preloadEffect("never-played.wav", true);
  EXPECT_TRUE(lookups.empty());

  ASSERT_NE(engine.playEffect("stereo.wav", 1, 1, 0, false), nullptr);
  ASSERT_NE(engine.playEffect("stereo.wav", 1, 1, 0, false), nullptr);
  // Two plays cost one lookup, because the second uses the cached buffer.
  EXPECT_EQ(lookups, std::vector<std::string>{"stereo.wav"});
  // The buffer played is the mono one, cached: asking for it reads nothing more.
  const auto mono = engine.buffer("stereo.wav", true);
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(mono->channels(), 1);
  EXPECT_EQ(lookups.size(), 1u);
}

TEST(AudioEngine, TheSoundLibraryIsMappedOnlyWhenADeviceOpens) {
  {
    // The engine lives in its own block so that its whole life, destructor included, is over
    // before the check that nothing was mapped.
    AudioEngine silent(nullptr, {});
    silent.playEffect("beep.wav", 1, 1, 0, false);
  }
  // Mapping is a property of the whole process, so a test that opens a device earlier in the same
  // run could make this fail.
  EXPECT_FALSE(test::isMapped("libopenal"));
  auto device = AudioDevice::openLoopback();
  EXPECT_TRUE(device);
  EXPECT_TRUE(test::isMapped("libopenal"));
}

}  // namespace
}  // namespace velkor::platform
