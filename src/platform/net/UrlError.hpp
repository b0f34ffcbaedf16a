// A failed URL load: the platform's URL error code, what went wrong and the address. Transport
// failures of the HTTP layer are mapped to these codes in one table (UrlError.cpp), and callers
// classify failures by the code alone.
#pragma once

#include <string>

namespace velkor::platform {

struct UrlError {
  enum Code : int {
    kUnknown = -1,
    kCancelled = -999,
    kBadURL = -1000,
    kTimedOut = -1001,
    kUnsupportedURL = -1002,
    kCannotFindHost = -1003,
    kCannotConnectToHost = -1004,
    kNetworkConnectionLost = -1005,
    kDNSLookupFailed = -1006,
    kHTTPTooManyRedirects = -1007,
    kNotConnectedToInternet = -1009,
    kBadServerResponse = -1011,
    kCannotDecodeContentData = -1016,
    kInsecureConnectionRefused = -1022,
    kSecureConnectionFailed = -1200,
    kServerCertificateUntrusted = -1202,
  };

  int code = kUnknown;
  std::string message;
  std::string url;

  std::string describe() const;
  /// The code and message of a libcurl result (`curlCode` is a CURLcode; `osErrno` the socket
  /// error libcurl saw, or 0).
  static UrlError fromTransport(int curlCode, long osErrno, std::string url);
};

}  // namespace velkor::platform
