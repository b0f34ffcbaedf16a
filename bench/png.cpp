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

void BM_DecodeTitlePicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PngCodec::read(titlePicture()));
}
BENCHMARK(BM_DecodeTitlePicture)->Unit(benchmark::kMillisecond);

}  // namespace
