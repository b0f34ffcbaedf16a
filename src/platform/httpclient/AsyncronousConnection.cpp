/*
 * Runs one HTTP request at a time for a delegate, repeating it when a try fails. begin() stores
 * the request and runTry() starts it; the session's callbacks and a watchdog timer then lead to
 * finishedLoading() or failedTry(). Each try captures its own number, and events whose number no
 * longer equals tryNumber_ are dropped, so a late callback cannot disturb a newer try. complete()
 * makes the object idle again.
 */
#include "platform/httpclient/AsyncronousConnection.hpp"

#include <nlohmann/json.hpp>

#include "platform/net/Url.hpp"

namespace velkor {

using platform::HttpRequest;

AsyncronousConnection::AsyncronousConnection(platform::HttpSession& session, platform::RunLoop& loop)
    : session_(session), loop_(loop) {}

AsyncronousConnection::~AsyncronousConnection() {
  // The timer and the callbacks hold a bare this pointer, so both are stopped before the object
  // goes.
  disarmWatchdog();
  if (task_) task_->cancel();
}

AsyncronousConnection& AsyncronousConnection::sharedAsyncronousConnection() {
  // Allocated once and not deleted, so no destructor runs for it at program exit.
  static auto* channel = new AsyncronousConnection(platform::HttpSession::shared(), platform::RunLoop::main());
  return *channel;
}

void AsyncronousConnection::httpRequest(const std::string& url, const std::optional<std::string>& eTag,
                                        AsyncronousConnectionDelegate* delegate) {
  HttpRequest request = HttpRequest::get(url, kTimeout);
  request.cachePolicy = platform::CachePolicy::ReloadIgnoringLocalCacheData;
  if (eTag) request.headers.add("If-None-Match", *eTag);
  begin(std::move(request), delegate);
}

void AsyncronousConnection::httpRequest(const std::string& url, AsyncronousConnectionDelegate* delegate) {
  httpRequest(url, std::nullopt, delegate);
}

void AsyncronousConnection::httpRequestPost(const std::string& url, const std::string& value,
                                            AsyncronousConnectionDelegate* delegate) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where dump() would by default
  // throw.
  HttpRequest request = HttpRequest::post(
      url, nlohmann::json{{"url", value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  request.timeout = kTimeout;
  request.cachePolicy = platform::CachePolicy::ReloadIgnoringLocalCacheData;
  request.headers.add("Content-Type", "application/json");
  begin(std::move(request), delegate);
}

void AsyncronousConnection::begin(HttpRequest request, AsyncronousConnectionDelegate* delegate) {
  // isUploading_ stays set until complete(), even when task_ is already empty. A request started
  // from inside a delegate call is therefore turned away as busy.
  if (task_ || isUploading_) {
    // Busy: the newcomer hears at once; the running request goes on undisturbed.
    if (delegate) delegate->noInformationReturned();
    return;
  }
  delegate_ = delegate;
  isUploading_ = true;
  requestAttempt_ = 0;
  receivedData_.clear();
  currentRequest_ = std::move(request);
  runTry();
}

void AsyncronousConnection::runTry() {
  // An address that may not be opened at all (none, or plain http to a remote host) makes no
  // connection: no try, no retry.
  if (!platform::Url::isAllowed(currentRequest_->url)) {
    if (delegate_) delegate_->noInformationReturned();
    complete();
    return;
  }
  const unsigned thisTry = ++tryNumber_;
  platform::HttpCallbacks cb;
  cb.response = [this, thisTry](const platform::HttpResponse& head) {
    if (thisTry != tryNumber_) return;
    statusCode_ = head.status;
    if (auto location = head.headers.get("Location")) location_ = *location;
    eTag_ = head.headers.get("Etag");
  };
  cb.data = [this, thisTry](const std::string& chunk) {
    if (thisTry == tryNumber_) receivedData_ += chunk;
  };
  cb.finished = [this, thisTry] {
    if (thisTry == tryNumber_) finishedLoading();
  };
  cb.failed = [this, thisTry](const platform::UrlError&) {
    if (thisTry == tryNumber_) failedTry();
  };
  task_ = session_.start(*currentRequest_, std::move(cb), loop_.queue());
  // The timer covers the whole try, so a body that keeps trickling in is cut off too. failedTry()
  // changes tryNumber_, so a failure reported later for the cancelled task is not counted again.
  watchdog_ = loop_.scheduleTimer(kTimeout, false, [this, thisTry](platform::Timer&) {
    if (thisTry != tryNumber_ || !task_) return;
    task_->cancel();
    failedTry();
  });
}

void AsyncronousConnection::disarmWatchdog() {
  if (watchdog_) watchdog_->invalidate();
  watchdog_.reset();
}

void AsyncronousConnection::cancelRequest() {
  if (!task_) return;
  task_->cancel();
  failedTry();
}

void AsyncronousConnection::failedTry() {
  disarmWatchdog();
  task_.reset();
  ++tryNumber_;  // whatever the old try still delivers is ignored
  // Failures with the counter at 0, 1 and 2 start another try and the one at 3 gives up, which
  // makes four tries at most, with no pause between them.
  if (requestAttempt_ <= 2) {
    // What the failed try collected is dropped, or its partial body would be joined to the next
    // one.
    receivedData_.clear();
    statusCode_ = 0;
    location_.reset();
    eTag_.reset();
    ++requestAttempt_;
    runTry();
    return;
  }
  if (delegate_) delegate_->noInformationReturned();
  complete();
}

void AsyncronousConnection::finishedLoading() {
  disarmWatchdog();
  task_.reset();
  // An HTTP error status arrives as a normally finished load, so it is turned into a failed try
  // here.
  if (statusCode_ >= 400 && statusCode_ <= 599) {
    failedTry();
    return;
  }
  AsyncronousConnectionDelegate* delegate = delegate_;
  // A Location header takes precedence: the delegate hears of it alone, and neither the ETag nor
  // the body is reported.
  if (location_) {
    const std::string location = *location_;
    location_.reset();
    if (delegate) delegate->responseLocationReceived(location);
    complete();
    return;
  }
  if (eTag_) {
    const std::string tag = *eTag_;
    eTag_.reset();
    if (delegate) delegate->eTagReceived(tag);
  }
  std::optional<std::string> data;
  // A body shorter than kMinimumBody is reported as no data, so the delegate still learns that the
  // request ended.
  if (receivedData_.size() >= kMinimumBody) data = receivedData_;
  if (delegate) delegate->dataReceived(data);
  complete();
}

// Comes after the delegate calls, since it forgets the delegate and lets begin() accept the next
// request.
void AsyncronousConnection::complete() {
  disarmWatchdog();
  ++tryNumber_;
  statusCode_ = 0;
  currentRequest_.reset();
  task_.reset();
  receivedData_.clear();
  delegate_ = nullptr;
  isUploading_ = false;
}

}  // namespace velkor
