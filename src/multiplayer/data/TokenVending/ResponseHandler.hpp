// Turns a status and a body into a result: the base as a plain Response; the token handler by
// decrypting the token server's answer under the device key and reading its four values, which
// must be present, and the expiration numeric, before anything is stored.
#pragma once

#include <memory>
#include <string>

#include "multiplayer/data/TokenVending/Response.hpp"

namespace velkor {

class ResponseHandler {
 public:
  virtual ~ResponseHandler() = default;
  virtual std::shared_ptr<Response> handleResponse(int status, const std::string& body) const;
};

class GetTokenResponseHandler final : public ResponseHandler {
 public:
  explicit GetTokenResponseHandler(std::string key) : key(std::move(key)) {}
  /// Always a GetTokenResponse: 200 with the four values, the status with the body when not 200,
  /// or 400 with the body when the answer cannot be decoded, decrypted or read.
  std::shared_ptr<Response> handleResponse(int status, const std::string& body) const override;

  std::string key;
};

}  // namespace velkor
