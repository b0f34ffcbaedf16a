/*
 * Makes the folder with mkdtemp, which rewrites the pattern's X's in place, and on destruction
 * swallows removal errors instead of throwing.
 */
#include "support/TempDir.hpp"

#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace velkor::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velkor-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace velkor::test
