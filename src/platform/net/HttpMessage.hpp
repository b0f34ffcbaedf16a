// Plain data of one HTTP exchange: the request the game builds and the response it gets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkor::platform {

/// Header fields in arrival order; names compare without regard to case.
class HttpHeaders {
 public:
  void add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  /// Replaces every field of that name.
  void set(std::string name, std::string value);
  void remove(std::string_view name);
  std::optional<std::string> get(std::string_view name) const;
  bool contains(std::string_view name) const { return get(name).has_value(); }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

/// How a request uses the shared URL cache.
enum class CachePolicy {
  /// The cached copy, revalidated with the server when it carries a validator.
  UseProtocol,
  /// Never the cached copy (the answer is still stored).
  ReloadIgnoringLocalCacheData,
  /// Always asks the server, sending the cached copy's validators; a 304 serves the cached copy.
  ReloadRevalidatingCacheData,
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  /// Seconds without progress (connecting, or no byte arriving) after which the load fails with
  /// kTimedOut.
  double timeout = 60.0;
  CachePolicy cachePolicy = CachePolicy::UseProtocol;
  bool followRedirects = true;
  /// Whether a storable answer goes into the URL cache as it arrives. Off for answers that must
  /// be checked first; their owner stores them once they pass.
  bool storeInCache = true;

  static HttpRequest get(std::string url, double timeout = 60.0) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeout = timeout;
    return r;
  }
  static HttpRequest post(std::string url, std::string body) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(body);
    return r;
  }
};

struct HttpResponse {
  long status = 0;
  HttpHeaders headers;
  std::string body;
  /// Served from the URL cache after a 304 (status then is the cached one).
  bool fromCache = false;
};

}  // namespace velkor::platform
