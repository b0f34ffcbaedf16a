// Track gifts between friends, carried by Facebook app requests: sending them through the request
// dialogs, turning the player's pending requests into gifts, keeping the received ones for the
// user-level screens and the gift list, and deleting used and duplicate requests on Facebook with
// a back-off (2 s per failure in a row, at most 30 s). A used gift is kept for the gift period,
// during which the same gift from the same friend is a duplicate, deleted unseen. Only the used
// gifts and the delete list are saved (GiftManager.plist, with its rotating backups).
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/facebook/FacebookError.hpp"
#include "platform/foundation/OperationQueue.hpp"
#include "social/AbstractFileSaver.hpp"
#include "social/DVXFacebookDialogHelper.hpp"
#include "social/Gift.hpp"

namespace velkor {

namespace platform {
class NotificationCenter;
class RunLoop;
}  // namespace platform

class DVXFacebookSessionWithCache;
class VelkorAnalytics;

inline constexpr const char* kGiftUpdatedCachedNotification = "com.velkor.gift:GiftUpdatedCachedNotification";

class GiftManager : public AbstractFileSaver {
 public:
  static constexpr const char* kClassName = "GiftManager";
  static constexpr int kMaxFailures = 15;
  static constexpr double kBackOffPerFailure = 2.0;

  using Gifts = std::vector<std::shared_ptr<Gift>>;
  using SendHandler = std::function<void(bool sent, const std::optional<platform::FacebookError>& error)>;
  using ReceiveHandler = std::function<void(const std::optional<Gifts>& gifts, const std::optional<platform::FacebookError>& error)>;

  /// What the manager works with; each one left unset is the game's.
  struct Collaborators {
    DVXFacebookSessionWithCache* session = nullptr;
    /// How request dialogs are shown (unset: the platform dialog over the shared client).
    DVXFacebookDialogHelper::Presenter dialogs;
    platform::NotificationCenter* notifications = nullptr;
    /// The main run loop: where the back-off waits run (its clock) and the notification is posted.
    platform::RunLoop* loop = nullptr;
    /// The network-corrected now.
    std::function<double()> now;
    /// The gift period (unset: the multiplayer settings' `timeToExpireTracks`).
    std::function<double()> giftPeriod;
    /// Where GiftManager.plist lives (unset: the data root's Documents).
    std::filesystem::path documents;
  };

  /// The game's manager, as the application owns it (shared, so that a save the main queue runs
  /// later can tell whether the manager is still there).
  struct Instance {
    std::shared_ptr<GiftManager> manager = GiftManager::make({});
  };

  /// For the archive's reader and `make`.
  GiftManager() = default;
  /// The manager of `collaborators.documents`' archive, or a fresh one.
  static std::shared_ptr<GiftManager> make(Collaborators collaborators);
  static GiftManager& getInstance();
  static platform::KeyedUnarchiver::AllowedClasses allowedClasses();

  std::shared_ptr<VelkorAnalytics> analytics;

  void save();
  /// Waits until queued deletions have been asked (tests, the tool).
  void waitUntilDeletionsAreAsked() { deleteQueue_->waitUntilAllOperationsAreFinished(); }

  void sendGift(std::int32_t type, const std::string& toUser, SendHandler handler = {});
  /// To friends who have the game.
  void sendGift(std::int32_t type, SendHandler handler = {});
  void sendGiftWithTrackId(std::int32_t type, const std::optional<std::string>& trackId, SendHandler handler = {});
  void receiveAllPendingGiftsWithCompletionHandler(ReceiveHandler handler);

  Gifts getRequestCached() const;
  Gifts getRequestsCachedByGift(std::int32_t type) const;
  Gifts getPendingExpirationGifts() const;
  std::vector<std::string> giftsToDeleteList() const;
  double getTimeToExpireGift() const;
  double now() const;
  void addRequestIdToDeleteList(const std::string& requestId, bool giftUsed);
  void deleteGifts();
  bool isOnDeleteList(const std::string& requestId) const;
  void refreshExpiredGifts();
  void removeAllCachedRequests();
  /// Deletions failed in a row (0 to 15).
  int failureCount() const { return failures_.load(); }

  void reset() override;
  std::string archiveClassName() const override { return kClassName; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  void send(std::int32_t type, const std::optional<std::string>& toUser, const std::optional<std::string>& trackId,
            SendHandler handler);
  void deleteOne(const std::string& requestId);
  void deleteFinished(const std::string& requestId, const std::optional<platform::FacebookError>& error);
  void removeFromDeleteList(const std::string& requestId);
  void postUpdated();
  DVXFacebookSessionWithCache& session() const;
  platform::RunLoop& loop() const;

  Collaborators c_;
  mutable std::mutex requestCachedLock_;
  Gifts requestCached_;
  mutable std::mutex pendingLock_;
  Gifts pendingExpirationGifts_;
  mutable std::mutex deleteListLock_;
  std::vector<std::string> giftsToDeleteList_;
  std::atomic<int> failures_{0};
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  std::unique_ptr<platform::OperationQueue> deleteQueue_ =
      std::make_unique<platform::OperationQueue>("GiftManager.delete", 1);
};

}  // namespace velkor
