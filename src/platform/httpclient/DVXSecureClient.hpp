// The signed client of the maker's services: besides signing its requests, it can insist that the
// server signed its answer ("Server-Authorization" with "mac" and "hash", HMAC under the access
// token's secret over the answer's media type and body) before the answer reaches the caller. An
// answer that fails the check never reaches the URL cache, so no later GET is served it unchecked.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/httpclient/OAuth1Client.hpp"

namespace velkor {

class DVXSecureClient : public OAuth1Client {
 public:
  static constexpr const char* kErrorDomain = "com.dravix.secureclient";
  enum ErrorCode : long {
    kMissingServerAuthentication = 1,
    kIncorrectServerAuthentication = 2,
    kMissingAccessToken = 3,
  };

  using OAuth1Client::OAuth1Client;
  using OAuth1Client::HTTPRequestOperationWithRequest;

  /// An operation whose success, with `enforce`, first checks the answer's signature. Transport
  /// and HTTP failures reach `failure` as the base client reports them.
  std::shared_ptr<HttpRequestOperation> HTTPRequestOperationWithRequest(platform::HttpRequest request, bool enforce,
                                                                       HttpRequestOperation::Success success,
                                                                       HttpRequestOperation::Failure failure);

  /// The check of one answer against its request, with the client's access token's secret.
  /// nullopt when it passes.
  std::optional<HttpOperationError> validate(const platform::HttpResponse& response,
                                             const platform::HttpRequest& request) const;
  static std::optional<HttpOperationError> validate(const platform::HttpResponse& response,
                                                    const platform::HttpRequest& request,
                                                    const std::optional<OAuthToken>& token);

  /// Media type (before any ";", trimmed, lower case), a line feed, then the body.
  static std::string payloadHashForBody(std::string_view body, const std::optional<std::string>& contentType);
  /// `a="1", b="2"` → {a: 1, b: 2}; values lose surrounding quotes and, when asked, are decoded.
  static std::map<std::string, std::string> parseAuthHeader(std::string_view header, bool urlDecode);
  /// "+" becomes a space and percent escapes are decoded.
  static std::string stringByDecodingURLFormat(std::string_view text);
  /// The error of `code`, with its texts from the string table.
  static HttpOperationError errorWithCode(ErrorCode code);
};

}  // namespace velkor
