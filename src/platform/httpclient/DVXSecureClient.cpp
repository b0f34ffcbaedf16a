/*
 * Lets an answer through to the caller once the server's signature on it has been recomputed and
 * found equal. An enforced operation gets a wrapping success block, which the base client runs
 * after a 2xx status; for a network answer it calls `validate`, then stores a GET in the cache,
 * then calls the caller's block. `validate` reads the request's own signature back out of its
 * "Authorization" header, so an answer is tied to the one request it belongs to. Token and cache
 * are captured when the operation is built, so the block does not need the client itself.
 */
#include "platform/httpclient/DVXSecureClient.hpp"

#include <algorithm>
#include <cctype>

#include <openssl/crypto.h>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hmac.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/net/UrlCache.hpp"

namespace velkor {

namespace {

// The result is a view into `s`, valid only while that text lives. Text made of `chars` alone
// yields an empty view.
std::string_view trimmed(std::string_view s, std::string_view chars = " \t\r\n") {
  const auto b = s.find_first_not_of(chars);
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(chars);
  return s.substr(b, e - b + 1);
}

// The signature texts are public-length Base64; comparing them in constant time keeps the time
// an answer takes from telling how many leading characters of a forged value were right.
bool sameText(const std::string& a, const std::string& b) {
  // CRYPTO_memcmp reads `a.size()` bytes from both sides, so unequal lengths have to be turned
  // away first.
  if (a.size() != b.size()) return false;
  return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

HttpOperationError DVXSecureClient::errorWithCode(ErrorCode code) {
  std::string reason;
  // These texts are what the string table is asked for, so changing a single letter here changes
  // the lookup.
  switch (code) {
    case kMissingServerAuthentication: reason = "Mising server authentication headers."; break;
    case kIncorrectServerAuthentication: reason = "The server authentication headers are incorrect."; break;
    case kMissingAccessToken: reason = "The access token is nil."; break;
  }
  return {kErrorDomain, code, platform::localized("Could not authenticate server payload."),
          platform::localized(reason), platform::localized("")};
}

std::string DVXSecureClient::stringByDecodingURLFormat(std::string_view text) { return percentDecode(text); }

// Cuts at every comma before anything is decoded, so a comma inside a value must arrive as %2C.
// Pieces without "=" are skipped, an empty header gives an empty map, and of two fields with one
// name the later wins.
std::map<std::string, std::string> DVXSecureClient::parseAuthHeader(std::string_view header, bool urlDecode) {
  std::map<std::string, std::string> out;
  std::size_t start = 0;
  while (start <= header.size()) {
    auto end = header.find(',', start);
    if (end == std::string_view::npos) end = header.size();
    const auto element = header.substr(start, end - start);
    start = end + 1;
    // Only the first "=" separates, so Base64 padding stays in the value: `mac="q1w="` gives mac →
    // q1w=.
    const auto eq = element.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string name(trimmed(element.substr(0, eq)));
    // Blanks go first to expose the quotes, and decoding comes last, so an encoded quote (%22)
    // inside the value survives.
    std::string value(trimmed(trimmed(element.substr(eq + 1)), "\""));
    if (urlDecode) value = stringByDecodingURLFormat(value);
    out[name] = std::move(value);
  }
  return out;
}

// Returns the text to be hashed, not a hash; `validate` runs the HMAC over it. "Text/HTML;
// charset=utf-8" with body "hi" gives "text/html\nhi"; without a content type the text starts with
// the line feed.
std::string DVXSecureClient::payloadHashForBody(std::string_view body, const std::optional<std::string>& contentType) {
  std::string mediaType;
  if (contentType) {
    const std::string_view type(*contentType);
    mediaType = std::string(trimmed(type.substr(0, type.find(';'))));
    std::transform(mediaType.begin(), mediaType.end(), mediaType.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  return mediaType + "\n" + std::string(body);
}

std::optional<HttpOperationError> DVXSecureClient::validate(const platform::HttpResponse& response,
                                                            const platform::HttpRequest& request) const {
  // Uses the token held at the time of this call, while enforced operations pass the one they
  // captured.
  return validate(response, request, accessToken());
}

std::optional<HttpOperationError> DVXSecureClient::validate(const platform::HttpResponse& response,
                                                            const platform::HttpRequest& request,
                                                            const std::optional<OAuthToken>& token) {
  const auto authorization = request.headers.get("Authorization");
  // Every request this client builds is signed; one without a signature was built elsewhere and
  // its answer is checked all the same, against nothing, so it fails as unsigned.
  if (!authorization) return errorWithCode(kMissingServerAuthentication);
  const auto serverAuthorization = response.headers.get("Server-Authorization");
  if (!serverAuthorization) return errorWithCode(kMissingServerAuthentication);
  if (!token) return errorWithCode(kMissingAccessToken);

  // The cut removes "OAuth ", six characters; the minimum keeps substr from throwing on a shorter
  // value. Decoding is on because `authorizationHeader` percent-encodes its values, and the
  // server's mac covers the plain Base64 signature.
  const auto requestFields = parseAuthHeader(std::string_view(*authorization).substr(std::min<std::size_t>(6, authorization->size())), true);
  const auto signatureIt = requestFields.find("oauth_signature");
  const auto methodIt = requestFields.find("oauth_signature_method");
  const std::string signature = signatureIt == requestFields.end() ? "" : signatureIt->second;
  const std::string method = methodIt == requestFields.end() ? "" : methodIt->second;

  const std::string payload = payloadHashForBody(response.body, response.headers.get("Content-Type"));
  const std::string& key = token->secret;
  std::optional<std::string> hash, mac;
  // The request's method picks the hash, not the answer. `hash` and `mac` are set together, so the
  // test of `hash` below also covers reading `*mac`; any other method leaves both unset and is
  // refused.
  if (method == "HMAC-SHA1") {
    hash = platform::Base64::encode(platform::Hmac::sha1(std::string_view(key), std::string_view(payload)));
    mac = platform::Base64::encode(platform::Hmac::sha1(std::string_view(key), std::string_view(signature + "&" + *hash)));
  } else if (method == "HMAC-SHA256") {
    hash = platform::Base64::encode(platform::Hmac::sha256(std::string_view(key), std::string_view(payload)));
    mac = platform::Base64::encode(platform::Hmac::sha256(std::string_view(key), std::string_view(signature + "&" + *hash)));
  }
  if (!hash) return errorWithCode(kIncorrectServerAuthentication);

  // Not decoded: these values are compared as plain Base64, and decoding would turn each "+" into
  // a space.
  const auto serverFields =
      parseAuthHeader(std::string_view(*serverAuthorization).substr(std::min<std::size_t>(4, serverAuthorization->size())), false);
  const auto macIt = serverFields.find("mac");
  const auto hashIt = serverFields.find("hash");
  // Both comparisons always run, so the time taken does not say which one failed.
  const bool macOk = macIt != serverFields.end() && sameText(macIt->second, *mac);
  const bool hashOk = hashIt != serverFields.end() && sameText(hashIt->second, *hash);
  if (!(macOk & hashOk)) return errorWithCode(kIncorrectServerAuthentication);
  return std::nullopt;
}

std::shared_ptr<HttpRequestOperation> DVXSecureClient::HTTPRequestOperationWithRequest(
    platform::HttpRequest request, bool enforce, HttpRequestOperation::Success success,
    HttpRequestOperation::Failure failure) {
  // `failure` is copied, not moved, because the wrapping block below reports failed checks through
  // it too.
  auto operation = OAuth1Client::HTTPRequestOperationWithRequest(std::move(request), nullptr, failure);
  if (!enforce) {
    operation->success = std::move(success);
    return operation;
  }
  // Only network answers are checked: what the cache gives back passed when it went in, because
  // an answer enters the cache only once it passed.
  operation->mutableRequest().storeInCache = false;
  // A copy, so a later `setAccessToken` does not change the secret this answer is checked with.
  const std::optional<OAuthToken> token = accessToken();
  std::shared_ptr<platform::UrlCache> cache = urlCache();
  operation->success = [token, cache, success, failure](HttpRequestOperation& op, const std::string& object) {
    const auto& response = op.response();
    if (op.request().method == "GET" && response.fromCache) {
      if (success) success(op, object);
      return;
    }
    // Tested ahead of `validate`, which would name a missing server header before a missing token.
    if (!token) {
      if (failure) failure(op, errorWithCode(kMissingAccessToken));
      return;
    }
    if (auto error = validate(response, op.request(), token)) {
      // Drops whatever entry the cache still holds for this address, whatever the request's
      // method.
      if (cache) cache->removeCachedResponse(op.request().url);
      if (failure) failure(op, *error);
      return;
    }
    if (cache && op.request().method == "GET") {
      cache->storeCachedResponse(op.request().url, platform::CachedResponse{response.status, response.headers, response.body});
    }
    if (success) success(op, object);
  };
  return operation;
}

}  // namespace velkor
