// Request signing of the cloud services (AWS Signature Version 4, header form): the canonical
// request over the method, path, query, every header the request carries and the body's SHA-256,
// the string to sign under the day's scope (date/region/service/aws4_request), and the
// Authorization header keyed by the secret key's derived signing key. `sign` adds Host,
// X-Amz-Date and, with a session token, X-Amz-Security-Token before signing, so they are signed
// too (the local cloud table refuses an Authorization without an X-Amz-Date beside it).
#pragma once

#include <string>

#include "platform/cloud/CloudCredentials.hpp"
#include "platform/net/HttpMessage.hpp"

namespace velkor::platform {

class SignatureV4 {
 public:
  /// "yyyyMMdd'T'HHmmss'Z'" of a moment in Unix seconds, UTC.
  static std::string amzDate(double unixSeconds);
  /// Signs `request` (its url must be absolute) as made at `unixSeconds`.
  static void sign(HttpRequest& request, const CloudCredentials& credentials, const std::string& region,
                   const std::string& service, double unixSeconds);
  /// The canonical request of a request whose headers are all set (for checking the signer).
  static std::string canonicalRequest(const HttpRequest& request, std::string* signedHeaders = nullptr);
};

}  // namespace velkor::platform
