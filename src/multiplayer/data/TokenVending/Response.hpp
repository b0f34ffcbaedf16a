// The result of a server call: a code (200 is success, else an HTTP-like failure code) and a
// message or raw body; and the token server's successful answer, with its four values.
#pragma once

#include <optional>
#include <string>

namespace velkor {

class Response {
 public:
  explicit Response(int code = 200, std::optional<std::string> message = std::nullopt)
      : code(code), message(std::move(message)) {}
  virtual ~Response() = default;

  bool wasSuccessful() const { return code == 200; }

  int code;
  std::optional<std::string> message;
};

class GetTokenResponse final : public Response {
 public:
  /// A failure: only a code and the body.
  GetTokenResponse(int code, std::optional<std::string> message) : Response(code, std::move(message)) {}
  GetTokenResponse(std::string accessKey, std::string secretKey, std::string securityToken,
                   std::string expirationDate)
      : Response(200),
        accessKey(std::move(accessKey)),
        secretKey(std::move(secretKey)),
        securityToken(std::move(securityToken)),
        expirationDate(std::move(expirationDate)) {}

  std::string accessKey;
  std::string secretKey;
  std::string securityToken;
  /// Milliseconds since 1970 as decimal text.
  std::string expirationDate;
};

}  // namespace velkor
