// The client of the maker's data API for one player (a Facebook id): it gets and keeps the
// player's OAuth tokens (a request token, then an access token) and reads the player's item
// collections or adds items to one. Every request goes through the signed client handed in with
// the call, and every item answer must carry the server's signature. At most one token exchange
// runs at a time; callers arriving meanwhile wait for it. A failed exchange is tried again 15 s
// later on the main run loop, three attempts in all. The archive holds the access token's secret,
// so it is only ever kept in the encrypted store.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "platform/httpclient/DVXSecureClient.hpp"

namespace velkor {

namespace platform {
class RunLoop;
}

class OrbDataSyncClient : public platform::Archivable, public std::enable_shared_from_this<OrbDataSyncClient> {
 public:
  static constexpr const char* kClassName = "OrbDataSyncClient";
  static constexpr int kTokenAttempts = 3;
  static constexpr double kRetryDelay = 15.0;
  static constexpr double kItemTimeout = 5.0;

  using Completion = std::function<void()>;
  using ItemsSuccess = std::function<void(const std::optional<platform::Json>& items)>;
  using AddCompletion = std::function<void(bool success)>;
  using Client = std::shared_ptr<DVXSecureClient>;

  /// For the archive's reader; `initWithUserId` makes the game's.
  OrbDataSyncClient() = default;
  static std::shared_ptr<OrbDataSyncClient> initWithUserId(const std::string& userId);
  /// The classes an archive of a client may name.
  static platform::KeyedUnarchiver::AllowedClasses allowedClasses();

  /// The run loop of the retries and of the tokens' expiry clock (unset: the main one).
  void setRunLoop(platform::RunLoop* loop) { loop_ = loop; }

  const std::string& userId() const { return userId_; }
  std::optional<OAuthToken> requestToken() const;
  std::optional<OAuthToken> accessToken() const;
  bool pendingRequestToken() const;

  /// Makes sure valid tokens exist (an exchange when needed), then calls `completion`.
  void restoreAccessTokenWithClient(const Client& client, Completion completion);
  /// The player's collections: collection → item names (none: the answer was not JSON).
  void requestItemsWithClient(const Client& client, ItemsSuccess success, Completion failure);
  void addItems(const std::vector<std::string>& items, const std::string& toCollection, const Client& client,
                AddCompletion completion);

  std::string archiveClassName() const override { return kClassName; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  void restoreRequestTokenWithClient(const Client& client, Completion callback);
  void acquireRequestTokenWithClient(const Client& client, int retries, Completion callback);
  void acquireAccessTokenWithClient(const Client& client, int retries, Completion callback);
  void tokenRequestFinished();
  void retryLater(std::function<void(OrbDataSyncClient&)> again);
  double now() const;
  std::string playerPath() const;
  platform::RunLoop& loop() const;

  std::string userId_;
  mutable std::recursive_mutex lock_;
  std::optional<OAuthToken> requestToken_;
  std::optional<OAuthToken> accessToken_;
  bool pendingRequestToken_ = false;
  std::vector<Completion> requestTokenCompletionBlocks_;
  platform::RunLoop* loop_ = nullptr;
};

}  // namespace velkor
