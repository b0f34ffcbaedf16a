// Saves the scripted runs of the program start from, written as the game writes them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/foundation/PlistValue.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"

namespace velkor::test {

/// A save whose first world holds nine stars: enough to open multiplayer and the tournaments.
inline void writeSaveWithNineStars(const std::filesystem::path& documents) {
  using platform::PlistValue;
  std::filesystem::create_directories(documents);
  PlistValue::Array stars(Records::kEntries, PlistValue(std::int64_t{0}));
  for (int i = 0; i < 3; ++i) stars[i] = PlistValue(std::int64_t{3});
  const PlistValue::Array progress{PlistValue(stars), PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{1}),
                                   PlistValue(std::int64_t{Records::kFileVersion}), PlistValue(false), PlistValue(false),
                                   PlistValue(false), PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{0})};
  SaveFile save(documents);
  ASSERT_TRUE(save.writeNow(PlistValue(SaveFile::buildArray(progress, SaveSettings{}, 1.0f, 1.0f))).ok());
}

}  // namespace velkor::test
