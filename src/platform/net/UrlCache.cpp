/*
 * Keeps answers in two stores under one mutex. A lookup tries memory first, then the disk index,
 * and copies a disk hit into memory if it is small enough; storing applies a size limit to each
 * side separately. Each side pairs a map with a list in order of use, and the map holds the list
 * position, so map, list and usage total must change together. Methods ending in Locked expect the
 * caller to hold mutex_, which is not recursive.
 */
#include "platform/net/UrlCache.hpp"

#include <nlohmann/json.hpp>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/AtomicFile.hpp"

namespace velkor::platform {

namespace {

// Guards only the shared pointer; each cache protects its contents with its own mutex.
std::mutex sharedMutex;
std::shared_ptr<UrlCache> sharedCache;

bool storingAllowed(const CachedResponse& r) {
  if (r.status != 200) return false;
  if (!r.headers.contains("ETag") && !r.headers.contains("Last-Modified")) return false;
  const std::string control = r.headers.get("Cache-Control").value_or("");
  return control.find("no-store") == std::string::npos;
}

// The weight used for the memory total and for both twentieth limits. The disk total counts
// encoded file bytes instead, so one answer adds different amounts to the two totals.
std::size_t sizeOf(const std::string& url, const CachedResponse& r) {
  std::size_t size = url.size() + r.body.size();
  for (const auto& [n, v] : r.headers.fields()) size += n.size() + v.size();
  return size;
}

// One file per entry: a line of JSON (address, status, header fields), then the body as it came.
std::string encode(const std::string& url, const CachedResponse& r) {
  nlohmann::json head = {{"url", url}, {"status", r.status}, {"headers", nlohmann::json::array()}};
  for (const auto& [n, v] : r.headers.fields()) head["headers"].push_back({n, v});
  // With no indent the JSON stays on one line and newlines inside strings are escaped, so the
  // first raw newline ends the head. Replacing invalid UTF-8 keeps a stray header byte from
  // throwing.
  return head.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n" + r.body;
}

std::optional<CachedResponse> decode(const std::string& url, const std::string& bytes) {
  const auto newline = bytes.find('\n');
  if (newline == std::string::npos) return std::nullopt;
  // With exceptions off, broken JSON comes back as a discarded value, which is_object rejects. The
  // stored address must also match, so a file kept under the wrong name counts as a miss.
  const auto head = nlohmann::json::parse(bytes.substr(0, newline), nullptr, false);
  if (!head.is_object() || head.value("url", "") != url || !head["status"].is_number_integer()) return std::nullopt;
  CachedResponse r;
  r.status = head["status"].get<long>();
  if (head["headers"].is_array()) {
    for (const auto& field : head["headers"]) {
      if (field.is_array() && field.size() == 2 && field[0].is_string() && field[1].is_string()) {
        r.headers.add(field[0].get<std::string>(), field[1].get<std::string>());
      }
    }
  }
  r.body = bytes.substr(newline + 1);
  return r;
}

}  // namespace

UrlCache::UrlCache(std::size_t memoryCapacity, std::size_t diskCapacity, std::filesystem::path diskPath)
    : memoryCapacity_(memoryCapacity), diskCapacity_(diskCapacity), diskPath_(std::move(diskPath)) {}

std::shared_ptr<UrlCache> UrlCache::shared() {
  std::lock_guard lock(sharedMutex);
  return sharedCache;
}

void UrlCache::setShared(std::shared_ptr<UrlCache> cache) {
  std::lock_guard lock(sharedMutex);
  sharedCache = std::move(cache);
}

std::filesystem::path UrlCache::fileFor(const std::string& url) const {
  // Addresses never reach the file system as names: the name is a digest of the address.
  return diskPath_ / (Hex::encode(Digest::sha256(url)) + ".cache");
}

void UrlCache::scanDiskLocked() {
  if (diskScanned_ || diskPath_.empty()) return;
  // Set before the walk, so the folder is read once per cache; files put there later by other
  // means do not enter the index.
  diskScanned_ = true;
  std::error_code ec;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::directory_entry>> files;
  for (const auto& entry : std::filesystem::directory_iterator(diskPath_, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".cache") {
      files.emplace_back(entry.last_write_time(ec), entry);
    }
  }
  // Oldest first, because touchDiskLocked appends: the file written last becomes the last to be
  // evicted. The trim afterwards handles a folder that already holds more than the capacity.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [time, entry] : files) touchDiskLocked(entry.path().filename().string(), entry.file_size(ec));
  trimDiskLocked();
}

// Makes a file the most recently used one, taking off its old size before adding the new. With 100
// bytes in use, a file that grows from 40 to 60 gives 100 - 40 + 60 = 120.
void UrlCache::touchDiskLocked(const std::string& name, std::size_t size) {
  if (auto found = disk_.find(name); found != disk_.end()) {
    diskUsage_ -= found->second.first;
    diskOrder_.erase(found->second.second);
    disk_.erase(found);
  }
  diskOrder_.push_back(name);
  disk_[name] = {size, std::prev(diskOrder_.end())};
  diskUsage_ += size;
}

void UrlCache::trimMemoryLocked() {
  while (memoryUsage_ > memoryCapacity_ && !memoryOrder_.empty()) {
    // The result is used unchecked, so an address in the order list must also be in the map.
    const auto found = memory_.find(memoryOrder_.front());
    memoryUsage_ -= found->second.first.size;
    memory_.erase(found);
    memoryOrder_.pop_front();
  }
}

void UrlCache::trimDiskLocked() {
  std::error_code ec;
  while (diskUsage_ > diskCapacity_ && !diskOrder_.empty()) {
    // A copy, since pop_front destroys the string in the list while the name is still needed
    // below.
    const std::string name = diskOrder_.front();
    diskOrder_.pop_front();
    diskUsage_ -= disk_[name].first;
    disk_.erase(name);
    std::filesystem::remove(diskPath_ / name, ec);
  }
}

std::optional<CachedResponse> UrlCache::cachedResponse(const std::string& url) {
  std::lock_guard lock(mutex_);
  if (auto found = memory_.find(url); found != memory_.end()) {
    // Splicing moves the node to the recent end without invalidating the iterator held in the map.
    memoryOrder_.splice(memoryOrder_.end(), memoryOrder_, found->second.second);
    return found->second.first.response;
  }
  if (diskPath_.empty()) return std::nullopt;
  scanDiskLocked();
  const auto file = fileFor(url);
  const auto name = file.filename().string();
  if (!disk_.contains(name)) return std::nullopt;
  const auto bytes = AtomicFile::read(file);
  auto response = bytes ? decode(url, *bytes) : std::nullopt;
  if (!response) return std::nullopt;
  touchDiskLocked(name, bytes->size());
  const std::size_t size = sizeOf(url, *response);
  // With a capacity of 1000000 the largest entry admitted is 50000. No older memory copy needs
  // removing, as the lookup above missed under the same lock.
  if (size * 20 <= memoryCapacity_) {
    memoryOrder_.push_back(url);
    memory_[url] = {Entry{*response, size}, std::prev(memoryOrder_.end())};
    memoryUsage_ += size;
    trimMemoryLocked();
  }
  return response;
}

void UrlCache::storeCachedResponse(const std::string& url, CachedResponse response) {
  if (!storingAllowed(response)) return;
  std::lock_guard lock(mutex_);
  // The old copy leaves memory first; otherwise its size would be counted twice and its list node
  // would remain beside the new one.
  if (auto found = memory_.find(url); found != memory_.end()) {
    memoryUsage_ -= found->second.first.size;
    memoryOrder_.erase(found->second.second);
    memory_.erase(found);
  }
  const std::size_t size = sizeOf(url, response);
  if (!diskPath_.empty() && size * 20 <= diskCapacity_) {
    // The index is filled before the write, so the trim below weighs earlier files as well as the
    // new one.
    scanDiskLocked();
    std::error_code ec;
    std::filesystem::create_directories(diskPath_, ec);
    const auto file = fileFor(url);
    const std::string bytes = encode(url, response);
    if (AtomicFile::write(file, bytes)) {
      touchDiskLocked(file.filename().string(), bytes.size());
      trimDiskLocked();
    }
  }
  if (size * 20 <= memoryCapacity_) {
    memoryOrder_.push_back(url);
    // The response is moved from only here, after its size and its file bytes have been taken.
    memory_[url] = {Entry{std::move(response), size}, std::prev(memoryOrder_.end())};
    memoryUsage_ += size;
    trimMemoryLocked();
  }
}

void UrlCache::removeCachedResponse(const std::string& url) {
  std::lock_guard lock(mutex_);
  if (auto found = memory_.find(url); found != memory_.end()) {
    memoryUsage_ -= found->second.first.size;
    memoryOrder_.erase(found->second.second);
    memory_.erase(found);
  }
  if (diskPath_.empty()) return;
  scanDiskLocked();
  const auto file = fileFor(url);
  const auto name = file.filename().string();
  if (auto found = disk_.find(name); found != disk_.end()) {
    diskUsage_ -= found->second.first;
    diskOrder_.erase(found->second.second);
    disk_.erase(found);
  }
  std::error_code ec;
  // Runs whether or not the index knew the file, so one that arrived after the scan is removed
  // too.
  std::filesystem::remove(file, ec);
}

void UrlCache::removeAllCachedResponses() {
  std::lock_guard lock(mutex_);
  memory_.clear();
  memoryOrder_.clear();
  memoryUsage_ = 0;
  std::error_code ec;
  for (const auto& [name, entry] : disk_) std::filesystem::remove(diskPath_ / name, ec);
  disk_.clear();
  diskOrder_.clear();
  diskUsage_ = 0;
}

// Takes the lock because another thread may be changing the total.
std::size_t UrlCache::currentMemoryUsage() const {
  std::lock_guard lock(mutex_);
  return memoryUsage_;
}

std::size_t UrlCache::currentDiskUsage() const {
  std::lock_guard lock(mutex_);
  return diskUsage_;
}

}  // namespace velkor::platform
