// Runs the tournaments server's request operations on the signed client with the player's OAuth
// tokens: it obtains them (request token, then access token), keeps them encrypted across launches
// ("FestTokenRetriever_Tokens"), holds the operations that arrive meanwhile, serves and fills the
// response cache, reports failed calls, forgets the tokens on a 401, and holds the replies that
// arrive during a race on "tour_http_response_queue" until the race is over.
//
// Every reply's server signature is checked, whatever the remote settings say, and only checked
// replies enter the cache. A token chain in progress stays in progress until its access-token
// reply, so that no operation starts a second chain whose 401 would wipe the tokens just won.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/OrbFileSaver.hpp"
#include "fest/FestCache.hpp"
#include "fest/FestOperationExecutor.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/httpclient/DVXSecureClient.hpp"

namespace velkor {

class GameThreadManager;

/// What the token executor works with; each none means the run's own.
struct FestExecutorCollaborators {
  GameThreadManager* threads = nullptr;           // none: the run's registry
  platform::DispatchQueue* mainQueue = nullptr;   // none: the main queue
  OrbFileSaver::Backing* store = nullptr;         // none: the standard encrypted store
  const NetworkClock* clock = nullptr;            // none: the run's network clock
  /// Sends the error event ("url", "erro"); none: through FestEvents.
  std::function<void(const platform::PlistValue::Dictionary& parameters)> errorEvent;
};

class FestTokenizedExecutor final : public FestOperationExecutor {
 public:
  static constexpr const char* kTokensKey = "FestTokenRetriever_Tokens";
  static constexpr const char* kResponseQueue = "tour_http_response_queue";
  static constexpr const char* kErrorEvent = "Erro chamada servidor";

  using Collaborators = FestExecutorCollaborators;

  FestTokenizedExecutor(DVXSecureClient& client, std::string playerId, Collaborators collaborators = {});
  ~FestTokenizedExecutor() override;

  void executeOperation(const std::shared_ptr<FestRequestOperation>& operation) override;
  void reset() override;
  void invalidateCacheGroup(int group) override;
  void invalidateCache() override;

  static void clearSavedTokens(OrbFileSaver::Backing backing = OrbFileSaver::Backing::standard());

  bool tokensValid() const;
  bool acquiringTokens() const;
  /// Replies held back by a race and not yet delivered.
  std::size_t heldReplyCount() const { return held_->load(); }

  static bool isValidUUID(const std::string& text);
  /// UUIDs become "{uuid}" and other long hexadecimal parts (push tokens) "{token}"; the query
  /// is dropped.
  static std::string stringByRemovingUUIDsFromString(const std::string& url);

 private:
  struct Token {
    OAuthToken token;
    std::optional<double> expiresAt;
  };
  struct Alive {};

  void acquireAccessToken();
  void sendExecuteOperations();
  void sendFailOperations(long status);
  void sendEventErrorWithURL(const std::string& url, long code);
  void executeBlockWhenNotInGame(std::function<void()> block);
  void restoreTokens();
  void persistTokens();
  std::optional<Token> tokenFrom(const std::optional<OAuthToken>& token) const;
  static bool valid(const std::optional<Token>& token, double now);
  static double tokenNow();
  OrbFileSaver::Backing backing() const;
  GameThreadManager& threads() const;

  DVXSecureClient& secureClient_;
  std::string playerId_;
  Collaborators c_;
  mutable std::recursive_mutex lock_;
  std::optional<Token> requestToken_;
  std::optional<Token> accessToken_;
  std::vector<std::shared_ptr<FestRequestOperation>> operationsQueue_;
  bool acquiringTokens_ = false;
  FestCache cache_;
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
  std::shared_ptr<std::atomic<std::size_t>> held_ = std::make_shared<std::atomic<std::size_t>>(0);
};

}  // namespace velkor
