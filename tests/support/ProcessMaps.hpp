// Whether this process has mapped a shared library whose file name contains `name`.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace velkor::test {

inline bool isMapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return all.find(name) != std::string::npos;
}

}  // namespace velkor::test
