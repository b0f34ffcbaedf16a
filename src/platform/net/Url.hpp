// The parts of an absolute http(s) address that transport policy needs, and that policy itself:
// HTTPS to any host, plain HTTP only to this machine (loopback test servers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor::platform {

struct Url {
  std::string scheme;  // lower case: "http" or "https"
  std::string host;    // lower case, without brackets for IPv6
  int port = 0;        // 0 when the address names none
  std::string path;    // from the first "/" on, query included; "/" when empty

  /// An absolute http:// or https:// address; nullopt for anything else.
  static std::optional<Url> parse(std::string_view text);

  /// localhost (and names under it), 127.0.0.0/8 or ::1.
  bool isLoopback() const;
  /// Whether the game may talk to this address: https anywhere, http only to a loopback host.
  /// `why` (optional) gets the reason of a refusal.
  static bool isAllowed(std::string_view text, std::string* why = nullptr);
};

}  // namespace velkor::platform
