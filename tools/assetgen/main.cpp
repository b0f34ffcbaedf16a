// assetgen --out DIR [NAME...]: runs every registered generator (or the named ones).
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generator.hpp"

namespace velkor::assetgen {
// Runs the chosen generators side by side, one thread each, then waits for them and turns any
// failure into the exit status. The list is built on the first call, and it must not change while
// jobs run, since they hold references into it. File claims are shared between the threads under a
// lock.
std::vector<Generator>& registry() {
  static std::vector<Generator> generators;
  return generators;
}

namespace {
thread_local std::string runningGenerator;
std::mutex claimsLock;
std::map<std::filesystem::path, std::string> claims;
}  // namespace

void claimOutput(const std::filesystem::path& file) {
  std::lock_guard hold(claimsLock);
  // The first claimant stays the owner, and the same generator may claim a file again. Normalising
  // makes "a/./b.png" and "a/b.png" one key.
  const auto [it, added] = claims.emplace(file.lexically_normal(), runningGenerator);
  if (!added && it->second != runningGenerator)
    throw std::runtime_error(file.filename().string() + " is written by " + it->second + " too");
}
}  // namespace velkor::assetgen

int main(int argc, char** argv) {
  using namespace velkor::assetgen;
  std::filesystem::path out;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "assetgen: unknown option %s\n", argv[i]);
      return 2;
    } else {
      only.emplace_back(argv[i]);
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: assetgen --out DIR [GENERATOR...]\n");
    return 2;
  }
  std::filesystem::create_directories(out);
  std::vector<std::pair<std::string, std::future<void>>> jobs;
  for (const Generator& g : registry()) {
    if (!only.empty() && std::find(only.begin(), only.end(), g.name) == only.end()) continue;
    jobs.emplace_back(g.name, std::async(std::launch::async, [&g, &out] {
                        // Set on the job's own thread, before the run, so that claims carry the
                        // right name.
                        runningGenerator = g.name;
                        g.run(out);
                      }));
  }
  int status = 0;
  for (auto& [name, job] : jobs) {
    try {
      // Rethrows what the generator threw; catching it here lets the remaining jobs still be
      // reported.
      job.get();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "assetgen: %s failed: %s\n", name.c_str(), e.what());
      status = 1;
    }
  }
  return status;
}
