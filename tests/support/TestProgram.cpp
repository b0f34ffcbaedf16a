// What every test program does around its tests. Each run gets a data root of its own: ctest starts
// one process per test, many at once, and a root shared by all the runs of one program let a test
// that forgets its own temp folder read another run's half-written save or database. The root is
// made under the program's VELKOR_HOME and goes when the process ends normally; a child of the
// program (a killed-child test) keeps its parent's root, since VELKOR_TEST_RUN_HOME is already set.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace {

class RunHome {
 public:
  RunHome() {
    const char* base = std::getenv("VELKOR_HOME");
    if (!base || !*base || std::getenv("VELKOR_TEST_RUN_HOME")) return;
    std::error_code ec;
    std::filesystem::create_directories(base, ec);
    std::string pattern = (std::filesystem::path(base) / "run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror(("test data root " + pattern).c_str());
      std::abort();
    }
    path_ = pattern;
    setenv("VELKOR_HOME", path_.c_str(), 1);
    setenv("VELKOR_TEST_RUN_HOME", "1", 1);
  }
  ~RunHome() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  RunHome(const RunHome&) = delete;
  RunHome& operator=(const RunHome&) = delete;

 private:
  std::filesystem::path path_;
};

const RunHome runHome;

}  // namespace
