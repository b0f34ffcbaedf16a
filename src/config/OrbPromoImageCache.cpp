/*
 * Keeps each downloaded picture in a file and uses the file's modification time as the moment the
 * picture was last checked. needsDownload compares that time with the clock, and store writes the
 * data if needed and then renews the time. Callers ask needsDownload first, then read fileFor or
 * download and call store.
 */
#include "config/OrbPromoImageCache.hpp"

#include <chrono>
#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Clock.hpp"

namespace velkor {

namespace fs = std::filesystem;

namespace {

// File times are on the file system's clock; both clocks are read once to move between them.
double toReferenceSeconds(fs::file_time_type t) {
  const auto fileNow = fs::file_time_type::clock::now();
  const auto sysNow = std::chrono::system_clock::now();
  const double sys = std::chrono::duration<double>(sysNow.time_since_epoch()).count() +
                     std::chrono::duration<double>(t - fileNow).count();
  return sys - platform::kReferenceDateUnixOffset;
}

fs::file_time_type fromReferenceSeconds(double seconds) {
  const auto fileNow = fs::file_time_type::clock::now();
  const double sysNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The distance from the present is the same on both clocks, so it is worked out on the system
  // clock and added to the file clock's present.
  const double delta = seconds + platform::kReferenceDateUnixOffset - sysNow;
  return fileNow + std::chrono::duration_cast<fs::file_time_type::duration>(std::chrono::duration<double>(delta));
}

}  // namespace

OrbPromoImageCache::OrbPromoImageCache(fs::path documents, platform::Clock* clock)
    : folder_(std::move(documents) / "URLCache"), clock_(clock) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
}

double OrbPromoImageCache::now() const { return (clock_ ? *clock_ : platform::Clock::shared()).now(); }

fs::path OrbPromoImageCache::fileFor(const std::string& url) const {
  return folder_ / (platform::Hex::encode(platform::Digest::sha256(url)) + ".img");
}

double OrbPromoImageCache::fileDate(const std::string& url) const {
  std::error_code ec;
  const auto t = fs::last_write_time(fileFor(url), ec);
  // A missing file gives 0, a date so far back that needsDownload asks for the picture.
  return ec ? 0.0 : toReferenceSeconds(t);
}

bool OrbPromoImageCache::needsDownload(const std::string& url) const {
  // The absolute value also makes a file dated more than a day ahead stale, as after the clock was
  // set back.
  return std::abs(now() - fileDate(url)) > kMaxAgeSeconds;
}

fs::path OrbPromoImageCache::store(const std::string& url, const platform::Bytes& data, double lastModified) {
  const fs::path file = fileFor(url);
  std::error_code ec;
  // A file last checked on Monday is replaced if the server's picture changed on Tuesday;
  // otherwise it stays and the new data is dropped.
  if (fs::exists(file, ec) && lastModified > fileDate(url)) fs::remove(file, ec);
  if (!fs::exists(file, ec)) (void)platform::AtomicFile::write(
        file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  // The time is renewed even when the old file was kept, or the picture would be requested again
  // at every check.
  fs::last_write_time(file, fromReferenceSeconds(now()), ec);
  return file;
}

bool OrbPromoImageCache::clearCache() {
  std::error_code ec;
  fs::remove_all(folder_, ec);
  const bool removed = !ec;
  // The folder is made again at once so that later calls to store have somewhere to write.
  fs::create_directories(folder_, ec);
  return removed && !ec;
}

std::size_t OrbPromoImageCache::initialCapacity(std::optional<std::int64_t> expectedLength) {
  // No length, or a negative one, gives 500000; 1200 gives 1200, and 2000000 is cut to 500000.
  if (!expectedLength || *expectedLength < 0) return static_cast<std::size_t>(kMaxPreSize);
  return static_cast<std::size_t>(std::min(*expectedLength, kMaxPreSize));
}

}  // namespace velkor
