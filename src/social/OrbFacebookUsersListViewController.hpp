// The friend picker: the Facebook friends who have the game, by name with their pictures (one
// list below 21 friends, sections by initial with an index from 21 on), the random-game button of
// its panel, an invite button and, when its interface file has a place for it, the account panel.
// It reports the choice to its parent and creates no game itself.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TableView.hpp"
#include "screenbase/BaseViewController.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookRandomInterfaceProtocol.hpp"
#include "social/OrbFacebookUserAccountViewControllerParentEventListener.hpp"
#include "social/OrbFacebookUserCell.hpp"

namespace velkor {

namespace platform {
class RunLoop;
}

class GuestManager;
class MultiplayerConfiguration;
class OrbFacebookManager;
class OrbFacebookRandomInterfaceController;
class OrbFacebookUserAccountViewController;
class OrbFacebookUsersListViewControllerParent;

// One object plays every listener role, so the table, the cells, the manager, the dialog and the
// account panel all call straight into it. The manager's friends and pictures may arrive on
// another thread and are moved to the run loop before they touch the table.
class OrbFacebookUsersListViewController : public BaseViewController,
                                           public platform::ui::TableViewDataSource,
                                           public platform::ui::TableViewDelegate,
                                           public OrbFacebookManagerEventListener,
                                           public OrbFacebookUserCellEventListener,
                                           public OrbFacebookUserAccountViewControllerParentEventListener,
                                           public OrbFacebookManagerDialogRequestEventListener,
                                           public OrbFacebookRandomInterfaceProtocol {
 public:
  // Compared with the friends left after hiding, not with all that arrived: of 22 friends with 2
  // hidden, 20 remain and the list stays plain.
  static constexpr std::size_t kSectionsFrom = 21;
  static constexpr const char* kInviteMessage = "Let's play Velkor - by Dravix together.";
  static constexpr int kInviteFilter = 2;
  static constexpr const char* kAllHiddenText = "Invite more friends or play with other people!";
  static constexpr const char* kNoFriendsText = "Invite your friends or play with other people!";
  static constexpr const char* kHeaderFont = "Arial Rounded MT Bold";

  /// Unset: the game's.
  struct Collaborators {
    // Borrowed pointers: the picker neither owns nor deletes them, so they must outlive it.
    OrbFacebookManager* facebook = nullptr;
    MultiplayerConfiguration* configuration = nullptr;
    /// The embedded account panel's guest.
    GuestManager* guest = nullptr;
    /// Where the manager's answers are handled (the main run loop).
    platform::RunLoop* loop = nullptr;
  };

  OrbFacebookUsersListViewController();
  explicit OrbFacebookUsersListViewController(Collaborators collaborators);
  ~OrbFacebookUsersListViewController() override;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Shared ownership: the picker keeps its parent alive until deregisterParent. A parent that also
  // holds the picker has to deregister, or the two keep each other alive.
  void registerParent(std::shared_ptr<OrbFacebookUsersListViewControllerParent> parent) { parent_ = std::move(parent); }
  void deregisterParent() { parent_.reset(); }
  // No value and an empty list both hide nobody. Set it before the picker appears, as it is
  // applied when the friends arrive and does not filter a list already shown.
  void setUsersThatMustNotBeDisplayed(std::optional<std::vector<std::string>> ids) {
    usersFacebookIdsThatMustNotBeDisplayed = std::move(ids);
  }
  // Only stores the controller. Its setup runs in viewWillAppear, so one set while the picker is
  // on screen is not set up until the next appearance.
  void setRandomController(std::shared_ptr<OrbFacebookRandomInterfaceController> controller) {
    randomController_ = std::move(controller);
  }
  OrbFacebookRandomInterfaceController* randomController() const { return randomController_.get(); }

  void reloadMyFriends();
  void goBack();
  void getRandomFacebookAppUser();
  // Sends the invite request with kInviteMessage; does nothing while isLoading().
  void checkAccountInformation();

  // Table.
  int numberOfSections(platform::ui::TableView& tableView) override;
  int numberOfRows(platform::ui::TableView& tableView, int section) override;
  std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& tableView,
                                                          platform::ui::IndexPath indexPath) override;
  // Empty for the plain list, which leaves the table without an index.
  std::vector<std::string> sectionIndexTitles(platform::ui::TableView& tableView) override;
  void didSelectRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
  double heightForHeader(platform::ui::TableView& tableView, int section) override;
  // Null for the plain list or a section out of range. The view is as high as heightForHeader
  // says, so both must go on using the same constant.
  std::shared_ptr<platform::ui::View> viewForHeader(platform::ui::TableView& tableView, int section) override;

  // Listeners.
  void handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) override;
  void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) override;
  void handleActionButtonWasPressed(const std::string& userId) override;
  void handlePerformLogout() override;
  void handleCancelAccountInformationExhibition() override;
  // Answer to the invite request; true only counts as a sent invite.
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override;

  // The random-game panel's looks.
  std::shared_ptr<platform::ui::View> viewRandomAvailable() override { return viewRandomAvailable_; }
  // Replaces the view that bindInterface put there; the old one is released by the picker but not
  // taken off the screen here.
  void setViewRandomAvailable(std::shared_ptr<platform::ui::View> v) override { viewRandomAvailable_ = std::move(v); }
  std::shared_ptr<platform::ui::View> viewRandomWithVideo() override { return viewRandomWithVideo_; }
  void setViewRandomWithVideo(std::shared_ptr<platform::ui::View> v) override { viewRandomWithVideo_ = std::move(v); }
  std::shared_ptr<platform::ui::View> viewRandomAvailableSecondary() override { return viewRandomAvailableSecondary_; }
  void setViewRandomAvailableSecondary(std::shared_ptr<platform::ui::View> v) override {
    viewRandomAvailableSecondary_ = std::move(v);
  }
  std::shared_ptr<platform::ui::View> viewRandomWithVideoSecondary() override { return viewRandomWithVideoSecondary_; }
  void setViewRandomWithVideoSecondary(std::shared_ptr<platform::ui::View> v) override {
    viewRandomWithVideoSecondary_ = std::move(v);
  }

  // True from reloadMyFriends until the friends have been stored; pictures may still be on their
  // way afterwards.
  bool isLoading() const { return isLoading_; }
  /// The section letters (none below 21 friends).
  const std::vector<std::string>& friendsInitialLetter() const { return friendsInitialLetter_; }
  // A reference to the live list, which the next reload empties; copy it to keep it.
  const std::vector<std::string>& usersFacebookSortedIds() const { return usersFacebookSortedIds_; }
  /// The friend a row stands for.
  std::optional<OrbFacebookUser> userAt(platform::ui::IndexPath indexPath) const;
  // Null before viewDidLoad, and afterwards too when the interface file has no place for the
  // panel.
  OrbFacebookUserAccountViewController* accountInformationViewController() const { return account_.get(); }

  // Filled by bindInterface; any of them may be null when the interface file lacks it, so test
  // before use.
  std::shared_ptr<platform::ui::TableView> usersTable;
  std::shared_ptr<platform::ui::View> noUsersViewToBeDisplayed, accountInformationPlace;
  std::shared_ptr<platform::ui::Label> noUsersTextLabel, facebookSideLabel, lblInvite, lblFacebookFriendsTitle;
  std::optional<std::vector<std::string>> usersFacebookIdsThatMustNotBeDisplayed;

 private:
  OrbFacebookManager& facebook() const;
  // Reads the sorted ids without locking, so call it with lock_ held, as the table methods do.
  // They all ask it, which keeps their counts, headers and rows in step.
  bool sectioned() const { return usersFacebookSortedIds_.size() >= kSectionsFrom; }
  void onMain(std::function<void()> work);
  // Must run on the run loop's thread, since it works on views; reach it through onMain.
  void friendsArrived(const OrbFacebookUsers& friends);
  void buildSections();
  void finish(const std::optional<OrbFacebookUser>& user, int result);

  Collaborators c_;
  std::shared_ptr<OrbFacebookUsersListViewControllerParent> parent_;
  std::shared_ptr<OrbFacebookRandomInterfaceController> randomController_;
  std::shared_ptr<OrbFacebookUserAccountViewController> account_;
  std::shared_ptr<platform::ui::View> viewRandomAvailable_, viewRandomWithVideo_, viewRandomAvailableSecondary_,
      viewRandomWithVideoSecondary_;
  // Recursive because cellForRow holds it while calling userAt, which locks again; a plain mutex
  // would deadlock there. Mutable so that const readers such as userAt can lock.
  mutable std::recursive_mutex lock_;
  // The friends shown, by id, and the one place where arriving pictures are stored.
  std::map<std::string, OrbFacebookUser> usersFacebookInfo_;
  std::vector<std::string> usersFacebookSortedIds_;
  // Section order; each letter appears once and is a key of friendsByInitialLetter_. Both are
  // built for a list of any size, and sectioned() decides whether the table uses them.
  std::vector<std::string> friendsInitialLetter_;
  // Copies made when the sections were built. They do not receive later pictures, so take only the
  // id from here and read the user from usersFacebookInfo_.
  std::map<std::string, std::vector<OrbFacebookUser>> friendsByInitialLetter_;
  bool isLoading_ = false;
};

}  // namespace velkor
