/*
 * Builds the texts of a wall post, remembers who asked and hands the post to the Facebook manager
 * with itself as the dialog's listener. The manager's answer comes back through one of the two
 * handlers, and both end in finish, which passes a status to the remembered listener. There is
 * room for one listener, so a second post started before the first has ended takes over its place.
 */
#include "social/OrbFacebookDialogManager.hpp"

#include "common/ApplicationInstance.hpp"
#include "config/RemoteConfig.hpp"
#include "social/OrbFacebookDialogManagerEventListener.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

/// Fills each "%@" of `format` with the next of `values`.
std::string fill(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 2, "%@") == 0 && next < values.size()) {
      out += values[next++];
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace

OrbFacebookDialogManager& OrbFacebookDialogManager::sharedOrbFacebookDialogManager() {
  return ApplicationInstance<OrbFacebookDialogManager>::get();
}

OrbFacebookManager& OrbFacebookDialogManager::facebook() const {
  return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance();
}

bool OrbFacebookDialogManager::flag(const std::string& name) const {
  return c_.flag ? c_.flag(name) : RemoteConfig::sharedInstance().boolValue(name);
}

std::string OrbFacebookDialogManager::text(const std::string& name) const {
  return c_.text ? c_.text(name) : RemoteConfig::sharedInstance().stringValue(name);
}

void OrbFacebookDialogManager::showPostToOponentWallDialog(const std::string& opponentId,
                                                           const std::string& currentUserName,
                                                           const std::string& opponentName, int currentUserVictories,
                                                           int opponentVictories,
                                                           OrbFacebookDialogManagerEventListener& listener) {
  const std::string me = currentUserName.empty() ? "One of your friends" : currentUserName;
  std::string caption;
  std::string message;
  // With the flag off, the dialog is still shown, with an empty caption and message.
  if (flag("showMessagesAtPostToOpponentWall")) {
    caption = fill(text("captionAtPostToOpponentWall"), {me, opponentName});
    if (flag("showDefaultMessagesAtPostToOpponentWall")) {
      // The score is told only when the player leads and the opponent has won at least once: 3 to
      // 1 is shown, while 3 to 0, 2 to 2 and 1 to 3 get the plain invitation.
      if (currentUserVictories > opponentVictories && opponentVictories >= 1) {
        message = "Overall score: " + me + " - " + std::to_string(currentUserVictories) + "  x  " + opponentName +
                  " - " + std::to_string(opponentVictories) + ". Download the free app and let's race.";
      } else {
        message = "Download the free app and let's race.";
      }
    } else {
      message = text("descriptionAtPostToOpponentWall");
    }
  }
  // Kept before the dialog is requested, so that an end reported from inside postMessage already
  // finds its listener.
  keep(listener);
  facebook().postMessage(message, opponentId, kIconURL, kGamePage, caption, kDialogName, *this);
}

void OrbFacebookDialogManager::showPostToMyWallDialog(const std::string& myId, const std::string& title,
                                                      const std::string& message, const std::string& link,
                                                      OrbFacebookDialogManagerEventListener& listener) {
  keep(listener);
  facebook().postMessage(message, myId, kIconURL, link, title, kDialogName, *this);
}

void OrbFacebookDialogManager::keep(OrbFacebookDialogManagerEventListener& listener) {
  std::lock_guard lock(lock_);
  evenListener_ = &listener;
  // The listener is not owned; this weak token tells finish whether it still exists.
  listenerLifetime_ = listener.listenerLifetime();
}

void OrbFacebookDialogManager::handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) {
  finish(completed ? OrbFacebookDialogManagerEventListener::kPosted : OrbFacebookDialogManagerEventListener::kClosed);
}

void OrbFacebookDialogManager::handleDialogExhibitionFailed() { finish(OrbFacebookDialogManagerEventListener::kClosed); }

void OrbFacebookDialogManager::finish(int status) {
  OrbFacebookDialogManagerEventListener* listener = nullptr;
  {
    std::lock_guard lock(lock_);
    if (!listenerLifetime_.expired()) listener = evenListener_;
    // Forgotten before the call, so a second end report for the same dialog reaches nobody.
    evenListener_ = nullptr;
  }
  // Called without the lock, which is not recursive: a listener that opens another post from here
  // gets to keep(), which takes it again.
  if (listener) listener->handleFinishedDialogActionWithStatus(status);
}

}  // namespace velkor
