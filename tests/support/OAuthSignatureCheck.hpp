// The server's side of OAuth 1.0a for local test servers, written on its own so that it checks
// the client rather than repeating it: the fields of the "Authorization" header, the form body,
// and whether the HMAC-SHA1 signature over method, address and every parameter is right.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <httplib.h>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hmac.hpp"

namespace velkor::test {

struct OAuthSignatureCheck {
  bool signatureOk = false;
  std::map<std::string, std::string> oauth;
  std::vector<std::pair<std::string, std::string>> form;

  static std::string encode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
      if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
        out += static_cast<char>(c);
      } else {
        out += {'%', kHex[c >> 4], kHex[c & 15]};
      }
    }
    return out;
  }
  /// Form decoding ("+" is a space); `plusIsSpace` false for header values, where RFC 3986 keeps
  /// "+" as it is.
  static std::string decode(std::string_view s, bool plusIsSpace = true) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+' && plusIsSpace) {
        out += ' ';
      } else if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        out += s[i];
      }
    }
    return out;
  }
  static std::vector<std::pair<std::string, std::string>> decodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!body.empty()) {
      const auto amp = body.find('&');
      const auto pair = body.substr(0, amp);
      const auto eq = pair.find('=');
      out.emplace_back(decode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1)));
      body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    }
    return out;
  }

  /// `endpoint` is the server's "http://127.0.0.1:PORT".
  static OAuthSignatureCheck of(const httplib::Request& req, const std::string& endpoint,
                                const std::string& consumerSecret, const std::string& tokenSecret) {
    OAuthSignatureCheck check;
    const std::string header = req.get_header_value("Authorization");
    if (header.rfind("OAuth ", 0) != 0) return check;
    std::string_view rest = std::string_view(header).substr(6);
    while (!rest.empty()) {
      const auto comma = rest.find(',');
      std::string_view item = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      const auto eq = item.find('=');
      if (eq == std::string_view::npos) continue;
      std::string_view value = item.substr(eq + 1);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      // The test server's library may already have decoded the escapes of header values; decoding
      // again is harmless for OAuth values, as long as "+" stays a "+".
      check.oauth[std::string(item.substr(0, eq))] = decode(value, false);
    }
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& [name, value] : check.oauth) {
      if (name != "oauth_signature") all.emplace_back(name, value);
    }
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
      check.form = decodeForm(req.body);
    }
    all.insert(all.end(), check.form.begin(), check.form.end());
    const auto q = req.target.find('?');
    if (q != std::string::npos) {
      const auto query = decodeForm(std::string_view(req.target).substr(q + 1));
      all.insert(all.end(), query.begin(), query.end());
    }
    std::vector<std::string> encoded;
    for (const auto& [name, value] : all) encoded.push_back(encode(name) + "=" + encode(value));
    std::sort(encoded.begin(), encoded.end());
    std::string joined;
    for (const auto& e : encoded) joined += (joined.empty() ? "" : "&") + e;
    const std::string base = req.method + "&" + encode(endpoint + req.path) + "&" + encode(joined);
    const std::string key = encode(consumerSecret) + "&" + encode(tokenSecret);
    const std::string expected = platform::Base64::encode(platform::Hmac::sha1(std::string_view(key), base));
    check.signatureOk = check.oauth["oauth_signature"] == expected && check.oauth["oauth_signature_method"] == "HMAC-SHA1" &&
                        check.oauth["oauth_version"] == "1.0" && !check.oauth["oauth_nonce"].empty() &&
                        !check.oauth["oauth_timestamp"].empty();
    return check;
  }

  std::string field(const std::string& name) const {
    for (const auto& [n, v] : form) {
      if (n == name) return v;
    }
    return {};
  }
  bool hasField(const std::string& name) const {
    return std::any_of(form.begin(), form.end(), [&](const auto& f) { return f.first == name; });
  }
};

}  // namespace velkor::test
