/*
 * Keeps one player's two OAuth tokens fresh and sends the item requests that need them. Both item
 * calls first go through restoreAccessTokenWithClient, which queues their continuation, runs
 * whichever token exchanges are needed and then releases the whole queue. A continuation is told
 * nothing about the outcome, so it looks at the stored access token to decide between sending and
 * failing. The tokens, the queue and the pending flag share one lock, and callbacks are run
 * outside it. Asynchronous steps hold this object weakly, so they stop quietly once it is gone.
 */
#include "social/OrbDataSyncClient.hpp"

#include <nlohmann/json.hpp>

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor {

namespace {

using platform::PlistValue;

constexpr const char* kUserId = "user_id";
constexpr const char* kRequestToken = "request_token";
constexpr const char* kAccessToken = "access_token";

// The expiry is written only when the token has one, so tokenFrom gives back a token without
// expiry as exactly that.
PlistValue tokenValue(const std::optional<OAuthToken>& token) {
  if (!token) return PlistValue();
  PlistValue::Dictionary d{{"key", PlistValue(token->key)}, {"secret", PlistValue(token->secret)}};
  if (token->expiry) d["expiry"] = PlistValue(PlistValue::Date{*token->expiry});
  return PlistValue(std::move(d));
}

// Anything but a dictionary with a non-empty key counts as no token, which leads to a new exchange
// instead of a broken signature key.
std::optional<OAuthToken> tokenFrom(const PlistValue& value) {
  if (!value.is(PlistValue::Type::Dictionary) || value["key"].stringValue().empty()) return std::nullopt;
  OAuthToken token{value["key"].stringValue(), value["secret"].stringValue(), std::nullopt};
  const PlistValue& expiry = value["expiry"];
  if (expiry.is(PlistValue::Type::Date)) token.expiry = expiry.dateValue().seconds;
  return token;
}

bool valid(const std::optional<OAuthToken>& token, double now) { return token && !token->isExpired(now); }

}  // namespace

std::shared_ptr<OrbDataSyncClient> OrbDataSyncClient::initWithUserId(const std::string& userId) {
  auto client = std::make_shared<OrbDataSyncClient>();
  client->userId_ = userId;
  return client;
}

platform::KeyedUnarchiver::AllowedClasses OrbDataSyncClient::allowedClasses() {
  return {platform::KeyedUnarchiver::allow<OrbDataSyncClient>(kClassName)};
}

platform::RunLoop& OrbDataSyncClient::loop() const { return loop_ ? *loop_ : platform::RunLoop::main(); }

double OrbDataSyncClient::now() const { return loop().clock()->now(); }

std::optional<OAuthToken> OrbDataSyncClient::requestToken() const {
  std::lock_guard lock(lock_);
  return requestToken_;
}

std::optional<OAuthToken> OrbDataSyncClient::accessToken() const {
  std::lock_guard lock(lock_);
  return accessToken_;
}

bool OrbDataSyncClient::pendingRequestToken() const {
  std::lock_guard lock(lock_);
  return pendingRequestToken_;
}

// Only the caller that finds the flag down starts an exchange; the others just join the queue. The
// completion runs after a failed exchange too, so it must check accessToken() itself.
void OrbDataSyncClient::restoreAccessTokenWithClient(const Client& client, Completion completion) {
  {
    std::lock_guard lock(lock_);
    requestTokenCompletionBlocks_.push_back(std::move(completion));
    if (pendingRequestToken_) return;
    pendingRequestToken_ = true;
  }
  std::weak_ptr<OrbDataSyncClient> self = weak_from_this();
  restoreRequestTokenWithClient(client, [self] {
    if (auto s = self.lock()) s->tokenRequestFinished();
  });
}

// Works in two steps, the request token first and the access token after it, and skips a step
// whose token is still valid. With a valid request token and an expired access token, for example,
// only the second exchange runs.
void OrbDataSyncClient::restoreRequestTokenWithClient(const Client& client, Completion callback) {
  std::weak_ptr<OrbDataSyncClient> self = weak_from_this();
  auto thenAccessToken = [self, client, callback] {
    auto s = self.lock();
    if (!s) return;
    bool haveRequest = false, haveAccess = false;
    {
      std::lock_guard lock(s->lock_);
      haveRequest = valid(s->requestToken_, s->now());
      haveAccess = valid(s->accessToken_, s->now());
    }
    // Without a request token the access token is left as it is: an old one may still serve.
    if (!haveRequest || haveAccess) {
      callback();
      return;
    }
    s->acquireAccessTokenWithClient(client, kTokenAttempts, callback);
  };
  bool haveRequest = false;
  {
    std::lock_guard lock(lock_);
    haveRequest = valid(requestToken_, now());
  }
  if (haveRequest) {
    thenAccessToken();
  } else {
    acquireRequestTokenWithClient(client, kTokenAttempts, thenAccessToken);
  }
}

// The timer holds the client weakly, so a waiting retry does not keep it alive; if the client goes
// away first, the retry is dropped.
void OrbDataSyncClient::retryLater(std::function<void(OrbDataSyncClient&)> again) {
  std::weak_ptr<OrbDataSyncClient> self = weak_from_this();
  loop().after(kRetryDelay, loop().queue(), [self, again] {
    if (auto s = self.lock()) again(*s);
  });
}

// `retries` counts the attempts left, this one included. Starting from 3, each failure waits 15 s
// and calls again with one less; the call with 0 only runs the callback. Giving up therefore takes
// three waits, 45 s, plus the time of the exchanges. The callback runs on success and on giving up
// alike.
void OrbDataSyncClient::acquireRequestTokenWithClient(const Client& client, int retries, Completion callback) {
  // The exchange is signed with the consumer alone.
  client->setAccessToken(std::nullopt);
  client->setParameterEncoding(OAuth1Client::ParameterEncoding::Form);
  if (retries < 1) {
    callback();
    return;
  }
  std::weak_ptr<OrbDataSyncClient> self = weak_from_this();
  client->acquireRequestToken("/request_token", {{"userId", userId_}},
                              [self, client, retries, callback](std::optional<OAuthToken> token, const auto&) {
                                auto s = self.lock();
                                if (!s) return;
                                if (token) {
                                  {
                                    std::lock_guard lock(s->lock_);
                                    s->requestToken_ = std::move(token);
                                  }
                                  callback();
                                  return;
                                }
                                s->retryLater([client, retries, callback](OrbDataSyncClient& again) {
                                  again.acquireRequestTokenWithClient(client, retries - 1, callback);
                                });
                              });
}

// Counts down like the request token's exchange. A failure leaves the old access token stored,
// even an expired one.
void OrbDataSyncClient::acquireAccessTokenWithClient(const Client& client, int retries, Completion callback) {
  client->setAccessToken(std::nullopt);
  client->setParameterEncoding(OAuth1Client::ParameterEncoding::Form);
  if (retries < 1) {
    callback();
    return;
  }
  // Read again on each attempt, because a refused item request may have cleared it during the 15 s
  // wait. Without it there is nothing to exchange, so the remaining attempts are skipped.
  const std::optional<OAuthToken> request = requestToken();
  if (!request) {
    callback();
    return;
  }
  std::weak_ptr<OrbDataSyncClient> self = weak_from_this();
  client->acquireAccessToken("/access_token", *request, "",
                             [self, client, retries, callback](std::optional<OAuthToken> token, const auto&) {
                               auto s = self.lock();
                               if (!s) return;
                               if (token) {
                                 {
                                   std::lock_guard lock(s->lock_);
                                   s->accessToken_ = std::move(token);
                                 }
                                 callback();
                                 return;
                               }
                               s->retryLater([client, retries, callback](OrbDataSyncClient& again) {
                                 again.acquireAccessTokenWithClient(client, retries - 1, callback);
                               });
                             });
}

void OrbDataSyncClient::tokenRequestFinished() {
  std::vector<Completion> waiting;
  {
    std::lock_guard lock(lock_);
    // The queue is emptied and the flag lowered under one lock. A caller getting in between would
    // see the flag still up, join the queue and wait for an exchange that has already ended.
    waiting.swap(requestTokenCompletionBlocks_);
    pendingRequestToken_ = false;
  }
  // Run from the local list without the lock, so a completion may call
  // restoreAccessTokenWithClient again: it then starts a new round instead of changing the list
  // being walked.
  for (const auto& completion : waiting) {
    if (completion) completion();
  }
}

std::string OrbDataSyncClient::playerPath() const { return "api/v1/players/" + OAuth1Client::percentEncode(userId_); }

// An answer that is not JSON still goes to `success`, with no items; `failure` is for a missing
// token or a failed request.
void OrbDataSyncClient::requestItemsWithClient(const Client& client, ItemsSuccess success, Completion failure) {
  std::weak_ptr<OrbDataSyncClient> self = weak_from_this();
  restoreAccessTokenWithClient(client, [self, client, success, failure] {
    auto s = self.lock();
    if (!s) return;
    // May be an expired token, since a failed exchange leaves the old one in place; only a missing
    // one stops the request here.
    const std::optional<OAuthToken> token = s->accessToken();
    if (!token) {
      if (failure) failure();
      return;
    }
    // The exchanges set the client's token to none, so it is put back before the request is built.
    client->setAccessToken(token);
    client->setParameterEncoding(OAuth1Client::ParameterEncoding::Form);
    platform::HttpRequest request = client->requestWithMethod("GET", s->playerPath(), {});
    request.timeout = kItemTimeout;
    auto operation = client->HTTPRequestOperationWithRequest(
        std::move(request), true,
        [success](HttpRequestOperation&, const std::string& body) {
          if (!success) return;
          auto parsed = platform::Json::parse(body);
          success(parsed ? std::optional<platform::Json>(parsed.value()) : std::nullopt);
        },
        [self, failure](HttpRequestOperation&, const HttpOperationError& error) {
          // A refused token means the server forgot it: both exchanges run again next time.
          if (error.domain == OAuth1Client::kHttpErrorDomain && error.code == 401) {
            if (auto s = self.lock()) {
              std::lock_guard lock(s->lock_);
              s->accessToken_.reset();
              // Clearing the access token alone would not be enough: a request token that still
              // looks valid makes the next restore skip the first exchange. This request is not
              // repeated; it still ends in `failure`.
              s->requestToken_.reset();
            }
          }
          if (failure) failure();
        });
    client->enqueueHTTPRequestOperation(operation);
  });
}

void OrbDataSyncClient::addItems(const std::vector<std::string>& items, const std::string& toCollection,
                                 const Client& client, AddCompletion completion) {
  std::weak_ptr<OrbDataSyncClient> self = weak_from_this();
  restoreAccessTokenWithClient(client, [self, items, toCollection, client, completion] {
    auto s = self.lock();
    if (!s) return;
    const std::optional<OAuthToken> token = s->accessToken();
    if (!token) {
      if (completion) completion(false);
      return;
    }
    client->setAccessToken(token);
    // The encoding is a setting of the client, which the exchanges and the item reads switch to
    // Form, so each call sets its own.
    client->setParameterEncoding(OAuth1Client::ParameterEncoding::Json);
    // The collection comes first and the items follow it in the same array: "a" and "b" for
    // "tracks" give {"o":{"c":"sadd","p":["tracks","a","b"]}}.
    nlohmann::json p = nlohmann::json::array({toCollection});
    for (const auto& item : items) p.push_back(item);
    const nlohmann::json body{{"o", {{"c", "sadd"}, {"p", p}}}};
    platform::HttpRequest request = client->requestWithJsonBody("POST", s->playerPath(), body.dump());
    request.timeout = kItemTimeout;
    auto operation = client->HTTPRequestOperationWithRequest(
        std::move(request), true,
        [completion](HttpRequestOperation&, const std::string&) {
          if (completion) completion(true);
        },
        [completion](HttpRequestOperation&, const HttpOperationError&) {
          if (completion) completion(false);
        });
    client->enqueueHTTPRequestOperation(operation);
  });
}

void OrbDataSyncClient::encode(platform::KeyedArchiver& archiver) const {
  std::lock_guard lock(lock_);
  archiver.encode(kUserId, PlistValue(userId_));
  if (requestToken_) archiver.encode(kRequestToken, tokenValue(requestToken_));
  if (accessToken_) archiver.encode(kAccessToken, tokenValue(accessToken_));
}

// A missing or malformed token does not spoil the archive, as a new exchange can replace it; an
// empty user id does. Expired tokens are read back as they are and judged when used.
bool OrbDataSyncClient::decode(platform::KeyedUnarchiver& unarchiver) {
  std::lock_guard lock(lock_);
  userId_ = unarchiver.decodeString(kUserId);
  requestToken_ = tokenFrom(unarchiver.decode(kRequestToken));
  accessToken_ = tokenFrom(unarchiver.decode(kAccessToken));
  return !userId_.empty();
}

}  // namespace velkor
