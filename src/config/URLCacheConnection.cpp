/*
 * Runs one HTTP GET from construction to a closing call on the delegate, gathering the body in
 * memory. The response callback empties the buffer and reads the date, each data callback appends,
 * and the finished or failed callback drops the task and then tells the delegate. These callbacks
 * hold a bare `this`, so the object must stay in place while the task runs.
 */
#include "config/URLCacheConnection.hpp"

#include <charconv>

#include "config/OrbPromoImageCache.hpp"
#include "platform/foundation/DateFormatter.hpp"

namespace velkor {

URLCacheConnection::URLCacheConnection(std::string url, URLCacheConnectionDelegate* delegate,
                                       platform::HttpSession& session, platform::RunLoop& loop)
    : url_(std::move(url)), delegate_(delegate) {
  platform::HttpRequest request = platform::HttpRequest::get(url_, kTimeout);
  platform::HttpCallbacks cb;
  cb.response = [this](const platform::HttpResponse& head) {
    std::optional<std::int64_t> length;
    if (auto text = head.headers.get("Content-Length")) {
      std::int64_t n = 0;
      const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
      // The whole text must be a number: "1200" gives 1200, but "12kb" stops early and leaves the
      // length unknown.
      if (ec == std::errc() && end == text->data() + text->size()) length = n;
    }
    // The announced length only sizes the buffer up to a cap: a server naming gigabytes must not
    // make us reserve them before a byte has arrived.
    receivedData_.clear();
    receivedData_.reserve(OrbPromoImageCache::initialCapacity(length));
    initialCapacity_ = receivedData_.capacity();
    const auto modified = head.headers.get("Last-Modified");
    lastModified_ = modified ? parseLastModified(*modified) : 0.0;
  };
  cb.data = [this](const std::string& chunk) { receivedData_ += chunk; };
  cb.finished = [this] {
    // Dropped before the delegate is told, so a destructor running from here on finds no task to
    // cancel.
    task_.reset();
    if (delegate_) delegate_->connectionDidFinish(*this, url_);
  };
  cb.failed = [this](const platform::UrlError&) {
    task_.reset();
    if (delegate_) delegate_->connectionDidFail(*this);
  };
  task_ = session.start(std::move(request), std::move(cb), loop.queue());
}

URLCacheConnection::~URLCacheConnection() {
  if (task_) task_->cancel();
}

double URLCacheConnection::parseLastModified(const std::string& text) {
  // HTTP dates are always in GMT.
  static const platform::DateFormatter kFormat("EEE, dd MMM yyyy HH:mm:ss 'GMT'", platform::TimeZoneKind::Utc);
  const auto parsed = kFormat.parse(text);
  return parsed ? *parsed : 0.0;
}

}  // namespace velkor
