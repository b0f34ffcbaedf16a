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
