// The cross-promotion's picture cache: one file per picture address under Documents "URLCache",
// named by a digest of the address (never by a name the server chose), used for a day before the
// picture is asked for again. A download replaces the kept file only when the server's
// Last-Modified is later than the file's date.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/crypto/Bytes.hpp"

namespace velkor {

namespace platform {
class Clock;
}

class OrbPromoImageCache {
 public:
  static constexpr double kMaxAgeSeconds = 86400;
  /// The receive buffer's size before the first byte when the server names no length; also the
  /// most it is ever sized to in advance, whatever length the server announces.
  static constexpr std::int64_t kMaxPreSize = 500000;

  OrbPromoImageCache(std::filesystem::path documents, platform::Clock* clock = nullptr);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path fileFor(const std::string& url) const;
  /// The kept file's date (seconds since the reference date), the reference date when there is none.
  double fileDate(const std::string& url) const;
  /// Whether the picture must be asked for again: its file is more than a day away from now.
  bool needsDownload(const std::string& url) const;
  /// A finished download: kept unless the file there is at least as new as `lastModified`.
  /// Answers the file to read the picture from.
  std::filesystem::path store(const std::string& url, const platform::Bytes& data, double lastModified);
  /// Removes and re-creates the folder.
  bool clearCache();

  static std::size_t initialCapacity(std::optional<std::int64_t> expectedLength);

 private:
  double now() const;
  std::filesystem::path folder_;
  platform::Clock* clock_;
};

}  // namespace velkor
