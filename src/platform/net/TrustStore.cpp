/*
 * Joins the first system bundle that opens with the caller's extra PEM file and keeps the latest
 * result in one static slot. Callers share the text through a pointer to const, so text still in
 * use outlives a refill of the slot.
 */
#include "platform/net/TrustStore.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <mutex>
#include <sstream>

namespace velkor::platform {

namespace {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Cached {
  std::string extraFile;
  std::string systemBundle;
  std::filesystem::file_time_type written;
  std::shared_ptr<const std::string> bundle;
};

}  // namespace

std::shared_ptr<const std::string> TrustStore::bundleWith(const std::string& extraFile, const std::string& systemBundle) {
  static std::mutex mutex;
  static Cached cached;
  std::error_code error;
  // The time is taken before the contents: if the file changes in between, the slot holds the
  // older time and the next call reads it again.
  const auto written = std::filesystem::last_write_time(extraFile, error);
  if (error) return nullptr;
  std::lock_guard lock(mutex);
  if (cached.bundle && cached.extraFile == extraFile && cached.systemBundle == systemBundle && cached.written == written) {
    return cached.bundle;
  }
  const auto extra = readFile(extraFile);
  if (!extra) return nullptr;
  std::string text;
  for (const std::string& candidate : {systemBundle, std::string("/etc/ssl/certs/ca-certificates.crt"),
                                       std::string("/etc/pki/tls/certs/ca-bundle.crt")}) {
    if (candidate.empty()) continue;
    if (auto system = readFile(candidate)) {
      text = std::move(*system);
      break;
    }
  }
  // Without this, a bundle lacking a final newline would run its last line into the extra file's
  // first.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += *extra;
  cached = {extraFile, systemBundle, written, std::make_shared<const std::string>(std::move(text))};
  return cached.bundle;
}

}  // namespace velkor::platform
