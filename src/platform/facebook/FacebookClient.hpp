// Our layer in place of the social-login platform library, over a Graph host of our own
// (`facebook_graph_host`; empty: off). It keeps the one active session, opens sessions from the
// token kept in the keychain or through a login (a confirmation, then a token for the configured
// account from the host's login endpoint), and runs Graph requests (path, method, parameters) with
// the session's token, answering JSON or an error that carries the HTTP status.
// Implements: sessions and their states, read permissions, the token cache, Graph requests, the
// frictionless recipients (FacebookFrictionlessRecipientCache). Not implemented: dialogs, token
// refresh or extension, publish permissions, paging of Graph answers, closing a session whose
// token the host refuses, batch requests. With the host off or unreachable no session opens by a
// login. Every call is made on the client's run loop thread, where every answer arrives.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/facebook/FacebookError.hpp"
#include "platform/facebook/FacebookLoginConfirmation.hpp"
#include "platform/facebook/FacebookSession.hpp"
#include "platform/facebook/FacebookTokenCache.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor::platform {

class Keychain;
class ServiceSettings;

class FacebookClient {
 public:
  struct Settings {
    /// The Graph host's address ("" turns the service off).
    std::string graphHost;
    /// The application's id, used by sessions made without one.
    std::string appId;
    /// The account a login asks a token for ("" for the host's own player).
    std::string account;
  };
  using Parameters = std::map<std::string, std::string>;
  using GraphHandler = std::function<void(const Json& result, const std::optional<FacebookError>& error)>;
  using TokenHandler =
      std::function<void(const std::optional<FacebookTokenInformation>& token, const std::optional<FacebookError>& error)>;

  /// Seconds a Graph or login transfer may go without progress.
  static constexpr double kTimeout = 60.0;

  /// `http` nullptr takes the shared session when the first request is made, so a run that never
  /// reaches the host never loads the transfer library.
  FacebookClient(Settings settings, Keychain& keychain, HttpSession* http, RunLoop& loop,
                 std::shared_ptr<FacebookLoginConfirmation> confirmation);
  FacebookClient(const FacebookClient&) = delete;
  FacebookClient& operator=(const FacebookClient&) = delete;

  /// The game's client, over the shared settings, keychain, HTTP session and main run loop.
  static FacebookClient& shared();
  /// `facebook_graph_host`, `facebook_app_id` and `facebook_account` of `settings`.
  static Settings settingsFrom(const ServiceSettings& settings);

  /// The host is set and may be talked to.
  bool isServiceOn() const;
  const Settings& settings() const { return settings_; }
  RunLoop& loop() { return loop_; }
  double now() const { return loop_.clock()->now(); }
  FacebookTokenCache& tokenCache() { return tokenCache_; }
  FacebookLoginConfirmation& confirmation() { return *confirmation_; }

  /// The address of `path` (each segment percent-encoded) with `query` appended as it is; none
  /// when the service is off.
  std::optional<std::string> graphUrl(std::string_view path, std::string_view query = {}) const;

  /// The active session, made on first use with no permissions (safe from any thread).
  std::shared_ptr<FacebookSession> activeSession();
  void setActiveSession(std::shared_ptr<FacebookSession> session);
  /// A new session; the app id "" takes the settings' one.
  std::shared_ptr<FacebookSession> makeSession(const std::string& appId, const std::vector<std::string>& permissions,
                                               const std::string& suffix);
  /// Makes a new default session the active one and opens it. Without a kept token and with login
  /// screens not allowed, nothing happens: false, and the handler is never called.
  bool openActiveSession(const std::vector<std::string>& permissions, bool allowLoginUI,
                         FacebookSession::StateHandler handler);

  /// A Graph request with the active session's token. Not open: the error at once, on the loop.
  std::shared_ptr<HttpTask> startGraphRequest(const std::string& path, const Parameters& parameters,
                                              const std::string& method, GraphHandler handler);
  /// The login endpoint's token for the configured account (after the player confirmed).
  void requestToken(const std::string& appId, const std::vector<std::string>& permissions,
                    const std::string& currentToken, TokenHandler handler);

 private:
  Settings settings_;
  FacebookTokenCache tokenCache_;
  HttpSession& http() { return http_ ? *http_ : HttpSession::shared(); }

  HttpSession* http_;
  RunLoop& loop_;
  std::shared_ptr<FacebookLoginConfirmation> confirmation_;
  mutable std::mutex activeMutex_;
  std::shared_ptr<FacebookSession> active_;
};

}  // namespace velkor::platform
