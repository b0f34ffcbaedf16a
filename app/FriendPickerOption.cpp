/*
 * Shows the friend picker with a stand-alone parent that prints what was chosen. Choices made in
 * the picker and opponents drawn at random end in the same handler, which prints the result, logs
 * out if that was the choice, and dismisses the picker.
 */
#include "FriendPickerOption.hpp"

#include <cstdio>
#include <memory>

#include "multiplayer/data/GuestManager.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"
#include "social/OrbFacebookRandomInterfaceController.hpp"
#include "social/OrbFacebookUsersListViewController.hpp"
#include "social/OrbFacebookUsersListViewControllerParent.hpp"

namespace velkor {

namespace {

void print(const std::string& line) {
  std::printf("friend picker: %s\n", line.c_str());
  // Flushed line by line, so that a reader on a pipe sees each choice as it is made.
  std::fflush(stdout);
}

std::string describe(const std::optional<OrbFacebookUser>& user) {
  return user ? user->facebookId + " " + user->name : std::string("nobody");
}

// Listens on two sides: to the picker for the player's choice, and to the Facebook manager for the
// random opponent it was asked for.
class PrintingParent final : public OrbFacebookUsersListViewControllerParent, public OrbFacebookManagerEventListener {
 public:
  // Weak, so the parent does not keep the picker alive; once the picker is gone there is nothing
  // to dismiss.
  std::weak_ptr<OrbFacebookUsersListViewController> picker;

  void handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(
      const std::optional<OrbFacebookUser>& user, int result) override {
    static const char* kResults[] = {"random opponent", "back", "friend", "logout"};
    // A friend with id 12 and name Ana, chosen with result 2, prints "friend 2: 12 Ana". A number
    // outside 0 to 3 prints the plain word "result" instead of reading past the table.
    print(std::string(result >= 0 && result <= 3 ? kResults[result] : "result") + " " + std::to_string(result) + ": " +
          describe(user));
    if (result == kResultLogout) {
      GuestManager::sharedGuestManager().logOut();
      OrbFacebookManager::getInstance().performLogout();
    }
    if (auto shown = picker.lock()) shown->dismissViewController(true);
  }

  /// The random game: an opponent drawn as the game draws one, answered as result 0.
  void drawRandomOpponent() {
    std::optional<std::string> own = DVXFacebookSessionWithCache::instance().loggedUserId();
    GuestManager& guest = GuestManager::sharedGuestManager();
    // The guest identity is used only when no Facebook user is logged in, and a guest not yet
    // logged in is logged in here. If that fails too, `own` stays empty and the list of ids to
    // avoid is empty.
    if (!own && (guest.isCurrentlyLoggedIn() || guest.logIn())) own = guest.getGuestId();
    std::vector<std::string> avoid;
    if (own) avoid.push_back(*own);
    print("drawing a random opponent");
    OrbFacebookManager::getInstance().requestRandomFacebookAppUserWithUserIdNotIn(avoid, false, *this, own);
  }

  void handleReceivedRandomFacebookAppUserInformation(const std::optional<OrbFacebookUser>& user) override {
    // An empty user is passed on as well: it prints "nobody" and the picker still closes.
    handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(user, kResultRandom);
  }
};

}  // namespace

void openFriendPicker(platform::ui::ViewController& over) {
  auto parent = std::make_shared<PrintingParent>();
  auto picker = std::make_shared<OrbFacebookUsersListViewController>();
  parent->picker = picker;
  picker->registerParent(parent);
  // The button's callback holds the parent weakly, so the random controller does not prolong its
  // life; a press after it is gone does nothing.
  std::weak_ptr<PrintingParent> weakParent = parent;
  picker->setRandomController(std::make_shared<OrbFacebookRandomInterfaceController>(
      OrbFacebookRandomAppUserRequestManager::getInstance(), *picker, *picker,
      [weakParent] {
        if (auto p = weakParent.lock()) p->drawRandomOpponent();
      },
      [] { print("no random game"); }, OrbFacebookRandomInterfaceController::Collaborators{}));
  over.presentViewController(picker, true);
}

}  // namespace velkor
