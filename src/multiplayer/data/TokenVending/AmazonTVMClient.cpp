/*
 * Fetches temporary cloud credentials from the token server in two steps that share the keychain.
 * Registration comes first: it stores the device id and key that the token call reads back. Both
 * go through one request function, which turns a transport or HTTP failure into a plain 500
 * response, so callers check the response instead of catching network errors.
 */
#include "multiplayer/data/TokenVending/AmazonTVMClient.hpp"

#include <algorithm>
#include <cctype>

#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/TokenVending/Crypto.hpp"
#include "platform/cloud/ClockSkew.hpp"
#include "platform/cloud/CloudErrors.hpp"

namespace velkor {

namespace {

std::string endpointOf(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (const auto scheme = text.find("://"); scheme != std::string::npos) text = text.substr(scheme + 3);
  if (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

AmazonTVMClient::AmazonTVMClient(const std::string& endpoint, bool useSSL, AmazonKeyChainWrapper& keychain,
                                 platform::HttpSession& session, const platform::Clock& clock)
    : endpoint_(endpointOf(endpoint)), useSSL_(useSSL), keychain_(keychain), session_(session), clock_(clock) {}

bool AmazonTVMClient::isValidKeyAndUid() {
  const auto uid = keychain_.getUidForDevice();
  const auto key = keychain_.getKeyForDevice();
  return uid && !uid->empty() && key && !key->empty();
}

std::shared_ptr<Response> AmazonTVMClient::anonymousRegister() {
  if (isValidKeyAndUid()) return std::make_shared<Response>(200, "OK");
  const std::string uid = Crypto::generateRandomString();
  const std::string key = Crypto::generateRandomString();
  auto result = processRequest(RegisterDeviceRequest(endpoint_, uid, key, useSSL_), ResponseHandler());
  if (!endpoint_.empty()) ++registrations_;
  // Storing waits for success because a stored pair makes later calls return 200 without asking
  // the server.
  if (result->wasSuccessful()) keychain_.registerDeviceId(uid, key);
  return result;
}

std::shared_ptr<Response> AmazonTVMClient::getToken() {
  const std::string uid = keychain_.getUidForDevice().value_or("");
  const auto key = keychain_.getKeyForDevice();
  if (!key) {
    throw platform::CloudClientException(
        "AmazonKeyChainWrapper returned nil for [AmazonKeyChainWrapper getKeyForDevice]. The request can't be carried "
        "on with this result, unable to authenticate.",
        platform::CloudClientException::Error{"", 422});
  }
  // The skew is subtracted, so a skew of 300 sends a time five minutes behind the local clock.
  const std::string timestamp = MultiplayerUtils::getStringFromTime(clock_.now() - platform::ClockSkew::seconds());
  // The same key signs the request and decrypts the answer.
  auto result = processRequest(GetTokenRequest(endpoint_, uid, *key, useSSL_, timestamp), GetTokenResponseHandler(*key));
  if (!endpoint_.empty()) ++tokenRequests_;
  // The cast fails for the plain 500 from processRequest, and an unreadable answer carries 400, so
  // neither overwrites the stored credentials.
  if (const auto token = std::dynamic_pointer_cast<GetTokenResponse>(result); token && token->wasSuccessful()) {
    keychain_.storeCredentialsInKeyChain(token->accessKey, token->secretKey, token->securityToken,
                                         token->expirationDate);
  }
  return result;
}

std::shared_ptr<Response> AmazonTVMClient::processRequest(const Request& request, const ResponseHandler& handler) {
  const auto url = request.buildRequestUrl();
  // The host off: the failure path, without a request.
  if (endpoint_.empty() || !url) return std::make_shared<Response>(500);
  platform::HttpRequest get = platform::HttpRequest::get(*url, kTimeout);
  // The answers carry the credentials: never into the URL cache, which keeps files on disk.
  get.cachePolicy = platform::CachePolicy::ReloadIgnoringLocalCacheData;
  get.storeInCache = false;
  const platform::HttpResult result = session_.sendSynchronous(std::move(get));
  // Handlers see 200 for any status that passes here, so a 204 also reaches them as 200.
  if (!result.ok() || result.response.status >= 400) return std::make_shared<Response>(500);
  return handler.handleResponse(200, result.response.body);
}

}  // namespace velkor
