// The error record of the social-login layer and of the game's Facebook module above it: a
// domain, a code, the HTTP status of a Graph answer (0 when none came) and, for a failed transfer,
// the URL error code. The layer's own failures use kFacebookErrorDomain; the game's module makes
// errors whose domain is the message itself, with code 1 (`FacebookError::module`).
#pragma once

#include <string>

namespace velkor::platform {

inline constexpr const char* kFacebookErrorDomain = "org.velkor.facebook";

struct FacebookError {
  enum Code : long {
    kLoginFailed = 2,
    kLoginCancelled = 3,
    kServiceOff = 4,
    kSessionNotOpen = 5,
    kTransferFailed = 6,
    kGraphError = 7,
    kBadAnswer = 8,
  };

  std::string domain;
  long code = 0;
  /// The status of the Graph host's answer; 0 when no answer came.
  long httpStatus = 0;
  /// The URL error code of a failed transfer (`UrlError::code`), else 0.
  int urlErrorCode = 0;
  std::string message;
  /// Why a login failed (`kLoginFailed` only): one of the reasons below, else empty.
  std::string failureReason;
  /// The failure came with an underlying error (a transfer that did not complete).
  bool hasInnerError = false;

  /// The login endpoint could not be reached or refused in general.
  static constexpr const char* kReasonLoginFailed = "login-failed";
  /// The host does not let this game log the configured account in.
  static constexpr const char* kReasonSystemLoginDisallowed = "system-login-disallowed";

  /// An error of the layer.
  static FacebookError layer(Code code, std::string message, long httpStatus = 0) {
    return FacebookError{kFacebookErrorDomain, code, httpStatus, 0, std::move(message), {}, false};
  }
  /// An error of the game's module: the message is the domain, the code 1.
  static FacebookError module(const std::string& message) { return FacebookError{message, 1, 0, 0, message, {}, false}; }

  bool operator==(const FacebookError&) const = default;
};

}  // namespace velkor::platform
