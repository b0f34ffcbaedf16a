// Application shell and crypto benchmarks: one save of the progress file (both copies, atomic),
// restoring it, and the store's cipher and digest on a 4 KiB entry.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Digest.hpp"
#include "progress/SaveFile.hpp"

namespace {

using velkor::platform::PlistValue;

PlistValue::Array sampleProgress() {
  // About the size of a full game's progress: 22 worlds of 8 levels with stars and best times.
  PlistValue::Array progress;
  for (int w = 0; w < 22; ++w) {
    PlistValue::Array levels;
    for (int l = 0; l < 8; ++l) levels.push_back(PlistValue::Dictionary{{"stars", 3}, {"best", 12.5 + l}});
    progress.push_back(levels);
  }
  return progress;
}

std::filesystem::path scratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velkor-bench-XXXXXX").string();
  return mkdtemp(pattern.data());
}

void BM_SaveFileWriteBothCopies(benchmark::State& state) {
  const auto dir = scratch();
  {
    velkor::SaveFile save(dir);
    const auto progress = sampleProgress();
    for (auto _ : state) {
      save.write(velkor::SaveFile::buildArray(progress, velkor::SaveSettings{}, 1.0f, 1.0f));
      save.flush();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFileWriteBothCopies)->Unit(benchmark::kMillisecond);

void BM_SaveFileRead(benchmark::State& state) {
  const auto dir = scratch();
  {
    velkor::SaveFile save(dir);
    save.write(velkor::SaveFile::buildArray(sampleProgress(), velkor::SaveSettings{}, 1.0f, 1.0f));
    save.flush();
    for (auto _ : state) benchmark::DoNotOptimize(save.getDataFromFile());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFileRead)->Unit(benchmark::kMicrosecond);

void BM_Aes256CbcEncrypt4KiB(benchmark::State& state) {
  const velkor::platform::Bytes key(32, 7), iv(16, 0), data(4096, 1);
  for (auto _ : state) benchmark::DoNotOptimize(velkor::platform::AesCbc::encrypt(key, iv, data));
  state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_Aes256CbcEncrypt4KiB);

void BM_Sha256_4KiB(benchmark::State& state) {
  const velkor::platform::Bytes data(4096, 1);
  for (auto _ : state) benchmark::DoNotOptimize(velkor::platform::Digest::sha256(data));
  state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_Sha256_4KiB);

}  // namespace
