// One picture download of the cross-promotion: the bytes, the server's Last-Modified date and the
// requested address handed to its delegate at the end. Answers are never put in the URL cache.
#pragma once

#include <memory>
#include <string>

#include "platform/foundation/RunLoop.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor {

class URLCacheConnection;

class URLCacheConnectionDelegate {
 public:
  virtual ~URLCacheConnectionDelegate() = default;
  virtual void connectionDidFail(URLCacheConnection& connection) = 0;
  virtual void connectionDidFinish(URLCacheConnection& connection, const std::string& url) = 0;
};

class URLCacheConnection {
 public:
  static constexpr double kTimeout = 60.0;

  /// Starts at once; the delegate (not owned) is told on `loop`'s queue.
  URLCacheConnection(std::string url, URLCacheConnectionDelegate* delegate, platform::HttpSession& session,
                     platform::RunLoop& loop);
  ~URLCacheConnection();
  URLCacheConnection(const URLCacheConnection&) = delete;
  URLCacheConnection& operator=(const URLCacheConnection&) = delete;

  const std::string& url() const { return url_; }
  const std::string& receivedData() const { return receivedData_; }
  /// Seconds since the reference date; the reference date itself when the server sent none.
  double lastModified() const { return lastModified_; }
  /// The receive buffer's capacity right after the response arrived.
  std::size_t initialCapacity() const { return initialCapacity_; }

  /// The "Last-Modified" text as seconds since the reference date; 0 when it does not parse.
  static double parseLastModified(const std::string& text);

 private:
  std::string url_;
  URLCacheConnectionDelegate* delegate_;
  std::string receivedData_;
  double lastModified_ = 0;
  std::size_t initialCapacity_ = 0;
  std::shared_ptr<platform::HttpTask> task_;
};

}  // namespace velkor
