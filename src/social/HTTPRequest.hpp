// Downloads one address with a GET and hands the body to a completion, once: a failed transfer
// or a 503 answer is tried again at once, up to three times (four attempts). Each attempt may run
// 60 s and the whole request 90 s; both limits are timers of the run loop, read from its clock.
// Other 4xx and 5xx answers end it at once with the retries error and the error body; a body of
// fewer than 3 bytes is no data. An address that may not be opened (none, or plain http to a
// remote host) ends it at once with "Problem connection". The object keeps itself alive until
// its last timer has fired; start it on the thread that pumps the run loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/facebook/FacebookError.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor {

class HTTPRequest : public std::enable_shared_from_this<HTTPRequest> {
 public:
  using Completion = std::function<void(const std::optional<std::string>& data, const std::optional<platform::FacebookError>& error)>;

  static constexpr int kMaxRetries = 3;
  static constexpr double kTimeout = 60.0;
  static constexpr double kWatchdog = 90.0;
  static constexpr std::size_t kMinimumBody = 3;

  static std::shared_ptr<HTTPRequest> make(platform::HttpSession& session, platform::RunLoop& loop) {
    return std::shared_ptr<HTTPRequest>(new HTTPRequest(session, loop));
  }

  /// Starts the download of `url` (percent-escaped first).
  void httpRequest(const std::string& url, Completion completion);
  /// The watchdog: ends an attempt under way with the retries error.
  void cancelRequest();

  /// Spaces, non-ASCII bytes and other characters an address cannot hold become %XX; the
  /// address's own punctuation stays.
  static std::string escape(const std::string& url);

  std::int64_t responseStatusCode() const { return responseStatusCode_; }
  bool isUploading() const { return isUploading_; }
  /// Retries made so far.
  int requestAttempt() const { return requestAttempt_; }

 private:
  HTTPRequest(platform::HttpSession& session, platform::RunLoop& loop) : session_(session), loop_(loop) {}
  void doRequest();
  void connectionFinished();
  void connectionFailed(int code);
  void connectionFailureShouldRetry(bool retry);
  void complete(const std::optional<std::string>& data, const std::optional<platform::FacebookError>& error);
  void dropConnection();

  platform::HttpSession& session_;
  platform::RunLoop& loop_;
  Completion blockToReturn_;
  std::shared_ptr<platform::HttpTask> connection_;
  std::shared_ptr<platform::Timer> attemptTimeout_;
  std::string currentRequest_;
  std::string receivedData_;
  std::int64_t responseStatusCode_ = -1009;
  bool isUploading_ = false;
  bool ended_ = false;
  int requestAttempt_ = 0;
  // Attempts outlived by their callbacks (a late answer of a dropped attempt) are told apart by this.
  unsigned attemptNumber_ = 0;
};

}  // namespace velkor
