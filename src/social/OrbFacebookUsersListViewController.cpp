/*
 * Fetches the friends each time the screen appears, filters and sorts them, serves them to the
 * table as one list or as lettered sections, and hands the player's choice to the parent.
 * reloadMyFriends empties the lists and asks the manager; the answer goes through onMain to
 * friendsArrived, which fills the lists, reloads the table and asks for the pictures, and each
 * picture comes back to handleReceivedPicture. The user map, the sorted ids and the sections are
 * shared under lock_, and the table's questions are answered from them. Back, a chosen friend and
 * logout all leave through finish.
 */
#include "social/OrbFacebookUsersListViewController.hpp"

#include <algorithm>

#include "common/Utils.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Screen.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookRandomInterfaceController.hpp"
#include "social/OrbFacebookUserAccountViewController.hpp"
#include "social/OrbFacebookUsersListViewControllerParent.hpp"
#include "social/SocialScreens.hpp"

namespace velkor {

namespace {

using platform::ui::Color;

const Color kRed = Color::rgba(139 / 255.f, 39 / 255.f, 0);
const Color kOrange = Color::rgba(197 / 255.f, 118 / 255.f, 63 / 255.f);
constexpr double kHeaderHeight = 22;

// Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. "Äb" is the
// bytes C3 84 62: 84 & C0 gives 80 and is not counted, so the result is 2.
std::size_t utf8Length(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

/// The first character (a whole UTF-8 sequence).
std::string firstCharacter(const std::string& text) {
  // The scan below starts at 1 and takes byte 0 for granted, so an empty name has to leave here.
  // For "Éva" (C3 89 76 61) end stops at 2 and the whole É is returned, not half of it.
  if (text.empty()) return {};
  std::size_t end = 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(0, end);
}

bool isTablet() { return platform::ui::Screen::main().idiom() == platform::ui::UserInterfaceIdiom::Pad; }

// Keeps the size the interface file gave the label, cut to whole points (14.5 becomes 14). An
// outlet that was not bound is null and is skipped.
void formatLabel(const std::shared_ptr<platform::ui::Label>& label, const Color& color) {
  if (label) Utils::formatStarsLabelToAvengeanceFont(label.get(), static_cast<int>(label->font().pointSize()), color);
}

}  // namespace

OrbFacebookUsersListViewController::OrbFacebookUsersListViewController()
    : OrbFacebookUsersListViewController(Collaborators{}) {}

OrbFacebookUsersListViewController::OrbFacebookUsersListViewController(Collaborators collaborators)
    : BaseViewController("OrbFacebookUsersListViewController"), c_(collaborators) {
  registerSocialScreens();
}

OrbFacebookUsersListViewController::~OrbFacebookUsersListViewController() {
  // The table was given this object as a raw pointer, and usersTable is shared, so it can outlive
  // the picker; without the reset it would go on calling a destroyed data source and delegate.
  if (usersTable) {
    usersTable->setDataSource(nullptr);
    usersTable->setTableDelegate(nullptr);
  }
}

// Resolved at each call, so the shared manager is only touched when no collaborator was given.
OrbFacebookManager& OrbFacebookUsersListViewController::facebook() const {
  return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance();
}

void OrbFacebookUsersListViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("usersTable", usersTable);
  b.outlet("noUsersViewToBeDisplayed", noUsersViewToBeDisplayed);
  b.outlet("noUsersTextLabel", noUsersTextLabel);
  b.outlet("facebookSideLabel", facebookSideLabel);
  b.outlet("lblInvite", lblInvite);
  b.outlet("lblFacebookFriendsTitle", lblFacebookFriendsTitle);
  b.outlet("accountInformationPlace", accountInformationPlace);
  b.outlet("viewRandomAvailable", viewRandomAvailable_);
  b.outlet("viewRandomWithVideo", viewRandomWithVideo_);
  b.outlet("viewRandomAvailableSecondary", viewRandomAvailableSecondary_);
  b.outlet("viewRandomWithVideoSecondary", viewRandomWithVideoSecondary_);
  b.action("goBack:", [this](platform::ui::View&) { goBack(); });
  b.action("getRandomFacebookAppUser:", [this](platform::ui::View&) { getRandomFacebookAppUser(); });
  // Despite the action's name, this is the invite button: it leads to the manager's request
  // dialog, not to the account panel.
  b.action("checkAccountInformation:", [this](platform::ui::View&) { checkAccountInformation(); });
}

void OrbFacebookUsersListViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  formatLabel(noUsersTextLabel, kRed);
  formatLabel(facebookSideLabel, kRed);
  formatLabel(lblInvite, kRed);
  formatLabel(lblFacebookFriendsTitle, kOrange);
  if (usersTable) {
    // cellForRow dequeues by this identifier, so the registration has to come before the table
    // asks for its first row.
    usersTable->registerInterface("OrbFacebookUserCell", OrbFacebookUserCell::kIdentifier);
    usersTable->setBackgroundColor(Color::clear());
    usersTable->setDataSource(this);
    usersTable->setTableDelegate(this);
  }
  // Without a place in the interface file account_ stays null, which is why every later use tests
  // it.
  if (accountInformationPlace) {
    // The panel of the file's account place: its logout is the picker's result 3.
    account_ = std::make_shared<OrbFacebookUserAccountViewController>(
        OrbFacebookUserAccountViewController::interfaceForScreen(),
        OrbFacebookUserAccountViewController::Collaborators{c_.facebook, c_.guest});
    account_->setParentEventListener(this);
    account_->setIsLogoutButtonEnabled(true);
    platform::ui::View& panel = account_->view();
    // A subview's frame is relative to its parent, so only the size of the place is taken: a place
    // of 200 x 100 at (40, 60) gives a panel of 200 x 100 at (0, 0).
    panel.setFrame(platform::ui::Rect(platform::ui::Point{}, accountInformationPlace->bounds().size));
    // Inside the picker the panel is a box of the screen, not an overlay that dims it.
    panel.setBackgroundColor(Color::clear());
    accountInformationPlace->addSubview(account_->viewPointer());
  }
}

void OrbFacebookUsersListViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // Hidden until an answer arrives, so that a message from an earlier visit is not shown while the
  // new list loads.
  if (noUsersViewToBeDisplayed) noUsersViewToBeDisplayed->setHidden(true);
  if (account_) account_->updateViewController();
  if (randomController_) randomController_->setup();
}

void OrbFacebookUsersListViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (facebookSideLabel) facebookSideLabel->setText(platform::localized("INVITE"));
  reloadMyFriends();
}

void OrbFacebookUsersListViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  // Undoes the setup made in viewWillAppear; the two calls must stay paired across visits.
  if (randomController_) randomController_->unsetup();
  if (parent_) parent_->handleOrbFacebookUsersListViewControllerWillBeDismissed();
}

// Starts over with an empty list. It runs at every viewDidAppear, so coming back to the picker
// fetches the friends again.
void OrbFacebookUsersListViewController::reloadMyFriends() {
  {
    std::lock_guard lock(lock_);
    isLoading_ = true;
    usersFacebookInfo_.clear();
    usersFacebookSortedIds_.clear();
    friendsInitialLetter_.clear();
    friendsByInitialLetter_.clear();
  }
  // The rows must go together with the data: a table still counting the old rows would ask
  // cellForRow for friends that userAt no longer finds.
  if (usersTable) usersTable->reloadData();
  // Announced before the request, so that even an immediate answer cannot put the "finished" event
  // ahead of the "started" one.
  if (parent_) parent_->handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading();
  facebook().requestCurrentUserFriendsThatHaveTheAppWithPictures(true, *this);
}

// Runs the work at once when already on the loop's thread, otherwise queues it there. Callers must
// therefore be ready for both: the work may be done when onMain returns, or not yet begun.
void OrbFacebookUsersListViewController::onMain(std::function<void()> work) {
  platform::RunLoop& loop = c_.loop ? *c_.loop : platform::RunLoop::main();
  if (loop.isOwnerThread()) {
    work();
    return;
  }
  // The work captures a bare this, so it is dropped if the controller is gone by the time the
  // queue reaches it. The weak pointer is only filled for a controller owned by a shared_ptr; for
  // another one queued work would never run.
  std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  loop.queue().async([self, work = std::move(work)] {
    if (self.lock()) work();
  });
}

void OrbFacebookUsersListViewController::handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) {
  // The friends are captured by value because the reference may be dead when queued work runs.
  onMain([this, friends] { friendsArrived(friends); });
}

void OrbFacebookUsersListViewController::friendsArrived(const OrbFacebookUsers& friends) {
  std::vector<std::string> ids;
  {
    std::lock_guard lock(lock_);
    usersFacebookInfo_.clear();
    for (const auto& [id, user] : friends) {
      const auto& hidden = usersFacebookIdsThatMustNotBeDisplayed;
      // The hidden ids are read here, when the answer arrives, so a change to them shows only
      // after the next load. A linear search per friend is enough for short lists.
      if (hidden && std::find(hidden->begin(), hidden->end(), id) != hidden->end()) continue;
      usersFacebookInfo_[id] = user;
    }
    // The order matters: the ids are sorted from the filtered map, and buildSections then walks
    // those ids and looks each one up with at(), which throws for an id the map lacks.
    usersFacebookSortedIds_ = OrbFacebookManager::getSortedIdsByNameFromUsers(usersFacebookInfo_);
    buildSections();
    // A copy, so that the calls to the table, the parent and the manager below can run without
    // holding lock_.
    ids = usersFacebookSortedIds_;
    isLoading_ = false;
  }
  if (usersTable) usersTable->reloadData();
  // The list comes from an open session, which may have opened after the picker appeared.
  if (account_) account_->updateViewController();
  if (parent_) parent_->handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading();
  // Asked for only once the map is filled, since handleReceivedPicture drops a picture whose user
  // it cannot find.
  facebook().requestPicturesForUsers(ids, *this);
  if (noUsersViewToBeDisplayed) {
    noUsersViewToBeDisplayed->setHidden(!ids.empty());
    if (ids.empty() && noUsersTextLabel) {
      // Tells two empty lists apart: no friends at all gives kNoFriendsText, while three friends
      // who are all on the hidden list give kAllHiddenText.
      noUsersTextLabel->setText(platform::localized(friends.empty() ? kNoFriendsText : kAllHiddenText));
    }
  }
}

// Cuts the sorted ids into runs of equal first characters. Names sorted as "Al", "Ana", "Bob" give
// the letters A and B, with two users under A and one under B. The comparison is exact, so "a" and
// "A" are different letters. The caller holds lock_.
void OrbFacebookUsersListViewController::buildSections() {
  friendsInitialLetter_.clear();
  friendsByInitialLetter_.clear();
  std::string letter;
  std::vector<OrbFacebookUser> run;
  auto close = [&] {
    // True for the first name, when no run has begun, and keeps the initial empty letter from
    // becoming a section.
    if (run.empty()) return;
    // A letter that comes back after another run joins its first section.
    if (!friendsByInitialLetter_.count(letter)) friendsInitialLetter_.push_back(letter);
    auto& section = friendsByInitialLetter_[letter];
    section.insert(section.end(), run.begin(), run.end());
    run.clear();
  };
  for (const auto& id : usersFacebookSortedIds_) {
    const OrbFacebookUser& user = usersFacebookInfo_.at(id);
    // Names of fewer than two characters get no row in a section, although their ids still count
    // towards kSectionsFrom.
    if (utf8Length(user.name) < 2) continue;
    const std::string first = firstCharacter(user.name);
    if (first != letter) {
      close();
      letter = first;
    }
    run.push_back(user);
  }
  // The loop closes a run only when the letter changes, so the last one has to be closed here or
  // its friends would be missing.
  close();
}

// Turns a table position into a user, or nothing when the position is out of range, for instance
// one asked for before a reload. It takes lock_ itself, even when cellForRow already holds it.
std::optional<OrbFacebookUser> OrbFacebookUsersListViewController::userAt(platform::ui::IndexPath p) const {
  std::lock_guard lock(lock_);
  std::string id;
  if (!sectioned()) {
    if (p.section != 0 || p.row < 0 || p.row >= static_cast<int>(usersFacebookSortedIds_.size())) return std::nullopt;
    id = usersFacebookSortedIds_[p.row];
  } else {
    if (p.section < 0 || p.section >= static_cast<int>(friendsInitialLetter_.size())) return std::nullopt;
    const auto& users = friendsByInitialLetter_.at(friendsInitialLetter_[p.section]);
    if (p.row < 0 || p.row >= static_cast<int>(users.size())) return std::nullopt;
    id = users[p.row].facebookId;
  }
  // The stored user, with any picture that arrived since the sections were made.
  const auto found = usersFacebookInfo_.find(id);
  return found == usersFacebookInfo_.end() ? std::nullopt : std::optional<OrbFacebookUser>(found->second);
}

int OrbFacebookUsersListViewController::numberOfSections(platform::ui::TableView&) {
  std::lock_guard lock(lock_);
  return sectioned() ? static_cast<int>(friendsInitialLetter_.size()) : 1;
}

int OrbFacebookUsersListViewController::numberOfRows(platform::ui::TableView&, int section) {
  std::lock_guard lock(lock_);
  // The plain list ignores the section number, as numberOfSections reports just one.
  if (!sectioned()) return static_cast<int>(usersFacebookSortedIds_.size());
  if (section < 0 || section >= static_cast<int>(friendsInitialLetter_.size())) return 0;
  return static_cast<int>(friendsByInitialLetter_.at(friendsInitialLetter_[section]).size());
}

std::shared_ptr<platform::ui::TableViewCell> OrbFacebookUsersListViewController::cellForRow(
    platform::ui::TableView& table, platform::ui::IndexPath p) {
  std::lock_guard lock(lock_);
  auto cell = std::dynamic_pointer_cast<OrbFacebookUserCell>(table.dequeueReusableCell(OrbFacebookUserCell::kIdentifier));
  if (!cell) return nullptr;
  const auto user = userAt(p);
  // The list changed under the table: the cell is returned unfilled rather than null.
  if (!user) return cell;
  bool first = false;
  bool last = false;
  if (!sectioned()) {
    first = p.row == 0;
    last = p.row == static_cast<int>(usersFacebookSortedIds_.size()) - 1;
  } else {
    // userAt found a user, so there is at least one section and lastSection is 0 or more. Here
    // only the very last row of the table is marked, and first stays false even for the top row.
    // With sections of 12 and 9 users, that is row 8 of section 1.
    const int lastSection = static_cast<int>(friendsInitialLetter_.size()) - 1;
    last = p.section == lastSection &&
           p.row == static_cast<int>(friendsByInitialLetter_.at(friendsInitialLetter_[lastSection]).size()) - 1;
  }
  cell->setUserId(user->facebookId, user->name, user->squarePicture, this, first, last, false, false);
  return cell;
}

std::vector<std::string> OrbFacebookUsersListViewController::sectionIndexTitles(platform::ui::TableView&) {
  std::lock_guard lock(lock_);
  return sectioned() ? friendsInitialLetter_ : std::vector<std::string>{};
}

double OrbFacebookUsersListViewController::heightForHeader(platform::ui::TableView&, int) {
  std::lock_guard lock(lock_);
  return sectioned() ? kHeaderHeight : 0;
}

std::shared_ptr<platform::ui::View> OrbFacebookUsersListViewController::viewForHeader(platform::ui::TableView& table,
                                                                                     int section) {
  std::string letter;
  {
    std::lock_guard lock(lock_);
    if (!sectioned() || section < 0 || section >= static_cast<int>(friendsInitialLetter_.size())) return nullptr;
    // Copied out so that the views below are built without the lock.
    letter = friendsInitialLetter_[section];
  }
  const platform::ui::Rect frame(0, 0, table.bounds().width(), kHeaderHeight);
  auto header = platform::ui::View::make<platform::ui::View>(frame);
  auto image = platform::ui::View::make<platform::ui::ImageView>(frame);
  image->setImage(platform::ui::Image::named("sectionHeader.png"));
  header->addSubview(image);
  // Inset by 10 points on both sides: a table 320 wide gives a label 300 wide.
  auto label = platform::ui::View::make<platform::ui::Label>(platform::ui::Rect(10, 0, frame.width() - 20, kHeaderHeight));
  label->setText(letter);
  auto font = platform::ui::Font::named(kHeaderFont, isTablet() ? 17 : 14);
  // Falls back to the bold system font when the named one cannot be loaded.
  label->setFont(font ? font.value() : platform::ui::Font::boldSystem(isTablet() ? 17 : 14));
  label->setTextColor(Color::white());
  label->setShadowColor(Color::white(0.75f));
  label->setShadowOffset({1, 1});
  header->addSubview(label);
  return header;
}

// A tap on the row does the same as its play button.
void OrbFacebookUsersListViewController::didSelectRow(platform::ui::TableView& table, platform::ui::IndexPath p) {
  if (const auto user = userAt(p)) handleActionButtonWasPressed(user->facebookId);
}

void OrbFacebookUsersListViewController::handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture,
                                                              const std::string& userId) {
  onMain([this, picture, userId] {
    {
      std::lock_guard lock(lock_);
      const auto found = usersFacebookInfo_.find(userId);
      // A reload or the hidden list may have removed the user since the picture was requested;
      // such a picture is ignored.
      if (found == usersFacebookInfo_.end()) return;
      found->second.setSquarePicture(picture);
    }
    if (!usersTable) return;
    // Only visible cells need the picture now; rows scrolled in later get it from the map through
    // userAt. Cells are reused, so they are matched by the id they show at this moment, not by
    // position.
    for (const auto& visible : usersTable->visibleCells()) {
      auto cell = std::dynamic_pointer_cast<OrbFacebookUserCell>(visible);
      if (cell && cell->facebookId == userId) cell->setUserImage(picture);
    }
  });
}

// The picker does not dismiss itself: it reports the result and leaves the rest to the parent.
// Without a parent nothing happens.
void OrbFacebookUsersListViewController::finish(const std::optional<OrbFacebookUser>& user, int result) {
  if (parent_) parent_->handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(user, result);
}

void OrbFacebookUsersListViewController::goBack() { finish(std::nullopt, OrbFacebookUsersListViewControllerParent::kResultBack); }

void OrbFacebookUsersListViewController::getRandomFacebookAppUser() {
  if (randomController_) randomController_->createRandomGame();
}

void OrbFacebookUsersListViewController::checkAccountInformation() {
  // No invite while the friends are still being fetched.
  if (isLoading_) return;
  facebook().sendGeneralRequest(kInviteMessage, kInviteFilter, *this);
}

void OrbFacebookUsersListViewController::handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) {
  // A dialog that was closed without sending anything is not recorded as an invite.
  if (!completed) return;
  (c_.configuration ? *c_.configuration : MultiplayerConfiguration::sharedMultiplayerConfiguration()).hasSendAnFB();
}

void OrbFacebookUsersListViewController::handleActionButtonWasPressed(const std::string& userId) {
  std::optional<OrbFacebookUser> user;
  {
    std::lock_guard lock(lock_);
    const auto found = usersFacebookInfo_.find(userId);
    if (found != usersFacebookInfo_.end()) user = found->second;
  }
  // The user is copied under the lock and reported after it is released, so the parent may call
  // back into the picker. An id no longer in the map reports nothing.
  if (user) finish(user, OrbFacebookUsersListViewControllerParent::kResultFriend);
}

void OrbFacebookUsersListViewController::handlePerformLogout() {
  finish(std::nullopt, OrbFacebookUsersListViewControllerParent::kResultLogout);
}

void OrbFacebookUsersListViewController::handleCancelAccountInformationExhibition() {
  // Only takes the panel off the screen. account_ stays alive and goes on being updated, and as
  // viewDidLoad is where it is added, a later appearance does not bring it back.
  if (account_ && account_->isViewLoaded()) account_->view().removeFromSuperview();
}

}  // namespace velkor
