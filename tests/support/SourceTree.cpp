/*
 * Looks the variable up again on every call and treats an empty value like an unset one.
 */
#include "support/SourceTree.hpp"

#include <cstdlib>
#include <stdexcept>

namespace velkor::test {

std::filesystem::path sourceDir() {
  const char* dir = std::getenv("VELKOR_SOURCE_DIR");
  if (!dir || !*dir) throw std::runtime_error("VELKOR_SOURCE_DIR is not set (tests run through ctest set it)");
  return dir;
}

}  // namespace velkor::test
