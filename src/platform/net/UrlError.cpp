/*
 * Turns a libcurl result into a UrlError and formats such an error as text. fromTransport takes
 * the message from libcurl, looks the code up in a fixed table and then refines it by the socket
 * error.
 */
#include "platform/net/UrlError.hpp"

#include <cerrno>

#include "platform/net/CurlLibrary.hpp"

namespace velkor::platform {

// Code -1001 with the message "timed out" and no address gives "URL error -1001: timed out".
std::string UrlError::describe() const {
  return "URL error " + std::to_string(code) + ": " + message + (url.empty() ? "" : " (" + url + ")");
}

UrlError UrlError::fromTransport(int curlCode, long osErrno, std::string url) {
  struct Row {
    CURLcode curl;
    int code;
  };
  // The one table from transport failures to URL error codes.
  static constexpr Row kTable[] = {
      {CURLE_OPERATION_TIMEDOUT, kTimedOut},
      {CURLE_COULDNT_RESOLVE_HOST, kCannotFindHost},
      {CURLE_COULDNT_RESOLVE_PROXY, kCannotFindHost},
      {CURLE_COULDNT_CONNECT, kCannotConnectToHost},
      {CURLE_SEND_ERROR, kNetworkConnectionLost},
      {CURLE_RECV_ERROR, kNetworkConnectionLost},
      {CURLE_GOT_NOTHING, kNetworkConnectionLost},
      {CURLE_PARTIAL_FILE, kNetworkConnectionLost},
      {CURLE_HTTP2, kNetworkConnectionLost},
      {CURLE_HTTP2_STREAM, kNetworkConnectionLost},
      {CURLE_URL_MALFORMAT, kBadURL},
      {CURLE_UNSUPPORTED_PROTOCOL, kUnsupportedURL},
      {CURLE_TOO_MANY_REDIRECTS, kHTTPTooManyRedirects},
      {CURLE_WEIRD_SERVER_REPLY, kBadServerResponse},
      {CURLE_BAD_CONTENT_ENCODING, kCannotDecodeContentData},
      {CURLE_PEER_FAILED_VERIFICATION, kServerCertificateUntrusted},
      {CURLE_SSL_CONNECT_ERROR, kSecureConnectionFailed},
      {CURLE_SSL_CERTPROBLEM, kSecureConnectionFailed},
      {CURLE_SSL_CIPHER, kSecureConnectionFailed},
      {CURLE_SSL_CACERT_BADFILE, kSecureConnectionFailed},
      {CURLE_ABORTED_BY_CALLBACK, kCancelled},
  };
  UrlError error;
  error.url = std::move(url);
  // The library is reached through a pointer that may be null; the text then comes from why()
  // instead.
  error.message = CurlLibrary::get() ? CurlLibrary::get()->easy_strerror(static_cast<CURLcode>(curlCode)) : CurlLibrary::why();
  // A result without a row keeps the default kUnknown. No libcurl code is listed twice, so the
  // order of rows does not matter.
  for (const Row& row : kTable) {
    if (row.curl == curlCode) error.code = row.code;
  }
  // With no route at all the machine is offline, which callers tell apart from a refusing host.
  if (curlCode == CURLE_COULDNT_CONNECT && (osErrno == ENETUNREACH || osErrno == ENETDOWN)) {
    // Replaces the kCannotConnectToHost set by the loop, so this check has to come after it.
    error.code = kNotConnectedToInternet;
  }
  return error;
}

}  // namespace velkor::platform
