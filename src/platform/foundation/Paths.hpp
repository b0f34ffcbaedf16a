// Where the game keeps its files: one data root per user with Documents/, Library/Caches/,
// Preferences/ and an owner-only Keychain/, and where it finds its read-only resources.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class Paths {
 public:
  /// Folders under `root`; nothing is created until `ensureFolders`.
  explicit Paths(std::filesystem::path root);

  /// The user's data root (see `defaultRoot`), its folders created on first use.
  static Paths& shared();
  /// $VELKOR_HOME, else $XDG_DATA_HOME/velkor, else ~/.local/share/velkor.
  static std::filesystem::path defaultRoot();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path documents() const { return root_ / "Documents"; }
  std::filesystem::path caches() const { return root_ / "Library" / "Caches"; }
  std::filesystem::path preferences() const { return root_ / "Preferences"; }
  std::filesystem::path keychain() const { return root_ / "Keychain"; }

  /// Creates the root and its folders; Keychain/ is made (and kept) readable by the owner only.
  Result<void> ensureFolders() const;

  /// The folders searched for resources, in order: $VELKOR_ASSETS, the build tree's generated
  /// assets, the source tree's assets/.
  static std::vector<std::filesystem::path> resourceFolders();
  /// The first existing file called `name` (a relative path) in the resource folders.
  static std::optional<std::filesystem::path> resource(const std::string& name);

 private:
  std::filesystem::path root_;
};

}  // namespace velkor::platform
