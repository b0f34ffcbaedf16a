// The process-wide channel for single downloads and the one JSON POST: at most one request at a
// time, an entity tag sent when asked, four tries in all, and one answer to the delegate, always
// on the main run loop. A request made while another runs is refused at once. The delegate is not
// owned: whoever asks must outlive the request or clear it with `setDelegate(nullptr)`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/httpclient/AsyncronousConnectionDelegate.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor {

class AsyncronousConnection {
 public:
  /// Seconds a try may run before its watchdog cancels it (also the request's time-out).
  static constexpr double kTimeout = 60.0;
  /// Tries after the first one.
  static constexpr int kRetries = 3;
  /// Bodies shorter than this are answered as no data.
  static constexpr std::size_t kMinimumBody = 11;

  /// `loop` delivers the callbacks and runs the watchdog on its clock.
  AsyncronousConnection(platform::HttpSession& session, platform::RunLoop& loop);
  ~AsyncronousConnection();
  AsyncronousConnection(const AsyncronousConnection&) = delete;
  AsyncronousConnection& operator=(const AsyncronousConnection&) = delete;

  static AsyncronousConnection& sharedAsyncronousConnection();

  /// GET `url`, with "If-None-Match" when `eTag` is given.
  void httpRequest(const std::string& url, const std::optional<std::string>& eTag,
                   AsyncronousConnectionDelegate* delegate);
  void httpRequest(const std::string& url, AsyncronousConnectionDelegate* delegate);
  /// POST {"url": value} as JSON.
  void httpRequestPost(const std::string& url, const std::string& value, AsyncronousConnectionDelegate* delegate);
  /// Cancels the running try and counts it as failed.
  void cancelRequest();

  void setDelegate(AsyncronousConnectionDelegate* delegate) { delegate_ = delegate; }
  bool connection() const { return task_ != nullptr; }
  bool isUploading() const { return isUploading_; }
  void setIsUploading(bool uploading) { isUploading_ = uploading; }

 private:
  void begin(platform::HttpRequest request, AsyncronousConnectionDelegate* delegate);
  void runTry();
  void failedTry();
  void finishedLoading();
  void complete();
  void disarmWatchdog();

  platform::HttpSession& session_;
  platform::RunLoop& loop_;
  std::shared_ptr<platform::HttpTask> task_;
  std::shared_ptr<platform::Timer> watchdog_;
  long statusCode_ = 0;
  std::optional<std::string> eTag_;
  bool isUploading_ = false;
  std::string receivedData_;
  int requestAttempt_ = 0;
  std::optional<platform::HttpRequest> currentRequest_;
  std::optional<std::string> location_;
  AsyncronousConnectionDelegate* delegate_ = nullptr;
  // Tries outlived by their callbacks (a late answer of a cancelled try) are told apart by this.
  unsigned tryNumber_ = 0;
};

}  // namespace velkor
