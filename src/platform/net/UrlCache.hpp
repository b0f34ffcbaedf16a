// The shared URL cache: answers of GET requests kept in memory and on disk, by address, so a
// request that revalidates can be served the kept copy when the server says 304 (not modified).
// Only complete 200 answers that carry a validator (ETag or Last-Modified) and allow storing are
// kept. Both stores are bounded; the least recently used entries go first, and an entry larger
// than a twentieth of a store is not put there. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/net/HttpMessage.hpp"

namespace velkor::platform {

struct CachedResponse {
  long status = 0;
  HttpHeaders headers;
  std::string body;
};

class UrlCache {
 public:
  /// `diskPath` empty keeps entries in memory only; the folder is created on first store.
  UrlCache(std::size_t memoryCapacity, std::size_t diskCapacity, std::filesystem::path diskPath);

  /// The cache requests use unless their session names another; none until one is installed.
  static std::shared_ptr<UrlCache> shared();
  static void setShared(std::shared_ptr<UrlCache> cache);

  std::optional<CachedResponse> cachedResponse(const std::string& url);
  void storeCachedResponse(const std::string& url, CachedResponse response);
  void removeCachedResponse(const std::string& url);
  void removeAllCachedResponses();

  std::size_t memoryCapacity() const { return memoryCapacity_; }
  std::size_t diskCapacity() const { return diskCapacity_; }
  const std::filesystem::path& diskPath() const { return diskPath_; }
  std::size_t currentMemoryUsage() const;
  std::size_t currentDiskUsage() const;

 private:
  struct Entry {
    CachedResponse response;
    std::size_t size = 0;
  };
  std::filesystem::path fileFor(const std::string& url) const;
  void scanDiskLocked();
  void trimMemoryLocked();
  void trimDiskLocked();
  void touchDiskLocked(const std::string& name, std::size_t size);

  std::size_t memoryCapacity_;
  std::size_t diskCapacity_;
  std::filesystem::path diskPath_;
  mutable std::mutex mutex_;
  // Least recently used first.
  std::list<std::string> memoryOrder_;
  std::map<std::string, std::pair<Entry, std::list<std::string>::iterator>> memory_;
  std::size_t memoryUsage_ = 0;
  bool diskScanned_ = false;
  std::list<std::string> diskOrder_;  // file names
  std::map<std::string, std::pair<std::size_t, std::list<std::string>::iterator>> disk_;
  std::size_t diskUsage_ = 0;
};

}  // namespace velkor::platform
