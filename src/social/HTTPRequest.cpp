#include "social/HTTPRequest.hpp"

#include "platform/net/PercentEncoding.hpp"
#include "platform/net/Url.hpp"
#include "platform/net/UrlError.hpp"

namespace velkor {

using platform::FacebookError;

std::string HTTPRequest::escape(const std::string& url) {
  // What an address may hold as it is: its structure and the escapes already in it.
  return platform::percentEncode(url, ":/?#[]@!$&'()*+,;=%");
}

void HTTPRequest::httpRequest(const std::string& url, Completion completion) {
  blockToReturn_ = std::move(completion);
  currentRequest_ = escape(url);
  doRequest();
}

void HTTPRequest::doRequest() {
  isUploading_ = true;
  if (!platform::Url::isAllowed(currentRequest_)) {
    complete(std::nullopt, FacebookError::module("Problem connection"));
    return;
  }
  const unsigned attempt = ++attemptNumber_;
  auto self = shared_from_this();
  platform::HttpRequest request = platform::HttpRequest::get(currentRequest_, kTimeout);
  platform::HttpCallbacks cb;
  cb.response = [self, attempt](const platform::HttpResponse& head) {
    if (attempt == self->attemptNumber_) self->responseStatusCode_ = head.status;
  };
  cb.data = [self, attempt](const std::string& chunk) {
    if (attempt == self->attemptNumber_) self->receivedData_ += chunk;
  };
  cb.finished = [self, attempt] {
    if (attempt == self->attemptNumber_) self->connectionFinished();
  };
  cb.failed = [self, attempt](const platform::UrlError& error) {
    if (attempt == self->attemptNumber_) self->connectionFailed(error.code);
  };
  connection_ = session_.start(std::move(request), std::move(cb), loop_.queue());
  // The attempt's own time-out, on the run loop's clock so a manual clock drives it.
  // The request holds this timer, so the timer holds the request weakly: the watchdog below is
  // what keeps the request alive.
  attemptTimeout_ = loop_.scheduleTimer(kTimeout, false, [weak = std::weak_ptr<HTTPRequest>(self), attempt](platform::Timer&) {
    auto self = weak.lock();
    if (!self || attempt != self->attemptNumber_ || !self->connection_) return;
    self->connection_->cancel();
    self->connectionFailed(platform::UrlError::kTimedOut);
  });
  // Every attempt arms a watchdog and none is disarmed: the first one ends the request 90 s after
  // it started, whatever attempt runs then. Later ones find it ended and do nothing.
  loop_.scheduleTimer(kWatchdog, false, [self](platform::Timer&) { self->cancelRequest(); });
}

void HTTPRequest::connectionFinished() {
  if (attemptTimeout_) attemptTimeout_->invalidate();
  if (responseStatusCode_ == 503 || responseStatusCode_ < 0) {
    connectionFailureShouldRetry(true);
  } else if (responseStatusCode_ >= 400 && responseStatusCode_ <= 599) {
    connectionFailureShouldRetry(false);
  } else {
    std::optional<std::string> data;
    if (receivedData_.size() >= kMinimumBody) data = receivedData_;
    complete(data, std::nullopt);
  }
}

void HTTPRequest::connectionFailed(int code) {
  if (attemptTimeout_) attemptTimeout_->invalidate();
  responseStatusCode_ = code;
  connectionFailureShouldRetry(code == 503 || code < 0);
}

void HTTPRequest::cancelRequest() {
  if (ended_ || !connection_) return;
  connection_->cancel();
  if (attemptTimeout_) attemptTimeout_->invalidate();
  connectionFailureShouldRetry(false);
}

void HTTPRequest::connectionFailureShouldRetry(bool retry) {
  if (retry && requestAttempt_ < kMaxRetries) {
    receivedData_.clear();
    dropConnection();
    ++requestAttempt_;
    doRequest();
    return;
  }
  complete(receivedData_, FacebookError::module("Exceeded the max number of retries"));
}

void HTTPRequest::dropConnection() {
  connection_.reset();
  ++attemptNumber_;  // whatever the dropped attempt still delivers is ignored
}

void HTTPRequest::complete(const std::optional<std::string>& data, const std::optional<FacebookError>& error) {
  dropConnection();
  isUploading_ = false;
  if (ended_) return;
  ended_ = true;
  if (attemptTimeout_) attemptTimeout_->invalidate();
  if (auto block = std::move(blockToReturn_)) block(data, error);
}

}  // namespace velkor
