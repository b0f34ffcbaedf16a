/*
 * Builds the addresses of the registration and token calls from the fields each request holds. The
 * token call sends a signature made with the device key, not the key itself.
 */
#include "multiplayer/data/TokenVending/Request.hpp"

#include <cctype>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hmac.hpp"

namespace velkor {

std::optional<std::string> RegisterDeviceRequest::buildRequestUrl() const {
  return scheme() + endpoint + "/registerdevice?uid=" + uid + "&key=" + key;
}

std::optional<std::string> GetTokenRequest::buildRequestUrl() const {
  return scheme() + endpoint + "/gettoken?uid=" + urlEncode(uid) + "&timestamp=" + urlEncode(timestamp) +
         "&signature=" + urlEncode(signature(timestamp, key));
}

std::string GetTokenRequest::signature(const std::string& timestamp, const std::string& deviceKey) {
  return platform::Base64::encode(platform::Hmac::sha256(deviceKey, timestamp));
}

// Base64 signatures may contain "+", "/" and "=", which could be misread in a query; "+" (0x2B)
// becomes "%2B". The unsigned loop variable keeps both digit indexes within 0 to 15.
std::string GetTokenRequest::urlEncode(const std::string& value) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

}  // namespace velkor
