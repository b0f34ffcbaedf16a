// Where the access token of the logged-in player is kept between runs: one generic-password item
// of the keychain, its data a small JSON object. Nothing here is ever logged.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkor::platform {

class Keychain;

struct FacebookTokenInformation {
  std::string token;
  /// Seconds since the reference date.
  double expirationDate = 0;
  double refreshDate = 0;
  std::vector<std::string> permissions;
  /// The id of the player the token was given for ("" when unknown, as for a migrated token).
  std::string userId;
};

class FacebookTokenCache {
 public:
  static constexpr const char* kService = "org.velkor.game.facebook";
  static constexpr const char* kAccount = "access-token";

  explicit FacebookTokenCache(Keychain& keychain) : keychain_(keychain) {}

  /// The kept token; none when there is none or it cannot be read.
  std::optional<FacebookTokenInformation> fetch() const;
  bool cache(const FacebookTokenInformation& information);
  void clear();

 private:
  Keychain& keychain_;
};

}  // namespace velkor::platform
