/*
 * Sends what the session has staged: the text of the batches is read from the store, gzipped,
 * wrapped in a POST and handed to the session's send queue, and the answer returns to the
 * operations queue, where it decides whether the batches are deleted. `isUploading_` is raised at
 * the start and lowered once the attempt has ended, which keeps uploads to one at a time and holds
 * back staging meanwhile. The install attribution takes the same two queues as a URL-encoded form,
 * but without that flag. Both kinds of request share one rule for which answers leave the data in
 * place.
 */
#include "config/OrbAnalyticsUploader.hpp"

#include <cstdio>

#include "config/OrbAnalyticsSession.hpp"
#include "platform/crypto/Compression.hpp"

namespace velkor {

namespace {

// True when the data must stay for another attempt. No answer or a 503 keeps it; a 200 lets it go,
// and so does a 404, since repeating a refused request would hold the batches for ever.
bool keeps(const OrbAnalyticsHttpResponse& response) {
  return response.transportError || (response.status >= 500 && response.status <= 599);
}

}  // namespace

OrbAnalyticsUploader::OrbAnalyticsUploader(OrbAnalyticsSession& session) : session_(session) {}

std::string OrbAnalyticsUploader::percentEscape(const std::string& text) {
  std::string out;
  // The byte has to be unsigned: a negative `char` would be widened with its sign and print more
  // than two hex digits, overrunning the three characters `hex` has room for. A space becomes
  // "%20", and a two-byte UTF-8 letter becomes two escapes such as "%C3%A9".
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string OrbAnalyticsUploader::formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Escaping both sides keeps the separators unambiguous: the name "a b" with the value "c&d"
    // gives "a%20b=c%26d".
    if (!body.empty()) body += "&";
    body += percentEscape(name) + "=" + percentEscape(value);
  }
  return body;
}

namespace {

// The host setting names the domain ("analytics.example.com", with a port where needed) or, to
// choose the scheme itself, a whole origin ("http://localhost:8080").
struct Origin {
  std::string scheme;
  std::string authority;
};

Origin originOf(const std::string& host, bool useHTTPS) {
  const std::size_t colon = host.find("://");
  if (colon == std::string::npos) return {useHTTPS ? "https://" : "http://", host};
  std::string authority = host.substr(colon + 3);
  while (!authority.empty() && authority.back() == '/') authority.pop_back();
  return {host.substr(0, colon + 3), authority};
}

}  // namespace

std::string OrbAnalyticsUploader::uploadURL(const std::string& applicationKey, bool useHTTPS) const {
  const std::string& host = session_.uploadSettings().host;
  if (host.empty()) return "";
  const Origin origin = originOf(host, useHTTPS);
  return origin.scheme + applicationKey + "." + origin.authority + "/api/v2/applications/" +
         percentEscape(applicationKey) + "/uploads";
}

std::string OrbAnalyticsUploader::attributionURL(const std::string& applicationKey, bool useHTTPS) const {
  const std::string& host = session_.uploadSettings().host;
  if (host.empty()) return "";
  const Origin origin = originOf(host, useHTTPS);
  // Unlike the upload address, the host is used without the key in front of it.
  return origin.scheme + origin.authority + "/fb_install/" + percentEscape(applicationKey);
}

std::string OrbAnalyticsUploader::uploadTimeStamp() const {
  // The cast cuts off the fraction, so 12.9 is sent as "12".
  return std::to_string(static_cast<long>(session_.now()));
}

std::optional<std::string> OrbAnalyticsUploader::gzipDeflatedDataWithData(const std::string& data) {
  // Compressing nothing would still produce a gzip header and trailer, so empty input stays empty.
  if (data.empty()) return data;
  // Default level, deflate, window bits 31 (gzip header and trailer), memory level 8, default
  // strategy, finished in one pass.
  const platform::CryptoResult packed = platform::Compression::gzip(platform::viewOf(data));
  if (!packed.ok()) return std::nullopt;
  return std::string(packed.bytes().begin(), packed.bytes().end());
}

OrbAnalyticsHttpRequest OrbAnalyticsUploader::createRequestWithURL(const std::string& url, const std::string& installId,
                                                                   const std::string& libraryVersion,
                                                                   std::string requestData) const {
  OrbAnalyticsHttpRequest request;
  request.method = "POST";
  request.url = url;
  request.timeoutSeconds = 60;
  request.headers = {{"x-upload-time", uploadTimeStamp()},
                     {"x-install-id", installId},
                     {"x-client-version", libraryVersion},
                     {"Content-Type", "application/x-gzip"},
                     {"Content-Encoding", "gzip"},
                     {"Content-Length", std::to_string(requestData.size())}};
  if (session_.delaySession()) request.headers.emplace_back("ll-first-session", "true");
  // Moved last, because the Content-Length above is taken from `requestData` while it still holds
  // the compressed bytes.
  request.body = std::move(requestData);
  return request;
}

void OrbAnalyticsUploader::uploaderWithApplicationKey(const std::string& applicationKey, bool useHTTPS,
                                                      const std::string& installId, const std::string& libraryVersion,
                                                      ResultCallback callback) {
  // Tests and sets the flag in one step. Every way out from here on has to lower it again, or
  // `stageTask` would return early for the rest of the run.
  if (isUploading_.exchange(true)) return;
  const std::string text = session_.db()->uploadBlobString();
  const std::string url = uploadURL(applicationKey, useHTTPS);
  // Without a host (or a way to send) the staged batches wait for a run that has one.
  if (text.empty() || url.empty() || !session_.send()) {
    finishUpload();
    return;
  }
  std::optional<std::string> body = gzipDeflatedDataWithData(text);
  if (!body) {
    finishUpload();
    return;
  }
  OrbAnalyticsHttpRequest request = createRequestWithURL(url, installId, libraryVersion, std::move(*body));
  // The answer is applied back on the operations queue, in order with the events stored meanwhile.
  session_.sendOffQueue([this, request = std::move(request), callback = std::move(callback)]() mutable {
    // This call may block until the request times out, so it runs on the send queue. The store and
    // the flag's normal reset are left to the task queued next.
    OrbAnalyticsHttpResponse response = session_.send()(request);
    session_.queue().async([this, response = std::move(response), callback = std::move(callback)] {
      // While stopping, the store is left alone and only the flag is lowered; the batches stay
      // staged.
      if (!session_.stopping()) applyUploadResponse(response, callback);
      else isUploading_ = false;
    });
  });
}

void OrbAnalyticsUploader::applyUploadResponse(const OrbAnalyticsHttpResponse& response, const ResultCallback& callback) {
  // Deletion comes before the callback. A 503 with a body keeps the batches and still passes its
  // text on, because the callback depends only on there having been an answer with content.
  if (!keeps(response)) session_.db()->deleteUploadedData();
  if (!response.transportError && !response.body.empty() && callback) {
    callback({{kResponseBodyKey, platform::PlistValue(response.body)}});
  }
  finishUpload();
}

void OrbAnalyticsUploader::finishUpload() {
  // Also reached when there was nothing to send or compression failed, so the store gets its
  // chance to shrink after those attempts too.
  isUploading_ = false;
  session_.db()->vacuumIfRequired();
}

void OrbAnalyticsUploader::uploaderAttributionWithApplicationKey(
    const std::string& applicationKey, const std::string& attribution, const std::optional<std::string>& installId,
    const std::optional<std::string>& advertisingIdentifier) {
  if (attribution.empty() || !session_.send()) return;
  const std::string url = attributionURL(applicationKey, session_.uploadSettings().useHTTPS);
  if (url.empty()) return;
  std::vector<std::pair<std::string, std::string>> fields = {
      {"fb_attrib_first", attribution},
      {"fb_attrib_first_date", std::to_string(static_cast<long long>(session_.db()->createdTimestamp()))}};
  // The type and the identifier travel as a pair or not at all; the session's own call passes
  // none.
  if (advertisingIdentifier) {
    fields.emplace_back("dpid_type", "adid");
    fields.emplace_back("dpid", *advertisingIdentifier);
  }
  if (installId) fields.emplace_back("install_id", *installId);
  OrbAnalyticsHttpRequest request;
  request.url = url;
  request.timeoutSeconds = 60;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = formBody(fields);
  session_.sendOffQueue([this, request = std::move(request)] {
    const OrbAnalyticsHttpResponse response = session_.send()(request);
    // On a kept answer the attribution remains in the session for the next upload. Otherwise it is
    // cleared on the operations queue, the only place where that field may be touched.
    if (keeps(response)) return;
    session_.queue().async([this] {
      if (!session_.stopping()) session_.clearFacebookAttribution();
    });
  });
}

}  // namespace velkor
