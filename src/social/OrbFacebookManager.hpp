// The game's single entry to Facebook. So far what the race screen and the shop ask of it: the
// cached friends who have the game, a post on a friend's wall, the logged-in player and pictures.
// Without a Facebook session (all this build has) nobody is logged in, the friends cache is empty,
// so nothing is answered, and a wall post cannot be shown.
#pragma once

#include <string>
#include <vector>

namespace velkor {

class OrbFacebookManagerDialogRequestEventListener;
class OrbFacebookManagerEventListener;

class OrbFacebookManager {
 public:
  virtual ~OrbFacebookManager() = default;
  static OrbFacebookManager& getInstance();

  /// Answers from the cache only, through `handleReceivedCurrentUserFriends`; nothing when the
  /// cache has no answer.
  virtual void requestCachedUserFriendsThatHaveTheAppWithEventListener(OrbFacebookManagerEventListener& listener) {}
  virtual bool checkIfUserIsCurrentlyLoggedIn() { return false; }
  /// Answers `handleReceivedCurrentUserInformation`; errors are dropped.
  virtual void requestCurrentUserInformationWithPicture(bool withPicture, OrbFacebookManagerEventListener& listener) {}
  /// Answers `handleReceivedPicture` once per user whose picture arrives.
  virtual void requestPicturesForUsers(const std::vector<std::string>& facebookIds,
                                       OrbFacebookManagerEventListener& listener) {}
  /// A link of another scheme that the Facebook login hands back; without a Facebook session
  /// none is ours.
  virtual bool handleOpenURL(const std::string& url) { return false; }
  /// Shows the feed dialog that posts `message` on the wall of `userId`.
  virtual void postMessage(const std::string& message, const std::string& userId, const std::string& imageURL,
                           const std::string& link, const std::string& dialogTitle, const std::string& dialogName,
                           OrbFacebookManagerDialogRequestEventListener& listener);
};

}  // namespace velkor
