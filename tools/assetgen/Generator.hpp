// The registry of asset generators. A generator writes its files into the output folder; the
// driver runs them all (or those named on the command line) in parallel.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velkor::assetgen {

struct Generator {
  std::string name;
  std::function<void(const std::filesystem::path& outDir)> run;
};

std::vector<Generator>& registry();

/// Records that the generator running on this thread writes `file`. Every file has one owner:
/// generators run in parallel, so a second one writing the same file would race the first and
/// the picture the game gets would change from build to build. Throws when another generator
/// has claimed the file.
void claimOutput(const std::filesystem::path& file);

struct Registration {
  Registration(std::string name, std::function<void(const std::filesystem::path&)> run) {
    registry().push_back({std::move(name), std::move(run)});
  }
};

}  // namespace velkor::assetgen

/// Defines and registers a generator: VELKOR_ASSET_GENERATOR(ui_buttons) { ...use outDir... }
#define VELKOR_ASSET_GENERATOR(id)                                                         \
  static void velkorAssetGen_##id(const std::filesystem::path& outDir);                    \
  static ::velkor::assetgen::Registration velkorAssetGenReg_##id(#id, velkorAssetGen_##id); \
  static void velkorAssetGen_##id(const std::filesystem::path& outDir)
