// The game's single entry to Facebook. So far what the race screen asks of it: the cached friends
// who have the game, and a post on a friend's wall. Without a Facebook session (all this build
// has) the friends cache is empty, so nothing is answered, and a wall post cannot be shown.
#pragma once

#include <string>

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
  /// A link of another scheme that the Facebook login hands back; without a Facebook session
  /// none is ours.
  virtual bool handleOpenURL(const std::string& url) { return false; }
  /// Shows the feed dialog that posts `message` on the wall of `userId`.
  virtual void postMessage(const std::string& message, const std::string& userId, const std::string& imageURL,
                           const std::string& link, const std::string& dialogTitle, const std::string& dialogName,
                           OrbFacebookManagerDialogRequestEventListener& listener);
};

}  // namespace velkor
