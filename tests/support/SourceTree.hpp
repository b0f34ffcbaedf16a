// Where the tests find the files of the source tree (stored runs, scripts, test data).
#pragma once

#include <filesystem>

namespace velkor::test {

/// The source tree: VELKOR_SOURCE_DIR, which ctest sets for every test. Throws when it is unset.
std::filesystem::path sourceDir();

}  // namespace velkor::test
