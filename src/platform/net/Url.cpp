/*
 * Splits an http(s) address by hand and decides whether it may be used. isAllowed parses the text
 * first and asks isLoopback only for plain http, while https passes for whatever host parse
 * accepts. isLoopback compares exact lower-case text and relies on parse having lowered the host.
 */
#include "platform/net/Url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velkor::platform {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
  const auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  Url url;
  url.scheme = lower(text.substr(0, schemeEnd));
  if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
  std::string_view rest = text.substr(schemeEnd + 3);
  const auto pathAt = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathAt);
  url.path = pathAt == std::string_view::npos ? "/" : std::string(rest.substr(pathAt));
  // A query may follow the host directly: host?x=1 leaves ?x=1 here, which is stored as /?x=1.
  if (url.path.front() != '/') url.path.insert(url.path.begin(), '/');
  // User information is never part of a service address; refuse it rather than guess the host.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view portText;
  // Brackets mark an IPv6 host, whose own colons would otherwise be taken for the port separator.
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    url.host = lower(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    const auto colon = authority.rfind(':');
    url.host = lower(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (url.host.empty()) return std::nullopt;
  // The unsigned type matters because isalnum is undefined for negative values. The colon is let
  // through for IPv6 hosts.
  for (unsigned char c : url.host) {
    if (!std::isalnum(c) && c != '.' && c != '-' && c != ':' && c != '_') return std::nullopt;
  }
  // An empty port, as in "host:", leaves the field at 0. Text such as 80x stops the conversion
  // early and is refused, as are 0 and 65536, so a parsed 0 means that no port was named.
  if (!portText.empty()) {
    const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), url.port);
    if (ec != std::errc() || end != portText.data() + portText.size() || url.port <= 0 || url.port > 65535) {
      return std::nullopt;
    }
  }
  return url;
}

bool Url::isLoopback() const {
  if (host == "localhost" || host == "::1") return true;
  // Names under "localhost." resolve to this machine too (libcurl answers them itself).
  if (host.size() > 10 && host.compare(host.size() - 10, 10, ".localhost") == 0) return true;
  // 127.0.0.0/8 written as a dotted quad.
  if (host.rfind("127.", 0) != 0) return false;
  // Each part must be a whole decimal number from 0 to 255. 127.1 is refused because it has two
  // parts, and a name such as 127.0.0.1.test because its last part is no number.
  int parts = 0;
  std::string_view rest = host;
  while (!rest.empty()) {
    const auto dot = rest.find('.');
    std::string_view part = rest.substr(0, dot);
    int value = -1;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0 || value > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    rest = rest.substr(dot + 1);
  }
  return parts == 4;
}

bool Url::isAllowed(std::string_view text, std::string* why) {
  const auto url = parse(text);
  if (!url) {
    if (why) *why = "not an absolute http(s) address";
    return false;
  }
  if (url->scheme == "http" && !url->isLoopback()) {
    if (why) *why = "plain http is allowed only to a loopback host; use https";
    return false;
  }
  return true;
}

}  // namespace velkor::platform
