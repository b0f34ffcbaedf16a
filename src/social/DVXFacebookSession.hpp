// The lower layer of the game's Facebook module: a thin wrapper over the platform's one active
// session and its Graph requests. Every platform call is made on the main run loop's thread;
// answers of the session-bound requests (current user, friends, app requests, delete) go back as
// operations on the queue the request came from, and those requests answer "Session is not
// opened." at once, on the calling thread, while no session is open. Users by id and pictures
// answer on the main queue. Ids from outside are checked before they reach a Graph path.
// The cached subclass (DVXFacebookSessionWithCache) is the instance the game talks to.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/facebook/FacebookClient.hpp"
#include "platform/facebook/FacebookFrictionlessRecipientCache.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "social/DVXFacebookUser.hpp"

namespace velkor {

namespace platform::ui {
class Image;
}

/// Posted with the platform's session as the sender at every session state change.
inline constexpr const char* FBSessionStateChangedNotification = "com.example.Login:FBSessionStateChangedNotification";

class DVXFacebookSession {
 public:
  using Error = std::optional<platform::FacebookError>;
  using OpenCompletion = std::function<void(bool open, const Error& error)>;
  using CurrentUserWithEmailCompletion =
      std::function<void(const std::optional<std::string>& userId, const std::optional<std::string>& name,
                         const std::optional<std::string>& email, const Error& error)>;
  using UsersCompletion = std::function<void(const std::optional<DVXFacebookUserList>& users, const Error& error)>;
  using ResultCompletion = std::function<void(const platform::Json& result, const Error& error)>;
  using ErrorCompletion = std::function<void(const Error& error)>;
  using PictureCompletion =
      std::function<void(const std::shared_ptr<platform::ui::Image>& image, const std::string& userId, const Error& error)>;

  struct Collaborators {
    platform::FacebookClient* client = nullptr;
    /// nullptr: the shared session, taken at the first picture request.
    platform::HttpSession* http = nullptr;
    /// The main run loop: where the platform is called and pictures are answered.
    platform::RunLoop* loop = nullptr;
    platform::NotificationCenter* notifications = nullptr;
    platform::UserDefaults* defaults = nullptr;
    /// The application's own, for the game; none for `makeDefault`'s.
    static Collaborators game();
  };

  explicit DVXFacebookSession(Collaborators collaborators);
  virtual ~DVXFacebookSession();
  DVXFacebookSession(const DVXFacebookSession&) = delete;
  DVXFacebookSession& operator=(const DVXFacebookSession&) = delete;

  /// The plain shared wrapper (the multiplayer start screen's).
  static DVXFacebookSession& instance();
  static std::unique_ptr<DVXFacebookSession> makeDefault();

  /// Made when the session opens, dropped when it closes; read by the dialogs.
  std::shared_ptr<platform::FacebookFrictionlessRecipientCache> fbFrictionlessCache;

  bool isSessionOpen() const;
  void openSessionWithAllowLoginUI(bool allowLoginUI, const std::vector<std::string>& readPermissions,
                                   OpenCompletion completion);
  /// A missing (or empty) app id or suffix takes the default open above.
  void openSessionWithAllowLoginUI(bool allowLoginUI, const std::vector<std::string>& readPermissions,
                                   const std::optional<std::string>& facebookAppId,
                                   const std::optional<std::string>& suffix, OpenCompletion completion);
  virtual void sessionStateChanged(platform::FacebookSession& session, platform::FacebookSessionState state,
                                   const Error& error);
  /// Moves a token the older version kept in the user defaults into the token cache.
  void migrateToSDK3_1();
  virtual void closeSession();
  void handleDidBecomeActive();
  bool handleOpenURL(const std::string& url);

  void requestCurrentUserNameAndIdWithCompletionHandler(CurrentUserWithEmailCompletion completion);
  /// Always "me/friends", first page: the flags and ids do not change the request.
  void requestUserFriendsThatHaveTheapp(bool haveTheApp, bool allFriends, const std::vector<std::string>& removingIds,
                                        UsersCompletion completion);
  bool hasFriendsPermission() const;
  void requestFriendsPermissionWithSuccess(std::function<void()> success, std::function<void(bool declined)> failure);
  void requestAppRequestToCurrentUserWithCompletionHandler(ResultCompletion completion);
  void deleteAppRequestWithId(const std::string& requestId, ErrorCompletion completion);
  /// In the order the answers arrive; ids that fail are left out without an error.
  virtual void requestFBUserInformationById(const std::vector<std::string>& ids, UsersCompletion completion);
  virtual void requestUserSquarePictureByFBId(const std::string& userId, PictureCompletion completion);

 protected:
  platform::FacebookClient& client() const { return *c_.client; }
  platform::RunLoop& loop() const { return *c_.loop; }
  platform::UserDefaults& defaults() const { return *c_.defaults; }
  /// Runs `work` on the main run loop's thread: at once when already there.
  void onMain(std::function<void()> work) const;
  /// Expires with this object, so late answers can tell it is gone.
  std::weak_ptr<const int> lifetime() const { return lifetime_; }

 private:
  void openWithSession(const std::shared_ptr<platform::FacebookSession>& session, OpenCompletion completion);
  platform::FacebookSession::StateHandler stateHandler(OpenCompletion completion);

  Collaborators c_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace velkor
