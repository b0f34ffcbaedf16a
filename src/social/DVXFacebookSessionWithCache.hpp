// The Facebook session the whole game uses: the plain session with the device cache in front.
// The current user, friend lists, users by id and square pictures are answered from the cache
// while an entry is fresh (up to `renewTime` old), answered and renewed in the background while it
// is older but not expired (up to `expireTime`), and fetched when missing or expired. A friend
// list is also refreshed from the network whenever its last refresh in this run is more than
// 15 s old. The logged-in player's id and e-mail are kept in the user defaults ("FBUserLoggedId",
// "FBUserLoggedEmail"). Work runs on three operation queues (friends, pictures one at a time,
// users); answers go to the queue the request came from. Requests must come from a queue of ours
// (the main one counts).
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/CallerQueue.hpp"
#include "platform/foundation/OperationQueue.hpp"
#include "social/DVXFacebookCache.hpp"
#include "social/DVXFacebookSession.hpp"

namespace velkor {

class DVXFacebookSessionWithCache final : public DVXFacebookSession {
 public:
  using CurrentUserCompletion =
      std::function<void(const std::optional<std::string>& userId, const std::optional<std::string>& name, const Error& error)>;

  static constexpr double kFriendsRefreshInterval = 15.0;

  DVXFacebookSessionWithCache(Collaborators collaborators, DVXFacebookCache& cache);
  ~DVXFacebookSessionWithCache() override;

  static DVXFacebookSessionWithCache& instance();
  static std::unique_ptr<DVXFacebookSessionWithCache> makeDefault();

  std::optional<std::string> loggedUserId() const;
  std::optional<std::string> loggedUserEmail() const;
  double expireTime() const { return expireTime_.load(); }
  void setExpireTime(double seconds) { expireTime_ = seconds; }
  double renewTime() const { return renewTime_.load(); }
  void setRenewTime(double seconds) { renewTime_ = seconds; }

  void sessionStateChanged(platform::FacebookSession& session, platform::FacebookSessionState state,
                           const Error& error) override;
  void closeSession() override;

  /// The e-mail is not in the answer: it is kept in `loggedUserEmail`.
  void requestCurrentUserNameAndIdWithCompletionHandler(CurrentUserCompletion completion);
  void requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(UsersCompletion completion);
  void requestOrderedUserFriendsThatDontHaveTheAppWithCompletionHandler(UsersCompletion completion);
  void requestOrderedUserFriendsWithApp(bool withApp, UsersCompletion completion);
  /// The cache only, no network.
  void requestCachedOrderedUserFriendsWithAppWithCompletionHandler(UsersCompletion completion);
  void requestCachedOrderedUserFriends(bool withApp, UsersCompletion completion);
  void requestFBUserInformationById(const std::vector<std::string>& ids, UsersCompletion completion) override;
  /// The network's users, stored in the cache; `completion` may be empty.
  void requestFBUserInformationSavingLocallyById(const std::vector<std::string>& ids, UsersCompletion completion);
  void requestUserSquarePictureByFBId(const std::string& userId, PictureCompletion completion) override;
  /// The network part of a picture request, answering on `queue`.
  void requestUserSquarePictureByFBId(const std::string& userId, bool renewingOnly, platform::CallerQueue queue,
                                      PictureCompletion completion);

  std::shared_ptr<DVXFacebookImageCached> getCachedUserPictureForUserId(const std::string& userId);
  std::shared_ptr<DVXFacebookUserCached> getCachedUserInformationForUserId(const std::string& userId);

  /// Waits until the three queues have nothing left (tests, the tool before it exits).
  void waitUntilQueuesAreIdle();

 private:
  void updateCurrentUserNameAndIdOnOperatioQueue(platform::CallerQueue queue, CurrentUserCompletion completion);
  void saveLocalUserFriends(const DVXFacebookUserList& users, bool isFriendAppUser);
  void setLoggedUserId(const std::string& userId);
  void setLoggedUserEmail(const std::optional<std::string>& email);
  void clearLoggedUserCacheInformation();
  int stateOf(const DVXFacebookCacheProtocol& entry) const;
  std::atomic<double>& lastRefresh(bool withApp) {
    return withApp ? timeWhenCachedLastFriendInformationWithApp_ : timeWhenCachedLastFriendInformationWithoutApp_;
  }

  DVXFacebookCache& cache_;
  mutable std::mutex loggedMutex_;
  std::optional<std::string> loggedUserId_;
  std::optional<std::string> loggedUserEmail_;
  std::atomic<double> timeWhenCachedLastFriendInformationWithApp_{0};
  std::atomic<double> timeWhenCachedLastFriendInformationWithoutApp_{0};
  std::atomic<double> expireTime_{604800};
  std::atomic<double> renewTime_{259200};
  // Last, so that they stop (running work finished, waiting work dropped) before anything they use.
  platform::OperationQueue queueToSearchForFriends_{"DVXFacebookSessionWithCache.friends", 4};
  platform::OperationQueue queueToSearchForPictures_{"DVXFacebookSessionWithCache.pictures", 1};
  platform::OperationQueue queueToSearchForUser_{"DVXFacebookSessionWithCache.user", 4};
};

}  // namespace velkor
