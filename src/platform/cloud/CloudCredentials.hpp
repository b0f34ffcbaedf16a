// The temporary credentials a cloud call is signed with: an access key, a secret key and the
// session token that goes with them. None of the three is ever logged.
#pragma once

#include <string>

namespace velkor::platform {

struct CloudCredentials {
  std::string accessKey;
  std::string secretKey;
  /// Empty for long-lived keys; temporary credentials always carry one.
  std::string securityToken;
};

}  // namespace velkor::platform
