/*
 * Sends each operation down one of three paths: answered from the cache, sent at once when both
 * tokens are valid, or queued while a token chain runs. The chain fetches what is missing, then
 * replays the queue through executeOperation or fails it. lock_ guards the tokens, the queue and
 * the in-progress flag, and is recursive because executeOperation holds it while calling
 * tokensValid and acquireAccessToken. Client callbacks hold a weak_ptr to alive_ and touch the
 * executor only while that has not expired.
 */
#include "fest/FestTokenizedExecutor.hpp"

#include <cctype>
#include <utility>

#include "platform/foundation/Clock.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestRequestOperation.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Operation.hpp"

namespace velkor {

namespace {

// The status a failed exchange reports to the waiting operations: the HTTP reply's, or 501 when
// none arrived.
long exchangeStatus(const std::optional<HttpOperationError>& error) {
  // Codes of other domains are not HTTP statuses, so a transport failure gives 501 whatever its
  // code. A 401 passes through and makes the access-token exchange drop the tokens.
  if (error && error->domain == OAuth1Client::kHttpErrorDomain && error->code > 0) return error->code;
  return 501;
}

bool isHex(const std::string& s) {
  // Read as unsigned char, since std::isxdigit is undefined for negative values.
  for (unsigned char c : s) {
    if (!std::isxdigit(c)) return false;
  }
  return !s.empty();
}

platform::PlistValue tokenValue(const std::optional<OAuthToken>& token, const std::optional<double>& expiresAt) {
  // An empty dictionary has no "key", so restoreTokens reads it back as no token.
  if (!token) return platform::PlistValue::Dictionary{};
  platform::PlistValue::Dictionary d{{"key", token->key}, {"secret", token->secret}};
  if (expiresAt) d["expires_at"] = *expiresAt;
  return d;
}

}  // namespace

// cache_ is built from c_.clock, so c_ must stay declared before cache_ in the class.
FestTokenizedExecutor::FestTokenizedExecutor(DVXSecureClient& client, std::string playerId,
                                             Collaborators collaborators)
    : FestOperationExecutor(&client),
      secureClient_(client),
      playerId_(std::move(playerId)),
      c_(std::move(collaborators)),
      cache_(c_.clock) {
  threads().setCanSuspendThread(true, kResponseQueue);
  restoreTokens();
}

// Destroying alive_ expires the weak copies in pending callbacks, which then leave the executor's
// members alone.
FestTokenizedExecutor::~FestTokenizedExecutor() = default;

GameThreadManager& FestTokenizedExecutor::threads() const {
  return c_.threads ? *c_.threads : GameThreadManager::sharedGameThreadManager();
}

OrbFileSaver::Backing FestTokenizedExecutor::backing() const {
  return c_.store ? *c_.store : OrbFileSaver::Backing::standard();
}

// Token expiry is on the signed client's clock, the one its exchanges read "oauth_expires_in" by.
double FestTokenizedExecutor::tokenNow() { return platform::Clock::shared().now(); }

bool FestTokenizedExecutor::valid(const std::optional<Token>& token, double now) {
  // A token without an expiry stays valid; one that expires at 100 is valid at 99.9 and no longer
  // at 100.
  return token && (!token->expiresAt || *token->expiresAt > now);
}

bool FestTokenizedExecutor::tokensValid() const {
  std::lock_guard guard(lock_);
  const double t = tokenNow();
  return valid(requestToken_, t) && valid(accessToken_, t);
}

bool FestTokenizedExecutor::acquiringTokens() const {
  std::lock_guard guard(lock_);
  return acquiringTokens_;
}

std::optional<FestTokenizedExecutor::Token> FestTokenizedExecutor::tokenFrom(const std::optional<OAuthToken>& token) const {
  if (!token) return std::nullopt;
  return Token{*token, token->expiry};
}

void FestTokenizedExecutor::executeOperation(const std::shared_ptr<FestRequestOperation>& operation) {
  const platform::HttpRequest first = operation->request();
  // Done before the lookup, so an operation is not answered from a group it invalidates itself. A
  // cache hit needs no tokens and is delivered at once, with a null response.
  cache_.invalidateGroups(operation->invalidatesGroups());
  if (const auto cached = cache_.responseObjectForRequestURL(first.url, operation->belongsTo())) {
    operation->executionSucceededWithOperation(nullptr, *cached);
    return;
  }
  std::lock_guard guard(lock_);
  if (!tokensValid()) {
    operationsQueue_.push_back(operation);
    // Only the first waiting operation starts a chain. If three arrive without valid tokens, the
    // first sets the flag and the other two just join the queue.
    if (!acquiringTokens_) {
      acquiringTokens_ = true;
      acquireAccessToken();
    }
    return;
  }
  secureClient_.setAccessToken(accessToken_->token);
  platform::HttpRequest request = operation->request();
  FestClient::addVersionToRequest(request);
  request.timeout = kTimeout;
  const std::string url = request.url;
  std::weak_ptr<Alive> alive = alive_;
  auto transport = secureClient_.HTTPRequestOperationWithRequest(
      std::move(request), true,
      [this, alive, operation, url](HttpRequestOperation& op, const std::string& data) {
        // Copied, because during a race the block below runs long after this callback and its op
        // reference are gone.
        auto response = std::make_shared<platform::HttpResponse>(op.response());
        if (alive.expired()) {
          operation->executionSucceededWithOperation(response.get(), data);
          return;
        }
        executeBlockWhenNotInGame([this, alive, operation, url, data, response] {
          // Checked again, as the executor may have been destroyed while the block waited out a
          // race.
          if (!alive.expired()) {
            // Invalidated a second time to drop what was cached while the request was under way,
            // and before saving, so that the new reply is not removed along with its own group.
            cache_.invalidateGroups(operation->invalidatesGroups());
            cache_.saveObject(data, url, operation->belongsTo(), operation->maxAgeForObject(data));
          }
          operation->executionSucceededWithOperation(response.get(), data);
        });
      },
      [this, alive, operation, url](HttpRequestOperation& op, const HttpOperationError& error) {
        const bool replied = error.domain != OAuth1Client::kTransportErrorDomain;
        auto response = replied ? std::make_shared<platform::HttpResponse>(op.response()) : nullptr;
        if (alive.expired()) {
          operation->executionFailedWithOperation(response.get(), error);
          return;
        }
        executeBlockWhenNotInGame([this, alive, operation, url, error, response] {
          if (!alive.expired()) {
            // A reply that failed the signature check reports why (1 unsigned, 2 wrongly signed).
            const bool unchecked = error.domain == DVXSecureClient::kErrorDomain;
            // An HTTP 500 is reported as 500, an unsigned reply with status 200 as 1, and a
            // transport failure, which has no response, by its own error code.
            sendEventErrorWithURL(url, response && !unchecked ? response->status : error.code);
            // This operation still fails and is not sent again; the next one that needs the server
            // finds no tokens and starts a new chain.
            if (response && response->status == 401) reset();
          }
          operation->executionFailedWithOperation(response.get(), error);
        });
      });
  secureClient_.enqueueHTTPRequestOperation(transport);
}

// Runs the chain from wherever it stands. With a valid request token it goes straight to
// "/access_token"; otherwise it fetches a request token, stores it and calls itself to take the
// first branch. The caller must have set acquiringTokens_, which is cleared when the chain ends.
void FestTokenizedExecutor::acquireAccessToken() {
  secureClient_.setAccessToken(std::nullopt);
  std::weak_ptr<Alive> alive = alive_;
  std::optional<Token> requestToken;
  {
    std::lock_guard guard(lock_);
    if (valid(requestToken_, tokenNow())) requestToken = requestToken_;
  }
  if (requestToken) {
    secureClient_.acquireAccessToken(
        "/access_token", requestToken->token, "",
        [this, alive](std::optional<OAuthToken> token, const std::optional<HttpOperationError>& error) {
          if (alive.expired()) return;
          {
            std::lock_guard guard(lock_);
            // Cleared under the same lock that stores the token, so an arriving operation sees
            // either the chain in progress or its result, and does not start a second one in
            // between.
            acquiringTokens_ = false;
            if (token) {
              accessToken_ = tokenFrom(token);
              persistTokens();
            }
          }
          if (token) {
            sendExecuteOperations();
            return;
          }
          const long status = exchangeStatus(error);
          // The server refused the request token, so it is forgotten before the queue fails; an
          // operation submitted again from its failure handler then starts from "/request_token".
          if (status == 401) reset();
          sendEventErrorWithURL("/access_token", error ? error->code : 0);
          sendFailOperations(status);
        });
    return;
  }
  secureClient_.acquireRequestToken(
      "/request_token", {{"userId", playerId_}},
      [this, alive](std::optional<OAuthToken> token, const std::optional<HttpOperationError>& error) {
        if (alive.expired()) return;
        if (token) {
          {
            std::lock_guard guard(lock_);
            requestToken_ = tokenFrom(token);
            persistTokens();
          }
          // acquiringTokens_ stays true here, since the chain is only half done and new operations
          // must keep queueing.
          acquireAccessToken();
          return;
        }
        {
          std::lock_guard guard(lock_);
          acquiringTokens_ = false;
        }
        sendEventErrorWithURL("/request_token", error ? error->code : 0);
        sendFailOperations(exchangeStatus(error));
      });
}

// Replays each operation from the start, cache lookup included. The queue is swapped out first
// because executeOperation may append to operationsQueue_, which would invalidate the iterators of
// a loop over it.
void FestTokenizedExecutor::sendExecuteOperations() {
  std::lock_guard guard(lock_);
  // What is waiting now; an operation that has to wait again joins the next chain.
  auto waiting = std::exchange(operationsQueue_, {});
  for (auto& operation : waiting) executeOperation(operation);
}

// The operations are failed after the lock is released, so their handlers do not run while other
// threads wait for it.
void FestTokenizedExecutor::sendFailOperations(long status) {
  std::vector<std::shared_ptr<FestRequestOperation>> waiting;
  {
    std::lock_guard guard(lock_);
    waiting = std::exchange(operationsQueue_, {});
  }
  for (auto& operation : waiting) operation->operationFailed(status);
}

bool FestTokenizedExecutor::isValidUUID(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string FestTokenizedExecutor::stringByRemovingUUIDsFromString(const std::string& url) {
  const std::string path = url.substr(0, url.find_first_of("?#"));
  std::string out;
  std::size_t start = 0;
  while (true) {
    const auto end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // "players/<uuid>.json": the id is the part before its extension.
    const auto dot = part.find('.');
    const std::string stem = part.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : part.substr(dot);
    if (isValidUUID(stem)) {
      part = "{uuid}" + rest;
    } else if (stem.size() >= 16 && isHex(stem)) {
      part = "{token}" + rest;
    }
    out += part;
    if (end == std::string::npos) break;
    out += '/';
    start = end + 1;
  }
  return out;
}

void FestTokenizedExecutor::sendEventErrorWithURL(const std::string& url, long code) {
  platform::PlistValue::Dictionary parameters{{"url", stringByRemovingUUIDsFromString(url)}, {"erro", code}};
  if (c_.errorEvent) {
    c_.errorEvent(parameters);
  } else {
    FestEvents::sendEvent(kErrorEvent, FestEvents::kIssues, parameters);
  }
}

// Outside a race the block runs at once on the calling thread. During one it is parked on the
// response queue and later passed to the main queue. held is captured as a shared_ptr because the
// block may outlive the executor, and the count drops just before the block runs: with two replies
// held, the first one sees 1.
void FestTokenizedExecutor::executeBlockWhenNotInGame(std::function<void()> block) {
  if (!threads().isInGame()) {
    block();
    return;
  }
  platform::DispatchQueue* main = c_.mainQueue ? c_.mainQueue : &platform::DispatchQueue::main();
  auto held = held_;
  held->fetch_add(1);
  threads().addBlock(platform::BlockOperation::make([main, held, block = std::move(block)] {
                       main->async([held, block] {
                         held->fetch_sub(1);
                         block();
                       });
                     }),
                     kResponseQueue);
}

// Clears the tokens in the client, in memory and in the store together; a saved copy left behind
// would bring the refused tokens back at the next launch.
void FestTokenizedExecutor::reset() {
  std::lock_guard guard(lock_);
  secureClient_.setAccessToken(std::nullopt);
  requestToken_.reset();
  accessToken_.reset();
  acquiringTokens_ = false;
  cache_ = FestCache(c_.clock);
  clearSavedTokens(backing());
}

void FestTokenizedExecutor::clearSavedTokens(OrbFileSaver::Backing backing) {
  backing.defaults.remove(kTokensKey);
  (void)backing.defaults.synchronize();
}

void FestTokenizedExecutor::invalidateCacheGroup(int group) { cache_.invalidateGroups({group}); }

void FestTokenizedExecutor::invalidateCache() { cache_ = FestCache(c_.clock); }

// An entry of the wrong shape or with an empty key counts as no token. Expired tokens are restored
// too and turned down later by valid(), so a request token that is still good spares the chain its
// first step.
void FestTokenizedExecutor::restoreTokens() {
  const auto saved = OrbFileSaver::recoverValueWithKey(kTokensKey, true, backing());
  if (!saved || !saved->is(platform::PlistValue::Type::Dictionary)) return;
  const auto read = [&](const char* name) -> std::optional<Token> {
    const auto entry = saved->dictionaryValue().find(name);
    if (entry == saved->dictionaryValue().end() || !entry->second.is(platform::PlistValue::Type::Dictionary)) return std::nullopt;
    const auto& d = entry->second.dictionaryValue();
    const auto key = d.find("key");
    const auto secret = d.find("secret");
    if (key == d.end() || secret == d.end() || !key->second.is(platform::PlistValue::Type::String) ||
        !secret->second.is(platform::PlistValue::Type::String) ||
        key->second.stringValue().empty()) {
      return std::nullopt;
    }
    Token t{{key->second.stringValue(), secret->second.stringValue(), std::nullopt}, std::nullopt};
    const auto expires = d.find("expires_at");
    if (expires != d.end()) t.expiresAt = t.token.expiry = expires->second.doubleValue();
    return t;
  };
  requestToken_ = read("request_token");
  accessToken_ = read("access_token");
}

// Saves both tokens under one key, so the caller must hold lock_ to store a matching pair. After
// the first step of a chain the access token may still be an old or empty one.
void FestTokenizedExecutor::persistTokens() {
  const auto token = [](const std::optional<Token>& t) {
    return tokenValue(t ? std::optional<OAuthToken>(t->token) : std::nullopt, t ? t->expiresAt : std::nullopt);
  };
  platform::PlistValue::Dictionary tokens{{"request_token", token(requestToken_)}, {"access_token", token(accessToken_)}};
  OrbFileSaver::saveValue(tokens, kTokensKey, true, backing());
}

}  // namespace velkor
