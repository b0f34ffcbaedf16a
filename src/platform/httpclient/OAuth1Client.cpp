/*
 * Builds OAuth-signed requests, sends them and sorts each result into success or failure.
 * `signedRequest` settles the address and body first and then has `authorizationHeader` sign them,
 * since the signature must cover exactly what is sent. The signing text is made from decoded
 * parameters that `signatureBaseString` encodes again, so query and form fields end up in one
 * spelling. The token exchanges run through the same operations and hand the parsed token to their
 * callback; the client does not adopt it, so the caller has to pass it to `setAccessToken`.
 */
#include "platform/httpclient/OAuth1Client.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/crypto/Hmac.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/net/UrlCache.hpp"

namespace velkor {

namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded; charset=utf-8";
constexpr const char* kJsonType = "application/json; charset=utf-8";

// Spelled out as ranges instead of isalnum, whose answer depends on the locale. Bytes from 0x80 up
// fall outside, so UTF-8 text is escaped byte by byte.
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Works in one pass and never rereads its output: "a%2Bb+c" becomes "a+b c", and "%2525" becomes
// "%25", not "%". An escape counts only if two hex digits follow, so "100%" and "%zz" are copied
// unchanged.
std::string OAuth1Client::percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

// Decides whether parameters go into the address or the body. The comparison is case-sensitive, so
// callers must pass method names in upper case.
bool sendsQuery(std::string_view method) { return method == "GET" || method == "DELETE" || method == "HEAD"; }

// 16 random bytes, written as 32 hex characters.
std::string nonce() { return platform::Hex::encode(platform::SecureRandom::bytes(16)); }

// `now` counts from 2001 while OAuth wants whole seconds since 1970, hence the offset and the
// rounding down.
std::string timestamp(double now) {
  const double unix = now + platform::kReferenceDateUnixOffset;
  return std::to_string(static_cast<long long>(std::floor(unix)));
}

// The address as it is signed: scheme and host in lower case, no default port, no query.
std::string normalizedUrl(std::string_view url) {
  std::string u(url.substr(0, url.find_first_of("?#")));
  const auto schemeEnd = u.find("://");
  if (schemeEnd == std::string::npos) return u;
  const auto hostEnd = u.find('/', schemeEnd + 3);
  std::string authority = u.substr(schemeEnd + 3, hostEnd == std::string::npos ? std::string::npos : hostEnd - schemeEnd - 3);
  std::string scheme = u.substr(0, schemeEnd);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  std::transform(authority.begin(), authority.end(), authority.begin(), [](unsigned char c) { return std::tolower(c); });
  if ((scheme == "http" && authority.ends_with(":80")) || (scheme == "https" && authority.ends_with(":443"))) {
    authority.erase(authority.rfind(':'));
  }
  const std::string path = hostEnd == std::string::npos ? "/" : u.substr(hostEnd);
  return scheme + "://" + authority + path;
}

// Returns decoded fields, because `signatureBaseString` encodes everything it gets; leaving them
// encoded would escape them twice.
OAuth1Client::Parameters queryOf(std::string_view url) {
  const auto q = url.find('?');
  if (q == std::string_view::npos) return {};
  auto query = url.substr(q + 1);
  query = query.substr(0, query.find('#'));
  return OAuth1Client::formDecode(query);
}

HttpOperationError transportError(const platform::UrlError& error) {
  return {OAuth1Client::kTransportErrorDomain, error.code, error.describe(), error.message, ""};
}

HttpOperationError statusError(long status) {
  return {OAuth1Client::kHttpErrorDomain, status, "Expected status code in (200-299), got " + std::to_string(status),
          "", ""};
}

}  // namespace

// Session and queue are kept as plain pointers and not owned, so the ones passed in must outlive
// the client.
OAuth1Client::OAuth1Client(std::string baseUrl, std::string consumerKey, std::string consumerSecret,
                           platform::HttpSession* session, platform::DispatchQueue* deliverOn)
    : baseUrl_(std::move(baseUrl)),
      consumerKey_(std::move(consumerKey)),
      consumerSecret_(std::move(consumerSecret)),
      session_(session ? session : &platform::HttpSession::shared()),
      deliverOn_(deliverOn ? deliverOn : &platform::DispatchQueue::main()) {}

// The digits must be upper case: the encoded text is itself signed, and "%2f" would give another
// signature than "%2F". Bytes are taken as unsigned so that the shift yields an index from 0 to
// 15.
std::string OAuth1Client::percentEncode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

std::string OAuth1Client::formEncode(const Parameters& parameters) {
  std::string out;
  for (const auto& [name, value] : parameters) {
    if (!out.empty()) out += '&';
    out += percentEncode(name) + "=" + percentEncode(value);
  }
  return out;
}

// Splits before decoding, so an escaped "&" or "=" stays inside its field. Empty pieces are
// skipped, a name without "=" gets an empty value, and repeated names are all kept in order:
// "a=1&&b" gives (a, 1), (b, "").
OAuth1Client::Parameters OAuth1Client::formDecode(std::string_view body) {
  Parameters out;
  std::size_t start = 0;
  while (start <= body.size()) {
    auto end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const auto pair = body.substr(start, end - start);
    if (!pair.empty()) {
      const auto eq = pair.find('=');
      if (eq == std::string_view::npos) {
        out.emplace_back(percentDecode(pair), "");
      } else {
        out.emplace_back(percentDecode(pair.substr(0, eq)), percentDecode(pair.substr(eq + 1)));
      }
    }
    start = end + 1;
  }
  return out;
}

// Encodes before sorting, since OAuth orders the encoded names and, for equal names, the encoded
// values. The joined list is then encoded once more as a whole: b="2 3" and a="1" give
// "a=1&b=2%203", which enters the text as "a%3D1%26b%3D2%25203".
std::string OAuth1Client::signatureBaseString(std::string_view method, std::string_view url, Parameters all) {
  for (auto& [name, value] : all) {
    name = percentEncode(name);
    value = percentEncode(value);
  }
  std::sort(all.begin(), all.end());
  std::string normalized;
  for (const auto& [name, value] : all) {
    if (!normalized.empty()) normalized += '&';
    normalized += name + "=" + value;
  }
  std::string upper(method);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper + "&" + percentEncode(normalizedUrl(url)) + "&" + percentEncode(normalized);
}

std::string OAuth1Client::signature(std::string_view baseString, std::string_view consumerSecret,
                                    std::string_view tokenSecret) {
  // The "&" stays even when there is no token secret, as in a request-token call. Encoding both
  // secrets keeps it the only "&" in the key.
  const std::string key = percentEncode(consumerSecret) + "&" + percentEncode(tokenSecret);
  return platform::Base64::encode(platform::Hmac::sha1(std::string_view(key), baseString));
}

std::string OAuth1Client::authorizationHeader(std::string_view method, std::string_view url,
                                              const Parameters& parameters, const std::optional<OAuthToken>& token,
                                              std::string_view nonceText, std::string_view timestampText,
                                              const Parameters& extraOAuth) const {
  Parameters oauth = {{"oauth_consumer_key", consumerKey_},
                      {"oauth_nonce", std::string(nonceText)},
                      {"oauth_signature_method", kSignatureMethod},
                      {"oauth_timestamp", std::string(timestampText)},
                      {"oauth_version", "1.0"}};
  // A token without a key sends no oauth_token field.
  if (token && !token->key.empty()) oauth.emplace_back("oauth_token", token->key);
  oauth.insert(oauth.end(), extraOAuth.begin(), extraOAuth.end());

  // The signed set is copied before oauth_signature joins the header fields, as the signature
  // cannot cover itself.
  Parameters all = oauth;
  all.insert(all.end(), parameters.begin(), parameters.end());
  // The query is taken from `url` itself, so fields already in it must not be passed in
  // `parameters` as well; they would be signed twice.
  const Parameters query = queryOf(url);
  all.insert(all.end(), query.begin(), query.end());
  const std::string sig =
      signature(signatureBaseString(method, url, std::move(all)), consumerSecret_, token ? token->secret : "");
  oauth.emplace_back("oauth_signature", sig);
  // Only settles the order in the header; the signature is already computed and does not depend on
  // it.
  std::sort(oauth.begin(), oauth.end());

  std::string header = "OAuth ";
  for (std::size_t i = 0; i < oauth.size(); ++i) {
    if (i) header += ", ";
    // Encoding turns the "+", "/" and "=" of a Base64 signature into %2B, %2F and %3D, so no value
    // can break the quotes or commas.
    header += percentEncode(oauth[i].first) + "=\"" + percentEncode(oauth[i].second) + "\"";
  }
  return header;
}

platform::HttpRequest OAuth1Client::signedRequest(std::string_view method, std::string_view path,
                                                  const Parameters& parameters, const std::optional<OAuthToken>& token,
                                                  const Parameters& extraOAuth) const {
  platform::HttpRequest request;
  request.method = std::string(method);
  std::string url = baseUrl_;
  // An empty path leaves the base address untouched, and one containing "://" replaces it
  // altogether.
  if (!path.empty()) {
    if (path.find("://") != std::string_view::npos) {
      url = std::string(path);
    } else {
      const bool baseSlash = !url.empty() && url.back() == '/';
      const bool pathSlash = path.front() == '/';
      if (baseSlash && pathSlash) url.pop_back();
      if (!baseSlash && !pathSlash) url += '/';
      url += path;
    }
  }
  if (sendsQuery(request.method)) {
    // The address must be complete before signing, because `authorizationHeader` reads these
    // parameters back from its query; that is why it gets an empty list here.
    if (!parameters.empty()) url += (url.find('?') == std::string::npos ? "?" : "&") + formEncode(parameters);
    request.url = url;
    request.headers.set("Authorization", authorizationHeader(request.method, request.url, {}, token, nonce(),
                                                             timestamp(now()), extraOAuth));
  } else if (parameterEncoding_ == ParameterEncoding::Json) {
    nlohmann::json object = nlohmann::json::object();
    // Values are written as JSON strings, and a repeated name keeps its last value. `dump` throws
    // if a text is not valid UTF-8.
    for (const auto& [name, value] : parameters) object[name] = value;
    request.url = url;
    request.body = object.dump();
    request.headers.set("Content-Type", kJsonType);
    request.headers.set("Authorization", authorizationHeader(request.method, request.url, {}, token, nonce(),
                                                             timestamp(now()), extraOAuth));
  } else {
    request.url = url;
    // Body and signature come from the same list, so what is sent matches what is signed.
    request.body = formEncode(parameters);
    request.headers.set("Content-Type", kFormType);
    request.headers.set("Authorization", authorizationHeader(request.method, request.url, parameters, token, nonce(),
                                                             timestamp(now()), extraOAuth));
  }
  return request;
}

platform::HttpRequest OAuth1Client::requestWithMethod(std::string_view method, std::string_view path,
                                                      const Parameters& parameters) const {
  // Without an access token the request is signed with the consumer's secret alone.
  return signedRequest(method, path, parameters, accessToken_, {});
}

platform::HttpRequest OAuth1Client::requestWithJsonBody(std::string_view method, std::string_view path,
                                                        const std::string& jsonBody) const {
  // Signed without parameters: OAuth signs form fields only, never a JSON body.
  platform::HttpRequest request = signedRequest(method, path, {}, accessToken_, {});
  // Replacing the body after signing leaves the signature valid, since no form fields went into
  // it.
  request.body = jsonBody;
  request.headers.set("Content-Type", kJsonType);
  return request;
}

// Nothing is sent yet, so request and blocks can still be changed, as DVXSecureClient does. Either
// block may be empty.
std::shared_ptr<HttpRequestOperation> OAuth1Client::HTTPRequestOperationWithRequest(
    platform::HttpRequest request, HttpRequestOperation::Success success, HttpRequestOperation::Failure failure) {
  auto operation = std::make_shared<HttpRequestOperation>(std::move(request));
  operation->success = std::move(success);
  operation->failure = std::move(failure);
  return operation;
}

// Calls at most one of the two blocks. Both are dropped afterwards, so an operation is good for
// one run. The callback holds the operation and not the client.
void OAuth1Client::enqueueHTTPRequestOperation(const std::shared_ptr<HttpRequestOperation>& operation) {
  if (requestObserver_) requestObserver_(operation->request_);
  session_->send(
      operation->request_,
      [operation](platform::HttpResult result) {
        // Stored before a block runs, because blocks read the answer through the operation.
        operation->response_ = std::move(result.response);
        operation->finished_ = true;
        // A transport error is reported first; the status is judged only when the exchange itself
        // worked. 200 and 299 succeed, while 304 goes to `failure`.
        if (!result.ok()) {
          if (operation->failure) operation->failure(*operation, transportError(*result.error));
        } else if (operation->response_.status < 200 || operation->response_.status > 299) {
          if (operation->failure) operation->failure(*operation, statusError(operation->response_.status));
        } else {
          if (operation->success) operation->success(*operation, operation->response_.body);
        }
        // Blocks often hold the operation's owner; drop them so nothing keeps itself alive.
        operation->success = nullptr;
        operation->failure = nullptr;
      },
      *deliverOn_);
}

double OAuth1Client::now() const { return clock_ ? clock_->now() : platform::Clock::shared().now(); }

// Sends the signed request and calls `done` once, with either a token or an error. The clock is
// captured by value so the answer can be read after the client is gone.
void OAuth1Client::exchangeToken(platform::HttpRequest request, TokenDone done) {
  auto operation = HTTPRequestOperationWithRequest(
      std::move(request),
      [clock = clock_, done](HttpRequestOperation&, const std::string& body) {
        OAuthToken token;
        for (const auto& [name, value] : formDecode(body)) {
          if (name == "oauth_token") token.key = value;
          if (name == "oauth_token_secret") token.secret = value;
          if (name == "oauth_expires_in") {
            char* end = nullptr;
            const double seconds = std::strtod(value.c_str(), &end);
            // The whole value must be a finite number of at least zero: "3600" read at clock time
            // 1000 gives expiry 4600, while "", "12x", "-1" and "inf" leave the token without one.
            // "0" makes a token that is expired at once.
            if (end != value.c_str() && *end == '\0' && std::isfinite(seconds) && seconds >= 0) {
              token.expiry = (clock ? clock->now() : platform::Clock::shared().now()) + seconds;
            }
          }
        }
        // A 2xx answer may still lack a token; that is reported as an error with code 0.
        if (token.key.empty()) {
          done(std::nullopt, HttpOperationError{kHttpErrorDomain, 0, "The answer carries no token.", "", ""});
          return;
        }
        done(std::move(token), std::nullopt);
      },
      [done](HttpRequestOperation&, const HttpOperationError& error) { done(std::nullopt, error); });
  enqueueHTTPRequestOperation(operation);
}

void OAuth1Client::acquireRequestToken(std::string_view path, const Parameters& extra, TokenDone done) {
  // "oob" tells the server that no callback address exists, so the verifier reaches the user
  // another way. It travels in the header, while `extra` goes into the body.
  exchangeToken(signedRequest("POST", path, extra, std::nullopt, {{"oauth_callback", "oob"}}), std::move(done));
}

void OAuth1Client::acquireAccessToken(std::string_view path, const OAuthToken& requestToken,
                                      std::string_view verifier, TokenDone done) {
  Parameters extraOAuth;
  // An empty verifier is left out rather than sent as an empty field.
  if (!verifier.empty()) extraOAuth.emplace_back("oauth_verifier", std::string(verifier));
  // Signed with the request token's secret, whatever access token the client holds.
  exchangeToken(signedRequest("POST", path, {}, requestToken, extraOAuth), std::move(done));
}

}  // namespace velkor
