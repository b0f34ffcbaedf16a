// An HTTP client for the maker's services that signs every request it builds with OAuth 1.0a
// (HMAC-SHA1 over the method, the address and every parameter: the oauth_* ones, the query and
// the form fields), a fresh nonce and the clock's timestamp, in an "Authorization" header. It
// also runs the request-token and access-token exchanges. Operations run on the client's session
// and report on the queue the client was given; a status outside 200-299 is a failure.
// The consumer secret and the token secret never leave this object except inside signatures.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/net/HttpMessage.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor {

struct OAuthToken {
  std::string key;
  std::string secret;
  /// When the server says the token stops working (seconds since 2001, the clock's wall time);
  /// none: it does not expire.
  std::optional<double> expiry;

  bool isExpired(double now) const { return expiry && *expiry <= now; }
  bool operator==(const OAuthToken&) const = default;
};

/// What a failed operation reports: a transport error, an HTTP status or the signed client's
/// own checks.
struct HttpOperationError {
  std::string domain;
  long code = 0;
  std::string localizedDescription;
  std::string localizedFailureReason;
  std::string localizedRecoverySuggestion;
};

/// One request and, once it ran, its answer.
class HttpRequestOperation {
 public:
  using Success = std::function<void(HttpRequestOperation& operation, const std::string& responseObject)>;
  using Failure = std::function<void(HttpRequestOperation& operation, const HttpOperationError& error)>;

  explicit HttpRequestOperation(platform::HttpRequest request) : request_(std::move(request)) {}

  const platform::HttpRequest& request() const { return request_; }
  platform::HttpRequest& mutableRequest() { return request_; }
  const platform::HttpResponse& response() const { return response_; }
  const std::string& responseString() const { return response_.body; }
  bool isFinished() const { return finished_; }

  Success success;
  Failure failure;

 private:
  friend class OAuth1Client;
  platform::HttpRequest request_;
  platform::HttpResponse response_;
  bool finished_ = false;
};

class OAuth1Client {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  /// How the parameters of a POST or PUT travel: a signed form, or a JSON body (which OAuth
  /// leaves out of the signature).
  enum class ParameterEncoding { Form, Json };

  static constexpr const char* kSignatureMethod = "HMAC-SHA1";
  static constexpr const char* kHttpErrorDomain = "velkor.http";
  static constexpr const char* kTransportErrorDomain = "velkor.url";

  /// `session` nullptr uses the game's session; `deliverOn` nullptr the main queue.
  OAuth1Client(std::string baseUrl, std::string consumerKey, std::string consumerSecret,
               platform::HttpSession* session = nullptr, platform::DispatchQueue* deliverOn = nullptr);
  virtual ~OAuth1Client() = default;
  OAuth1Client(const OAuth1Client&) = delete;
  OAuth1Client& operator=(const OAuth1Client&) = delete;

  const std::string& baseUrl() const { return baseUrl_; }
  const std::string& consumerKey() const { return consumerKey_; }
  const std::optional<OAuthToken>& accessToken() const { return accessToken_; }
  void setAccessToken(std::optional<OAuthToken> token) { accessToken_ = std::move(token); }
  /// The clock of the timestamps and of the tokens' expiry (unset: the process clock).
  void setClock(std::shared_ptr<platform::Clock> clock) { clock_ = std::move(clock); }
  ParameterEncoding parameterEncoding() const { return parameterEncoding_; }
  void setParameterEncoding(ParameterEncoding encoding) { parameterEncoding_ = encoding; }

  /// A signed request for `path` under the base address ("" is the base address itself). GET and
  /// DELETE put the parameters in the query; other methods send them form-encoded.
  platform::HttpRequest requestWithMethod(std::string_view method, std::string_view path,
                                          const Parameters& parameters) const;
  /// A signed request whose body is `jsonBody` ("application/json"), whatever the encoding.
  platform::HttpRequest requestWithJsonBody(std::string_view method, std::string_view path,
                                            const std::string& jsonBody) const;

  /// An operation, not yet started, whose outcome goes to the blocks.
  virtual std::shared_ptr<HttpRequestOperation> HTTPRequestOperationWithRequest(
      platform::HttpRequest request, HttpRequestOperation::Success success, HttpRequestOperation::Failure failure);
  /// Starts the operation; it keeps itself alive until its block ran (the client need not).
  void enqueueHTTPRequestOperation(const std::shared_ptr<HttpRequestOperation>& operation);
  /// Told of every request as it is sent (tools that show what went out); never logs by itself.
  void setRequestObserver(std::function<void(const platform::HttpRequest& request)> observer) {
    requestObserver_ = std::move(observer);
  }

  /// The OAuth exchanges: POST `path` signed with the consumer (and, for the access token, the
  /// request token), answered with a form "oauth_token=…&oauth_token_secret=…", and
  /// "oauth_expires_in=SECONDS" when the token expires (read against the process clock).
  using TokenDone = std::function<void(std::optional<OAuthToken> token, const std::optional<HttpOperationError>& error)>;
  void acquireRequestToken(std::string_view path, const Parameters& extra, TokenDone done);
  void acquireAccessToken(std::string_view path, const OAuthToken& requestToken, std::string_view verifier,
                          TokenDone done);

  /// RFC 3986 percent-encoding: everything but letters, digits and "-._~".
  static std::string percentEncode(std::string_view text);
  /// "+" becomes a space and percent escapes are decoded (a broken escape stays as it is).
  static std::string percentDecode(std::string_view text);
  /// "a=1&b=2" with both sides percent-encoded, in the given order.
  static std::string formEncode(const Parameters& parameters);
  /// The fields of a form body ("+" and percent escapes decoded).
  static Parameters formDecode(std::string_view body);

  /// The "Authorization" value for a request; `nonce` and `timestamp` are normally fresh.
  /// `parameters` are the query or form fields the request carries.
  std::string authorizationHeader(std::string_view method, std::string_view url, const Parameters& parameters,
                                  const std::optional<OAuthToken>& token, std::string_view nonce,
                                  std::string_view timestamp, const Parameters& extraOAuth = {}) const;
  /// The text that is signed, and the signature over it with the consumer and token secrets.
  static std::string signatureBaseString(std::string_view method, std::string_view url, Parameters allParameters);
  static std::string signature(std::string_view baseString, std::string_view consumerSecret,
                               std::string_view tokenSecret);

 protected:
  /// The URL cache this client's session uses (nullptr when none).
  std::shared_ptr<platform::UrlCache> urlCache() const { return session_->cache(); }

 private:
  platform::HttpRequest signedRequest(std::string_view method, std::string_view path, const Parameters& parameters,
                                      const std::optional<OAuthToken>& token, const Parameters& extraOAuth) const;
  void exchangeToken(platform::HttpRequest request, TokenDone done);
  double now() const;

  std::string baseUrl_;
  std::string consumerKey_;
  std::string consumerSecret_;
  std::optional<OAuthToken> accessToken_;
  ParameterEncoding parameterEncoding_ = ParameterEncoding::Form;
  std::shared_ptr<platform::Clock> clock_;
  platform::HttpSession* session_;
  platform::DispatchQueue* deliverOn_;
  std::function<void(const platform::HttpRequest& request)> requestObserver_;
};

}  // namespace velkor
