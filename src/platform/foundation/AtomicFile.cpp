/*
 * Replaces files by way of a temporary file and reads whole files into strings. `write` runs in a
 * fixed order: create the folder, fill the temporary, set its mode, flush, close, run the hooks,
 * rename, then flush the folder. Data must be flushed before the rename, or a crash could leave
 * the new name on incomplete contents. Failed system calls are reported as an `Error` carrying the
 * target path and the system's reason.
 */
#include "platform/foundation/AtomicFile.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkor::platform {
namespace fs = std::filesystem;
namespace {

std::string lastError() { return std::strerror(errno); }

// The process umask, read without changing it (umask() itself would race with other threads).
mode_t currentUmask() {
  static const mode_t mask = [] {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      // The value is octal text: "0022" after the label parses to 022. `stoul` skips the
      // whitespace in front of it.
      if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    return static_cast<mode_t>(022);
  }();
  return mask;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // `write` may accept fewer bytes than offered, so the loop goes on with the rest. An
    // interrupted call is simply repeated.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A rename is durable only once the folder that holds the entry is flushed too.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Not reported as an error: the rename has already happened, and the new file is in place.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::function<void(const fs::path&)>& beforeEveryRename() {
  static std::function<void(const fs::path&)> hook;
  return hook;
}

}  // namespace

void AtomicFile::setBeforeEveryRename(std::function<void(const fs::path& file)> hook) {
  beforeEveryRename() = std::move(hook);
}

Result<void> AtomicFile::write(const fs::path& file, std::string_view bytes, unsigned mode,
                               const BeforeRename& beforeRename) {
  const std::string where = file.string();
  // A bare file name has no parent path, so the current folder is used for the temporary and for
  // the final flush.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Error{where, "cannot create folder: " + ec.message()};

  // The temporary shares the target's folder because a rename cannot cross file systems. For
  // "save.dat" the template is ".save.dat.tmp-XXXXXX", and `mkostemp` overwrites the X's in this
  // string, which later calls use as the path.
  std::string temporary = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Error{where, "cannot create temporary file: " + lastError()};
  auto fail = [&](const std::string& what) -> Result<void> {
    // Built before the cleanup, since `close` and `unlink` may overwrite `errno`.
    const std::string reason = what + ": " + lastError();
    ::close(fd);
    ::unlink(temporary.c_str());
    return Error{where, reason};
  };
  // `mkostemp` creates the file with owner-only access, and `fchmod` ignores the umask, so it is
  // applied by hand: 0666 with umask 022 gives 0644.
  if (::fchmod(fd, static_cast<mode_t>(mode) & ~currentUmask()) != 0) return fail("cannot set mode");
  if (!writeAll(fd, bytes)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush");
  // Does not go through `fail`, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    ::unlink(temporary.c_str());
    return Error{where, "cannot close: " + lastError()};
  }
  if (beforeRename && !beforeRename(temporary)) {
    return Error{where, "write interrupted before the rename"};
  }
  if (const auto& hook = beforeEveryRename()) hook(file);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const std::string reason = "cannot replace: " + lastError();
    ::unlink(temporary.c_str());
    return Error{where, reason};
  }
  syncFolder(folder);
  return {};
}

Result<std::string> AtomicFile::read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Error{file.string(), "cannot open: " + lastError()};
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes`, not on `in`, so it is returned as an empty string.
  bytes << in.rdbuf();
  if (in.bad()) return Error{file.string(), "cannot read"};
  return bytes.str();
}

}  // namespace velkor::platform
