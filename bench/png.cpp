// Encoding a screenshot and decoding an interface picture: the two PNG costs of a start-up that
// ends in `--headless --screenshot`.
#include <benchmark/benchmark.h>

#include "platform/foundation/Paths.hpp"
#include "platform/gl/PngCodec.hpp"

using velkor::platform::Bitmap;
using velkor::platform::Paths;
using velkor::platform::PngCodec;

namespace {

const std::filesystem::path& titlePicture() {
  static const std::filesystem::path file = Paths::resource("tela_inicial-568h@2x.png").value();
  return file;
}

void BM_EncodeScreenshot(benchmark::State& state) {
  const Bitmap picture = PngCodec::read(titlePicture());
  std::size_t bytes = 0;
  for (auto _ : state) bytes = PngCodec::encode(picture, PngCodec::Alpha::Opaque).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeScreenshot)->Unit(benchmark::kMillisecond);

// A picture with alpha kept, un-premultiplied pixel by pixel (the title picture's own transparent
// corners and edges are few, so half of it is made see-through).
void BM_EncodeWithAlpha(benchmark::State& state) {
  Bitmap picture = PngCodec::read(titlePicture());
  for (std::size_t i = 0; i < picture.rgba.size() / 2; i += 4) {
    for (int c = 0; c < 4; ++c) picture.rgba[i + c] = static_cast<std::uint8_t>(picture.rgba[i + c] * (i / 4 % 256) / 255);
  }
  std::size_t bytes = 0;
  for (auto _ : state) bytes = PngCodec::encode(picture, PngCodec::Alpha::Keep).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeWithAlpha)->Unit(benchmark::kMillisecond);

void BM_DecodeTitlePicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PngCodec::read(titlePicture()));
}
BENCHMARK(BM_DecodeTitlePicture)->Unit(benchmark::kMillisecond);

}  // namespace
