// One session of the social-login layer: an app id, the read permissions asked for, a URL-scheme
// suffix, and a state. A session made while a live token is kept starts in CreatedTokenLoaded and
// opens without the network; otherwise opening is a login (`FacebookClient`). The state handler
// given to `open` is kept and told of every later change (open, closed, login failed), on the
// client's run loop. Every call is made on that run loop's thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/facebook/FacebookError.hpp"
#include "platform/facebook/FacebookTokenCache.hpp"

namespace velkor::platform {

class FacebookClient;

enum class FacebookSessionState {
  Created,
  CreatedTokenLoaded,
  CreatedOpening,
  Open,
  ClosedLoginFailed,
  Closed,
};

/// How a login may reach the player. The local backend asks in the same way for each.
enum class FacebookLoginBehavior {
  /// The system account first, then the service's application, then the browser; never a web view.
  NoEmbeddedWebView,
  Default,
};

class FacebookSession : public std::enable_shared_from_this<FacebookSession> {
 public:
  using StateHandler =
      std::function<void(FacebookSession& session, FacebookSessionState state, const std::optional<FacebookError>& error)>;
  using PermissionsHandler = std::function<void(FacebookSession& session, const std::optional<FacebookError>& error)>;

  /// Use `FacebookClient::makeSession`.
  FacebookSession(FacebookClient& client, std::string appId, std::vector<std::string> permissions, std::string suffix);
  FacebookSession(const FacebookSession&) = delete;
  FacebookSession& operator=(const FacebookSession&) = delete;

  /// Safe to read from any thread.
  FacebookSessionState state() const { return state_.load(); }
  bool isOpen() const { return state_.load() == FacebookSessionState::Open; }
  const std::string& appId() const { return appId_; }
  const std::string& urlSchemeSuffix() const { return suffix_; }
  /// The permissions asked for, or once open those the token was given with.
  const std::vector<std::string>& permissions() const { return permissions_; }
  bool hasPermission(const std::string& permission) const;
  /// The access token of an open session ("" otherwise). Never log it.
  std::string accessToken() const { return isOpen() && token_ ? token_->token : std::string(); }
  /// The id of the player the token belongs to, when the host said.
  std::string userId() const { return token_ ? token_->userId : std::string(); }

  /// Opens the session: at once from a kept token, else through a login.
  void open(FacebookLoginBehavior behavior, StateHandler handler);
  /// Closes the session and forgets the kept token.
  void closeAndClearTokenInformation();
  void close();
  /// Asks the player for more read permissions; no error and the permission still missing means
  /// the player declined.
  void requestNewReadPermissions(const std::vector<std::string>& permissions, PermissionsHandler handler);
  /// The local backend keeps no login in flight across an activation: nothing to resume.
  void handleDidBecomeActive() {}
  /// Whether `url` is this session's return address ("fb" + app id + suffix + ":").
  bool handleOpenURL(const std::string& url) const;

 private:
  void changeState(FacebookSessionState state, const std::optional<FacebookError>& error = std::nullopt);
  void login();

  FacebookClient& client_;
  std::string appId_;
  std::vector<std::string> permissions_;
  std::string suffix_;
  std::atomic<FacebookSessionState> state_{FacebookSessionState::Created};
  std::optional<FacebookTokenInformation> token_;
  StateHandler handler_;
};

}  // namespace velkor::platform
