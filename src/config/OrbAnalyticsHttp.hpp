// What the analytics uploader hands to the HTTP layer and gets back: one synchronous request.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velkor {

namespace platform {
class HttpSession;
}

struct OrbAnalyticsHttpRequest {
  std::string method = "POST";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 60;
};

struct OrbAnalyticsHttpResponse {
  /// No answer at all (no network, refused, timed out).
  bool transportError = true;
  int status = 0;
  std::string body;
};

/// Sends a request and waits for its answer.
using OrbAnalyticsSend = std::function<OrbAnalyticsHttpResponse(const OrbAnalyticsHttpRequest&)>;

/// Sends through `http` (synchronously, never from the cache); `http` must outlive the sender.
OrbAnalyticsSend orbAnalyticsSender(platform::HttpSession& http);

}  // namespace velkor
