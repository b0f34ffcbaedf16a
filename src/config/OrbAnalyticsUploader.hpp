// Moves the stored analytics records to the analytics service: every staged batch, header first,
// as one gzip-compressed POST; the batches are deleted once the service has answered with anything
// but a server error (5xx and no answer at all keep them for the next upload). Also posts a
// pending install attribution to the service's attribution endpoint until it is accepted.
// Runs on the session's operations queue; the session stages the records first.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "config/OrbAnalyticsHttp.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class OrbAnalyticsSession;

class OrbAnalyticsUploader {
 public:
  static constexpr const char* kResponseBodyKey = "orbAnalytics.key.responseBody";
  using ResultCallback = std::function<void(const platform::PlistValue::Dictionary&)>;

  explicit OrbAnalyticsUploader(OrbAnalyticsSession& session);

  bool isUploading() const { return isUploading_; }
  /// Sends every staged batch; nothing when an upload is under way or nothing is staged. The
  /// callback gets a non-empty response body.
  void uploaderWithApplicationKey(const std::string& applicationKey, bool useHTTPS, const std::string& installId,
                                  const std::string& libraryVersion, ResultCallback callback = {});
  /// Posts the attribution; cleared from the store and the session once accepted.
  void uploaderAttributionWithApplicationKey(const std::string& applicationKey, const std::string& attribution,
                                             const std::optional<std::string>& installId,
                                             const std::optional<std::string>& advertisingIdentifier);

  OrbAnalyticsHttpRequest createRequestWithURL(const std::string& url, const std::string& installId,
                                               const std::string& libraryVersion, std::string requestData) const;
  /// Gzip with header and trailer; an empty input is returned as it is, none when it fails.
  static std::optional<std::string> gzipDeflatedDataWithData(const std::string& data);
  std::string uploadTimeStamp() const;
  void finishUpload();

  /// "<scheme>://<key>.<host>/api/v2/applications/<key>/uploads"; empty without a host.
  std::string uploadURL(const std::string& applicationKey, bool useHTTPS) const;
  /// "<scheme>://<host>/fb_install/<key>"; empty without a host.
  std::string attributionURL(const std::string& applicationKey, bool useHTTPS) const;
  /// Every byte outside the unreserved set as %XX.
  static std::string percentEscape(const std::string& text);
  /// name=value pairs joined by "&", both sides percent-escaped.
  static std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);

 private:
  void applyUploadResponse(const OrbAnalyticsHttpResponse& response, const ResultCallback& callback);

  OrbAnalyticsSession& session_;
  std::atomic<bool> isUploading_ = false;
};

}  // namespace velkor
