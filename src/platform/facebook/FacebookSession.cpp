/*
 * Drives a session from creation through opening to open, failed or closed, with `changeState`
 * storing each outcome and telling the handler. `open` takes one of three ways: a kept token, an
 * immediate failure when the service is off, or the player's confirmation followed by `login`.
 * Tokens from a login or a permission request replace `token_`, update `permissions_` and go to
 * the client's token cache, where the next session's constructor looks for them. Pending work
 * captures a shared pointer to the session, so the session outlives its callbacks.
 */
#include "platform/facebook/FacebookSession.hpp"

#include <algorithm>

#include "platform/facebook/FacebookClient.hpp"

namespace velkor::platform {

FacebookSession::FacebookSession(FacebookClient& client, std::string appId, std::vector<std::string> permissions,
                                 std::string suffix)
    : client_(client), appId_(std::move(appId)), permissions_(std::move(permissions)), suffix_(std::move(suffix)) {
  // With the service off a kept token opens nothing: no session works without its host.
  if (!client_.isServiceOn()) return;
  auto kept = client_.tokenCache().fetch();
  // A token that expires exactly now already counts as expired. It stays in the cache, but the
  // session remains in Created and `open` has to log in.
  if (kept && kept->expirationDate > client_.now()) {
    token_ = std::move(kept);
    state_ = FacebookSessionState::CreatedTokenLoaded;
  }
}

bool FacebookSession::hasPermission(const std::string& permission) const {
  return std::find(permissions_.begin(), permissions_.end(), permission) != permissions_.end();
}

void FacebookSession::open(FacebookLoginBehavior, StateHandler handler) {
  // A session can be opened once. Any later call returns here without storing or calling its
  // handler, so a new attempt after a failure or a close needs a new session.
  if (state_ != FacebookSessionState::Created && state_ != FacebookSessionState::CreatedTokenLoaded) return;
  handler_ = std::move(handler);
  const bool fromToken = state_ == FacebookSessionState::CreatedTokenLoaded;
  // Set before any work is queued, so a second `open` made while the first is pending is turned
  // away by the check above.
  state_ = FacebookSessionState::CreatedOpening;
  auto self = shared_from_this();
  if (fromToken) {
    // The kept token's permissions are what the session holds, whatever was asked for.
    if (!token_->permissions.empty()) permissions_ = token_->permissions;
    // Queued even though the token is at hand, so the handler is called from the run loop and not
    // from inside `open`.
    client_.loop().queue().async([self] { self->changeState(FacebookSessionState::Open); });
    return;
  }
  if (!client_.isServiceOn()) {
    client_.loop().queue().async([self] {
      self->changeState(FacebookSessionState::ClosedLoginFailed,
                        FacebookError::layer(FacebookError::kServiceOff, "The social host is off"));
    });
    return;
  }
  // The confirmation may answer at once or from another queue. Hopping to the client's loop keeps
  // state changes and the handler on that loop in both cases.
  client_.confirmation().confirm(client_.settings().account, permissions_, [self](bool confirmed) {
    self->client_.loop().queue().async([self, confirmed] {
      if (!confirmed) {
        self->changeState(FacebookSessionState::ClosedLoginFailed,
                          FacebookError::layer(FacebookError::kLoginCancelled, "The player cancelled the login"));
        return;
      }
      self->login();
    });
  });
}

// Requests a token with an empty current token, since none is held yet. On success the token,
// permissions and cache are updated before the change to Open, so the handler already sees the new
// values.
void FacebookSession::login() {
  auto self = shared_from_this();
  client_.requestToken(appId_, permissions_, "",
                       [self](const std::optional<FacebookTokenInformation>& token, const std::optional<FacebookError>& error) {
                         if (!token) {
                           self->changeState(FacebookSessionState::ClosedLoginFailed, error);
                           return;
                         }
                         self->token_ = token;
                         // An answer that names no permissions leaves the requested list in place.
                         if (!token->permissions.empty()) self->permissions_ = token->permissions;
                         self->client_.tokenCache().cache(*token);
                         self->changeState(FacebookSessionState::Open);
                       });
}

// The kept token is removed whatever the state, even if the session is already closed. `token_` is
// reset before `close`, so a handler told of the closing finds an empty `userId`.
void FacebookSession::closeAndClearTokenInformation() {
  client_.tokenCache().clear();
  token_.reset();
  close();
}

void FacebookSession::close() {
  // Keeps the handler from being told twice, and keeps a failed login distinguishable from an
  // ordinary close.
  if (state_ == FacebookSessionState::Closed || state_ == FacebookSessionState::ClosedLoginFailed) return;
  changeState(FacebookSessionState::Closed);
}

// Requests a token for the held permissions plus the missing ones, while the player is asked only
// about those passed in. With "a" held and "a", "b" passed, the question names both and `wanted`
// becomes "a", "b". The handler may be empty.
void FacebookSession::requestNewReadPermissions(const std::vector<std::string>& permissions, PermissionsHandler handler) {
  auto self = shared_from_this();
  if (!isOpen()) {
    client_.loop().queue().async([self, handler] {
      if (handler) handler(*self, FacebookError::layer(FacebookError::kSessionNotOpen, "The session is not open"));
    });
    return;
  }
  std::vector<std::string> wanted = permissions_;
  for (const auto& permission : permissions) {
    if (!hasPermission(permission)) wanted.push_back(permission);
  }
  client_.confirmation().confirm(client_.settings().account, permissions, [self, wanted, handler](bool confirmed) {
    self->client_.loop().queue().async([self, wanted, handler, confirmed] {
      // The session can close while the question is on screen, so it is checked again. That case
      // and a refusal both reach the handler without an error.
      if (!confirmed || !self->isOpen()) {
        if (handler) handler(*self, std::nullopt);
        return;
      }
      self->client_.requestToken(
          self->appId_, wanted, self->accessToken(),
          [self, handler](const std::optional<FacebookTokenInformation>& token, const std::optional<FacebookError>& error) {
            // Checked once more because the request takes time: a token that arrives after a close
            // is neither kept nor cached, so a cleared token does not come back.
            if (token && self->isOpen()) {
              self->token_ = token;
              if (!token->permissions.empty()) self->permissions_ = token->permissions;
              self->client_.tokenCache().cache(*token);
            }
            if (handler) handler(*self, error);
          });
    });
  });
}

bool FacebookSession::handleOpenURL(const std::string& url) const {
  const std::string scheme = "fb" + (appId_.empty() ? client_.settings().appId : appId_) + suffix_ + ":";
  return url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0;
}

void FacebookSession::changeState(FacebookSessionState state, const std::optional<FacebookError>& error) {
  // Stored before the handler runs, so `isOpen` and `accessToken` already reflect the new state
  // inside it.
  state_ = state;
  if (handler_) {
    // A copy: the handler may replace or drop itself.
    const StateHandler handler = handler_;
    handler(*this, state, error);
  }
}

}  // namespace velkor::platform
