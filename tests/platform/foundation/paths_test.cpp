/*
 * Checks where the program keeps its data and how it finds its resources, using temporary folders
 * and environment variables that are put back afterwards. The root comes from VELKOR_HOME, then
 * XDG_DATA_HOME, then HOME; the folders are created beneath it; and resources are looked up by
 * relative path inside the asset folder. ScopedEnv changes the whole process's environment, so
 * these tests must not run beside other threads that read it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "platform/foundation/Paths.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {
namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied because the pointer from getenv may not survive the setenv that
  // follows. The name is kept only as a pointer, so it must outlive this object; the tests pass
  // literals.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  // A variable that was unset before is unset again rather than left with a value. Nested scopes
  // undo their changes in reverse order.
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Paths, DefaultRootFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> velkorHome, xdgDataHome;
    std::string expected;
  };
  // A relative XDG_DATA_HOME is passed over: "relative/xdg" gives the same root under HOME as
  // having neither variable set.
  const Case cases[] = {
      {"/data/v", "/xdg", "/data/v"},
      {"", "/xdg", "/xdg/velkor"},
      {std::nullopt, "/xdg", "/xdg/velkor"},
      {std::nullopt, "relative/xdg", "/home/tester/.local/share/velkor"},
      {std::nullopt, std::nullopt, "/home/tester/.local/share/velkor"},
  };
  // Pinning HOME keeps the fallback independent of the account that runs the tests.
  ScopedEnv home("HOME", "/home/tester");
  for (const auto& c : cases) {
    ScopedEnv v("VELKOR_HOME", c.velkorHome);
    ScopedEnv x("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(Paths::defaultRoot(), fs::path(c.expected))
        << c.velkorHome.value_or("(unset)") << " / " << c.xdgDataHome.value_or("(unset)");
  }
}

TEST(Paths, FoldersAreCreatedAndTheKeychainIsOwnerOnly) {
  test::TempDir dir;
  Paths paths(dir / "root");
  ASSERT_TRUE(paths.ensureFolders().ok());
  for (const auto& f : {paths.documents(), paths.caches(), paths.preferences(), paths.keychain()}) {
    EXPECT_TRUE(fs::is_directory(f)) << f;
  }
  EXPECT_EQ(paths.caches(), dir / "root" / "Library" / "Caches");
  struct stat st {};
  ASSERT_EQ(::stat(paths.keychain().c_str(), &st), 0);
  // st_mode also holds the file type, so the mask keeps only the nine permission bits before
  // comparing.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A file where the root should be is reported, with the path.
  std::ofstream(dir / "blocked") << "x";
  auto blocked = Paths(dir / "blocked").ensureFolders();
  ASSERT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error().where.find("blocked"), std::string::npos);
}

TEST(Paths, ResourcesAreFoundInTheAssetFolderFirstAndNeverOutsideIt) {
  test::TempDir dir;
  fs::create_directories(dir / "assets" / "fonts");
  std::ofstream(dir / "assets" / "fonts" / "game.ttf") << "font";
  // This file really exists, one level above the asset folder, so the refusals of "../secret" and
  // of its absolute path come from the path check and not from a missing file.
  std::ofstream(dir / "secret") << "no";
  ScopedEnv assets("VELKOR_ASSETS", (dir / "assets").string());
  EXPECT_EQ(Paths::resourceFolders().front(), dir / "assets");
  EXPECT_EQ(Paths::resource("fonts/game.ttf"), dir / "assets" / "fonts" / "game.ttf");
  EXPECT_EQ(Paths::resource("no-such-file.png"), std::nullopt);
  EXPECT_EQ(Paths::resource("../secret"), std::nullopt);
  EXPECT_EQ(Paths::resource((dir / "secret").string()), std::nullopt);
  EXPECT_EQ(Paths::resource("fonts"), std::nullopt) << "a folder is not a resource";
}

}  // namespace
}  // namespace velkor::platform
