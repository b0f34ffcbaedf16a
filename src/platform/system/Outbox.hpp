// Where the desktop's mail and message composers keep what the player sends: nothing leaves the
// machine, so a sent message is one entry of a property list under the data root
// (Library/Outbox.plist), newest last, for the player or a test to read back.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

struct ComposedMessage {
  enum class Kind { Mail, Text };
  Kind kind = Kind::Mail;
  std::vector<std::string> recipients;
  std::string subject;  // mail only
  std::string body;
  bool html = false;    // mail only
  double sentAt = 0;    // reference-date seconds, set when kept
};

class Outbox {
 public:
  explicit Outbox(std::filesystem::path file);
  /// Library/Outbox.plist under `dataRoot`.
  static std::filesystem::path fileUnder(const std::filesystem::path& dataRoot);

  /// Adds the message after those kept before (written atomically). An outbox that cannot be
  /// read is not overwritten: the message fails instead of costing the player the older ones.
  Result<void> keep(const ComposedMessage& message);
  /// Every message kept, oldest first; none when the file is missing or unreadable.
  std::vector<ComposedMessage> messages() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
};

}  // namespace velkor::platform
