// The game's single entry to Facebook: login and logout with their listeners, friends, users and
// pictures through the cached session, the random-opponent lookup over the shared queue, and the
// dialogs. Listeners are passed by reference and answered only while they still exist (their
// token, checked on the queue the answer is delivered on). Login results arrive on the main queue,
// friends, users and pictures on the requester's queue, random opponents on the main queue.
// The virtual operations are what screens call; their tests replace them.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/facebook/FacebookError.hpp"
#include "platform/foundation/OperationQueue.hpp"
#include "social/DVXFacebookDialogHelper.hpp"
#include "social/OrbFacebookUser.hpp"

namespace velkor {

namespace platform {
class NotificationCenter;
class RunLoop;
class Timer;
}  // namespace platform

class DVXFacebookSessionWithCache;
class OrbFacebookManagerDialogRequestEventListener;
class OrbFacebookManagerEventListener;
class OrbFacebookRandomAppUserRequestManager;

class OrbFacebookManager {
 public:
  /// What the manager works with; each one left unset is the game's, taken on first use.
  struct Collaborators {
    DVXFacebookSessionWithCache* session = nullptr;
    /// The main run loop: the time-out timer and the random answers.
    platform::RunLoop* loop = nullptr;
    platform::NotificationCenter* notifications = nullptr;
    OrbFacebookRandomAppUserRequestManager* random = nullptr;
    /// The game's Facebook application id (unset: the `facebook_app_id` setting; empty: the client's).
    std::function<std::string()> facebookAppId;
    /// The paid edition, whose login links carry the suffix "paid" (unset: the free one).
    std::function<bool()> paidEdition;
    /// How dialogs are shown (unset: the platform dialog over the shared client).
    DVXFacebookDialogHelper::Presenter dialogs;
  };
  using ErrorHandler = std::function<void(const std::string& title, const std::string& message)>;

  static constexpr double kDefaultTimeout = 60.0;
  static constexpr const char* kNotAllowedTitle = "Want to log in with Facebook?";
  static constexpr const char* kNotAllowedMessage = "Go to iOS Settings > Facebook > Turn Velkor on";
  static constexpr const char* kNetworkTitle = "Facebook";
  static constexpr const char* kNetworkMessage =
      "Operation couldn't be completed. Check your internet connection and Facebook settings (iOS Settings > "
      "Facebook > Turn Velkor on).";

  OrbFacebookManager();
  explicit OrbFacebookManager(Collaborators collaborators);
  virtual ~OrbFacebookManager();
  OrbFacebookManager(const OrbFacebookManager&) = delete;
  OrbFacebookManager& operator=(const OrbFacebookManager&) = delete;

  static OrbFacebookManager& getInstance();

  virtual bool checkIfUserIsCurrentlyLoggedIn();
  virtual void performLoginForced(bool forced, ErrorHandler errorHandler = {});
  virtual void performLogout();
  void performLogoutWithTimeOutInSeconds(double seconds);
  void registerAuthenticationEventListener(OrbFacebookManagerEventListener& listener);
  void deregisterAuthenticationEventListener(OrbFacebookManagerEventListener& listener);
  /// The listeners now waiting for a login or logout (tests).
  std::size_t authenticationEventListenerCount() const;

  virtual void requestCurrentUserInformationWithPicture(bool withPicture, OrbFacebookManagerEventListener& listener);
  /// Asks with nobody to answer, so that the cache learns the logged-in player.
  void requestCurrentUserInformationWithoutListener();
  virtual void requestCurrentUserFriendsThatHaveTheAppWithPictures(bool withPictures, OrbFacebookManagerEventListener& listener,
                                                           double seconds = kDefaultTimeout);
  /// Type 1: friends who have the game; 2: who do not; any other type does nothing.
  void requestCurrentUserFriendsWithPictures(bool withPictures, int friendsType, OrbFacebookManagerEventListener& listener,
                                             double seconds = kDefaultTimeout);
  /// From the cache only.
  virtual void requestCachedUserFriendsThatHaveTheAppWithEventListener(OrbFacebookManagerEventListener& listener);
  virtual void requestUsersInfo(const std::vector<std::string>& ids, bool withPictures,
                                OrbFacebookManagerEventListener& listener, double seconds = kDefaultTimeout);
  /// One answer per picture received.
  virtual void requestPicturesForUsers(const std::vector<std::string>& facebookIds,
                                       OrbFacebookManagerEventListener& listener);
  /// Answers `handleReceivedRandomFacebookAppUserInformation`: the user, or the id with a guest
  /// name when Facebook does not know it.
  void requestUserInformationForUserId(const std::string& userId, bool withPicture,
                                       OrbFacebookManagerEventListener& listener, double seconds = kDefaultTimeout);
  /// From the main thread. One lookup waits at a time: a new one takes the place of the old,
  /// whose listener hears nothing. Answers once: the opponent, or nothing at the time-out.
  void requestRandomFacebookAppUserWithUserIdNotIn(const std::vector<std::string>& avoid, bool mustGetPictures,
                                                   OrbFacebookManagerEventListener& listener,
                                                   const std::optional<std::string>& currentUserId,
                                                   double seconds = kDefaultTimeout);

  virtual std::shared_ptr<platform::ui::Image> getCachedUserPictureForUserId(const std::string& userId);
  std::optional<OrbFacebookUser> getCachedUserInformationForUserId(const std::string& userId);
  static std::vector<std::string> getSortedIdsByNameFromUsers(const OrbFacebookUsers& users);
  /// "John Paul Smith" → "John Smith"; a one-word name stays as it is.
  static std::string adjustUserName(const std::string& name);

  /// Shows the feed dialog that posts `message` on the wall of `userId`.
  virtual void postMessage(const std::string& message, const std::string& userId, const std::string& imageURL,
                           const std::string& link, const std::string& dialogTitle, const std::string& dialogName,
                           OrbFacebookManagerDialogRequestEventListener& listener);

  /// An app request to one user.
  virtual void sendRequest(const std::string& message, const std::string& userId,
                           OrbFacebookManagerDialogRequestEventListener& listener);
  /// An app request to friends the player picks: filter 0 all, 1 who have the game, 2 who do not.
  virtual void sendGeneralRequest(const std::string& message, int filter, OrbFacebookManagerDialogRequestEventListener& listener);

  /// A link the Facebook login hands back; whether it was one.
  virtual bool handleOpenURL(const std::string& url);
  /// Moves a token kept by the older session into the token cache.
  void migrateToFBSDK3();

  /// Waits until no random lookup is running on the manager's queue (tests, the tool).
  void waitUntilLookupsAreDone() { operationsQueue_.waitUntilAllOperationsAreFinished(); }

 protected:
  /// The collaborators, the game's taken now when unset, and the session watch started.
  const Collaborators& started();

 private:
  void reportLogin(bool success);
  void explainError(const std::optional<platform::FacebookError>& error, const ErrorHandler& handler) const;
  void answerRandom(const std::optional<std::string>& id);
  void friends(int type, OrbFacebookManagerEventListener& listener, bool cachedOnly);
  /// Takes the dialog slot for `listener`; the returned delegate passes the answer on.
  DVXFacebookDialogDelegate& dialogSlot(OrbFacebookManagerDialogRequestEventListener& listener);
  void dialogFinished(bool completed);

  Collaborators c_;
  std::once_flag started_;
  bool watching_ = false;

  mutable std::recursive_mutex authenticationLock_;
  std::vector<std::pair<OrbFacebookManagerEventListener*, std::weak_ptr<const int>>> authenticationEventListeners_;

  std::recursive_mutex randomLock_;
  OrbFacebookManagerEventListener* randomFacebookAppUsersRequestsEventListener_ = nullptr;
  std::weak_ptr<const int> randomListenerLifetime_;
  std::shared_ptr<platform::Timer> randomFacebookAppUserRequestTimeoutTimer_;

  struct DialogRelay;
  std::mutex dialogLock_;
  OrbFacebookManagerDialogRequestEventListener* dialogRequestEventListener_ = nullptr;
  std::weak_ptr<const int> dialogListenerLifetime_;
  std::unique_ptr<DialogRelay> dialogRelay_;

  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  // Last, so that a lookup still running finishes before what it uses goes.
  platform::OperationQueue operationsQueue_{"Orb Facebook Manager Queue", 1};
};

}  // namespace velkor
