/*
 * Turns a server answer into a response object. The base handler passes status and body through,
 * while the token handler decrypts the body with the device key, reads four fields from the plain
 * text and succeeds only if all are usable.
 */
#include "multiplayer/data/TokenVending/ResponseHandler.hpp"

#include <algorithm>
#include <cctype>

#include "multiplayer/data/TokenVending/Crypto.hpp"
#include "multiplayer/data/TokenVending/JSONUtilities.hpp"

namespace velkor {

std::shared_ptr<Response> ResponseHandler::handleResponse(int status, const std::string& body) const {
  return std::make_shared<Response>(status, body);
}

std::shared_ptr<Response> GetTokenResponseHandler::handleResponse(int status, const std::string& body) const {
  if (status != 200) return std::make_shared<GetTokenResponse>(status, body);
  // Failed decryption and bad fields end alike: code 400 with the body as received, still
  // encrypted, not the decrypted text.
  const auto unreadable = [&] { return std::make_shared<GetTokenResponse>(400, body); };
  const auto plain = Crypto::decrypt(body, key);
  if (!plain) return unreadable();
  const std::string text(plain->begin(), plain->end());
  auto accessKey = JSONUtilities::getJSONElement(text, "accessKey");
  auto secretKey = JSONUtilities::getJSONElement(text, "secretKey");
  auto securityToken = JSONUtilities::getJSONElement(text, "securityToken");
  auto expirationDate = JSONUtilities::getJSONElement(text, "expirationDate");
  // What passes here is stored and signs every cloud call, so empty values and an expiry that is
  // no number are refused rather than kept.
  const auto filled = [](const std::optional<std::string>& v) { return v && !v->empty(); };
  // The filled checks come first because they guard the dereference of the expiry, and because
  // all_of is true for an empty string. "1700000000000" passes; "-5" or "1.5" does not.
  if (!filled(accessKey) || !filled(secretKey) || !filled(securityToken) || !filled(expirationDate) ||
      !std::all_of(expirationDate->begin(), expirationDate->end(), [](unsigned char c) { return std::isdigit(c); })) {
    return unreadable();
  }
  return std::make_shared<GetTokenResponse>(std::move(*accessKey), std::move(*secretKey), std::move(*securityToken),
                                            std::move(*expirationDate));
}

}  // namespace velkor
