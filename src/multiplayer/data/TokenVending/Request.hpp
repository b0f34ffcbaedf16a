// The token server's two calls, each as the address it is sent to: the device registration
// (device id and key as they are: plain hexadecimal) and the token request (device id, the UTC
// timestamp and its HMAC-SHA256 under the device key, each percent-encoded).
#pragma once

#include <optional>
#include <string>

namespace velkor {

class Request {
 public:
  virtual ~Request() = default;
  /// The whole address; none from the base.
  virtual std::optional<std::string> buildRequestUrl() const { return std::nullopt; }
};

class TokenServerRequest : public Request {
 public:
  TokenServerRequest(std::string endpoint, std::string uid, std::string key, bool useSSL)
      : endpoint(std::move(endpoint)), uid(std::move(uid)), key(std::move(key)), useSSL(useSSL) {}

  std::string endpoint;
  std::string uid;
  std::string key;
  bool useSSL;

 protected:
  std::string scheme() const { return useSSL ? "https://" : "http://"; }
};

class RegisterDeviceRequest final : public TokenServerRequest {
 public:
  using TokenServerRequest::TokenServerRequest;
  std::optional<std::string> buildRequestUrl() const override;
};

class GetTokenRequest final : public TokenServerRequest {
 public:
  /// `timestamp`: "yyyy-MM-dd'T'HH:mm:ss'Z'" in UTC, already corrected by the clock skew.
  GetTokenRequest(std::string endpoint, std::string uid, std::string key, bool useSSL, std::string timestamp)
      : TokenServerRequest(std::move(endpoint), std::move(uid), std::move(key), useSSL),
        timestamp(std::move(timestamp)) {}
  std::optional<std::string> buildRequestUrl() const override;

  std::string timestamp;
  /// Base64 of HMAC-SHA256 over the timestamp, keyed with the device key's text itself.
  static std::string signature(const std::string& timestamp, const std::string& deviceKey);
  /// Percent-encoding of a query value: every byte but letters, digits and "-._~".
  static std::string urlEncode(const std::string& value);
};

}  // namespace velkor
