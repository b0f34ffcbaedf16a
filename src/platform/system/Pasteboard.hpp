// Named pasteboards of the desktop: each named pasteboard is one text file in a folder under the
// data root, so another program (or a test) can leave a text for the game to find. Reading never
// creates a pasteboard. Names reach the file system only in an escaped form: every byte outside
// letters, digits, '-', '_' and '.' becomes "%XX", and the names "." and ".." are escaped whole,
// so no name can leave the folder.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace velkor::platform {

class Pasteboard {
 public:
  /// Pasteboards live in `folder`, created on the first write.
  explicit Pasteboard(std::filesystem::path folder);
  /// The user's pasteboards: "Pasteboards/" under the data root.
  static Pasteboard& shared();

  /// The text of the named pasteboard; none when it does not exist or cannot be read.
  std::optional<std::string> string(const std::string& name) const;
  /// Creates the pasteboard when missing and replaces its text (atomically). False on failure.
  bool setString(const std::string& name, const std::string& text);
  /// Removes the pasteboard; true when none is left.
  bool remove(const std::string& name);

  /// The file that holds the named pasteboard.
  std::filesystem::path fileFor(const std::string& name) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  mutable std::mutex mutex_;
};

}  // namespace velkor::platform
