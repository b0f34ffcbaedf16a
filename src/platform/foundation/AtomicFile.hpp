// Whole-file reads and writes where a write either lands completely or not at all: the bytes go
// to a temporary file beside the target, are flushed to disk, and the temporary is renamed over
// the target. A crash at any point leaves the old file or the new one, never a mix.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class AtomicFile {
 public:
  /// Called after the temporary file is flushed, before the rename; answering false stops the
  /// write there, as a crash would (the temporary stays behind). For tests of crash safety.
  using BeforeRename = std::function<bool(const std::filesystem::path& temporary)>;

  /// Writes `bytes` to `file`, creating missing parent folders. `mode` is the new file's
  /// permission bits (before the umask).
  static Result<void> write(const std::filesystem::path& file, std::string_view bytes,
                            unsigned mode = 0644, const BeforeRename& beforeRename = {});
  static Result<std::string> read(const std::filesystem::path& file);

  /// Process-wide: runs before every write's rename, with the file about to be replaced. For tests
  /// that stop a process between two writes, as a crash would; set it before any write starts.
  static void setBeforeEveryRename(std::function<void(const std::filesystem::path& file)> hook);
};

}  // namespace velkor::platform
