#include "config/OrbAnalyticsHttp.hpp"

#include "platform/net/HttpSession.hpp"

namespace velkor {

OrbAnalyticsSend orbAnalyticsSender(platform::HttpSession& http) {
  return [&http](const OrbAnalyticsHttpRequest& request) {
    platform::HttpRequest out;
    out.method = request.method;
    out.url = request.url;
    for (const auto& [name, value] : request.headers) out.headers.add(name, value);
    out.body = request.body;
    out.timeout = request.timeoutSeconds;
    out.cachePolicy = platform::CachePolicy::ReloadIgnoringLocalCacheData;
    const platform::HttpResult result = http.sendSynchronous(std::move(out));
    OrbAnalyticsHttpResponse response;
    if (!result.ok()) return response;
    response.transportError = false;
    response.status = static_cast<int>(result.response.status);
    response.body = result.response.body;
    return response;
  };
}

}  // namespace velkor
