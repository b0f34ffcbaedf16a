/*
 * Chooses the data root from the environment or the user's home, creates the folders below it and
 * looks up read-only resources. shared() builds the one common instance from defaultRoot() and
 * runs ensureFolders() on it, while the resource lookup is static and does not depend on the root.
 */
#include "platform/foundation/Paths.hpp"

#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/foundation/BuildInfo.hpp"

namespace velkor::platform {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> env(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the next choice is tried.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

fs::path homeFolder() {
  if (auto home = env("HOME")) return *home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}

}  // namespace

Paths::Paths(fs::path root) : root_(std::move(root)) {}

Paths& Paths::shared() {
  static auto* paths = [] {
    auto* p = new Paths(defaultRoot());
    if (auto made = p->ensureFolders(); !made) {
      // A failure is only printed; the caller still gets the paths.
      std::fprintf(stderr, "velkor: %s\n", made.error().describe().c_str());
    }
    return p;
  }();
  return *paths;
}

fs::path Paths::defaultRoot() {
  if (auto home = env("VELKOR_HOME")) return *home;
  // The XDG rules ignore a relative value.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / "velkor";
  }
  return homeFolder() / ".local" / "share" / "velkor";
}

Result<void> Paths::ensureFolders() const {
  for (const auto& folder : {documents(), caches(), preferences(), keychain()}) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Error{folder.string(), "cannot create folder: " + ec.message()};
  }
  std::error_code ec;
  // Replaced on each call, so a Keychain folder that already existed with wider permissions is
  // narrowed as well.
  fs::permissions(keychain(), fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) return Error{keychain().string(), "cannot restrict to owner: " + ec.message()};
  return {};
}

std::vector<fs::path> Paths::resourceFolders() {
  std::vector<fs::path> folders;
  if (auto assets = env("VELKOR_ASSETS")) folders.emplace_back(*assets);
  folders.push_back(fs::path(kBinaryDir) / "assets");
  folders.push_back(fs::path(kSourceDir) / "assets");
  return folders;
}

std::optional<fs::path> Paths::resource(const std::string& name) {
  const fs::path relative(name);
  // Joining an absolute path with operator/ would discard the folder on the left.
  if (name.empty() || relative.is_absolute()) return std::nullopt;
  for (const auto& part : relative) {
    // Compared by whole component: "a/../b" is refused, "a..b" is allowed.
    if (part == "..") return std::nullopt;
  }
  for (const auto& folder : resourceFolders()) {
    std::error_code ec;
    const fs::path candidate = folder / relative;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace velkor::platform
